#include "dictionary/lookup/polish_diminutives.h"

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/dictionary_references.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/reference_line.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "dictionary/stores/indexed_entry_writer.h"
#include "foundation/language/language_table.h"
#include "store_fixtures.h"

#include <gtest/gtest.h>

#include <memory>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// A small Polish to English pair: nouns with their gender codes ("10" masculine animate (class 2), "1"
// masculine (class 1), "2" feminine (class 3), "3" neuter (class 4)) and the word forms of the reference
// dictionary with their form codes (181 the nominative singular, 197 the genitive).
class PolishDiminutives : public ::testing::Test {
protected:
    void SetUp() override {
        mainStore.SetIdentity(19, KindMain, LanguagePolish, LanguageEnglish);
        main.SetStore(&mainStore);
        fillSorted(mainStore, {u"brzuch_1 belly *1"_s, u"dom_10 house *1"_s, u"kamień_1 stone *1"_s,
                               u"kot_1 cat *1"_s, u"ładny_5 pretty *4"_s, u"nos_1 nose *1"_s,
                               u"woda_2 water *1"_s},
                   u'_');
        referenceStore.SetIdentity(19, KindReference, LanguagePolish, LanguageEnglish);
        references.SetStore(&referenceStore);
        fillSorted(referenceStore,
                   {ref(u"brzuch"_s, 181, u"brzuch"_s), ref(u"dom"_s, 181, u"dom"_s),
                    ref(u"kamień"_s, 181, u"kamień"_s), ref(u"kot"_s, 181, u"kot"_s),
                    ref(u"ładny"_s, 181, u"ładny"_s), ref(u"nos"_s, 181, u"nos"_s),
                    ref(u"nosa"_s, 197, u"nos"_s), ref(u"woda"_s, 181, u"woda"_s)},
                   u'\\');
    }

    static QString ref(const QString& form, int code, const QString& base) {
        return BuildReferenceLine(form, code, 0, base, false, DefaultReferencePriority);
    }

    static void fillSorted(TDictionaryEntriesLocalList& store, const QStringList& lines, QChar separator) {
        TIndexedFileOptions options;
        options.CompareLanguage = LanguageIndexToNumber(LanguagePolish);
        QList<TIndexedEntry> entries = EntriesFromLines(lines, separator);
        SortIndexedEntries(entries, options);
        for (const TIndexedEntry& entry : entries)
            store.Add(entry.Key + separator + entry.Value);
    }

    struct Outcome {
        bool found = false;
        QStringList bases;
        QList<int> codes;
        bool marked = false;
    };

    Outcome find(const QString& word, int language = LanguagePolish) {
        TDiminutiveSearch search{references, main, nullptr};
        TDictFindOptions request;
        InitFindOptions(word, false, request);
        Outcome outcome;
        outcome.found = FindDiminutive(language, search, request);
        outcome.marked = request.RequestFlags.test(FindDiminutiveMark);
        if (outcome.found) {
            for (int i = 0; i < references.References->Count(); ++i) {
                outcome.bases.append(references.References->Items(i)->BaseForm);
                outcome.codes.append(references.References->Items(i)->WordClass);
            }
        }
        return outcome;
    }

    TDictionaryEntriesLocalList mainStore;
    TDictionaryEntriesLocalList referenceStore;
    TTransMainDictionary main{KindMain, 1, LanguagePolish, LanguageEnglish};
    TTransReferenceDictionary references{KindReference, 2, LanguagePolish, LanguageEnglish};
};

TEST_F(PolishDiminutives, FixtureNounsHaveTheirGenders) {
    int index = 0;
    ASSERT_TRUE(main.FindWord(u"dom"_s, index));
    const TTransDictionaryEntry* entry = main.GetEntry(index);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->Subentries.Count(), 1);
    EXPECT_EQ(GrammarCodeGender(entry->Subentries.Items(0)->Code, LanguagePolish, true), 2);
}

TEST_F(PolishDiminutives, DiminutivesFindTheirBaseNounsWithTheFormOfTheDiminutive) {
    struct Case {
        QString word;
        QString base;
        int code;
    };
    const Case cases[] = {
        {u"domek"_s, u"dom"_s, 181},       // -ek, masculine animate: the nominative
        {u"kotka"_s, u"kot"_s, 197},       // -ka of a masculine noun: the genitive
        {u"kotkiem"_s, u"kot"_s, 224},     // the instrumental
        {u"kamyk"_s, u"kamień"_s, 187},    // through the irregular pairs
        {u"nosik"_s, u"nos"_s, 187},       // -ik: the base's genitive nosa
        {u"brzuszek"_s, u"brzuch"_s, 187}, // the stem's sz alternating with ch
        {u"wódka"_s, QString(), 0},        // ó is no alternation the rules know
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        const Outcome outcome = find(c.word);
        EXPECT_EQ(outcome.found, !c.base.isEmpty());
        if (c.base.isEmpty()) continue;
        EXPECT_TRUE(outcome.marked);
        EXPECT_EQ(outcome.bases, QStringList{c.base});
        EXPECT_EQ(outcome.codes, QList<int>{c.code});
    }
}

TEST_F(PolishDiminutives, WordsThatAreNoDiminutivesFindNothing) {
    // No diminutive ending; a known ending whose rebuilt forms are no nouns (ładny is an adjective, and
    // the feminine ending -ka of a noun in -a needs the genitive plural form); a German source.
    for (const QString& word : {u"dom"_s, u"kotem"_s, u"ładnyk"_s, u"parasolka"_s}) {
        SCOPED_TRACE(word.toStdString());
        const Outcome outcome = find(word);
        EXPECT_FALSE(outcome.found);
        EXPECT_FALSE(outcome.marked);
    }
    EXPECT_FALSE(find(u"domek"_s, LanguageGerman).found);
}

TEST_F(PolishDiminutives, BaseSearchKeepsOnlyNounsOfTheGendersAndFormsAsked) {
    TDiminutiveSearch search{references, main, nullptr};
    TPolishGenderSet found;
    // dom is of class 2: outside {3, 4} it is dropped, inside {0, 1, 2} kept.
    EXPECT_FALSE(FindDiminutiveBase(search, u"dom"_s, DiminutiveFormCodesF1(), TPolishGenderSet(0x18), found));
    EXPECT_TRUE(found.none());
    EXPECT_TRUE(FindDiminutiveBase(search, u"dom"_s, DiminutiveFormCodesF1(), TPolishGenderSet(0x07), found));
    EXPECT_EQ(found, TPolishGenderSet(0x04));
    // The nominative 181 is no member of F2; an empty gender set finds nothing.
    EXPECT_FALSE(FindDiminutiveBase(search, u"dom"_s, DiminutiveFormCodesF2(), TPolishGenderSet(0x1F), found));
    EXPECT_FALSE(FindDiminutiveBase(search, u"dom"_s, DiminutiveFormCodesF1(), TPolishGenderSet(), found));
}

TEST(DiminutiveFormCodes, SetsHoldTheirRanges) {
    EXPECT_TRUE(DiminutiveFormCodesF1().test(91));
    EXPECT_TRUE(DiminutiveFormCodesF1().test(196));
    EXPECT_FALSE(DiminutiveFormCodesF1().test(186));
    EXPECT_EQ(DiminutiveFormCodesF1().count(), 1u + 5u + 10u);
    EXPECT_EQ(DiminutiveFormCodesF2().count(), 1u + 4u + 3u + 4u + 4u + 1u + 2u + 1u + 1u);
    EXPECT_EQ(DiminutiveFormCodesF3().count(), 1u + 1u + 2u + 2u + 2u + 2u + 2u + 4u);
    EXPECT_FALSE(DiminutiveFormCodesF3().test(181));
}

} // namespace
} // namespace wf
