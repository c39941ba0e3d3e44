// The short dictionary text of the tab's panel and hints.

#include "translator/dictionary-window/side_article_text.h"

#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/reference_line.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/stores/dictionary_kinds.h"
#include "dictionary/stores/indexed_entry_writer.h"
#include "foundation/language/language_table.h"
#include "tests/translator/dictionary-window/dictionary_window_fixture.h"

#include <gtest/gtest.h>

namespace wf::testing {
namespace {

using namespace Qt::StringLiterals;

// English to German: "bank" with primary meanings, "take" with five plain ones and a meaning with a context
// word, "house" with two subentries; the word form "houses" reaches "house" twice (noun plural and verb),
// "saw" reaches "see"; the user dictionary holds "gizmo".
class SideTextTest : public ::testing::Test {
protected:
    // In an entry line "#" with a code opens a subentry, ";" parts its meanings and a leading "+"
    // marks a primary one. So "bank" has Ufer as an ordinary meaning beside the primary Bank and
    // Sitzbank, and only those two are expected back.
    void SetUp() override {
        fill(mainStore, main, KindMain,
             {u"bank_#1 Ufer;+ Bank;+ Sitzbank"_s, u"house_#1 Haus;Gebäude#6 unterbringen"_s,
              u"light_#1 Licht;(Feuer) Feuer;Lampe;Beleuchtung"_s, u"see_#6 sehen;verstehen"_s,
              u"take_#6 nehmen;dauern;bringen;fassen;ergreifen"_s},
             u'_');
        fill(userStore, user, KindUser, {u"gizmo_#1 Dingsbums"_s}, u'_');
        // fill takes a main dictionary, so the reference store goes through the same steps by
        // hand: identity, attaching, sorted filling.
        referenceStore.SetIdentity(19, KindReference, LanguageEnglish, LanguageGerman);
        references.SetStore(&referenceStore);
        const QStringList lines = {
            BuildReferenceLine(u"houses"_s, 2, 0, u"house÷1"_s, false, DefaultReferencePriority),
            BuildReferenceLine(u"houses"_s, 30, 0, u"house÷2"_s, false, DefaultReferencePriority),
            BuildReferenceLine(u"saw"_s, 31, 0, u"see"_s, false, DefaultReferencePriority),
            BuildReferenceLine(u"sawn"_s, 31, 0, u"see"_s, false, 0), // unusable: flag value 0
            BuildReferenceLine(u"light"_s, 1, 0, u"light"_s, false, DefaultReferencePriority),
        };
        sortInto(referenceStore, lines, u'\\');
        // Only pointers to the fixture's own members are handed over; a test may still change the
        // plain fields before its lookup.
        dictionaries.User = &user;
        dictionaries.Main = &main;
        dictionaries.References = &references;
        dictionaries.Source = LanguageEnglish;
        dictionaries.Target = LanguageGerman;
        dictionaries.InterfaceLanguage = LanguageEnglish;
    }

    // Splits each line into key and value at the separator, sorts the entries and joins them again
    // with the same separator, so callers may list their lines in any order. Equal keys, such as
    // the two "houses" lines, stay separate entries.
    static void sortInto(TDictionaryEntriesLocalList& store, const QStringList& lines, QChar separator) {
        TIndexedFileOptions options;
        // The keys of all three stores are English words, so one compare language serves them all;
        // a store with German keys would need its own.
        options.CompareLanguage = LanguageIndexToNumber(LanguageEnglish);
        QList<TIndexedEntry> entries = EntriesFromLines(lines, separator);
        SortIndexedEntries(entries, options);
        for (const TIndexedEntry& entry : entries)
            store.Add(entry.Key + separator + entry.Value);
    }
    // Attaches the store while it is still empty and fills it afterwards; lookups must wait until
    // both steps are done.
    static void fill(TDictionaryEntriesLocalList& store, TTransMainDictionary& dictionary, int kind,
                     const QStringList& lines, QChar separator) {
        store.SetIdentity(19, kind, LanguageEnglish, LanguageGerman);
        dictionary.SetStore(&store);
        sortInto(store, lines, separator);
    }

    // Looks a word up and leaves in passes the modes that were tried, in order. The list is
    // cleared first, so it describes the latest call alone and has to be checked before the next
    // one.
    QString text(const QString& word, int mode = 1) {
        passes.clear();
        return SideDictionaryText(dictionaries, word, mode, &passes);
    }

    // Members are destroyed in reverse order, so declaring the stores first keeps them alive as
    // long as the dictionaries that were given their addresses.
    TDictionaryEntriesLocalList mainStore;
    TDictionaryEntriesLocalList userStore;
    TDictionaryEntriesLocalList referenceStore;
    TTransMainDictionary main{KindMain, 1, LanguageEnglish, LanguageGerman};
    TTransMainDictionary user{KindUser, 1, LanguageEnglish, LanguageGerman};
    TTransReferenceDictionary references{KindReference, 2, LanguageEnglish, LanguageGerman};
    TSideDictionaries dictionaries;
    QList<int> passes;
};

TEST_F(SideTextTest, EntriesGiveTheirPrimaryMeaningsElseAtMostThreePerSubentry) {
    const struct {
        QString word;
        QString expected;
    } cases[] = {
        {u"bank"_s, u"(from: bank) Bank, Sitzbank"_s},
        {u"take"_s, u"(from: take) nehmen, dauern, bringen"_s},
        {u"house"_s, u"(from: house) Haus, Gebäude; unterbringen"_s},
        // The further meanings come with their context words; "light" as its own form adds nothing.
        {u"light"_s, u"(from: light) Licht, (Feuer) Feuer, Lampe"_s},
        {u"gizmo"_s, u"(from: gizmo) Dingsbums"_s},
        {u"nothing"_s, QString()},
        {QString(), QString()},
    };
    // "take" has five meanings and none is primary, so the first three are given. An unknown word
    // and an empty one both expect a null QString, which compares equal to an empty one.
    for (const auto& c : cases)
        EXPECT_EQ(text(c.word), c.expected) << c.word.toStdString();
}

TEST_F(SideTextTest, WordFormsGiveTheirBasesMeaningsOnce) {
    // "saw" is no headword in these stores; the text comes by way of its reference line to "see".
    EXPECT_EQ(text(u"saw"_s), u"(from: see) sehen, verstehen"_s);
    // Reached as a noun plural and as a verb form: one line.
    EXPECT_EQ(text(u"houses"_s), u"(from: house) Haus, Gebäude; unterbringen"_s);
    // A form whose only reading is unusable is no form: nothing, after the relaxed retry.
    EXPECT_EQ(text(u"sawn"_s), QString());
    // This speaks of "sawn" alone, because text() empties the list before each lookup.
    EXPECT_EQ(passes, QList<int>({1, 2}));
}

// Mode 1 looks strictly and, on finding nothing, goes on once with mode 2. So "take" records {1},
// "Take" and "unknown" record {1, 2}, and asking for mode 2 directly records {2} with no further
// step.
TEST_F(SideTextTest, Mode1RetriesOnceRelaxedAndMode2Never) {
    EXPECT_EQ(text(u"Take"_s), u"(from: take) nehmen, dauern, bringen"_s);
    EXPECT_EQ(passes, QList<int>({1, 2})) << "the capital needs the relaxed pass";
    EXPECT_EQ(text(u"take"_s), u"(from: take) nehmen, dauern, bringen"_s);
    EXPECT_EQ(passes, QList<int>({1}));
    EXPECT_EQ(text(u"unknown"_s, 2), QString());
    EXPECT_EQ(passes, QList<int>({2}));
    EXPECT_EQ(text(u"unknown"_s, 1), QString());
    EXPECT_EQ(passes, QList<int>({1, 2}));
}

TEST_F(SideTextTest, TheFromWordFollowsTheInterfaceLanguage) {
    // The language is read at lookup time, so changing the field after SetUp is enough.
    dictionaries.InterfaceLanguage = LanguageGerman;
    EXPECT_EQ(text(u"gizmo"_s), u"(von: gizmo) Dingsbums"_s);
    // Dutch, Russian and Arabic have no word of their own here and fall back to the English
    // "from".
    const std::pair<int, const char16_t*> words[] = {
        {LanguagePolish, u"od"},     {LanguageEnglish, u"from"}, {LanguageGerman, u"von"},
        {LanguageItalian, u"di"},    {LanguageFrench, u"de"},    {LanguageSpanish, u"de"},
        {LanguagePortuguese, u"de"}, {LanguageDutch, u"from"},   {LanguageRussian, u"from"},
        {LanguageArabic, u"from"},
    };
    for (const auto& [language, word] : words)
        EXPECT_EQ(SideTextFromWord(language), QString::fromUtf16(word));
}

// Over the fixture dictionaries of the program, through the dictionary window (hidden) and without it.
class SideTextWindowTest : public DictionaryWindowTest {};

TEST_F(SideTextWindowTest, TheWindowGivesTheTextWhileHidden) {
    ASSERT_FALSE(window->isVisible());
    // Two articles for one word come in one string, parted by a carriage return, each with its own
    // from word.
    EXPECT_EQ(window->GetArticleForWindow(u"house"_s, LanguageEnglish, 1, LanguageGerman),
              u"(from: house) Eigenheim\r(from: house) Haus, Gebäude; unterbringen, beherbergen"_s);
    EXPECT_EQ(window->GetArticleForWindow(u"took"_s, LanguageEnglish, 1, LanguageGerman),
              u"(from: take) nehmen, dauern, bringen; Einnahme, Aufnahme, Fang"_s);
    // This overload needs no window. The section ends before the first ")", so the check holds
    // only the base form found for "Bäume" and not its meanings.
    EXPECT_EQ(SideDictionaryText(u"Bäume"_s, LanguageGerman, 1, LanguageEnglish).section(u')', 0, 0),
              u"(from: Baum"_s);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->CurrentPair(), 0) << "the window's own pair is left alone";
}

} // namespace
} // namespace wf::testing
