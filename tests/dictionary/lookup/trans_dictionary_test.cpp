/*
 * Looks words up in small dictionaries and checks which headword, position and case flags come
 * back for exact, case-relaxed, accent-folded, nearest and wildcard searches. A search is
 * described by a request that the lookup also writes its answer to: a hit replaces the word with
 * the stored spelling, a miss leaves the word as it was asked. The fixture writes the entries to a
 * temporary file, sets up a store for it and then opens it. Several tests take their expected
 * answer from a second path, such as the plain text functions, FindNearest or a new thread.
 */
#include "dictionary/lookup/trans_dictionary.h"
#include "foundation/language/language_table.h"
#include "foundation/text/accent_folding.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/letter_classes.h"
#include "store_fixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <tuple>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// A main dictionary ("headword|rest" lines) over an indexed file written in a temporary folder.
class Lookup : public ::testing::Test {
protected:
    // Replaces the fixture's store and dictionary, so a reference returned by an earlier call must
    // not be used after the next one.
    TTransDictionary& make(int source, const QStringList& lines, int target = LanguageEnglish) {
        // The counter gives each call its own file name, so a second dictionary in the same test
        // does not overwrite the file of the first.
        const QString path = dir.filePath(u"dict%1.sg"_s.arg(++files));
        EXPECT_TRUE(testing::writeIndexedLines(path, lines, LanguageIndexToNumber(source)));
        store = std::make_unique<TDictionaryEntriesLocalFile>();
        store->SetIdentity(19, 0, source, target);
        dictionary = std::make_unique<TTransDictionary>(0, 1, source, target, u'|', u';', u',', u'/', u'@');
        // SetStore hands the store the dictionary's separator and cut characters, so it comes
        // before the file is opened.
        dictionary->SetStore(store.get());
        EXPECT_TRUE(store->Open(path, false, true));
        return *dictionary;
    }

    // With the defaults this is a strict search. The three case arguments are separate
    // relaxations, and the flags choose which accent foldings may be tried.
    static TDictFindOptions request(const QString& word, bool capitalStart = false, bool firstLetter = false,
                                    bool caseIgnored = false, std::bitset<16> flags = {}) {
        TDictFindOptions r;
        InitFindOptionsEx(word, capitalStart, firstLetter, caseIgnored, flags, false, false, r);
        return r;
    }

    // The argument is the position of the bit, not a mask.
    static std::bitset<16> flag(int member) {
        return std::bitset<16>().set(static_cast<std::size_t>(member));
    }

    // Members are destroyed in reverse order: the dictionary goes before the store it points to,
    // and the folder goes last, after the store that has a file in it.
    QTemporaryDir dir;
    int files = 0;
    std::unique_ptr<TDictionaryEntriesLocalFile> store;
    std::unique_ptr<TTransDictionary> dictionary;
};

TEST_F(Lookup, NoStoreNoEntriesOrNoWord) {
    TTransDictionary bare(0, 1, LanguageEnglish, LanguageGerman, u'|', u';', u',', u'/', u'@');
    TDictFindOptions r = request(u"dog"_s);
    // The odd starting values 9 here and 5 below show that a failed search still overwrites its
    // outputs, with 0 for the index and -1 for the nearest position.
    r.Index = 9;
    EXPECT_FALSE(bare.Find(r));
    EXPECT_EQ(r.Index, 0);
    EXPECT_EQ(bare.Count(), 0);
    EXPECT_EQ(bare.GetEntryText(0), QString());
    int position = 5;
    EXPECT_FALSE(bare.FindNearest(r, position));
    EXPECT_EQ(position, -1);
    EXPECT_EQ(bare.IndexOfLetter(u"a"_s), -1);
    EXPECT_EQ(bare.FindPattern(u"d*"_s, false, false), 0);

    TTransDictionary& d = make(LanguageEnglish, {u"dog|Hund"_s});
    TDictFindOptions empty = request(QString());
    EXPECT_FALSE(d.Find(empty));
    // With a single entry, 1 is just past the end and -1 lies before the start; both give an empty
    // text.
    EXPECT_EQ(d.GetEntryText(1), QString());
    EXPECT_EQ(d.GetLine(-1), QString());
}

TEST_F(Lookup, ExactHitAndHomographSuffix) {
    TTransDictionary& d = make(LanguageEnglish, {u"cat|Katze"_s, u"dog|Hund"_s, u"dot|Punkt"_s});
    // The word is split at "÷" before the search: "dog" is looked up, and "÷x" is kept in Suffix
    // with its sign.
    TDictFindOptions r = request(u"dog÷x"_s);
    ASSERT_TRUE(d.Find(r));
    EXPECT_EQ(r.Word, u"dog"_s);
    EXPECT_EQ(r.Suffix, u"÷x"_s);
    EXPECT_EQ(r.Index, 1);
    // A hit also moves the dictionary's own current position.
    EXPECT_EQ(d.CurrentIndex, 1);
    EXPECT_EQ(d.GetLine(r.Index), u"Hund"_s);

    // A "÷" at the start does not split the word.
    TDictFindOptions leading = request(u"÷dog"_s);
    EXPECT_FALSE(d.Find(leading));
    EXPECT_EQ(leading.Word, u"÷dog"_s);
    EXPECT_EQ(leading.Suffix, QString());

    int index = -1;
    EXPECT_TRUE(d.FindWord(u"dot"_s, index));
    EXPECT_EQ(index, 2);
    // The index is written on a miss too: "cow" belongs between "cat" at 0 and "dog" at 1, so it
    // is 1. Only the return value tells a hit from a miss.
    EXPECT_FALSE(d.FindWord(u"cow"_s, index));
    EXPECT_EQ(index, 1); // where the search ended
    EXPECT_TRUE(d.Exists(u"cat"_s));
}

TEST_F(Lookup, FirstLetterCase) {
    // The same word is asked under three kinds of request, so the difference in result comes from
    // the allowed relaxation alone.
    TTransDictionary& d = make(LanguageEnglish, {u"apple|Apfel"_s, u"dog|Hund"_s});
    // Capital start allowed: found, and the relaxation is not reported.
    TDictFindOptions allowed = request(u"Apple"_s, true);
    ASSERT_TRUE(d.Find(allowed));
    EXPECT_EQ(allowed.Word, u"apple"_s);
    EXPECT_FALSE(allowed.FirstLetterCaseIgnored);
    EXPECT_FALSE(allowed.CaseIgnored);
    // First-letter case ignored on entry: found and reported.
    TDictFindOptions ignored = request(u"Apple"_s, false, true);
    ASSERT_TRUE(d.Find(ignored));
    EXPECT_TRUE(ignored.FirstLetterCaseIgnored);
    // No relaxation asked: not found.
    TDictFindOptions strict = request(u"Apple"_s);
    EXPECT_FALSE(d.Find(strict));
    EXPECT_EQ(strict.Word, u"Apple"_s);
}

TEST_F(Lookup, WholeCase) {
    TTransDictionary& d = make(LanguageEnglish, {u"Apple|Apfel"_s, u"dog|Hund"_s, u"NATO|NATO"_s});
    struct Case {
        QString word;
        bool found;
        QString headword;
    };
    // A word in all capitals may match lowered or capitalised, any other word only lowered. So
    // "APPLE" reaches "Apple", but "aPPLE" gives only "apple", which is not stored.
    const Case cases[] = {
        {u"APPLE"_s, true, u"Apple"_s}, // all capitals, capitalised
        {u"DOG"_s, true, u"dog"_s},     // lower-cased
        {u"Nato"_s, false, u"Nato"_s},  // lowered "nato" is not "NATO"
        {u"aPPLE"_s, false, u"aPPLE"_s},
    };
    for (const Case& c : cases) {
        // First-letter and whole-case relaxation are both allowed; a hit through the whole word's
        // case reports only CaseIgnored, and a miss reports neither.
        TDictFindOptions r = request(c.word, false, true, true);
        EXPECT_EQ(d.Find(r), c.found) << c.word.toStdString();
        EXPECT_EQ(r.Word, c.headword) << c.word.toStdString();
        EXPECT_EQ(r.CaseIgnored, c.found) << c.word.toStdString();
        EXPECT_FALSE(r.FirstLetterCaseIgnored) << c.word.toStdString();
    }
}

TEST_F(Lookup, RejectedRelaxedHitRestoresTheRequest) {
    TTransDictionary& d = make(LanguageEnglish, {u"Apple|Apfel"_s, u"dog|Hund"_s});
    // Every case relaxation is on, yet none accepts "Apple": lowering the first letter changes
    // nothing, lowering all gives "apple", and the word is not in all capitals. The request must
    // then look as if no relaxed form had been tried.
    TDictFindOptions r = request(u"aPPLE"_s, true, true, true);
    EXPECT_FALSE(d.Find(r));
    EXPECT_EQ(r.Word, u"aPPLE"_s);
    EXPECT_FALSE(r.FirstLetterCaseIgnored);
    EXPECT_FALSE(r.CaseIgnored);
    EXPECT_EQ(r.Suffix, QString());
}

// A relaxed hit is accepted as the searched word written otherwise in case: the plain text functions
// answer the same for words of every length and case pattern, in and outside Latin-1.
TEST_F(Lookup, RelaxedHitIsAcceptedAsTheCaseFunctionsSay) {
    // The single entry plays no part in the result; the dictionary only supplies the language, and
    // the pairs go straight to MatchesFoundKey.
    TTransDictionary& d = make(LanguageGerman, {u"Haus|house"_s});
    // The words include edge cases of case conversion: "ÿ" is in Latin-1 but its capital "Ÿ" is
    // not, "×" has no case, and a hyphenated word can be capitalised once or in each part.
    const QString words[] = {u"HÄUSER"_s, u"Häuser"_s, u"häuser"_s, u"HäUSER"_s, u"HAUS"_s,   u"Haus"_s,
                             u"haus"_s,   u"Hausen"_s, u"A"_s,      u"a"_s,      u"ÿ"_s,      u"Ÿ"_s,
                             u"ÿVES"_s,   u"ŸVES"_s,   u"Ÿves"_s,   u"ΣΟΦΊΑ"_s,  u"Σοφία"_s,  u"σοφία"_s,
                             u"DE-DE"_s,  u"De-De"_s,  u"De-de"_s,  u"MÜLLER-LÜDENSCHEIDT"_s,
                             u"Müller-Lüdenscheidt"_s, u"Müller-lüdenscheidt"_s, u"×ÄB"_s, u"×äb"_s};
    for (const bool capitalStart : {false, true})
        for (const bool caseIgnored : {false, true})
            for (const QString& s : words)
                for (const QString& f : words) {
                    const TDictFindOptions r = request(s, capitalStart, false, caseIgnored);
                    // The capitalised forms count only when the searched word is in all capitals:
                    // "HäUSER" is accepted for "häuser" but not for "Häuser". The relation has a
                    // direction, from searched word to found word, so each pair is tried both ways
                    // round.
                    const bool expected =
                        s == f || (capitalStart && LowerFirstChar(s) == f) ||
                        (caseIgnored && (LowerText(s) == f || (GetCasePattern(s) == CaseAllCapitals &&
                                                               (CapitalizeText(s, true) == f ||
                                                                TitleCaseText(s, true) == f))));
                    EXPECT_EQ(d.MatchesFoundKey(s, f, 1, r), expected)
                        << s.toStdString() << " / " << f.toStdString() << " " << capitalStart << caseIgnored;
                }
}

// With a folding flag, a relaxed hit is accepted too as the searched word when the two are alike once
// RemoveAccents has folded both (and one of them changed), in case as above; texts of every length.
TEST_F(Lookup, FoldedHitIsAcceptedAsRemoveAccentsSays) {
    // The long word is used as it stands, folded and in capitals, so that the comparison is also
    // tried on texts far longer than the other words.
    const QString longUmlauts = u"Überschallgeschwindigkeitsmessgerätefabrikstraße"_s;
    const QString words[] = {u"Müll"_s,     u"Muell"_s,   u"MUELL"_s,   u"MÜLL"_s,    u"müll"_s,
                             u"Straße"_s,   u"Strasse"_s, u"STRASSE"_s, u"año"_s,     u"ano"_s,
                             u"Città"_s,    u"citta"_s,   u"Ä"_s,       u"ae"_s,      longUmlauts,
                             RemoveAccents(longUmlauts, LanguageGerman), UpperText(longUmlauts)};
    // This is the rule of the previous test, with equal length required before case is ignored. It
    // is used first on the words as they stand and then on their folded forms.
    const auto accepted = [](const QString& s, const QString& f, bool capitalStart, bool caseIgnored) {
        return s == f || (capitalStart && LowerFirstChar(s) == f) ||
               (caseIgnored && s.size() == f.size() &&
                (LowerText(s) == f || (GetCasePattern(s) == CaseAllCapitals &&
                                       (CapitalizeText(s, true) == f || TitleCaseText(s, true) == f))));
    };
    // RemoveAccents takes the language as an argument, so the expected answer for the same pair
    // may differ from one round to the next.
    for (const int language : {LanguageGerman, LanguageItalian, LanguageSpanish}) {
        TTransDictionary& d = make(language, {u"Haus|house"_s});
        for (const bool capitalStart : {false, true})
            for (const bool caseIgnored : {false, true})
                for (const QString& s : words)
                    for (const QString& f : words) {
                        const TDictFindOptions r = request(s, capitalStart, false, caseIgnored, flag(FindFoldAccents));
                        const QString s2 = RemoveAccents(s, language);
                        const QString f2 = RemoveAccents(f, language);
                        // The folded forms count only if folding changed at least one of the two
                        // words; if it changed neither, the second comparison would just repeat
                        // the first.
                        const bool expected = accepted(s, f, capitalStart, caseIgnored) ||
                                              ((s2 != s || f2 != f) && accepted(s2, f2, capitalStart, caseIgnored));
                        EXPECT_EQ(d.MatchesFoundKey(s, f, 1, r), expected)
                            << language << " " << s.toStdString() << " / " << f.toStdString() << " "
                            << capitalStart << caseIgnored;
                    }
    }
}

TEST_F(Lookup, GermanUmlautRetry) {
    // "Muell" folds to "Müll" only past "Mull", which stops the walk: only the retry finds it.
    TTransDictionary& d = make(LanguageGerman, {u"Mueller|name"_s, u"Mull|muslin"_s, u"Müll|rubbish"_s});
    // The suffix is split off before the first attempt and must still be there after the retry has
    // turned "Muell" into "Müll".
    TDictFindOptions retry = request(u"Muell÷1"_s, false, false, false, flag(FindUmlauts));
    ASSERT_TRUE(d.Find(retry));
    EXPECT_EQ(retry.Word, u"Müll"_s);
    EXPECT_EQ(retry.Suffix, u"÷1"_s);
    EXPECT_EQ(d.GetLine(retry.Index), u"rubbish"_s);

    TDictFindOptions none = request(u"Muell"_s);
    EXPECT_FALSE(d.Find(none));
    EXPECT_EQ(none.Word, u"Muell"_s);

    // Other folding flags do not allow the retry.
    TDictFindOptions sharp = request(u"Muell"_s, false, false, false, flag(FindSharpS));
    EXPECT_FALSE(d.Find(sharp));
}

TEST_F(Lookup, GermanFoldingSeriesAndFailedRetry) {
    // Without "Mull" among the entries nothing stops the walk early, so "Müll" is reached without
    // the retry.
    TTransDictionary& d = make(LanguageGerman, {u"Apfel|apple"_s, u"Müll|rubbish"_s, u"Zug|train"_s});
    // Found by the folding series directly.
    TDictFindOptions folded = request(u"Muell"_s, false, false, false, flag(FindUmlauts));
    ASSERT_TRUE(d.Find(folded));
    EXPECT_EQ(folded.Word, u"Müll"_s);
    // A failed retry restores the word and the position where the first search ended.
    TDictFindOptions missing = request(u"Kaese"_s, false, false, false, flag(FindUmlauts));
    EXPECT_FALSE(d.Find(missing));
    EXPECT_EQ(missing.Word, u"Kaese"_s);
    // "Kaese" belongs after "Apfel" at 0 and before "Müll" at 1, which gives position 1.
    EXPECT_EQ(missing.Index, 1);
}

TEST_F(Lookup, SharpSSeriesRunsOnlyWhereItCanFind) {
    // The ß series is left out for a word of plain German letters without "ss": what it finds, and
    // what the other words find without it, stays as it was.
    TTransDictionary& d = make(LanguageGerman, {u"Fuß|foot"_s, u"Haus|house"_s, u"Maße|measures"_s,
                                                u"Straße|street"_s, u"Süden|south"_s});
    struct Case {
        QString Word;
        bool CaseIgnored;
        bool Found;
        QString Headword;
    };
    // "Strase" and "Fus" have a single "s" and must not reach "Straße" and "Fuß". "HAUS" and
    // "SÜDEN" are found through case alone, while "STRASSE" needs both the case relaxation and the
    // ß folding. For a miss the last column repeats the searched word.
    const Case cases[] = {{u"Strasse"_s, false, true, u"Straße"_s}, {u"STRASSE"_s, true, true, u"Straße"_s},
                          {u"Fuss"_s, false, true, u"Fuß"_s},       {u"Masse"_s, false, true, u"Maße"_s},
                          {u"HAUS"_s, true, true, u"Haus"_s},       {u"SÜDEN"_s, true, true, u"Süden"_s},
                          {u"Strase"_s, true, false, u"Strase"_s},  {u"Fus"_s, true, false, u"Fus"_s}};
    for (const Case& c : cases) {
        TDictFindOptions r = request(c.Word, false, true, c.CaseIgnored, flag(FindSharpS));
        EXPECT_EQ(d.Find(r), c.Found) << c.Word.toStdString();
        EXPECT_EQ(r.Word, c.Headword) << c.Word.toStdString();
    }
}

TEST_F(Lookup, UmlautSeriesRunsOnlyWhereItCanFind) {
    // With ä, ö, ü as ae, oe, ue the folded series is left out only for a word of plain letters without
    // a, o, u and without "ss": what it finds, and what the other words find without it, stays as it was.
    TTransDictionary& d = make(LanguageGerman, {u"Fuß|foot"_s, u"Kind|child"_s, u"Müll|rubbish"_s,
                                                u"Mull|muslin"_s, u"Straße|street"_s, u"Tür|door"_s});
    struct Case {
        QString Word;
        bool CaseIgnored;
        bool Found;
        QString Headword;
    };
    // "Muell" must reach "Müll" and not its neighbour "Mull". "Tier" has neither a, o, u nor "ss",
    // so the folded series is left out; "Tuor" has o and u, so the series runs, but it holds no
    // ae, oe or ue and finds nothing. "KIND" shows that a word without the series is still found
    // through its case.
    const Case cases[] = {{u"Muell"_s, false, true, u"Müll"_s},    {u"MUELL"_s, true, true, u"Müll"_s},
                          {u"Tuer"_s, false, true, u"Tür"_s},      {u"Strasse"_s, false, true, u"Straße"_s},
                          {u"Fuss"_s, true, true, u"Fuß"_s},       {u"KIND"_s, true, true, u"Kind"_s},
                          {u"Kinder"_s, true, false, u"Kinder"_s}, {u"Tier"_s, true, false, u"Tier"_s},
                          {u"Tuor"_s, true, false, u"Tuor"_s}};
    // Both foldings are on together, since "Strasse" and "Fuss" need ß while "Muell" and "Tuer"
    // need the umlauts.
    std::bitset<16> flags = flag(FindUmlauts);
    flags.set(FindSharpS);
    for (const Case& c : cases) {
        TDictFindOptions r = request(c.Word, false, true, c.CaseIgnored, flags);
        EXPECT_EQ(d.Find(r), c.Found) << c.Word.toStdString();
        EXPECT_EQ(r.Word, c.Headword) << c.Word.toStdString();
    }
}

TEST_F(Lookup, AccentFoldingReachesTheLastEntry) {
    // "café" sorts after the last entry "cafe"; the folded walk still starts at that entry.
    TTransDictionary& d = make(LanguageFrench, {u"abri|shelter"_s, u"cafe|coffee"_s});
    TDictFindOptions r = request(u"café"_s, false, false, false, flag(FindFoldAccents));
    ASSERT_TRUE(d.Find(r));
    EXPECT_EQ(r.Word, u"cafe"_s);
    EXPECT_EQ(r.Index, 1);
    TDictFindOptions plain = request(u"café"_s);
    EXPECT_FALSE(d.Find(plain));
    // Position 2 equals the number of entries, so the search ended behind the last one. A folded
    // walk starting there would have no entry to compare, which is why it has to begin at 1.
    EXPECT_EQ(plain.Index, 2);
}

TEST_F(Lookup, FindNearestPositionsOnAWordThatBeginsWithTheSearch) {
    // No search gives -7, so the first check also proves that the position is written on a miss.
    int position = -7;
    {
        // The dot does not keep "dogma" from counting as a word that begins with the search. The
        // call fails because there is no exact hit, but the position points at that entry.
        TTransDictionary& d = make(LanguageEnglish, {u"dog|Hund"_s, u"dogma|Dogma"_s});
        TDictFindOptions r = request(u"dog."_s);
        EXPECT_FALSE(d.FindNearest(r, position));
        EXPECT_EQ(position, 1);
        TDictFindOptions exact = request(u"dogma"_s);
        EXPECT_TRUE(d.FindNearest(exact, position));
        EXPECT_EQ(position, 1);
    }
    {
        TTransDictionary& d = make(LanguageEnglish, {u"dog|Hund"_s, u"dot|Punkt"_s});
        // "dot" does not begin with "dog", and the shorter entry "dog" is not offered in its
        // place, so there is no position.
        TDictFindOptions r = request(u"dog."_s);
        EXPECT_FALSE(d.FindNearest(r, position));
        EXPECT_EQ(position, -1);
    }
    {
        TTransDictionary& d = make(LanguageEnglish, {u"apple|Apfel"_s, u"applet|x"_s, u"bear|Bär"_s});
        // Both "apple" and "applet" begin with "appl"; the position is that of the first.
        TDictFindOptions r = request(u"appl"_s);
        EXPECT_FALSE(d.FindNearest(r, position));
        EXPECT_EQ(position, 0);
        // "zoo" sorts behind the last entry, so no entry is left that could begin with it.
        TDictFindOptions after = request(u"zoo"_s);
        EXPECT_FALSE(d.FindNearest(after, position));
        EXPECT_EQ(position, -1);
    }
}

TEST_F(Lookup, FindNextMatch) {
    TTransDictionary& d = make(LanguageEnglish, {u"apple|Apfel"_s, u"bear|Bär"_s, u"dog|Hund"_s});
    TDictFindOptions r = request(u"dog"_s);
    // The position is both input and output: the search starts from it and leaves the hit there,
    // or -1. After the hit at 2, starting again at 3 finds nothing.
    int position = 0;
    EXPECT_TRUE(d.FindNextMatch(r, position));
    EXPECT_EQ(position, 2);
    EXPECT_EQ(r.Index, 2);
    position = 3;
    EXPECT_FALSE(d.FindNextMatch(r, position));
    EXPECT_EQ(position, -1);
}

TEST_F(Lookup, FindNearestUnkeptAnswersAsFindNearestAndKeepsNothing) {
    // The phrase search's question: FindNearest's answers for runs of words, none of them kept among the
    // recent lookups.
    TTransDictionary& d = make(LanguageEnglish, {u"dog|Hund"_s, u"dogma|Dogma"_s, u"hot dog|Hotdog"_s,
                                                 u"look after|x"_s, u"look at|x"_s, u"Look Out|x"_s,
                                                 u"lookout|x"_s, u"New York|x"_s, u"new|neu"_s});
    // The dictionary gets its own empty list of recent lookups, so that the count below shows only
    // what this test adds.
    d.RecentLookups = std::make_shared<TRecentLookups>();
    for (const QString& text : {u"look after"_s, u"Look after"_s, u"look a"_s, u"look after the"_s, u"look"_s,
                                u"Look Out"_s, u"look out"_s, u"hot dog"_s, u"Hot dog"_s, u"hot dogs"_s,
                                u"dog."_s, u"new York"_s, u"New York City"_s, u"zoo"_s, u"a"_s, QString()}) {
        // Each call writes to its request, so the two searches need separate ones to start from
        // the same state.
        TDictFindOptions unkept = request(text, true);
        TDictFindOptions nearest = request(text, true);
        int unkeptPosition = -7;
        int nearestPosition = -7;
        const bool unkeptFound = d.FindNearestUnkept(unkept, unkeptPosition);
        // This has to be checked before FindNearest runs, since that call may add to the list;
        // clearing the list afterwards lets the next text start from 0 again.
        EXPECT_EQ(d.RecentLookups->Count(), 0) << text.toStdString();
        const bool nearestFound = d.FindNearest(nearest, nearestPosition);
        d.RecentLookups->Clear();
        EXPECT_EQ(unkeptFound, nearestFound) << text.toStdString();
        EXPECT_EQ(unkeptPosition, nearestPosition) << text.toStdString();
        EXPECT_EQ(unkept.Index, nearest.Index) << text.toStdString();
        EXPECT_EQ(unkept.Word, nearest.Word) << text.toStdString();
    }
    TDictFindOptions after = request(u"look after"_s, true);
    int position = -7;
    EXPECT_TRUE(d.FindNearestUnkept(after, position));
    EXPECT_EQ(after.Word, u"look after"_s);
    TDictFindOptions begun = request(u"look a"_s, true);
    EXPECT_FALSE(d.FindNearestUnkept(begun, position));
    // "look after" and "look at" both begin with "look a", and the first of them is reported.
    EXPECT_EQ(position, after.Index); // on "look after"
    TDictFindOptions none = request(u"hot cat"_s, true);
    EXPECT_FALSE(d.FindNearestUnkept(none, position));
    EXPECT_EQ(position, -1);
}

// A thread keeps the texts its lookups prepared, by text, language and options: two dictionaries of
// other languages asked the same words in turn, with every relaxation, answer as a thread that
// prepares each text anew does.
TEST_F(Lookup, KeptPreparedTextsAnswerAsFreshOnes) {
    // Does the work of the fixture's make, but leaves the store with the caller, so that two
    // dictionaries can be open side by side.
    const auto open = [&](int source, const QStringList& lines,
                          std::unique_ptr<TDictionaryEntriesLocalFile>& file) {
        const QString path = dir.filePath(u"kept%1.sg"_s.arg(++files));
        EXPECT_TRUE(testing::writeIndexedLines(path, lines, LanguageIndexToNumber(source)));
        file = std::make_unique<TDictionaryEntriesLocalFile>();
        file->SetIdentity(19, 0, source, LanguageEnglish);
        auto d =
            std::make_unique<TTransDictionary>(0, 1, source, LanguageEnglish, u'|', u';', u',', u'/', u'@');
        d->SetStore(file.get());
        EXPECT_TRUE(file->Open(path, false, true));
        return d;
    };
    // The stores are declared before the dictionaries that point to them and therefore outlive
    // them.
    std::unique_ptr<TDictionaryEntriesLocalFile> germanStore;
    std::unique_ptr<TDictionaryEntriesLocalFile> swedishStore;
    const auto german = open(LanguageGerman,
                             {u"ägg|x"_s, u"Essen|food"_s, u"essen|eat"_s, u"Maß|measure"_s, u"Masse|mass"_s,
                              u"Müll|rubbish"_s, u"Straße|street"_s, u"Strasse|x"_s, u"straff|tight"_s},
                             germanStore);
    // Swedish sorts "ä" and "ö" after "z", while "ägg" comes first in the German list. A text
    // prepared for one language would therefore lead the search astray in the other.
    const auto swedish =
        open(LanguageSwedish,
             {u"apa|x"_s, u"essen|x"_s, u"mass|x"_s, u"zebra|x"_s, u"ägg|egg"_s, u"öl|beer"_s}, swedishStore);
    struct Case {
        QString Word;
        bool CapitalStart;
        bool CaseIgnored;
        // A value of -1 means that no folding flag is set.
        int Flag;
    };
    const Case cases[] = {{u"Essen"_s, false, false, -1},
                          {u"ESSEN"_s, false, true, -1},
                          {u"essen"_s, true, false, -1},
                          {u"Mass"_s, true, true, FindSharpS},
                          {u"Muell"_s, false, false, FindUmlauts},
                          {u"STRASSE"_s, true, true, FindUmlauts},
                          {u"Straße"_s, false, true, -1},
                          {u"straße"_s, true, false, FindFoldAccents},
                          {u"ägg"_s, false, false, -1},
                          {u"Öl"_s, true, true, -1}};
    using Answer = std::tuple<bool, QString, int, bool, bool>;
    // The answer holds everything the search writes back except the suffix, so a kept text that
    // changed only a case flag would be noticed too.
    const auto ask = [&](TTransDictionary& d, const Case& c) -> Answer {
        TDictFindOptions r = request(c.Word, c.CapitalStart, false, c.CaseIgnored,
                                     c.Flag < 0 ? std::bitset<16>() : flag(c.Flag));
        const bool found = d.Find(r);
        return {found, r.Word, r.Index, r.FirstLetterCaseIgnored, r.CaseIgnored};
    };
    // The second round asks for texts this thread has already prepared. Within a round both
    // dictionaries get the same word in turn, so a text kept without regard to language would show
    // up as a difference.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            for (TTransDictionary* d : {german.get(), swedish.get()}) {
                const Answer kept = ask(*d, c);
                Answer fresh;
                // A new thread starts with no kept texts. It is joined at once, so the dictionary
                // is never used by two threads at the same time.
                std::thread([&] { fresh = ask(*d, c); }).join();
                EXPECT_EQ(kept, fresh) << c.Word.toStdString();
            }
        }
    }
}

TEST_F(Lookup, IndexOfLetter) {
    TTransDictionary& d = make(LanguageEnglish, {u"bear|Bär"_s, u"cat|Katze"_s, u"dog|Hund"_s});
    // The result is the first entry at or after the letter: "a" gives "bear" at 0, and "z" gives
    // 3, the number of entries and no valid position. Without a store the answer is -1 instead.
    EXPECT_EQ(d.IndexOfLetter(u"a"_s), 0);
    EXPECT_EQ(d.IndexOfLetter(u"c"_s), 1);
    EXPECT_EQ(d.IndexOfLetter(u"z"_s), 3);
}

TEST_F(Lookup, WildcardSearch) {
    TTransDictionary& d = make(
        LanguageEnglish, {u"dig|graben"_s, u"dog|Hund"_s, u"dogma|Dogma"_s, u"hot dog|Hotdog"_s, u"Dug|x"_s});
    struct Case {
        QString pattern;
        bool wholeWords;
        bool caseSensitive;
        QStringList lines;
    };
    // Without whole words, a pattern with no wildcard may lie anywhere in the headword, so "og"
    // finds "dogma"; "*og" has to reach the end and does not. With whole words, "dog" still finds
    // "hot dog", because it is one of its words.
    const Case cases[] = {
        {u"d?g"_s, true, false, {u"dig|graben"_s, u"dog|Hund"_s, u"Dug|x"_s}}, // not "hot dog"
        {u"d?g"_s, true, true, {u"dig|graben"_s, u"dog|Hund"_s}},
        {u"d?g"_s,
         false,
         false,
         {u"dig|graben"_s, u"dog|Hund"_s, u"dogma|Dogma"_s, u"hot dog|Hotdog"_s, u"Dug|x"_s}},
        {u"dog"_s, true, false, {u"dog|Hund"_s, u"hot dog|Hotdog"_s}},
        {u"og"_s, false, false, {u"dog|Hund"_s, u"dogma|Dogma"_s, u"hot dog|Hotdog"_s}},
        {u"*og"_s, false, false, {u"dog|Hund"_s, u"hot dog|Hotdog"_s}},
        {u"D*"_s, false, true, {u"Dug|x"_s}},
    };
    for (const Case& c : cases) {
        // The matches are left in Results as complete lines, and the return value is their number.
        const int n = d.FindPattern(c.pattern, c.wholeWords, c.caseSensitive);
        QStringList found;
        for (int i = 0; i < d.Results->Count(); ++i)
            found.append(d.Results->GetEntry(i));
        // Both lists are sorted, so the test does not depend on the order in which matches are
        // collected.
        found.sort();
        QStringList expected = c.lines;
        expected.sort();
        EXPECT_EQ(n, expected.size()) << c.pattern.toStdString();
        EXPECT_EQ(found, expected) << c.pattern.toStdString();
    }
}

TEST_F(Lookup, ResultsStandInForTheStore) {
    TTransDictionary& d = make(LanguageEnglish, {u"dig|graben"_s, u"dog|Hund"_s, u"zebra|Zebra"_s});
    ASSERT_EQ(d.FindPattern(u"d*"_s, false, false), 2);
    // A cached position belongs to the store it was read from. It has to be dropped on the switch,
    // or 4 would be taken as a position in a list of two.
    d.CachedIndex = 4;
    d.UseSecondaryStore(true);
    EXPECT_TRUE(d.UsingResults);
    EXPECT_EQ(d.CachedIndex, -1);
    EXPECT_EQ(d.Count(), 2);
    int index = -1;
    EXPECT_TRUE(d.FindWord(u"dog"_s, index));
    EXPECT_EQ(d.GetLine(index), u"Hund"_s);
    // "zebra" is in the file but not among the matches for "d*", which proves that the search runs
    // on the results.
    EXPECT_FALSE(d.FindWord(u"zebra"_s, index));

    // A second "on" keeps the real store put aside.
    d.UseSecondaryStore(true);
    // Had the second "on" put the results aside as if they were the store, this call would bring
    // back the two matches and not the three entries.
    d.UseSecondaryStore(false);
    EXPECT_FALSE(d.UsingResults);
    EXPECT_EQ(d.Store, store.get());
    EXPECT_EQ(d.Count(), 3);

    // The pattern search switches back to the store by itself.
    d.UseSecondaryStore(true);
    EXPECT_EQ(d.FindPattern(u"z*"_s, false, false), 1);
    EXPECT_EQ(d.Store, store.get());

    d.FindPattern(u"*"_s, false, false);
    // The argument is a position counted from zero: -1 removes nothing, 0 removes one match, and a
    // number beyond the list empties it.
    d.TrimResults(-1);
    EXPECT_EQ(d.Results->Count(), 3);
    d.TrimResults(0);
    EXPECT_EQ(d.Results->Count(), 2);
    d.TrimResults(5);
    EXPECT_EQ(d.Results->Count(), 0);

    // TrimUndo removes exactly the last n matches, clamped to those there are.
    d.FindPattern(u"*"_s, false, false);
    d.TrimUndo(0);
    d.TrimUndo(-2);
    EXPECT_EQ(d.Results->Count(), 3);
    d.TrimUndo(1);
    ASSERT_EQ(d.Results->Count(), 2);
    d.TrimUndo(7);
    EXPECT_EQ(d.Results->Count(), 0);
}

TEST_F(Lookup, NormalizedHeadwords) {
    TTransDictionary d(0, 1, LanguageEnglish, LanguageGerman, u'|', u';', u',', u'/', u'@', QString(), u"~"_s,
                       u"("_s);
    d.HeadwordStripChars = u"*"_s;
    // The headword ends at "|", is cut again at the first "(" or "~", and loses its outer blanks,
    // which leaves "hot dog".
    EXPECT_EQ(d.NormalizeKey(u" hot dog (food)~2 |Hotdog"_s), u"hot dog"_s);
    EXPECT_EQ(d.NormalizeKey(u"run~1|laufen"_s), u"run"_s);
    // Taking out the "*" leaves two blanks side by side, and these are joined into one.
    EXPECT_EQ(d.NormalizeKey(u"hot * dog|x"_s), u"hot dog"_s);
    // A line without a separator has no headword, whereas ValuePart below returns such a line
    // whole.
    EXPECT_EQ(d.NormalizeKey(u"no separator"_s), QString());
    // The dictionary's key of a line is the one its store gives the same line.
    d.ConfigureStore();
    // Search and store must agree on the key, or an entry would be compared under another word
    // than the one asked for. The lines cover double blanks, a leading tab and a stripped "*".
    for (const QString& line : {u" hot dog (food)~2 |Hotdog"_s, u"hot  dog|x"_s, u"\tcat*~1|Katze"_s}) {
        d.Results->Clear();
        d.Results->Add(line);
        EXPECT_EQ(d.NormalizeKey(line), d.Results->GetNormalizedKey(0)) << line.toStdString();
    }
    // Only the first separator counts; a later one belongs to the value.
    EXPECT_EQ(d.ValuePart(u"dog|Hund|x"_s), u"Hund|x"_s);
    EXPECT_EQ(d.ValuePart(u"no separator"_s), u"no separator"_s);

    // The store gets the same cut: entries with tails are found by their bare headword.
    TDictionaryEntriesLocalList list;
    d.SetStore(&list);
    EXPECT_EQ(list.Separator, u"|"_s);
    EXPECT_EQ(list.CutDelimiters, u"~("_s);
    testing::fillList(list, {u"run~1|laufen"_s, u"run~2|rennen"_s, u"walk|gehen"_s});
    TDictFindOptions r = request(u"run"_s);
    ASSERT_TRUE(d.Find(r));
    // "run~1" and "run~2" share the key "run", and the search settles on the first of them.
    EXPECT_EQ(r.Index, 0);
    EXPECT_EQ(r.Word, u"run"_s);
}

TEST_F(Lookup, ScrambledStoreIsConfiguredFromTheDictionary) {
    const QString path = dir.filePath(u"deueng1.sg"_s);
    ASSERT_TRUE(testing::writeIndexedLines(path, {u"Hund|dog"_s, u"Katze|cat"_s}, 3, true, 19, 1));
    TDictionaryEntriesLocalFile scrambled;
    TTransDictionary d(0, 1, LanguageGerman, LanguageEnglish, u'|', u';', u',', u'/', u'@');
    // This is set before SetStore, which passes it on to the store, and the store has to know it
    // before it opens the file.
    d.Scrambled = true;
    d.SetStore(&scrambled);
    EXPECT_EQ(scrambled.ScrambleVariant, 1);
    EXPECT_TRUE(scrambled.Scrambled);
    ASSERT_TRUE(scrambled.Open(path, false, false));
    // "KATZE" is found as "Katze" through its capitalised form, so headwords of a scrambled file
    // are compared as readable text, with the same case rules as others.
    TDictFindOptions r = request(u"KATZE"_s, false, false, true);
    ASSERT_TRUE(d.Find(r));
    EXPECT_EQ(r.Word, u"Katze"_s);
    EXPECT_EQ(d.GetLine(r.Index), u"cat"_s);
}

} // namespace
} // namespace wf
