/*
 * Checks that FindPolishParticipleBase leads an inflected Polish participle back to the stem kept
 * in the reference dictionary and gives the reading the class of the inflected form. The fixture
 * sorts a few reference lines into a list store and attaches it to the dictionary. The function
 * leaves its readings in that dictionary's References, so a test first asserts success and only
 * then looks at them through readings().
 */
#include "dictionary/lookup/participle_base.h"

#include "dictionary/entry/dictionary_references.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/reference_line.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "dictionary/stores/indexed_entry_writer.h"
#include "foundation/language/language_table.h"
#include "store_fixtures.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// Polish base participles: "czytając" (class 51, the present participle stem), "napisany" (class 64, the
// passive participle) and "czytanie" (class 92 read as a verbal noun), "ładny" only as an adjective
// (class 5); "czytający" also as an adjective of its own.
class PolishParticipleBase : public ::testing::Test {
protected:
    void SetUp() override {
        store.SetIdentity(19, KindReference, LanguagePolish, LanguageEnglish);
        references.SetStore(&store);
        TIndexedFileOptions options;
        options.CompareLanguage = LanguageIndexToNumber(LanguagePolish);
        QList<TIndexedEntry> entries = EntriesFromLines(
            {ref(u"czytając"_s, 51, u"czytać"_s), ref(u"czytając"_s, 7, u"czytając"_s),
             ref(u"napisany"_s, 64, u"napisać"_s), ref(u"ładny"_s, 5, u"ładny"_s)},
            u'\\');
        // Lines go into the store in the order of this list, so it is put in Polish order first:
        // "ładny" is written last above but belongs before "napisany".
        SortIndexedEntries(entries, options);
        for (const TIndexedEntry& entry : entries) store.Add(entry.Key + u'\\' + entry.Value);
    }
    static QString ref(const QString& form, int code, const QString& base) {
        return BuildReferenceLine(form, code, 0, base, false, DefaultReferencePriority);
    }
    // Copies the references out, so a list taken after one lookup keeps its values when the next
    // lookup changes them.
    QList<TReference> readings() const {
        QList<TReference> result;
        for (int i = 0; i < references.References->Count(); ++i) result.append(*references.References->Items(i));
        return result;
    }

    // Declared before the dictionary that is given its address, so it is destroyed after it.
    TDictionaryEntriesLocalList store;
    TTransReferenceDictionary references{KindReference, 2, LanguagePolish, LanguageEnglish};
};

TEST_F(PolishParticipleBase, TheEndingGivesTheStemAndTheNewClass) {
    ASSERT_TRUE(FindPolishParticipleBase(references, u"czytającego"_s));
    const QList<TReference> found = readings();
    ASSERT_EQ(found.size(), 1) << "only the readings of class 51 stay";
    EXPECT_EQ(found[0].WordClass, 56);
    EXPECT_EQ(found[0].WordForm, u"czytającego"_s);
    EXPECT_EQ(found[0].BaseForm, u"czytać"_s);

    // Here the reading of class 64 becomes one of class 74, as 51 became 56 above.
    ASSERT_TRUE(FindPolishParticipleBase(references, u"napisanymi"_s));
    ASSERT_EQ(readings().size(), 1);
    EXPECT_EQ(readings()[0].WordClass, 74);
}

TEST_F(PolishParticipleBase, NoFittingEndingOrBaseGivesFalse) {
    EXPECT_FALSE(FindPolishParticipleBase(references, u"ładna"_s)) << "\"ładny\" has no class-64 reading";
    EXPECT_FALSE(FindPolishParticipleBase(references, u"pisana"_s)) << "\"pisany\" is unknown";
    EXPECT_FALSE(FindPolishParticipleBase(references, u"dom"_s)) << "no ending fits";
    // Pins the size of the ending table: adding or removing an ending means changing this number.
    EXPECT_EQ(std::size(PolishParticipleEndings), 34u);
}

} // namespace
} // namespace wf
