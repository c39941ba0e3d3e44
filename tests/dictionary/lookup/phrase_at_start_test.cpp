/*
 * Checks how many characters at the start of a text MatchPhraseAtStart takes as a phrase of
 * several words, 0 meaning none. The fixture fills one sorted list store each for the main, user
 * and reference dictionaries, and match() passes all three dictionaries to the function. Phrases
 * in the main and user stores overlap, so the length returned shows which dictionary answered.
 */
#include "dictionary/lookup/phrase_at_start.h"

#include "dictionary/lookup/main_dictionary.h"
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

// English phrases: the main dictionary holds "by the way", "look up" and "look after the house", the
// user dictionary "look after", the reference dictionary the form "looked up".
class PhraseAtStart : public ::testing::Test {
protected:
    void SetUp() override {
        mainStore.SetIdentity(19, KindMain, LanguageEnglish, LanguageGerman);
        main.SetStore(&mainStore);
        // "house" is a headword here, so the 0 expected for it below comes from its being a single
        // word, not from its being unknown.
        fill(mainStore,
             {u"by the way_1 übrigens *1"_s, u"house_1 Haus *1"_s, u"look after the house_1 das Haus hüten *1"_s,
              u"look up_1 nachschlagen *1"_s, u"way_1 Weg *1"_s},
             u'_');
        userStore.SetIdentity(19, KindUser, LanguageEnglish, LanguageGerman);
        user.SetStore(&userStore);
        fill(userStore, {u"look after_1 aufpassen auf *1"_s}, u'_');
        referenceStore.SetIdentity(19, KindReference, LanguageEnglish, LanguageGerman);
        references.SetStore(&referenceStore);
        fill(referenceStore,
             {BuildReferenceLine(u"looked up"_s, 1, 0, u"look up"_s, false, DefaultReferencePriority)}, u'\\');
    }

    // The separator must be the one the lines are written with, as it both splits them and joins
    // them again: an underscore for main and user lines, a backslash for reference lines.
    static void fill(TDictionaryEntriesLocalList& store, const QStringList& lines, QChar separator) {
        TIndexedFileOptions options;
        options.CompareLanguage = LanguageIndexToNumber(LanguageEnglish);
        QList<TIndexedEntry> entries = EntriesFromLines(lines, separator);
        SortIndexedEntries(entries, options);
        for (const TIndexedEntry& entry : entries) store.Add(entry.Key + separator + entry.Value);
    }

    int match(const QString& text) {
        return MatchPhraseAtStart(&references, &main, false, text, &user, LanguageEnglish);
    }

    // The stores come before the dictionaries that are given their addresses, so they are
    // destroyed after them.
    TDictionaryEntriesLocalList mainStore;
    TDictionaryEntriesLocalList userStore;
    TDictionaryEntriesLocalList referenceStore;
    TTransMainDictionary main{KindMain, 1, LanguageEnglish, LanguageGerman};
    TTransMainDictionary user{KindUser, 1, LanguageEnglish, LanguageGerman};
    TTransReferenceDictionary references{KindReference, 2, LanguageEnglish, LanguageGerman};
};

TEST_F(PhraseAtStart, TheLongestPhraseOfTheFirstDictionaryThatFindsOne) {
    const struct {
        QString text;
        int expected;
    } cases[] = {
        {u"by the way he said"_s, 10},
        {u"by  the way"_s, 11},                // two blanks are looked up as one, counted as two
        {u"look up the word"_s, 7},            // the main dictionary
        {u"looked up twice"_s, 9},             // the reference dictionary
        {u"look after the house now"_s, 10},   // the user dictionary decides
        {u"by the wayside"_s, 0},              // "by the" only begins a headword
        {u"house"_s, 0},                       // no blank
        {u"house "_s, 0},
        {u""_s, 0},
    };
    // With "look after the house now" the user dictionary's "look after" gives 4 + 1 + 5 = 10,
    // although the main dictionary holds the longer phrase.
    for (const auto& c : cases) EXPECT_EQ(match(c.text), c.expected) << c.text.toStdString();
    // The reference and user dictionaries may be null; the main one alone then gives "look after
    // the house", 20 characters.
    EXPECT_EQ(MatchPhraseAtStart(nullptr, &main, false, u"look after the house now"_s, nullptr, LanguageEnglish), 20)
        << "without the user dictionary the main one's longest phrase";
}

} // namespace
} // namespace wf
