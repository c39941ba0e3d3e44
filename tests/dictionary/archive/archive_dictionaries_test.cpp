#include "dictionary/archive/collocations_dictionary.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/archive/sentences_dictionary.h"
#include "dictionary/archive/small_dictionaries.h"
#include "foundation/collation/collation.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <iterator>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace wf {
namespace {

constexpr QChar Key(20);
constexpr QChar Item(21);

QString line(const QString& source, const QString& translation) {
    return source + u' ' + Key + u' ' + translation;
}

class SentenceArchive : public ::testing::Test {
protected:
    TDictionaryEntriesLocalList store;
    TTransSentencesDictionary archive{12, 0, LanguageEnglish, LanguageGerman};
    std::vector<std::pair<int, int>> events;
    void SetUp() override {
        archive.SetStore(&store);
        archive.OnChange = [this](TTransSentencesDictionary*, int change, int index) {
            events.emplace_back(change, index);
        };
    }
    bool sorted() {
        for (int i = 1; i < store.Count(); ++i) {
            if (CompareForLanguage(SentenceArchiveKey(store.GetEntry(i - 1), Key),
                                   SentenceArchiveKey(store.GetEntry(i), Key),
                                   LanguageIndexToNumber(LanguageEnglish), DefaultCompareOptions) > 0)
                return false;
        }
        return true;
    }
};

TEST_F(SentenceArchive, SameSourceKeepsOneLine) {
    archive.AddSentence(u"the dog sleeps"_qs, u"der Hund schläft"_qs);
    archive.AddSentence(u"the dog sleeps"_qs, u"der Hund pennt"_qs);
    archive.AddSentence(u"the dog sleeps"_qs, u"der Hund schläft"_qs);
    ASSERT_EQ(store.Count(), 1);
    EXPECT_EQ(store.GetEntry(0),
              line(u"the dog sleeps"_qs, u"der Hund schläft "_qs + Item + u" der Hund pennt"_qs));
    EXPECT_TRUE(archive.Changed);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{0, 0}, {0, 0}, {0, 0}}));
}

TEST_F(SentenceArchive, TaggedSentenceIsFoundAgain) {
    const int at = archive.AddSentence(u"Tom has 5 dogs"_qs, u"Tom hat 5 Hunde"_qs);
    EXPECT_TRUE(store.GetEntry(at).contains(u"<info tekst=\"5\" typ=\"%number%\">"));
    int index = -1;
    EXPECT_TRUE(archive.FindSentence(u"Tom has 5 dogs"_qs, 100, index));
    EXPECT_EQ(index, at);
    EXPECT_TRUE(archive.FindSentence(u"Tom has %number% dogs"_qs, 90, index));
    EXPECT_FALSE(archive.FindSentence(u"Tom has %number% dogs"_qs, 91, index));
    EXPECT_FALSE(archive.FindSentence(u"Tom has 6 dogs"_qs, 100, index));
    EXPECT_EQ(archive.SimilarityLevel, 100);
    archive.AddSentence(u"Tom has 5 dogs"_qs, u"Tom besitzt 5 Hunde"_qs);
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(archive.GetSentence(0).Translations.Count(), 2);
    // The engine's numbered slot in the first translation.
    EXPECT_EQ(SentenceTextForLevel(*archive.GetSentence(0).Translations.Items(0), 90), u"Tom hat %1% Hunde");
}

// The search below the exact level keeps the forms of the sources between queries: it must find what a
// comparison with every stored source finds, also after edits of the store through another object (as
// another window's archive does) and after a reload.
TEST_F(SentenceArchive, KeptFormsFindWhatAFullComparisonFinds) {
    const QString tagged = u"<info tekst=\"5\" typ=\"%number%\">"_qs;
    const QString sources[] = {
        u"Tom has "_qs + tagged + u" dogs"_qs,
        u"tom has "_qs + tagged + u" Dogs"_qs, // differs in case only
        u"Straße ist lang"_qs,
        u"Strasse ist lang"_qs,
        u"co\u00ADoperate now"_qs, // a soft hyphen
        u"Der Hund"_qs,
        u"der Hund"_qs,
        u"Hund der"_qs,
        u"Éclair au café"_qs,
        u"Eclair au cafe"_qs,
    };
    for (const QString& source : sources)
        store.Add(line(source, u"x"_qs));
    TTransSentencesDictionary other{12, 0, LanguageEnglish, LanguageGerman};
    other.SetStore(&store);

    const QString queries[] = {u"Tom has %number% dogs"_qs,
                               u"tom has %number% Dogs"_qs,
                               u"TOM HAS %number% DOGS"_qs,
                               u"Straße ist lang"_qs,
                               u"Strasse ist lang"_qs,
                               u"cooperate now"_qs,
                               u"co\u00ADoperate now"_qs,
                               u"der Hund"_qs,
                               u"Der  Hund"_qs,
                               u"Eclair au cafe"_qs,
                               u"Éclair au café"_qs,
                               u"nothing like it"_qs};
    auto fullComparison = [&](const QString& query, int level) {
        TTransSentenceDictionarySentence record;
        for (int i = 0; i < store.Count(); ++i) {
            record.Parse(store.GetEntry(i), Key, Item);
            if (SentenceMatchesAtLevel(query, record, level, LanguageIndexToNumber(LanguageEnglish)))
                return i;
        }
        return -1;
    };
    auto compareAll = [&](const char* when) {
        for (const QString& query : queries) {
            for (const int level : {90, 80, 70}) {
                SCOPED_TRACE(std::string(when) + ": " + query.toStdString() + " at " + std::to_string(level));
                int index = -1;
                const bool found = archive.FindSentence(query, level, index);
                const int expected = fullComparison(query, level);
                EXPECT_EQ(found, expected >= 0);
                if (found) {
                    EXPECT_EQ(index, expected);
                }
            }
        }
    };
    compareAll("loaded");
    // Another object adds and deletes lines of the same store.
    other.AddSentence(u"Anna has 7 cats"_qs, u"Anna hat 7 Katzen"_qs);
    other.DeleteSentence(u"Der Hund"_qs);
    int index = -1;
    EXPECT_TRUE(archive.FindSentence(u"Anna has %number% cats"_qs, 90, index));
    compareAll("edited elsewhere");
    // The store read again from other lines.
    store.Clear();
    store.Add(line(u"Only this one"_qs, u"Nur dieser"_qs));
    EXPECT_FALSE(archive.FindSentence(u"Anna has %number% cats"_qs, 90, index));
    EXPECT_TRUE(archive.FindSentence(u"only this one"_qs, 80, index) ==
                (fullComparison(u"only this one"_qs, 80) >= 0));
    compareAll("reloaded");
}

TEST_F(SentenceArchive, InsertsKeepKeyOrderAndOldFilesAreSorted) {
    for (const char16_t* s : {u"b 7 c", u"a", u"c", u"b", u"A 1 x", u"b 7 c"})
        archive.AddSentence(QString::fromUtf16(s), QString::fromUtf16(s) + u" 7"_qs);
    EXPECT_EQ(store.Count(), 5);
    EXPECT_TRUE(sorted());

    TDictionaryEntriesLocalList old;
    for (const char16_t* s : {u"zebra", u"<info tekst=\"1\" typ=\"%number%\"> apple", u"mango"})
        old.Add(line(QString::fromUtf16(s), u"x"_qs));
    archive.SetStore(&old);
    int index = -1;
    EXPECT_TRUE(archive.FindSentence(u"1 apple"_qs, 100, index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(SentenceArchiveKey(old.GetEntry(2), Key), u"zebra");
}

TEST_F(SentenceArchive, DeleteAndReplace) {
    archive.AddSentence(u"a cat"_qs, u"eine Katze"_qs);
    archive.AddSentence(u"Anna has 2 cats"_qs, u"Anna hat zwei Katzen"_qs);
    events.clear();
    EXPECT_FALSE(archive.DeleteTranslation(u"missing"_qs, u"x"_qs));
    EXPECT_FALSE(archive.ReplaceTranslation(u"a cat"_qs, u"nothing"_qs, u"x"_qs));

    // Replacing the only translation re-tags the source with what both texts share.
    EXPECT_TRUE(archive.ReplaceTranslation(u"Anna has 2 cats"_qs, u"Anna hat zwei Katzen"_qs,
                                           u"Anna hat 2 Katzen"_qs));
    int index = -1;
    ASSERT_TRUE(archive.FindSentence(u"Anna has 2 cats"_qs, 100, index));
    EXPECT_EQ(archive.GetSentence(index).PatternA, u"Anna has %number% cats");

    // Deleting the only translation removes the line.
    EXPECT_TRUE(archive.DeleteTranslation(u"a cat"_qs, u"eine Katze"_qs));
    EXPECT_EQ(store.Count(), 1);
    EXPECT_FALSE(archive.DeleteSentence(u"a cat"_qs));
    EXPECT_TRUE(archive.DeleteSentence(u"Anna has 2 cats"_qs));
    EXPECT_EQ(store.Count(), 0);
    EXPECT_FALSE(archive.DeleteSentenceAt(0, true));
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{1, 0}, {1, 0}}));
}

TEST_F(SentenceArchive, ResultListStaysConsistent) {
    archive.AddSentence(u"one dog"_qs, u"ein Hund"_qs);
    archive.AddSentence(u"two dogs"_qs, u"zwei Hunde"_qs);
    archive.FindPattern(u"dog"_qs, false, false);
    archive.UseSecondaryStore(true);
    ASSERT_EQ(archive.Count(), 2);
    EXPECT_TRUE(archive.ReplaceTranslation(u"one dog"_qs, u"ein Hund"_qs, u"ein Köter"_qs));
    EXPECT_TRUE(archive.DeleteTranslation(u"two dogs"_qs, u"zwei Hunde"_qs));
    EXPECT_EQ(archive.Count(), 1);
    EXPECT_TRUE(archive.GetSentence(0).Translations.Items(0)->Text == u"ein Köter");
    archive.UseSecondaryStore(false);
    ASSERT_EQ(store.Count(), 1);
    EXPECT_EQ(store.GetEntry(0), line(u"one dog"_qs, u"ein Köter"_qs));
}

TEST(WordsNotTranslated, AddTwiceAndLowerCaseForms) {
    TDictionaryEntriesLocalList store;
    TTransWordsNotTranslatedDictionary words(18, 0, LanguageEnglish, u'_');
    words.SetStore(&store);
    int first = -1;
    int second = -1;
    EXPECT_TRUE(words.AddWord(u"paris"_qs, NotTranslatedFlagW, first));
    EXPECT_TRUE(words.AddWord(u"berlin"_qs, NotTranslatedFlagF, second));
    EXPECT_FALSE(words.AddWord(u"paris"_qs, 0, second));
    EXPECT_EQ(store.Count(), 2);
    EXPECT_EQ(words.GetWord(second), u"paris");
    EXPECT_EQ(store.GetEntry(second), u"paris _ W");
    EXPECT_EQ(words.IsListed(u"Paris"_qs, false), 1);
    EXPECT_EQ(words.IsListed(u"Paris"_qs, true), 0);
    EXPECT_EQ(words.IsListed(u"Berlin"_qs, false), 0);
    EXPECT_EQ(words.IsListed(u"berlin"_qs, true), 1);
    EXPECT_TRUE(words.Delete(0));
    EXPECT_FALSE(words.Delete(5));
}

TEST(WordsNotTranslated, CapitalsOfEveryScriptAreLoweredForTheLookUp) {
    TDictionaryEntriesLocalList store;
    TTransWordsNotTranslatedDictionary words(18, 0, LanguageEnglish, u'_');
    words.SetStore(&store);
    int index = -1;
    for (const QString& listed : {u"élan"_qs, u"øre"_qs, u"ωmega"_qs, u"a×b"_qs})
        ASSERT_TRUE(words.AddWord(listed, NotTranslatedFlagW, index));
    const struct {
        QString asked;
        int listed;
    } cases[] = {
        {u"Élan"_qs, 1},  {u"ÉLAN"_qs, 1},  {u"Øre"_qs, 1},   {u"Ωmega"_qs, 1},
        {u"A×B"_qs, 1},   {u"élan"_qs, 1},  {u"Éclat"_qs, 0}, {u"ßlan"_qs, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(words.IsListed(c.asked, false), c.listed) << c.asked.toStdString();
}

TEST(NotesDictionary, TwoLineNote) {
    TDictionaryEntriesLocalList store;
    TTransNotesDictionary notes(24, 0, LanguageEnglish, u'_');
    notes.SetStore(&store);
    notes.SetNote(u"dog"_qs, u"line one\r\nline two"_qs);
    notes.SetNote(u"cat"_qs, u"x"_qs);
    EXPECT_EQ(store.GetEntry(1), QStringLiteral("dog_line one\x02\x02line two"));
    EXPECT_EQ(notes.GetNoteFor(u"dog"_qs), u"line one\r\nline two");
    notes.SetNote(u"dog"_qs, u"new"_qs);
    EXPECT_EQ(notes.GetNoteFor(u"dog"_qs), u"new");
    notes.DeleteNote(u"cat"_qs);
    EXPECT_EQ(store.Count(), 1);
    EXPECT_TRUE(notes.GetNoteFor(u"cat"_qs).isEmpty());
    EXPECT_TRUE(notes.GetNote(7).isEmpty());
}

TEST(CategoriesDictionary, ExpansionAndMembership) {
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"animal$=mammal,vertebrate", u"dog=animal$,pet", u"self$=a,self$"})
        store.Add(QString::fromUtf16(s));
    TTransCategoriesDictionary categories(8, 0, LanguageEnglish, LanguageGerman);
    categories.SetStore(&store);
    categories.BuildIndex();
    EXPECT_EQ(categories.GetCategories(u"dog"_qs), u"mammal,vertebrate,pet");
    EXPECT_EQ(categories.GetCategories(u"self$"_qs), u"a,a,self$");
    EXPECT_TRUE(categories.HasCategory(u"pet"_qs, u"dog"_qs));
    EXPECT_FALSE(categories.HasCategory(u"pe"_qs, u"dog"_qs));
    EXPECT_FALSE(categories.HasCategory(u"pet"_qs, u"cat"_qs));
}

TEST(CategoriesDictionary, MembersListedUnderTheCategory) {
    // The shipped layout: the category's line lists its members, references expanded.
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"month$=monthname$,Jan", u"monthname$=Januar,Mai", u"time$=Tag,month$"})
        store.Add(QString::fromUtf16(s));
    TTransCategoriesDictionary categories(8, 0, LanguageGerman, LanguageEnglish);
    categories.SetStore(&store);
    categories.BuildIndex();
    struct Row {
        const char16_t* category;
        const char16_t* word;
        bool listed;
    };
    const Row rows[] = {
        {u"month$", u"Mai", true},  {u"month$", u"Jan", true},    {u"time$", u"Mai", true},
        {u"time$", u"Tag", true},   {u"month$", u"Tag", false},   {u"month$", u"Ma", false},
        {u"month$", u"mai", false}, {u"weekday$", u"Mai", false}, {u"month$", u"month$", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(categories.HasCategory(QString::fromUtf16(row.category), QString::fromUtf16(row.word)),
                  row.listed)
            << QString::fromUtf16(row.word).toStdString() << " "
            << QString::fromUtf16(row.category).toStdString();
}

TEST(CategoriesDictionary, AnswersFollowEditsOfTheStore) {
    // Asked again and again (the answers are kept), then after the store's lines change.
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"dog=pet", u"monthname$=Januar,Mai"})
        store.Add(QString::fromUtf16(s));
    TTransCategoriesDictionary categories(8, 0, LanguageGerman, LanguageEnglish);
    categories.SetStore(&store);
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(categories.HasCategory(u"monthname$"_qs, u"Mai"_qs));
        EXPECT_FALSE(categories.HasCategory(u"monthname$"_qs, u"Juni"_qs));
        EXPECT_FALSE(categories.HasCategory(u"pet"_qs, u"cat"_qs));
        // A text with a comma is read against the list as written: it spans two whole items.
        EXPECT_TRUE(categories.HasCategory(u"monthname$"_qs, u"Januar,Mai"_qs));
        EXPECT_FALSE(categories.HasCategory(u"monthname$"_qs, u"Jan,Mai"_qs));
    }
    store.Insert(0, u"cat=pet"_qs);          // cat, dog, monthname$
    store.SetEntry(2, u"monthname$=Juni"_qs);
    EXPECT_TRUE(categories.HasCategory(u"pet"_qs, u"cat"_qs));
    EXPECT_EQ(categories.GetCategories(u"cat"_qs), u"pet"_qs);
    EXPECT_TRUE(categories.HasCategory(u"monthname$"_qs, u"Juni"_qs));
    EXPECT_FALSE(categories.HasCategory(u"monthname$"_qs, u"Mai"_qs));
}

TEST(CategoriesDictionary, OneWordAskedInManyCategoriesInARow) {
    // The passes ask one word in category after category; the answers follow an edit of its line.
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"dog=animal,pet", u"malename$=Max,Rex", u"monthname$=Mai"})
        store.Add(QString::fromUtf16(s));
    TTransCategoriesDictionary categories(8, 0, LanguageGerman, LanguageEnglish);
    categories.SetStore(&store);
    struct Row {
        const char16_t* category;
        const char16_t* word;
        bool before;
        bool after;
    };
    const Row rows[] = {
        {u"pet", u"dog", true, false},          {u"animal", u"dog", true, true},
        {u"monthname$", u"dog", false, false},  {u"pe", u"dog", false, false},
        {u"malename$", u"Rex", true, true},     {u"pet", u"Rex", false, false},
        {u"malename$", u"dog", false, true},    {u"pet", u"dog", true, false},
    };
    for (int round = 0; round < 2; ++round)
        for (const Row& row : rows)
            EXPECT_EQ(categories.HasCategory(QString::fromUtf16(row.category), QString::fromUtf16(row.word)),
                      row.before)
                << "round " << round << ": " << QString::fromUtf16(row.word).toStdString() << " "
                << QString::fromUtf16(row.category).toStdString();
    store.SetEntry(0, u"dog=animal"_qs);
    store.SetEntry(1, u"malename$=Max,Rex,dog"_qs);
    for (const Row& row : rows)
        EXPECT_EQ(categories.HasCategory(QString::fromUtf16(row.category), QString::fromUtf16(row.word)), row.after)
            << "after the edit: " << QString::fromUtf16(row.word).toStdString() << " "
            << QString::fromUtf16(row.category).toStdString();
}

TEST(CategoriesDictionary, AnswersFollowTheStoreInUse) {
    // The answers kept for one store never answer for another, nor for the search results standing in.
    TDictionaryEntriesLocalList first;
    TDictionaryEntriesLocalList second;
    for (const char16_t* s : {u"dog=pet", u"monthname$=Januar,Mai"})
        first.Add(QString::fromUtf16(s));
    for (const char16_t* s : {u"cat=pet", u"dog=stray", u"monthname$=Juni"})
        second.Add(QString::fromUtf16(s));
    TTransCategoriesDictionary categories(8, 0, LanguageGerman, LanguageEnglish);
    struct Row {
        const char16_t* category;
        const char16_t* word;
        bool inFirst;
        bool inSecond;
    };
    const Row rows[] = {
        {u"pet", u"dog", true, false},         {u"pet", u"cat", false, true},
        {u"stray", u"dog", false, true},       {u"monthname$", u"Mai", true, false},
        {u"monthname$", u"Juni", false, true},
    };
    const auto check = [&](bool firstInUse, const char* when) {
        for (const Row& row : rows)
            EXPECT_EQ(categories.HasCategory(QString::fromUtf16(row.category), QString::fromUtf16(row.word)),
                      firstInUse ? row.inFirst : row.inSecond)
                << when << ": " << QString::fromUtf16(row.word).toStdString() << " "
                << QString::fromUtf16(row.category).toStdString();
    };
    categories.SetStore(&first);
    check(true, "first");
    categories.SetStore(&second);
    check(false, "second");
    categories.SetStore(&first);
    check(true, "first again");
    // The wildcard search's results (only "dog=pet" of the first store) stand in for the store.
    ASSERT_EQ(categories.FindPattern(u"dog"_qs, false, true), 1);
    categories.UseSecondaryStore(true);
    EXPECT_TRUE(categories.HasCategory(u"pet"_qs, u"dog"_qs));
    EXPECT_FALSE(categories.HasCategory(u"monthname$"_qs, u"Mai"_qs));
    categories.UseSecondaryStore(false);
    EXPECT_TRUE(categories.HasCategory(u"monthname$"_qs, u"Mai"_qs));
}

TEST(CategoriesDictionary, CategoriesAskedLaterAndNamesFromOtherTexts) {
    // Words asked before a category is first asked are still found in its list; a name built at run time
    // answers as the same name written as a literal; a word listed in several categories is in each.
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"city$=Rom,Paris", u"land$=Peru,Paris", u"malename$=Max", u"ship=vehicle,big"})
        store.Add(QString::fromUtf16(s));
    TTransCategoriesDictionary categories(8, 0, LanguageGerman, LanguageEnglish);
    categories.SetStore(&store);
    EXPECT_TRUE(categories.HasCategory(u"city$"_qs, u"Paris"_qs));
    EXPECT_FALSE(categories.HasCategory(u"city$"_qs, u"Peru"_qs));
    EXPECT_FALSE(categories.HasCategory(u"city$"_qs, u"Max"_qs));
    EXPECT_TRUE(categories.HasCategory(u"big"_qs, u"ship"_qs));
    for (int round = 0; round < 2; ++round) {
        const QString land = QString(u"la"_qs) + u"nd$"_qs;
        EXPECT_TRUE(categories.HasCategory(land, u"Paris"_qs)) << round;
        EXPECT_TRUE(categories.HasCategory(land, QString(u"Pe"_qs) + u"ru"_qs)) << round;
        EXPECT_FALSE(categories.HasCategory(land, u"Rom"_qs)) << round;
        EXPECT_TRUE(categories.HasCategory(u"malename$"_qs, u"Max"_qs)) << round;
        EXPECT_FALSE(categories.HasCategory(u"malename$"_qs, u"Paris"_qs)) << round;
        EXPECT_TRUE(categories.HasCategory(u"city$"_qs, u"Rom"_qs)) << round;
        EXPECT_TRUE(categories.HasCategory(u"vehicle"_qs, u"ship"_qs)) << round;
        EXPECT_FALSE(categories.HasCategory(u"city$"_qs, u"ship"_qs)) << round;
        EXPECT_FALSE(categories.HasCategory(u"ship"_qs, u"ship"_qs)) << round;
    }
}

TEST(CategoriesDictionary, ManyWordsAskedKeepTheirLinesAndAnswers) {
    // Once many words have been looked for, a word that is no key of the store is answered without a
    // search: the words with lines of their own, asked late, keep them, before and after an edit.
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"animal$=Hund,Katze", u"Hund=pet", u"Zebra=wild"})
        store.Add(QString::fromUtf16(s));
    TTransCategoriesDictionary categories(8, 0, LanguageGerman, LanguageEnglish);
    categories.SetStore(&store);
    for (int round = 0; round < 2; ++round) {
        for (int n = 0; n < 100; ++n) {
            const QString word = u"Wort"_qs + QString::number(n);
            EXPECT_TRUE(categories.GetCategories(word).isEmpty()) << qPrintable(word);
            EXPECT_FALSE(categories.HasCategory(u"animal$"_qs, word)) << qPrintable(word);
        }
        EXPECT_EQ(categories.GetCategories(u"Zebra"_qs), u"wild") << round;
        EXPECT_TRUE(categories.HasCategory(u"wild"_qs, u"Zebra"_qs)) << round;
        EXPECT_TRUE(categories.HasCategory(u"pet"_qs, u"Hund"_qs)) << round;
        EXPECT_TRUE(categories.HasCategory(u"animal$"_qs, u"Katze"_qs)) << round;
        EXPECT_FALSE(categories.HasCategory(u"animal$"_qs, u"Zebra"_qs)) << round;
        EXPECT_EQ(categories.GetCategories(u"animal$"_qs), u"Hund,Katze") << round;
        EXPECT_TRUE(categories.GetCategories(u"zebra"_qs).isEmpty()) << round;
        // A homograph number is not part of the key looked for.
        EXPECT_EQ(categories.GetCategories(u"Zebra\u00F72"_qs), categories.GetCategories(u"Zebra"_qs)) << round;
    }
    store.Add(u"Zoo=place"_qs);
    for (int n = 0; n < 100; ++n)
        EXPECT_FALSE(categories.HasCategory(u"place"_qs, u"Wort"_qs + QString::number(n)));
    EXPECT_EQ(categories.GetCategories(u"Zoo"_qs), u"place");
    EXPECT_TRUE(categories.HasCategory(u"place"_qs, u"Zoo"_qs));
}

TEST(CategoriesDictionary, WordsInNoCategoryFollowTheStore) {
    // InNoCategory answers "none" only for a word that is neither a key (with a line of its own) nor an
    // item of any line, so that HasCategory is false for it in every category; a word with a comma or a
    // homograph number is never answered so. The answers follow an edit of the store, and none is given
    // for the search results standing in for it.
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"Hund=animal,pet", u"monthname$=Januar,Mai", u"time$=Tag,monthname$"})
        store.Add(QString::fromUtf16(s));
    TTransCategoriesDictionary categories(8, 0, LanguageGerman, LanguageEnglish);
    categories.SetStore(&store);
    struct Row {
        const char16_t* word;
        bool before;
        bool after;
    };
    const Row rows[] = {
        {u"Hund", false, false},      {u"Mai", false, true},         {u"Juni", true, false},
        {u"Ma", true, true},          {u"Katze", true, false},       {u"monthname$", false, false},
        {u"Juni,Mai", false, false},  {u"Juni\u00F72", false, false},
    };
    const QString asked[] = {u"animal"_qs, u"pet"_qs, u"monthname$"_qs, u"time$"_qs, u"Tag"_qs};
    const auto check = [&](bool edited) {
        for (int round = 0; round < 2; ++round)
            for (const Row& row : rows) {
                const QString word = QString::fromUtf16(row.word);
                const bool none = categories.InNoCategory(word);
                EXPECT_EQ(none, edited ? row.after : row.before) << (edited ? "edited: " : "") << qPrintable(word);
                if (!none) continue;
                for (const QString& category : asked)
                    EXPECT_FALSE(categories.HasCategory(category, word)) << qPrintable(word);
            }
    };
    check(false);
    store.SetEntry(1, u"monthname$=Juni"_qs);
    store.Add(u"Katze=pet"_qs);
    check(true);
    ASSERT_EQ(categories.FindPattern(u"Hund"_qs, false, true), 1);
    categories.UseSecondaryStore(true);
    EXPECT_FALSE(categories.InNoCategory(u"Ma"_qs));
    categories.UseSecondaryStore(false);
    EXPECT_TRUE(categories.InNoCategory(u"Ma"_qs));
}

TEST(CategoriesDictionary, KeysTheComparisonRewritesAnswerAsASearch) {
    // Once the store's keys are kept, a word that is none of them is answered without a search. A key
    // with a sharp s, a soft hyphen or a curly quote is found by the search for more texts than the key
    // as written: those must still find its line, asked before and after the keys are kept.
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"Ab\u00ADend=time", u"Gru\u00DF=greeting", u"Hund=animal",
                              u"Rock\u2019n\u2019Roll=music", u"Stra\u00DFe=street"})
        store.Add(QString::fromUtf16(s));
    const QString words[] = {u"Strasse"_qs, u"Stra\u00DFe"_qs, u"Abend"_qs, u"Ab\u00ADend"_qs, u"Gruss"_qs,
                             u"Rock'n'Roll"_qs, u"Rock\u2019n\u2019Roll"_qs, u"Hund"_qs, u"Katze"_qs};
    const QString asked[] = {u"street"_qs, u"time"_qs, u"greeting"_qs, u"music"_qs, u"animal"_qs};
    TTransCategoriesDictionary searched(8, 0, LanguageGerman, LanguageEnglish);
    searched.SetStore(&store);
    TTransCategoriesDictionary kept(8, 0, LanguageGerman, LanguageEnglish);
    kept.SetStore(&store);
    // Enough other words for the second dictionary to keep the store's keys.
    for (int i = 0; i < 64; ++i)
        kept.HasCategory(u"animal"_qs, u"Wort"_qs + QString::number(i));
    for (const QString& word : words)
        for (const QString& category : asked) {
            TTransCategoriesDictionary fresh(8, 0, LanguageGerman, LanguageEnglish);
            fresh.SetStore(&store);
            const bool expected = fresh.HasCategory(category, word);
            EXPECT_EQ(kept.HasCategory(category, word), expected) << qPrintable(word) << " " << qPrintable(category);
            EXPECT_EQ(searched.HasCategory(category, word), expected) << qPrintable(word) << " " << qPrintable(category);
            const QString list[] = {category};
            EXPECT_EQ(kept.HasCategories(list, word) != 0, expected) << qPrintable(word);
        }
}

// HasCategories with a list built on the stack: the same address holds other names call after call.
quint64 askListOnStack(TTransCategoriesDictionary& categories, const QString& first, const QString& second,
                       const QString& word) {
    const QString list[] = {first, second};
    return categories.HasCategories(list, word);
}

TEST(CategoriesDictionary, AllCategoriesOfAWordAtOnceAnswerAsOneByOne) {
    // The list answers bit by bit as the questions one by one (asked of another dictionary on the same
    // store): words listed under "$" categories, with lines of their own, with a comma, unknown, a
    // category's own name; asked first as a list or first one by one, again, and after an edit.
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"city$=Rom,Paris", u"Hund=animal,pet", u"land$=Peru,Paris", u"malename$=Max,Rex",
                              u"monthname$=Januar,Mai"})
        store.Add(QString::fromUtf16(s));
    TTransCategoriesDictionary listed(8, 0, LanguageGerman, LanguageEnglish);
    TTransCategoriesDictionary single(8, 0, LanguageGerman, LanguageEnglish);
    listed.SetStore(&store);
    single.SetStore(&store);
    static const QString names[] = {u"city$"_qs, u"land$"_qs,   u"malename$"_qs, u"pet"_qs,
                                    u"animal"_qs, u"weekday$"_qs, u"monthname$"_qs, u"pe"_qs};
    const QString words[] = {u"Paris"_qs, u"Rom"_qs,    u"Peru"_qs,        u"Max"_qs,   u"Hund"_qs, u"Katze"_qs,
                             u"city$"_qs, u"Januar,Mai"_qs, u"Jan,Mai"_qs, u"mai"_qs,   u"Mai"_qs,  u"Rex"_qs};
    const auto check = [&](const char* when) {
        for (const QString& word : words) {
            quint64 expected = 0;
            for (std::size_t k = 0; k < std::size(names); ++k)
                if (single.HasCategory(names[k], word)) expected |= quint64(1) << k;
            EXPECT_EQ(listed.HasCategories(names, word), expected) << when << ": " << qPrintable(word);
            EXPECT_EQ(listed.HasCategories(std::span(names).subspan(2), word), expected >> 2)
                << when << ": " << qPrintable(word);
        }
    };
    // Half the words asked one by one first, so that the list finds some answers kept and some not.
    for (std::size_t w = 0; w < std::size(words); w += 2)
        EXPECT_EQ(listed.HasCategory(names[w % std::size(names)], words[w]),
                  single.HasCategory(names[w % std::size(names)], words[w]));
    EXPECT_EQ(listed.HasCategories(names, u"Hund"_qs), 0b0011000u);
    EXPECT_EQ(listed.HasCategories(names, u"Paris"_qs), 0b0000011u);
    check("first");
    check("again");
    store.SetEntry(1, u"Hund=animal"_qs);
    store.SetEntry(3, u"malename$=Max,Hund"_qs);
    check("after the edit");
    EXPECT_EQ(listed.HasCategories(names, u"Hund"_qs), 0b0010100u);
    EXPECT_EQ(askListOnStack(listed, u"city$"_qs, u"land$"_qs, u"Rom"_qs), 0b01u);
    EXPECT_EQ(askListOnStack(listed, u"land$"_qs, u"city$"_qs, u"Rom"_qs), 0b10u);
    EXPECT_EQ(askListOnStack(listed, u"malename$"_qs + QString(), u"city$"_qs, u"Max"_qs), 0b01u);
    EXPECT_EQ(listed.HasCategories({}, u"Rom"_qs), 0u);
}

TEST(CategoriesDictionary, WordsAskedInManyListsInTurnAnswerAsOneByOne) {
    // A word asked in more lists than it keeps the answers of, in turn and in ever other orders (lists in
    // fixed arrays and lists made for the question), before and after an edit: each answer is the one
    // the categories give one by one.
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"city$=Rom,Paris", u"Hund=animal,pet", u"land$=Peru,Paris", u"malename$=Max,Hund"})
        store.Add(QString::fromUtf16(s));
    TTransCategoriesDictionary listed(8, 0, LanguageGerman, LanguageEnglish);
    TTransCategoriesDictionary single(8, 0, LanguageGerman, LanguageEnglish);
    listed.SetStore(&store);
    single.SetStore(&store);
    static const QString names[] = {u"city$"_qs, u"land$"_qs, u"malename$"_qs, u"pet"_qs, u"animal"_qs, u"weekday$"_qs};
    const QString words[] = {u"Paris"_qs, u"Hund"_qs, u"Max"_qs, u"Katze"_qs};
    const auto expected = [&](std::span<const QString> list, const QString& word) {
        quint64 answers = 0;
        for (std::size_t k = 0; k < list.size(); ++k)
            if (single.HasCategory(list[k], word)) answers |= quint64(1) << k;
        return answers;
    };
    for (int round = 0; round < 3; ++round) {
        if (round == 2) store.SetEntry(1, u"Hund=pet"_qs);
        for (const QString& word : words) {
            for (std::size_t first = 0; first < std::size(names); ++first) {
                const auto list = std::span(names).subspan(first);
                EXPECT_EQ(listed.HasCategories(list, word), expected(list, word))
                    << round << " " << first << ": " << qPrintable(word);
                const QString reversed[] = {names[std::size(names) - 1 - first], names[first]};
                EXPECT_EQ(listed.HasCategories(reversed, word), expected(reversed, word))
                    << round << " " << first << ": " << qPrintable(word);
            }
        }
    }
}

TEST(CategoriesDictionary, WordsTurnedAwayWithoutARecordFollowLaterCategoriesAndEdits) {
    // A caller that keeps its answers itself: words in none of the categories asked are answered without
    // a record (once the store's keys are kept), then asked again in lists with categories asked later,
    // one by one, and after edits that list them or give them lines: each answer is the one the categories
    // give one by one.
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"city$=Rom,Paris", u"Hund=pet", u"land$=Peru", u"malename$=Max"})
        store.Add(QString::fromUtf16(s));
    TTransCategoriesDictionary listed(8, 0, LanguageGerman, LanguageEnglish);
    TTransCategoriesDictionary single(8, 0, LanguageGerman, LanguageEnglish);
    listed.SetStore(&store);
    single.SetStore(&store);
    static const QString cities[] = {u"city$"_qs};
    static const QString lands[] = {u"city$"_qs, u"land$"_qs};
    static const QString names[] = {u"city$"_qs, u"land$"_qs, u"malename$"_qs, u"pet"_qs};
    // Texts on the heap, asked through the same objects again and again.
    const QString words[] = {u"Pe"_qs + u"ru"_qs,  u"Pa"_qs + u"ris"_qs, u"Ma"_qs + u"x"_qs,
                             u"Hu"_qs + u"nd"_qs,  u"Kat"_qs + u"ze"_qs, u"Rom,"_qs + u"Paris"_qs};
    const auto expected = [&](std::span<const QString> list, const QString& word) {
        quint64 answers = 0;
        for (std::size_t k = 0; k < list.size(); ++k)
            if (single.HasCategory(list[k], word)) answers |= quint64(1) << k;
        return answers;
    };
    struct Step {
        std::span<const QString> list;
        // Before the step: 1 lists Katze under land$, 2 gives Katze a line of its own.
        int edit;
    };
    const Step steps[] = {{cities, 0}, {cities, 0}, {lands, 0}, {lands, 0}, {names, 0},
                          {lands, 1},  {cities, 0}, {names, 2}, {names, 0}, {lands, 0}};
    int at = 0;
    for (const Step& step : steps) {
        if (step.edit == 1) store.SetEntry(2, u"land$=Peru,Katze"_qs);
        if (step.edit == 2) store.Insert(2, u"Katze=pet"_qs); // city$, Hund, Katze, land$, ...
        // Enough words searched for the keys to be kept (again after an edit).
        for (int n = 0; n < 40; ++n)
            EXPECT_EQ(listed.HasCategories(cities, u"Wort"_qs + QString::number(n), true), 0u) << at;
        for (const QString& word : words) {
            EXPECT_EQ(listed.HasCategories(step.list, word, true), expected(step.list, word))
                << at << ": " << qPrintable(word);
            if (at >= 8) {
                EXPECT_EQ(listed.HasCategory(u"land$"_qs, word), single.HasCategory(u"land$"_qs, word))
                    << at << ": " << qPrintable(word);
            }
        }
        ++at;
    }
    EXPECT_EQ(listed.HasCategories(names, words[4], true), 0b1010u);
}

TEST(CategoriesDictionary, KeptAnswersForManyCategoriesAndThreads) {
    // More categories than the answers kept per word by bit, asked for the same word texts (kept by their
    // address) round after round, from several threads at once, and again after an edit of a line: each
    // answer is the one the lines give.
    constexpr int Categories = 300;
    constexpr int Words = 40;
    const auto listed = [](int category, int word, int shift) { return (word * 7 + category + shift) % 5 == 0; };
    // Numbers of one length: the lines are in the order of their keys.
    const auto number = [](int n) { return QString::number(n).rightJustified(3, u'0'); };
    const auto membersLine = [&](int category, int shift) {
        QStringList members;
        for (int k = 0; k < Words; ++k)
            if (listed(category, k, shift)) members << u"w"_qs + number(k);
        return u"cat"_qs + number(category) + u"$="_qs + members.join(u',');
    };
    TDictionaryEntriesLocalList store;
    for (int c = 0; c < Categories; ++c)
        store.Add(membersLine(c, 0));
    for (int k = 0; k < Words; k += 4)
        store.Add(u"w"_qs + number(k) + u"=own"_qs + QString::number(k % 3));
    TTransCategoriesDictionary categories(8, 0, LanguageGerman, LanguageEnglish);
    categories.SetStore(&store);
    std::vector<QString> names;
    for (int c = 0; c < Categories; ++c)
        names.push_back(u"cat"_qs + number(c) + u"$"_qs);
    const auto wrongAnswers = [&](int shift) {
        std::vector<QString> words;
        for (int k = 0; k < Words; ++k)
            words.push_back(u"w"_qs + number(k));
        int wrong = 0;
        for (int round = 0; round < 2; ++round) {
            for (int k = 0; k < Words; ++k) {
                for (int c = 0; c < Categories; ++c)
                    wrong += categories.HasCategory(names[c], words[k]) != listed(c, k, shift);
                for (int j = 0; j < 3; ++j)
                    wrong += categories.HasCategory(u"own"_qs + QString::number(j), words[k]) !=
                             (k % 4 == 0 && k % 3 == j);
            }
        }
        return wrong;
    };
    EXPECT_EQ(wrongAnswers(0), 0);
    std::vector<int> wrong(4, -1);
    std::vector<std::thread> threads;
    for (int& count : wrong)
        threads.emplace_back([&count, &wrongAnswers] { count = wrongAnswers(0); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
    for (int c = 0; c < Categories; ++c)
        store.SetEntry(c, membersLine(c, 1));
    EXPECT_EQ(wrongAnswers(1), 0);
}

TEST(CollocationsDictionary, KeptRecordsFollowTheStore) {
    // FindRecords answers a headword asked again from what it found before, as copies, until the lines
    // of the store change or another store is in use.
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"take_care of sb = sorgen", u"take_place = stattfinden"})
        store.Add(QString::fromUtf16(s));
    TDictionaryEntriesLocalList other;
    other.Add(u"take_off = abheben"_qs);
    TTransCollocationsDictionary collocations(10, 0, LanguageEnglish, LanguageGerman);
    collocations.SetStore(&store);
    for (int round = 0; round < 2; ++round) {
        std::vector<TCollocation> records;
        ASSERT_TRUE(collocations.FindRecords(u"take"_qs, records)) << round;
        ASSERT_EQ(records.size(), 2u) << round;
        EXPECT_EQ(records[1].Translation, u"stattfinden") << round;
        records[1].Translation = u"changed by the caller"_qs;
        records[1].Text = u"free text"_qs;
        EXPECT_FALSE(collocations.FindRecords(u"give"_qs, records)) << round;
    }
    store.SetEntry(1, u"take_place = geschehen"_qs);
    store.Insert(0, u"give_up = aufgeben"_qs);
    std::vector<TCollocation> records;
    ASSERT_TRUE(collocations.FindRecords(u"take"_qs, records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].Translation, u"geschehen");
    EXPECT_TRUE(records[1].Text.isEmpty());
    EXPECT_TRUE(collocations.FindRecords(u"give"_qs, records));
    EXPECT_EQ(records.size(), 3u);
    collocations.SetStore(&other);
    records.clear();
    ASSERT_TRUE(collocations.FindRecords(u"take"_qs, records));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Translation, u"abheben");
}

TEST(CollocationsDictionary, SharedRecordsAreTheKeptRecords) {
    // SharedRecords hands out the records FindRecords copies, the same ones while the lines stay; records
    // handed out before a change of the lines keep what they held.
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"take_care of sb = sorgen", u"take_place = stattfinden"})
        store.Add(QString::fromUtf16(s));
    TTransCollocationsDictionary collocations(10, 0, LanguageEnglish, LanguageGerman);
    collocations.SetStore(&store);
    const auto shared = collocations.SharedRecords(u"take"_qs);
    ASSERT_TRUE(shared);
    std::vector<TCollocation> copied;
    ASSERT_TRUE(collocations.FindRecords(u"take"_qs, copied));
    ASSERT_EQ(shared->size(), copied.size());
    for (std::size_t k = 0; k < copied.size(); ++k)
        EXPECT_EQ((*shared)[k].Translation, copied[k].Translation) << k;
    EXPECT_EQ(collocations.SharedRecords(u"take"_qs), shared);
    EXPECT_FALSE(collocations.SharedRecords(u"give"_qs));
    store.SetEntry(1, u"take_place = geschehen"_qs);
    const auto changed = collocations.SharedRecords(u"take"_qs);
    ASSERT_TRUE(changed);
    ASSERT_EQ(changed->size(), 2u);
    EXPECT_EQ((*changed)[1].Translation, u"geschehen");
    EXPECT_EQ((*shared)[1].Translation, u"stattfinden");
}

TEST(CollocationsDictionary, HeadwordsTurnAwayOnlyWordsWithoutLines) {
    // A word the headwords turn away has no records, before and after an edit of the store (whose
    // headwords are asked anew); a word the comparison's rewriting could make a headword is never turned
    // away, nor is a headword it rewrites; search results standing in for the store, another source
    // language, and a headword the comparison may find in other ways give no headwords.
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"Stra\u00DFe_in der Stra\u00DFe = auf der", u"take_care of sb = sorgen"})
        store.Add(QString::fromUtf16(s));
    TTransCollocationsDictionary collocations(10, 0, LanguageEnglish, LanguageGerman);
    collocations.SetStore(&store);
    struct Row {
        const char16_t* word;
        bool before;
        bool after;
    };
    const Row rows[] = {
        {u"take", false, false},   {u"give", true, false},   {u"Take", true, true},
        {u"Strasse", false, false}, {u"tak", true, true},    {u"give up", true, true},
        {u"give\u2019s", false, false},
    };
    const auto check = [&](bool edited) {
        const auto headwords = collocations.Headwords();
        ASSERT_TRUE(headwords);
        for (const Row& row : rows) {
            const QString word = QString::fromUtf16(row.word);
            const bool away = TTransCollocationsDictionary::HasNoLines(*headwords, word);
            EXPECT_EQ(away, edited ? row.after : row.before) << (edited ? "edited: " : "") << qPrintable(word);
            if (!away) continue;
            EXPECT_FALSE(collocations.SharedRecords(word)) << qPrintable(word);
        }
    };
    check(false);
    store.Insert(0, u"give_up = aufgeben"_qs);
    check(true);
    ASSERT_EQ(collocations.FindPattern(u"take"_qs, false, true), 1);
    collocations.UseSecondaryStore(true);
    EXPECT_FALSE(collocations.Headwords());
    collocations.UseSecondaryStore(false);
    EXPECT_TRUE(collocations.Headwords());
    TTransCollocationsDictionary french(10, 0, LanguageFrench, LanguageEnglish);
    french.SetStore(&store);
    EXPECT_FALSE(french.Headwords());
    store.Insert(0, u"don\u2019t_know = weiss nicht"_qs);
    EXPECT_FALSE(collocations.Headwords());
}

TEST(CollocationsDictionary, GermanHeadwordsTurnAwayOnlyWordsWithoutLines) {
    // The German analysis asks the headwords first: a word they turn away has no records; a capital, an
    // umlaut or a sharp s written out never makes another word of a headword.
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"Angst_vor etw = fear of", u"R\u00FCcksicht_auf jdn = consideration for",
                              u"Stra\u00DFe_in der Stra\u00DFe = in the street"})
        store.Add(QString::fromUtf16(s));
    TTransCollocationsDictionary german(10, 0, LanguageGerman, LanguageEnglish);
    german.SetStore(&store);
    const auto headwords = german.Headwords();
    ASSERT_TRUE(headwords);
    struct Row {
        const char16_t* word;
        bool away;
    };
    const Row rows[] = {
        {u"Angst", false},     {u"angst", true},      {u"ANGST", true},     {u"R\u00FCcksicht", false},
        {u"Rucksicht", true},  {u"Ruecksicht", true}, {u"Strasse", false},  {u"Stra\u00DFe", false},
        {u"Haus", true},       {u"Angst vor", true},
    };
    for (const Row& row : rows) {
        const QString word = QString::fromUtf16(row.word);
        const bool away = TTransCollocationsDictionary::HasNoLines(*headwords, word);
        EXPECT_EQ(away, row.away) << qPrintable(word);
        if (!away) continue;
        EXPECT_FALSE(german.SharedRecords(word)) << qPrintable(word);
    }
}

TEST(CollocationsDictionary, FindOrderAndPrepare) {
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"a_x = 1", u"take_care of sb = sorgen", u"take_part in sth = teilnehmen",
                              u"take_place = stattfinden", u"take_pattern without translation", u"z_x = 2"})
        store.Add(QString::fromUtf16(s));
    TTransCollocationsDictionary collocations(10, 0, LanguageEnglish, LanguageGerman);
    collocations.SetStore(&store);
    TDictFindOptions request;
    InitFindOptions(u"take"_qs, false, request);
    ASSERT_TRUE(collocations.Find(request));
    EXPECT_EQ(request.Index, 1);
    ASSERT_EQ(collocations.Collocations.Count(), 4);
    EXPECT_EQ(collocations.Collocations.Items(0)->Parts.front(), u"care");
    EXPECT_EQ(collocations.Collocations.Items(2)->Translation, u"stattfinden");
    EXPECT_EQ(collocations.GetCollocation(99).Head, collocations.GetCollocation(5).Head);

    collocations.PrepareLines();
    EXPECT_EQ(store.Count(), 5);
    int index = -1;
    EXPECT_FALSE(collocations.FindWord(u"missing"_qs, index));
    EXPECT_EQ(collocations.Collocations.Count(), 0);
}

// The by-value lookup: the caller's copies, in line order, leave the object's own list and parsed record
// alone; a miss leaves the caller's list as it was; two threads looking up at once each get whole lists.
TEST(CollocationsDictionary, FindRecordsReturnsCopies) {
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"a_x = 1", u"take_care of X = sorgen", u"take_part in sth = teilnehmen",
                              u"take_place = stattfinden", u"z_x = 2"})
        store.Add(QString::fromUtf16(s));
    TTransCollocationsDictionary collocations(10, 0, LanguageEnglish, LanguageGerman);
    collocations.SetStore(&store);
    int index = -1;
    ASSERT_TRUE(collocations.FindWord(u"z"_qs, index));
    const QString current = collocations.Current.Head;

    std::vector<TCollocation> records;
    ASSERT_TRUE(collocations.FindRecords(u"take"_qs, records));
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].Parts, (QStringList{u"care"_qs, u"of"_qs, u"X"_qs}));
    EXPECT_EQ(records[2].Translation, u"stattfinden");
    records[0].Parts.removeLast();
    EXPECT_EQ(collocations.Collocations.Count(), 1); // still the list of "z"
    EXPECT_EQ(collocations.Current.Head, current);
    std::vector<TCollocation> again;
    ASSERT_TRUE(collocations.FindRecords(u"take"_qs, again));
    EXPECT_EQ(again[0].Parts.size(), 3);

    EXPECT_FALSE(collocations.FindRecords(u"missing"_qs, records));
    EXPECT_EQ(records.size(), 3u);

    auto lookups = [&](int& whole) {
        for (int n = 0; n < 200; ++n) {
            std::vector<TCollocation> found;
            if (collocations.FindRecords(u"take"_qs, found) && found.size() == 3 &&
                found[1].Translation == u"teilnehmen")
                ++whole;
        }
    };
    int first = 0, second = 0;
    std::thread other([&] { lookups(second); });
    lookups(first);
    other.join();
    EXPECT_EQ(first, 200);
    EXPECT_EQ(second, 200);
}

TEST(CollocationsDictionary, ReferenceCycleTerminates) {
    TDictionaryEntriesLocalList store;
    for (const char16_t* s : {u"a_w ==b = x", u"b_w ==a = y"})
        store.Add(QString::fromUtf16(s));
    TTransCollocationsDictionary collocations(10, 0, LanguageEnglish, LanguageGerman);
    collocations.SetStore(&store);
    collocations.PrepareLines();
    ASSERT_EQ(store.Count(), 2);
    EXPECT_FALSE(store.GetEntry(0).contains(u"=="));
    EXPECT_FALSE(store.GetEntry(1).contains(u"=="));
}

} // namespace
} // namespace wf
