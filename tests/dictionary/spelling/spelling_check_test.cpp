/*
 * Exercises the spelling check in its stages against a small made-up dictionary: judging a word,
 * making candidates for a wrong one, then filtering and ranking them. The word check and the
 * filter ask the lookup installed with SetSpellingLookup, while candidate making depends on the
 * letter runs held in the shared cluster tables. Both are global state, so the fixture prepares
 * them before each test and puts them back afterwards. Ranking is tested on fixed lists of its
 * own.
 */
#include "dictionary/spelling/spelling_check.h"

#include "foundation/language/language_table.h"
#include "foundation/product/language_pairs.h"

#include <gtest/gtest.h>

#include <QSet>

namespace wf {
namespace {

// A dictionary that knows a fixed list of words, case as written or capitalised.
class TFakeSpellingLookup : public TSpellingLookup {
public:
    explicit TFakeSpellingLookup(QStringList words) : Words(words.begin(), words.end()) {}
    bool IsKnownWord(int, const QString& word, bool) override {
        // Only this method records its questions, so Asked shows the forms the word check tried,
        // in order, without any candidate lookups mixed in.
        Asked.append(word);
        return Words.contains(word) || Words.contains(word.toLower());
    }
    bool IsKnownCandidate(int, const QString& word) override {
        return Words.contains(word) || Words.contains(word.toLower());
    }
    QString SuggestionKey(int, const QString& word, bool, bool, bool, bool) override {
        // Matches the exact case only, unlike the two methods above: Dog gives an empty key
        // although dog is in the list.
        return Words.contains(word) ? word : QString();
    }
    QSet<QString> Words;
    QStringList Asked;
};

class SpellingCheck : public ::testing::Test {
protected:
    void SetUp() override {
        SetSpellingLookup(&Fake);
        // The cluster tables outlive a single test and some tests add runs to them, so without a
        // reset the outcome would depend on the order in which the tests run.
        for (int language : {LanguageEnglish, LanguageGerman, LanguageSpanish})
            TLetterClusterTables::Shared().Reset(language);
    }
    void TearDown() override {
        // The installed pointer refers to a member of the fixture, so it has to be withdrawn
        // before the fixture object is destroyed.
        SetSpellingLookup(nullptr);
        for (int language : {LanguageEnglish, LanguageGerman})
            TLetterClusterTables::Shared().Reset(language);
    }
    static int Pair(int source, int target) { return EncodeLanguagePair(source, target); }
    TFakeSpellingLookup Fake{{u"dog"_qs, u"homme"_qs, u"il"_qs, u"house"_qs, u"word"_qs}};
};

TEST_F(SpellingCheck, StripsElidedFormsAndEdgesUntilAWordIsFound) {
    struct Case {
        int language;
        QString word;
        bool correct;
        // The last form asked shows where stripping stopped: at the first known form, or, as with
        // hosue, when nothing was left to strip.
        QString lastAsked;
    };
    // The fake knows neither a lone sign nor 's, yet these count as correct. They must also reach
    // the lookup unchanged, which shows that stripping does not reduce a word to nothing.
    const Case cases[] = {
        {LanguageEnglish, u"dog's"_qs, true, u"dog"_qs},
        {LanguageFrench, u"l'homme"_qs, true, u"homme"_qs},
        {LanguageFrench, u"qu'il"_qs, true, u"il"_qs},
        {LanguageEnglish, u"house."_qs, true, u"house"_qs},
        {LanguageEnglish, u"\"word\""_qs, true, u"word"_qs},
        {LanguageEnglish, u"'"_qs, true, u"'"_qs},
        {LanguageGerman, u"-"_qs, true, u"-"_qs},
        {LanguageSpanish, u"\""_qs, true, u"\""_qs},
        {LanguageEnglish, u"'s"_qs, true, u"'s"_qs},
        {LanguageEnglish, u"hosue."_qs, false, u"hosue"_qs},
    };
    for (const Case& c : cases) {
        Fake.Asked.clear();
        const int target = c.language == LanguageGerman ? LanguageEnglish : LanguageGerman;
        EXPECT_EQ(CheckWordSpelling(c.word, Pair(c.language, target), false), c.correct)
            << c.word.toStdString();
        // Calling last() on an empty list is not allowed, so the test has to stop here if nothing
        // was asked.
        ASSERT_FALSE(Fake.Asked.isEmpty());
        EXPECT_EQ(Fake.Asked.last(), c.lastAsked) << c.word.toStdString();
    }
    // A quoted word loses the leading quote first, the trailing one in the next step.
    Fake.Asked.clear();
    CheckWordSpelling(u"\"word\""_qs, Pair(LanguageEnglish, LanguageGerman), false);
    EXPECT_EQ(Fake.Asked, (QStringList{u"\"word\""_qs, u"word\""_qs, u"word"_qs}));
}

TEST_F(SpellingCheck, LetterRunsAreVowelOrConsonantStretches) {
    // Positions count from 1 and the end is one past the run. In strength, position 2 is t, and
    // its run str fills 1 to 3, so the end is 4. In queue, position 3 lies in ueue, which gives 2
    // and 6.
    int start = 0, end = 0;
    FindLetterRun(u"strength", 2, LanguageEnglish, start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 4);
    FindLetterRun(u"queue", 3, LanguageEnglish, start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 6);
    FindLetterRun(u"dog's", 4, LanguageEnglish, start, end); // the apostrophe is no letter
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 5);
    FindLetterRun(u"dog's", 3, LanguageEnglish, start, end);
    EXPECT_EQ(start, 3);
    EXPECT_EQ(end, 4);
}

TEST_F(SpellingCheck, CandidatesAreSingleEditsWithKnownRuns) {
    QStringList list;
    GenerateSpellingCandidates(u"x"_qs, LanguageEnglish, list);
    EXPECT_TRUE(list.isEmpty());

    // ei is a known inner run: the transposition of recieve gives receive.
    TLetterClusterTables::Shared().Add(LanguageEnglish, TClusterKind::Inner, u"ei"_qs);
    GenerateSpellingCandidates(u"recieve"_qs, LanguageEnglish, list);
    EXPECT_TRUE(list.contains(u"receive"_qs));

    // With the derived initial and final lists, teh gives the and wrok gives work.
    auto& tables = TLetterClusterTables::Shared();
    tables.Add(LanguageEnglish, TClusterKind::Initial, u"th"_qs);
    tables.Add(LanguageEnglish, TClusterKind::Final, u"rk"_qs);
    tables.Add(LanguageEnglish, TClusterKind::Inner, u"rk"_qs);
    GenerateSpellingCandidates(u"teh"_qs, LanguageEnglish, list);
    EXPECT_TRUE(list.contains(u"the"_qs));
    GenerateSpellingCandidates(u"wrok"_qs, LanguageEnglish, list);
    EXPECT_TRUE(list.contains(u"work"_qs));
    EXPECT_FALSE(list.contains(u"wrk"_qs)); // rk may end a word, but wrk is one run: unknown

    // A doubled letter gives the same deletion twice; both stay.
    GenerateSpellingCandidates(u"dogg"_qs, LanguageEnglish, list);
    EXPECT_EQ(list.count(u"dog"_qs), 2);
}

TEST_F(SpellingCheck, ClusterTablesOfTheLanguages) {
    // Polish prz opens a word; the German initial list is compared without case, so Sdadt reaches Stadt.
    EXPECT_TRUE(IsKnownLetterCluster(u"prz"_qs, true, false, LanguagePolish));
    EXPECT_TRUE(IsKnownLetterCluster(u"st"_qs, true, false, LanguageGerman));
    QStringList list;
    GenerateSpellingCandidates(u"Sdadt"_qs, LanguageGerman, list);
    EXPECT_TRUE(list.contains(u"Stadt"_qs));
    // Without initial or final lists, French tests start and end runs against the inner list.
    EXPECT_TRUE(IsKnownLetterCluster(u"ch"_qs, true, false, LanguageFrench));
    EXPECT_TRUE(IsKnownLetterCluster(u"nts"_qs, false, true, LanguageFrench));
    EXPECT_FALSE(IsKnownLetterCluster(u"xq"_qs, true, false, LanguageFrench));
    // Spanish has no lists: only candidates whose tested runs are single letters stay.
    GenerateSpellingCandidates(u"caza"_qs, LanguageSpanish, list);
    EXPECT_FALSE(list.isEmpty());
    // Replacing z with s gives casa, whose runs are all single letters. The form cazza would need
    // the two-letter run zz, which no Spanish list can confirm.
    EXPECT_TRUE(list.contains(u"casa"_qs));
    EXPECT_FALSE(list.contains(u"cazza"_qs));
}

TEST_F(SpellingCheck, CasePatternChoosesTheLettersPutIn) {
    QStringList list;
    GenerateSpellingCandidates(u"DGO"_qs, LanguageSpanish, list);
    for (const QString& s : list)
        EXPECT_EQ(s, s.toUpper()) << s.toStdString();
    // The list still holds the all-capital results for DGO. Any left over would fail the
    // lower-case check below, so the call has to replace the contents and not append to them.
    GenerateSpellingCandidates(u"Dgo"_qs, LanguageSpanish, list);
    for (const QString& s : list) {
        // Deleting the D leaves the two-letter go, which may begin with a small letter; longer
        // candidates must keep the capital.
        EXPECT_TRUE(s[0].isUpper() || s.size() < 3) << s.toStdString();
        EXPECT_EQ(s.mid(1), s.mid(1).toLower()) << s.toStdString();
    }
}

TEST_F(SpellingCheck, FilterKeepsKnownCandidatesInOrder) {
    QStringList list{u"dgo"_qs, u"dog"_qs, u"Dog"_qs, u"god"_qs, u"house"_qs};
    int yields = 0;
    // The callback runs once for every candidate, known or not, hence five calls for three
    // survivors. Returning true lets the filter carry on.
    EXPECT_TRUE(FilterKnownCandidates(Pair(LanguageEnglish, LanguageGerman), list, [&] {
        ++yields;
        return true;
    }));
    EXPECT_EQ(list, (QStringList{u"dog"_qs, u"Dog"_qs, u"house"_qs}));
    EXPECT_EQ(yields, 5);
}

TEST_F(SpellingCheck, SuggestionsRankedBySlip) {
    // The order follows the kind of slip: swapped neighbours (the), a missing letter (tech), a
    // wrong letter (ten), a surplus letter (eh). The repeated ten comes out once, so duplicates
    // left by candidate making end here.
    EXPECT_EQ(RankSpellingSuggestions(u"teh"_qs, {u"eh"_qs, u"ten"_qs, u"tech"_qs, u"the"_qs, u"ten"_qs}),
              (QStringList{u"the"_qs, u"tech"_qs, u"ten"_qs, u"eh"_qs}));
    EXPECT_EQ(RankSpellingSuggestions(u"schnel"_qs, {u"schnee"_qs, u"schnell"_qs}),
              (QStringList{u"schnell"_qs, u"schnee"_qs}));
    // Both words are one deletion away, of a t or of the d, and Stadt has to stay ahead.
    EXPECT_EQ(RankSpellingSuggestions(u"Stadtt"_qs, {u"Stadt"_qs, u"Statt"_qs}),
              (QStringList{u"Stadt"_qs}) + QStringList{u"Statt"_qs});
}

} // namespace
} // namespace wf
