/*
 * Checks affix analysis, the cutting of prefixes and endings from a word so that its stem can be
 * looked up, against a small in-memory dictionary. Most tests fill the fake's entries, choose rule
 * kinds by bit mask, replace the rule tables and run TryAffixRules on a request. The analysis
 * calls back into the fake to search a stem and then to filter and rewrite the classes of the
 * readings found. Results are read from three places: the return value, the request that the
 * analysis rewrites, and the fake's readings and search log. The last tests use the compiled-in
 * tables instead, while a few call the rule helpers directly.
 */
#include "dictionary/rules/affix_analysis.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <QHash>

namespace wf::affix_analysis_test {
namespace {

// One reading of a word form. The class rewrite changes both numbers in place; the second one
// matters only when the second-class switch is on.
struct Reading {
    int wordClass;
    int secondClass;
};

// A dictionary of a few word forms with the classes of their readings; it records what was searched.
class FakeSearch : public TAffixSearch {
public:
    // Keys are compared exactly, case included, so a test must enter a stem in the very spelling
    // the analysis will ask for.
    QHash<QString, QList<Reading>> Entries;
    // The readings of the latest search, shared by the three overrides: a search replaces them,
    // the class filter narrows them. Tests read what is left after the analysis.
    QList<Reading> Readings;
    // Stems in the order they were asked for, misses and repeats included, which lets tests see
    // how often a rule really reached the dictionary.
    QStringList Searched;
    bool SecondClassSwitch = false;

    // The word is logged before the lookup so that misses count too. An unknown word yields an
    // empty list, which also clears the readings of the search before it.
    bool SearchReadings(TDictFindOptions& request) override {
        Searched.append(request.Word);
        Readings = Entries.value(request.Word);
        // The index is just the number of this search, counted from 1, and is left untouched on a
        // miss.
        if (!Readings.isEmpty()) request.Index = int(Searched.size());
        return !Readings.isEmpty();
    }
    // Gives one class per current reading, in order and with repeats.
    QList<int> ReadingClasses() const override {
        QList<int> classes;
        for (const Reading& r : Readings)
            classes.append(r.wordClass);
        return classes;
    }
    // Returning false tells the analysis that no reading passed the rule. The readings are then
    // empty, so a later rule has to search the stem again.
    bool KeepReadingsInClasses(TDictFindOptions&, const TClassRewrite& rewrite) override {
        QList<Reading> kept;
        // Taken by value because the rewrite changes the classes even of a reading it keeps;
        // Entries must hold its original classes for the next search.
        for (Reading r : Readings)
            if (RewriteReadingClass(r.wordClass, r.secondClass, rewrite, SecondClassSwitch)) kept.append(r);
        Readings = kept;
        return !kept.isEmpty();
    }
};

// Each number is a bit position, so order and repeats in the list do not matter.
WordClassSet classes(std::initializer_list<int> list) {
    WordClassSet set;
    for (int c : list)
        set.set(size_t(c));
    return set;
}

// Builds a rule that cuts the affix, appends the restore text and turns base-class readings into
// the new class. NewClass is a quint8, so newClass has to lie within 0 to 255. No request flags
// are required unless a test adds them.
TSimulatedData suffixRule(const QString& affix, WordClassSet base, int newClass,
                          const QString& restore = {}) {
    TSimulatedData rule;
    rule.Affix = affix;
    rule.BaseClasses = base;
    rule.NewClass = quint8(newClass);
    rule.RestoreText = restore;
    return rule;
}

// Only the switch for prefix analysis varies between tests. It works together with SetKinds: a
// prefix rule needs both.
TDictFindOptions request(const QString& word, bool prefixes = true) {
    TDictFindOptions r;
    InitFindOptionsEx(word, false, false, false, {}, true, prefixes, r);
    return r;
}

TEST(AffixAnalysis, RulesAreTriedInTableOrderAndTheFirstPassingWins) {
    FakeSearch dict;
    dict.Entries[u"walk"_qs] = {{4, 0}};
    TAffixAnalysis analysis(dict, LanguageEnglish, LanguageGerman);
    analysis.SetKinds(0x01);
    // Has the same affix as the next rule but accepts class 21 only. "walking" gives "walk" with
    // class 4, so this rule searches, is refused and the table goes on.
    TSimulatedData wrongClass = suffixRule(u"ing"_qs, classes({21}), 99);
    TSimulatedData first = suffixRule(u"ing"_qs, classes({4}), 41);
    // Texts are stored per partner language; German is the second language given to the analysis,
    // so this slot is the one that reaches the request.
    first.TextAfter[LanguageGerman] = u"end"_qs;
    // Would pass as well, giving class 60; the result 41 shows that the table stops at the first
    // rule that passes.
    TSimulatedData second = suffixRule(u"ing"_qs, classes({4}), 60);
    analysis.SetRules(AffixKindSuffix, {wrongClass, first, second});

    TDictFindOptions r = request(u"walking"_qs);
    ASSERT_TRUE(analysis.TryAffixRules(r));
    EXPECT_EQ(dict.Readings.size(), 1);
    EXPECT_EQ(dict.Readings[0].wordClass, 41);
    EXPECT_EQ(r.Word, u"walk");
    // After success Word holds the stem that was found, while RuleInputWord keeps the word the
    // user asked for.
    EXPECT_EQ(r.RuleInputWord, u"walking");
    EXPECT_EQ(r.TextAfter, u"end");
    EXPECT_EQ(r.AppliedRuleKinds.to_ulong(), 1u);
    EXPECT_FALSE(r.DerivedAnalysis);
    EXPECT_EQ(dict.Searched, QStringList({u"walk"_qs, u"walk"_qs})); // the class-refused rule searched too
}

TEST(AffixAnalysis, RefusedWords) {
    FakeSearch dict;
    dict.Entries[u"bay"_qs] = {{1, 0}};
    dict.Entries[u"elect"_qs] = {{4, 0}};
    TAffixAnalysis analysis(dict, LanguageEnglish, LanguageGerman);
    // Bit 0 enables suffix rules and bit 2 prefix rules, the same numbering as in
    // AppliedRuleKinds.
    analysis.SetKinds(0x05);
    TSimulatedData e = suffixRule(u"s"_qs, classes({1}), 15);
    analysis.SetRules(AffixKindSuffix, {e});
    TSimulatedData re;
    re.Affix = u"re-"_qs;
    re.BaseClasses = classes({4});
    analysis.SetRules(AffixKindPrefix, {re});

    // "eBays" has a capital inside the word, "s" would leave an empty stem, and the last word is
    // empty. They are turned away before the dictionary is asked, as the empty log shows.
    for (const QString& word : {u"eBays"_qs, u"s"_qs, QString()}) {
        TDictFindOptions r = request(word);
        EXPECT_FALSE(analysis.TryAffixRules(r)) << word.toStdString();
    }
    EXPECT_TRUE(dict.Searched.isEmpty());

    // A mixed word after "re-" is analysed with the pattern of the rest; the stem keeps its case.
    TDictFindOptions r = request(u"re-Elect"_qs);
    // Fails because the stem is looked up as "Elect" and the entry is "elect"; the search itself
    // does take place.
    EXPECT_FALSE(analysis.TryAffixRules(r));
    EXPECT_EQ(dict.Searched, QStringList({u"Elect"_qs}));
    r = request(u"re-elect"_qs);
    EXPECT_TRUE(analysis.TryAffixRules(r));
    EXPECT_EQ(r.AppliedRuleKinds.to_ulong(), 1u << AffixKindPrefix);

    // Prefix analysis off: no prefix rule.
    r = request(u"re-elect"_qs, false);
    EXPECT_FALSE(analysis.TryAffixRules(r));
}

// "CARRIED" loses "IED" and gets "y" back. With a lower-case restore text the stem would be
// "CARRy", which the entry "CARRY" does not match.
TEST(AffixAnalysis, AllCapitalWordGetsUpperCaseRestoreText) {
    FakeSearch dict;
    dict.Entries[u"CARRY"_qs] = {{21, 0}};
    TAffixAnalysis analysis(dict, LanguageEnglish, LanguageGerman);
    analysis.SetKinds(0x01);
    analysis.SetRules(AffixKindSuffix, {suffixRule(u"ied"_qs, classes({21}), 51, u"y"_qs)});
    TDictFindOptions r = request(u"CARRIED"_qs);
    ASSERT_TRUE(analysis.TryAffixRules(r));
    EXPECT_EQ(r.Word, u"CARRY");
}

// "Freundschaft" also ends in "haft", so the refusal has to tell the two endings apart. "Ekel" is
// in the dictionary on purpose: the capitalised "Ekelhaft" fails because the word is refused, not
// because its stem is unknown.
TEST(AffixAnalysis, GermanHaftIsRefusedButSchaftIsNot) {
    FakeSearch dict;
    dict.Entries[u"Freund"_qs] = {{1, 0}};
    dict.Entries[u"Ekel"_qs] = {{1, 0}};
    TAffixAnalysis analysis(dict, LanguageGerman, LanguageEnglish);
    analysis.SetKinds(0x01);
    analysis.SetRules(AffixKindSuffix,
                      {suffixRule(u"schaft"_qs, classes({1}), 11), suffixRule(u"haft"_qs, classes({1}), 50)});
    TDictFindOptions r = request(u"Freundschaft"_qs);
    EXPECT_TRUE(analysis.TryAffixRules(r));
    r = request(u"Ekelhaft"_qs);
    EXPECT_FALSE(analysis.TryAffixRules(r));
    r = request(u"ekelhaft"_qs); // lower case: analysed, the stem is capitalised for the noun
    EXPECT_TRUE(analysis.TryAffixRules(r));
    EXPECT_EQ(r.Word, u"Ekel");
}

// "inpossible" would leave "possible", which is an entry with the right class, so the failure can
// only come from the check of the letter after "in".
TEST(AffixAnalysis, EnglishInIsRefusedBeforePBM) {
    FakeSearch dict;
    dict.Entries[u"active"_qs] = {{21, 0}};
    dict.Entries[u"possible"_qs] = {{21, 0}};
    TAffixAnalysis analysis(dict, LanguageEnglish, LanguageGerman);
    analysis.SetKinds(0x04);
    TSimulatedData in;
    in.Affix = u"in"_qs;
    in.BaseClasses = classes({21});
    in.TextBefore[LanguageGerman] = u"nicht "_qs;
    analysis.SetRules(AffixKindPrefix, {in});
    // An empty list replaces the compiled-in table, which a kind keeps until its rules are set.
    analysis.SetRules(AffixKindSuffix, {});
    TDictFindOptions r = request(u"inactive"_qs);
    ASSERT_TRUE(analysis.TryAffixRules(r));
    EXPECT_EQ(r.TextBefore, u"nicht ");
    r = request(u"inpossible"_qs);
    EXPECT_FALSE(analysis.TryAffixRules(r));
}

// Both spellings of the stem are entries, so the capitalised word is refused by the rule and not
// by a failed lookup. Bit 0 of the required flags marks such a rule, and its affixes come from
// AffixList rather than Affix.
TEST(AffixAnalysis, LearnedPrefixIsNotTakenFromCapitalisedWord) {
    FakeSearch dict;
    dict.Entries[u"fizyka"_qs] = {{100, 0}};
    dict.Entries[u"Fizyka"_qs] = {{100, 0}};
    TAffixAnalysis analysis(dict, LanguagePolish, LanguageEnglish);
    analysis.SetKinds(0x04);
    TSimulatedData astro;
    astro.AffixList = u"astro"_qs;
    astro.RequiredFlags.set(0);
    astro.BaseClasses = classes({100});
    analysis.SetRules(AffixKindPrefix, {astro});
    analysis.SetRules(AffixKindSuffix, {});
    TDictFindOptions r = request(u"astrofizyka"_qs);
    EXPECT_TRUE(analysis.TryAffixRules(r));
    r = request(u"Astrofizyka"_qs);
    EXPECT_FALSE(analysis.TryAffixRules(r));
}

TEST(AffixAnalysis, RequestFlagsGateRules) {
    FakeSearch dict;
    dict.Entries[u"Arbeit"_qs] = {{1, 0}};
    TAffixAnalysis analysis(dict, LanguageGerman, LanguageEnglish);
    analysis.SetKinds(0x01);
    TSimulatedData los = suffixRule(u"los"_qs, classes({1}), 50);
    los.RequiredFlags.set(10);
    analysis.SetRules(AffixKindSuffix, {los});
    TDictFindOptions r = request(u"arbeitlos"_qs);
    EXPECT_FALSE(analysis.TryAffixRules(r));
    // The same request is used again: the failed analysis has left its word fit for a second try,
    // and only the flag has changed.
    r.RequestFlags.set(10);
    EXPECT_TRUE(analysis.TryAffixRules(r));
}

// Degree rules chain to ending rules, whose candidates chain to suffix rules; the texts are collected
// inner rule first and every kind that contributed is recorded.
TEST(AffixAnalysis, DegreeEndingSuffixChainAndTextOrder) {
    // Trace: "sorglosere" becomes "sorgloser" by the degree rule, "sorglos" by the ending rule and
    // "Sorge" by the suffix rule. On the way back the class goes from 1 to 50, 53 and 61, where
    // each rule's base class must be the new class of the rule inside it.
    FakeSearch dict;
    dict.Entries[u"Sorge"_qs] = {{1, 0}};
    TAffixAnalysis analysis(dict, LanguageGerman, LanguageEnglish);
    analysis.SetKinds(0x0F);
    TSimulatedData degree;
    // Written as the ending to cut, an equals sign and what replaces it: "ere" turns into "er", so
    // the ending rule below still finds its own "er".
    degree.EndingRules = u"ere=er"_qs;
    degree.BaseClasses = classes({53});
    degree.NewClass = 61;
    degree.Degree = 1;
    degree.TextAfter[LanguageEnglish] = u"[3]"_qs;
    TSimulatedData ending;
    ending.EndingRules = u"er="_qs;
    ending.BaseClasses = classes({50});
    ending.NewClass = 53;
    ending.TextAfter[LanguageEnglish] = u"[1]"_qs;
    TSimulatedData los = suffixRule(u"los"_qs, classes({1}), 50);
    los.VariantFlags = VariantGermanFinalE; // Sorg, Sorge
    los.TextAfter[LanguageEnglish] = u"less"_qs;
    analysis.SetRules(AffixKindDegree, {degree});
    analysis.SetRules(AffixKindEnding, {ending});
    analysis.SetRules(AffixKindSuffix, {los});
    analysis.SetRules(AffixKindPrefix, {});

    TDictFindOptions r = request(u"sorglosere"_qs);
    ASSERT_TRUE(analysis.TryAffixRules(r));
    EXPECT_EQ(dict.Readings.size(), 1);
    EXPECT_EQ(dict.Readings[0].wordClass, 61);
    EXPECT_EQ(r.Degree, 1);
    EXPECT_EQ(r.TextAfter, u"less[1][3]");
    // Suffix, ending and degree bits are set; the prefix bit is missing although prefix rules were
    // enabled, since none applied.
    EXPECT_EQ(r.AppliedRuleKinds.to_ulong(), 0x0Bu);
    EXPECT_EQ(r.RuleInputWord, u"sorglosere");
    EXPECT_EQ(r.Word, u"Sorge");
}

// A stem cut by a suffix rule goes to the dictionary and is not cut further. "sorgloser" gives
// "sorglos", which is unknown, and the analysis ends after that one search.
TEST(AffixAnalysis, SuffixCandidatesAreOnlySearched) {
    FakeSearch dict;
    dict.Entries[u"Sorge"_qs] = {{1, 0}};
    TAffixAnalysis analysis(dict, LanguageGerman, LanguageEnglish);
    analysis.SetKinds(0x01);
    TSimulatedData ending;
    ending.EndingRules = u"er="_qs;
    ending.BaseClasses = classes({50});
    analysis.SetRules(AffixKindEnding, {ending});
    analysis.SetRules(AffixKindSuffix, {suffixRule(u"er"_qs, classes({50}), 53)});
    TDictFindOptions r = request(u"sorgloser"_qs);
    EXPECT_FALSE(analysis.TryAffixRules(r));
    EXPECT_EQ(dict.Searched, QStringList({u"sorglos"_qs}));
}

// A candidate stem that gave no readings is not searched again by the other rules of the analysis, and
// is searched anew by the next analysis; what a degree candidate's failure tells does not answer the
// same stem of an ending rule, whose suffix analysis differs.
TEST(AffixAnalysis, CandidateThatGaveNothingIsSearchedOnceInAnAnalysis) {
    FakeSearch dict;
    TAffixAnalysis analysis(dict, LanguageEnglish, LanguageGerman);
    analysis.SetKinds(0x01);
    analysis.SetRules(AffixKindSuffix,
                      {suffixRule(u"s"_qs, classes({1}), 15), suffixRule(u"s"_qs, classes({4}), 32)});
    // Both rules cut "cats" to "cat". The first search finds nothing, so the second rule does not
    // repeat it.
    TDictFindOptions r = request(u"cats"_qs);
    EXPECT_FALSE(analysis.TryAffixRules(r));
    EXPECT_EQ(dict.Searched, QStringList({u"cat"_qs}));
    // The miss is remembered within one analysis only. The new entry is therefore found, and as
    // its class is 4 the first rule refuses it and the second gives 32.
    dict.Entries[u"cat"_qs] = {{4, 0}};
    r = request(u"cats"_qs);
    ASSERT_TRUE(analysis.TryAffixRules(r));
    EXPECT_EQ(dict.Readings[0].wordClass, 32);

    FakeSearch german;
    german.Entries[u"Ab"_qs] = {{1, 0}};
    TAffixAnalysis chain(german, LanguageGerman, LanguageEnglish);
    chain.SetKinds(0x0B);
    TSimulatedData degree;
    // Degree and ending rule both cut "abcx" to "abc". As a degree candidate it fails, for no
    // ending rule fits "abc". As an ending candidate it reaches the suffix rule, which finds "Ab"
    // and leads from class 1 to 50 and 53. Sharing the remembered failure between the two kinds
    // would lose this reading.
    degree.EndingRules = u"x="_qs;
    degree.BaseClasses = classes({53});
    TSimulatedData ending;
    ending.EndingRules = u"x="_qs;
    ending.BaseClasses = classes({50});
    ending.NewClass = 53;
    chain.SetRules(AffixKindDegree, {degree});
    chain.SetRules(AffixKindEnding, {ending});
    chain.SetRules(AffixKindSuffix, {suffixRule(u"c"_qs, classes({1}), 50)});
    r = request(u"abcx"_qs);
    ASSERT_TRUE(chain.TryAffixRules(r));
    EXPECT_EQ(r.Word, u"Ab");
    EXPECT_EQ(german.Readings[0].wordClass, 53);
}

// Affixes are compared with the word ignoring case, ASCII or not.
TEST(AffixAnalysis, AffixesMatchIgnoringCase) {
    // The flag cuts says whether the affix matches the word's edge. "ät" and "at" differ by more
    // than case and must not match, nor may an affix longer than the word.
    struct Case {
        int kind;
        QString affix;
        QString word;
        bool cuts;
    };
    const Case cases[] = {
        {AffixKindSuffix, u"ung"_qs, u"HOFFNUNG"_qs, true},
        {AffixKindSuffix, u"ÄT"_qs, u"qualität"_qs, true},
        {AffixKindSuffix, u"at"_qs, u"qualität"_qs, false},
        {AffixKindSuffix, u"ings"_qs, u"kings"_qs, true},
        {AffixKindPrefix, u"UN"_qs, u"unklar"_qs, true},
        {AffixKindPrefix, u"über"_qs, u"Überall"_qs, true},
        {AffixKindPrefix, u"uber"_qs, u"überall"_qs, false},
        {AffixKindPrefix, u"unk"_qs, u"un"_qs, false},
    };
    for (const Case& c : cases) {
        FakeSearch dict;
        TAffixAnalysis analysis(dict, LanguageEnglish, LanguageGerman);
        analysis.SetKinds(0x05);
        TSimulatedData rule = suffixRule(c.affix, classes({1}), 15);
        // Both tables are set every time, the unused one to an empty list, so that no compiled-in
        // rule adds a search to the count.
        analysis.SetRules(AffixKindSuffix,
                          c.kind == AffixKindSuffix ? QList<TSimulatedData>{rule} : QList<TSimulatedData>{});
        analysis.SetRules(AffixKindPrefix,
                          c.kind == AffixKindPrefix ? QList<TSimulatedData>{rule} : QList<TSimulatedData>{});
        TDictFindOptions r = request(c.word);
        // The dictionary is empty, so the analysis fails in every case; whether the affix matched
        // shows only in the number of searches.
        EXPECT_FALSE(analysis.TryAffixRules(r));
        EXPECT_EQ(dict.Searched.size(), c.cuts ? 1 : 0)
            << c.affix.toStdString() << " " << c.word.toStdString();
    }
}

// The plural variant decides by itself which classes pass and what they become. Class 23 passes
// though the rule's base classes lack it, class 21 is refused though they hold it, and the rule's
// own new class 99 is never the result.
TEST(AffixAnalysis, EnglishPluralClassCheck) {
    struct Case {
        QList<int> classes;
        bool passes;
        int newClass;
    };
    const Case cases[] = {{{23, 1}, true, 17}, {{23}, true, 32}, {{1}, true, 15}, {{21}, false, 0}};
    for (const Case& c : cases) {
        FakeSearch dict;
        for (int cls : c.classes)
            dict.Entries[u"walk"_qs].append({cls, 0});
        TAffixAnalysis analysis(dict, LanguageEnglish, LanguageGerman);
        analysis.SetKinds(0x01);
        TSimulatedData s = suffixRule(u"s"_qs, classes({1, 4, 21}), 99);
        s.VariantFlags = VariantEnglishPlural;
        analysis.SetRules(AffixKindSuffix, {s});
        TDictFindOptions r = request(u"walks"_qs);
        EXPECT_EQ(analysis.TryAffixRules(r), c.passes);
        if (c.passes) {
            // A word with classes 23 and 1 ends with class 17 on every reading kept, not with a
            // different result for each.
            for (const Reading& reading : dict.Readings)
                EXPECT_EQ(reading.wordClass, c.newClass);
        }
    }
}

TEST(AffixAnalysis, ClassRewrite) {
    TClassRewrite rw;
    rw.Classes = classes({2, 5});
    // Pairs of old and new class: a reading of class 5 becomes 4.
    rw.ClassMap = u"2=1,5=4"_qs;
    int c = 5, s = 0;
    EXPECT_TRUE(RewriteReadingClass(c, s, rw, false));
    EXPECT_EQ(c, 4);
    c = 3;
    EXPECT_FALSE(RewriteReadingClass(c, s, rw, false));
    // Numbers outside the range of the class set, too large or negative, must be refused rather
    // than used as a bit position.
    c = 300;
    EXPECT_FALSE(RewriteReadingClass(c, s, rw, false));
    c = -1;
    EXPECT_FALSE(RewriteReadingClass(c, s, rw, false));
    // A delta takes the place of the map: class 2 becomes 2 + 10 = 12, not the 1 that the map
    // gives.
    rw.ClassDelta = 10;
    c = 2;
    EXPECT_TRUE(RewriteReadingClass(c, s, rw, false));
    EXPECT_EQ(c, 12);
    // Second classes count only with the switch on.
    rw.SecondClasses = classes({7});
    rw.SecondClassDelta = 1;
    c = 2;
    // With the switch off, second class 8 neither causes a refusal, though the set holds only 7,
    // nor gets the delta added.
    s = 8;
    EXPECT_TRUE(RewriteReadingClass(c, s, rw, false));
    EXPECT_EQ(s, 8);
    EXPECT_FALSE(RewriteReadingClass(c, s, rw, true));
    // An accepted call writes its result into both numbers, so they are set anew here; second
    // class 7 is in the set and becomes 7 + 1 = 8.
    c = 2;
    s = 7;
    EXPECT_TRUE(RewriteReadingClass(c, s, rw, true));
    EXPECT_EQ(s, 8);
}

TEST(AffixAnalysis, RuleConditions) {
    TDictFindOptions r = request(u"x"_qs);
    TSimulatedData polish;
    polish.RequiredFlags.set(4);
    // The flag each rule needs is set in the request first, so the refusals below come from the
    // stem and not from a missing flag. The flags of the later cases add up in the same request.
    r.RequestFlags.set(4);
    EXPECT_TRUE(SuffixRuleApplies(LanguagePolish, LanguageEnglish, u"chodźa"_qs, r, polish));
    EXPECT_FALSE(SuffixRuleApplies(LanguagePolish, LanguageEnglish, u"chodź"_qs, r, polish));
    EXPECT_FALSE(SuffixRuleApplies(LanguagePolish, LanguageEnglish, u"Chodźa"_qs, r, polish));
    // Lifts the refusal of a capital first letter: the same stem and rule failed just above.
    r.CapitalStartAllowed = true;
    EXPECT_TRUE(SuffixRuleApplies(LanguagePolish, LanguageEnglish, u"Chodźa"_qs, r, polish));

    TSimulatedData german;
    german.RequiredFlags.set(9);
    german.RestoreText = u"enem"_qs;
    r.RequestFlags.set(9);
    EXPECT_FALSE(SuffixRuleApplies(LanguageGerman, LanguageEnglish, u"Rose"_qs, r, german));
    EXPECT_TRUE(SuffixRuleApplies(LanguageGerman, LanguageEnglish, u"Rot"_qs, r, german));

    TSimulatedData italian;
    italian.RequiredFlags.set(14);
    r.RequestFlags.set(14);
    EXPECT_FALSE(SuffixRuleApplies(LanguageItalian, LanguageEnglish, u"cant"_qs, r, italian));
    EXPECT_TRUE(SuffixRuleApplies(LanguageItalian, LanguageEnglish, u"canta"_qs, r, italian));

    // Bit 0 is not a request flag.
    TSimulatedData learned;
    learned.RequiredFlags.set(0);
    EXPECT_TRUE(SuffixRuleApplies(LanguageEnglish, LanguageGerman, u"stem"_qs, request(u"x"_qs), learned));
}

TEST(AffixAnalysis, OutputsAppendForThePartner) {
    TDictFindOptions r = request(u"x"_qs);
    TSimulatedData rule;
    rule.GenderCode = 2;
    // The text is copied as it stands; the mark "$2" is not filled in at this stage.
    rule.WordsBefore[LanguagePolish] = u"bez $2 "_qs;
    rule.AddedFeatures.set(21);
    rule.AddedFlags.set(3);
    ApplyRuleOutputs(LanguagePolish, AffixKindSuffix, rule, r);
    // A default rule adds no text and clears nothing that the first rule set, yet its kind is
    // recorded: bits 0 and 2 together give 0x05.
    ApplyRuleOutputs(LanguagePolish, AffixKindPrefix, TSimulatedData(), r);
    EXPECT_EQ(r.GenderCode, 2); // -1 keeps the earlier gender
    EXPECT_EQ(r.Degree, 0);
    EXPECT_EQ(r.WordsBefore, u"bez $2 ");
    EXPECT_TRUE(r.Features.test(21));
    EXPECT_TRUE(r.ResultFlags.test(3));
    EXPECT_EQ(r.AppliedRuleKinds.to_ulong(), 0x05u);
    ApplyRuleOutputs(99, AffixKindSuffix, rule, r); // no partner slot: texts unchanged
    EXPECT_EQ(r.WordsBefore, u"bez $2 ");
}

// The compiled-in tables: -ing with its stem variants, and "los" that needs request flag 10.
TEST(AffixAnalysis, CompiledInTables) {
    // Neither kinds nor rules are set here, so the analysis runs on its defaults. "stopping" has
    // to lose its doubled consonant and "making" has to get its final e back before the entries
    // match.
    FakeSearch dict;
    dict.Entries[u"stop"_qs] = {{4, 0}};
    dict.Entries[u"make"_qs] = {{4, 0}};
    TAffixAnalysis english(dict, LanguageEnglish, LanguageGerman);
    for (const QString& word : {u"stopping"_qs, u"making"_qs}) {
        TDictFindOptions r = request(word);
        ASSERT_TRUE(english.TryAffixRules(r)) << word.toStdString();
        EXPECT_EQ(dict.Readings[0].wordClass, 41);
    }

    FakeSearch german;
    german.Entries[u"Arbeit"_qs] = {{1, 0}};
    TAffixAnalysis analysis(german, LanguageGerman, LanguageEnglish);
    // The s that joins "Arbeit" and "los" has to go as well, and the stem needs its capital to
    // match the entry.
    TDictFindOptions r = request(u"arbeitslos"_qs);
    EXPECT_FALSE(analysis.TryAffixRules(r));
    r.RequestFlags.set(10);
    ASSERT_TRUE(analysis.TryAffixRules(r));
    EXPECT_EQ(r.TextAfter, u"less");
    EXPECT_EQ(german.Readings[0].wordClass, 50);
}

// A compiled-in table is tried only in the rules whose affixes may cut the word's edge: the same stems are
// searched in the same order, with the same answer, as when every rule of the same tables is tried in turn.
TEST(AffixAnalysis, CompiledInTablesTryTheRulesEveryRuleWouldTry) {
    for (const auto& [language, partner] : {std::pair{LanguageGerman, LanguageEnglish},
                                            std::pair{LanguageEnglish, LanguageGerman}}) {
        // Two dictionaries with equal entries, because each analysis needs its own search log and
        // its own current readings.
        FakeSearch compiled, listed;
        for (FakeSearch* dict : {&compiled, &listed}) {
            dict->Entries[u"Arbeit"_qs] = {{1, 0}};
            dict->Entries[u"schön"_qs] = {{50, 0}};
            dict->Entries[u"stop"_qs] = {{4, 0}};
        }
        TAffixAnalysis fromTables(compiled, language, partner);
        TAffixAnalysis ruleByRule(listed, language, partner);
        for (int kind : {AffixKindDegree, AffixKindEnding, AffixKindSuffix, AffixKindPrefix}) {
            QList<TSimulatedData> rules;
            // Rules are numbered from 1 up to and including the count.
            for (int i = 1; i <= AffixRuleCount(language, partner, kind); ++i)
                rules.append(GetAffixRule(language, partner, kind, i));
            // Setting the same rules as a list makes this analysis the reference for the table
            // order.
            ruleByRule.SetRules(kind, rules);
        }
        // The words cover case folding at both edges. The Kelvin sign U+212A, for instance, is not
        // ASCII but lower-cases to a plain k, so choosing rules by edge letter has to agree with a
        // comparison that ignores case.
        for (const QString& word :
             {u"Arbeitslosigkeit"_qs, u"arbeitslos"_qs, u"schönsten"_qs, u"Unschönheit"_qs, u"Häuser"_qs,
              u"ÜBERARBEITUNG"_qs, u"stopping"_qs, u"unstoppable"_qs, u"Straße"_qs, u"x"_qs, u"Zoo-"_qs,
              u"über"_qs, u"Ärger"_qs, u"A4"_qs, u"Kelvin\u212A"_qs, u"\u00C9tude"_qs, u"Unart"_qs,
              u"uralt"_qs, u"verlieren"_qs, u"Bäckerei"_qs, u"Kindheit"_qs, u"möglich"_qs, u"ab"_qs,
              u"ERLEBEN"_qs, u"u\u00DFen"_qs, u"happiness"_qs, u"rewriting"_qs}) {
            SCOPED_TRACE(word.toStdString());
            // Run with and without bit 10, so that rules needing this flag are compared both when
            // refused and when tried.
            for (bool flag10 : {false, true}) {
                TDictFindOptions a = request(word);
                a.PrefixAnalysis = true;
                a.RequestFlags.set(10, flag10);
                // Copied before either analysis runs, because a successful one rewrites the word
                // and the texts in its request.
                TDictFindOptions b = a;
                compiled.Searched.clear();
                listed.Searched.clear();
                EXPECT_EQ(fromTables.TryAffixRules(a), ruleByRule.TryAffixRules(b));
                // Comparing the logs, not just the answers, also reveals a rule that was skipped
                // without changing the result.
                EXPECT_EQ(compiled.Searched, listed.Searched);
                EXPECT_EQ(a.Word, b.Word);
                EXPECT_EQ(a.TextAfter, b.TextAfter);
            }
        }
    }
}

} // namespace
} // namespace wf::affix_analysis_test
