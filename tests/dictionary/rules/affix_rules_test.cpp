/*
 * Pins chosen rows of the affix rule tables, the parser for rule fields and the helpers that turn
 * a cut word back into possible stems. Most tests fetch a row by language, partner, kind and a
 * position counted from 1, then compare its fields with literals, so inserting or moving a row
 * shifts the expectations for the rows after it. Where many rows belong together, one row is the
 * reference and a loop compares the others with it. The parser and stem tests pass their own
 * strings and rules and need no table row. The tests share constant class sets and two set
 * builders, and none relies on another having run.
 */
#include "dictionary/rules/affix_analysis.h"
#include "dictionary/rules/affix_rules.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

// Sets one bit per listed number, so order and duplicates make no difference and an empty list
// gives an empty set. The numbers must be valid bit positions, since the cast turns a negative one
// into a huge index.
WordClassSet classes(std::initializer_list<int> list) {
    WordClassSet set;
    for (int c : list)
        set.set(size_t(c));
    return set;
}

// Both ends belong to the range: classRange(51, 53) sets 51, 52 and 53. If low is above high the
// loop does not run and the set stays empty.
WordClassSet classRange(int low, int high) {
    WordClassSet set;
    for (int c = low; c <= high; ++c)
        set.set(size_t(c));
    return set;
}

// Compared as a whole with the base classes of the "ing" row, so an extra class in the table fails
// just as a lost one does.
const WordClassSet EnglishVerbs = classes({4, 5, 6, 9, 13, 14, 23, 24, 26, 31, 35, 56, 57});
// Holds 28 and 29 too, the classes that the "er" and "est" rows themselves give.
const WordClassSet EnglishAdjectives = classes({2, 5, 8, 9, 21, 23, 25, 26, 27, 28, 29});

// Loading problems are checked before the counts, so that a wrong count can be read together with
// the reason the loader reported.
TEST(AffixRules, TablesLoadCleanlyWithTheirSizes) {
    // The joined problem list goes into the failure message, one problem per line, because the
    // bare condition would only say that the list was not empty.
    EXPECT_TRUE(AffixTableProblems().isEmpty()) << AffixTableProblems().join(u'\n').toStdString();
    struct Size {
        int language, partner, kind, count;
    };
    // The counts are exact, so adding a row to one of these tables means raising its number here.
    // The last two entries pass a language of -1 and a kind of 7: arguments outside the known
    // values must give a count of 0 as well.
    const Size sizes[] = {
        {LanguageEnglish, LanguageGerman, AffixKindSuffix, 84},
        {LanguageEnglish, LanguagePolish, AffixKindPrefix, 64},
        {LanguageGerman, LanguageEnglish, AffixKindSuffix, 76},
        {LanguageGerman, LanguageEnglish, AffixKindEnding, 15},
        {LanguageGerman, LanguagePolish, AffixKindPrefix, 122},
        {LanguageGerman, LanguageEnglish, AffixKindDegree, 45},
        // Combinations without a table.
        {LanguageEnglish, LanguageGerman, AffixKindDegree, 0},
        {LanguageEnglish, LanguageGerman, AffixKindEnding, 0},
        {LanguageDutch, LanguageEnglish, AffixKindSuffix, 0},
        {LanguagePortuguese, LanguageEnglish, AffixKindPrefix, 0},
        {-1, 0, AffixKindSuffix, 0},
        {LanguageGerman, LanguageEnglish, 7, 0},
    };
    for (const Size& s : sizes)
        EXPECT_EQ(AffixRuleCount(s.language, s.partner, s.kind), s.count)
            << s.language << " " << s.partner << " " << s.kind;
}

// The result is a bit mask of the kinds that have a table. Read against the row counts, a suffix
// table adds 0x01, an ending table 0x02, a prefix table 0x04 and a degree table 0x08. English with
// German has suffixes and prefixes, hence 0x01 + 0x04 = 0x05.
TEST(AffixRules, KindsByLanguageAndPartner) {
    EXPECT_EQ(AffixRuleKinds(LanguagePolish, LanguageEnglish), 0x05);
    EXPECT_EQ(AffixRuleKinds(LanguagePolish, LanguageRussian), 0x05);
    // The Polish mask depends on the partner: with Portuguese the prefix table has no rows, so the
    // 0x04 bit is absent and the suffix bit alone is left.
    EXPECT_EQ(AffixRuleKinds(LanguagePolish, LanguagePortuguese), 0x01);
    EXPECT_EQ(AffixRuleKinds(LanguagePolish, LanguageHungarian), 0x01);
    EXPECT_EQ(AffixRuleKinds(LanguageEnglish, LanguageGerman), 0x05);
    // German has tables of the four kinds, so 0x01 + 0x02 + 0x04 + 0x08 gives 0x0F.
    EXPECT_EQ(AffixRuleKinds(LanguageGerman, LanguageEnglish), 0x0F);
    EXPECT_EQ(AffixRuleKinds(LanguagePortuguese, LanguageEnglish), 0x01);
    EXPECT_EQ(AffixRuleKinds(LanguageHungarian, LanguageEnglish), 0x07);
    // A language without tables gives an empty mask and not an error value, so callers can test
    // bits straight away.
    EXPECT_EQ(AffixRuleKinds(LanguageDutch, LanguageEnglish), 0);
    EXPECT_EQ(AffixRuleKinds(LanguageSwedish, LanguageEnglish), 0);
}

// Rows count from 1 and this table has 84, so 0 and -1 lie before the first row and 85 lies one
// past the last. Each must give an empty rule.
TEST(AffixRules, RuleOutsideTheTableIsEmpty) {
    for (int i : {0, -1, 85}) {
        const TSimulatedData rule = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindSuffix, i);
        EXPECT_TRUE(rule.Affix.isEmpty());
        EXPECT_TRUE(rule.BaseClasses.none());
        // An unset gender is -1 because 0 is a value that rows do use, as the Hungarian tables
        // show.
        EXPECT_EQ(rule.GenderCode, -1);
    }
}

// Each refused call passes a single field, so the refusal can come from that field alone. The rule
// and error objects are reused from call to call, and what a refused call leaves in them is not
// checked.
TEST(AffixRules, ParserRejectsUnknownKeysAndBadValues) {
    TSimulatedData rule;
    QString error;
    // Three kinds of key in one call: a plain one, one with a language code after the dot, and
    // "class+", which fills ClassDelta.
    EXPECT_TRUE(ParseAffixRuleFields({u"affix=ing"_qs, u"before.de=nicht "_qs, u"class+=2"_qs}, rule, error));
    // The blank at the end of the value must survive parsing, because it separates the added word
    // from the base that follows it.
    EXPECT_EQ(rule.TextBefore[LanguageGerman], u"nicht ");
    EXPECT_EQ(rule.ClassDelta, 2);
    EXPECT_FALSE(ParseAffixRuleFields({u"colour=red"_qs}, rule, error));
    // The key itself is known here; the language code "xx" is what gets it refused.
    EXPECT_FALSE(ParseAffixRuleFields({u"before.xx=a"_qs}, rule, error));
    // A class of 256 is out of range, while rows of the tables use classes as high as 250.
    EXPECT_FALSE(ParseAffixRuleFields({u"class=256"_qs}, rule, error));
    // A required flag of 16 is out of range; the highest one these tests meet in a table row is
    // 14.
    EXPECT_FALSE(ParseAffixRuleFields({u"needs=16"_qs}, rule, error));
    EXPECT_FALSE(ParseAffixRuleFields({u"degree=x"_qs}, rule, error));
    // A field without an equals sign has no value part and must be refused, not read as a key with
    // an empty value.
    EXPECT_FALSE(ParseAffixRuleFields({u"noequals"_qs}, rule, error));
}

// The language codes of the text keys are looked up once per code: each rule, in any order and case,
// still puts each text in its own language's slot, and an unknown code stays refused however often asked.
TEST(AffixRules, TextKeysReachTheirLanguagesRuleAfterRule) {
    // For the refused cases the language of -1 and the empty text are fillers that the loop does
    // not read. The two cases with French and German hold the same pair of keys in both orders,
    // and each checks the text of its first key.
    const struct {
        QStringList fields;
        bool ok;
        int language;
        QString text;
    } cases[] = {
        {{u"after.de=los"_qs}, true, LanguageGerman, u"los"_qs},
        {{u"after.fr=sans"_qs, u"after.de=ohne"_qs}, true, LanguageFrench, u"sans"_qs},
        {{u"after.de=ohne"_qs, u"after.fr=sans"_qs}, true, LanguageGerman, u"ohne"_qs},
        {{u"after.DE=Los"_qs}, true, LanguageGerman, u"Los"_qs},
        {{u"after.xx=a"_qs}, false, -1, {}},
        {{u"after.pl=bez"_qs}, true, LanguagePolish, u"bez"_qs},
        {{u"after.xx=b"_qs}, false, -1, {}},
    };
    // In the second round each code has been met before, "xx" among them. A lookup that kept a
    // wrong answer for a code could pass the first round and show itself here.
    for (int round = 0; round < 2; ++round) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.fields.join(u' ').toStdString());
            // A fresh rule for each case, since texts left from the case before would be counted
            // as filled slots below.
            TSimulatedData rule;
            QString error;
            // ASSERT leaves the test at the first mismatch, so the slot checks below do not run on
            // a rule that failed to parse.
            ASSERT_EQ(ParseAffixRuleFields(c.fields, rule, error), c.ok);
            // Must come before the slot check: the language of a refused case is -1, which as
            // size_t would index far outside the array.
            if (!c.ok) continue;
            // Counting the filled slots catches a text that landed in a second language as well,
            // which the comparison of one slot would not notice. With two fields the count must be
            // 2.
            int filled = 0;
            for (const QString& text : rule.TextAfter)
                filled += text.isEmpty() ? 0 : 1;
            EXPECT_EQ(filled, int(c.fields.size()));
            // For "after.DE=Los" the code is matched in either case while the value keeps its
            // capital letter.
            EXPECT_EQ(rule.TextAfter[size_t(c.language)], c.text);
        }
    }
}

// ---- Telling rows of the English tables ----

TEST(EnglishAffixRules, IngVariants) {
    const TSimulatedData ing = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindSuffix, 4);
    EXPECT_EQ(ing.Affix, u"ing");
    EXPECT_EQ(ing.VariantFlags, VariantEnglish);
    EXPECT_EQ(ing.BaseClasses, EnglishVerbs);
    EXPECT_EQ(ing.NewClass, 41);
    // Comparing the whole number means flag 1 is set and no other: 1 << 1 is 2.
    EXPECT_EQ(ing.AddedFlags.to_ulong(), 1u << 1);

    const TSimulatedData ings = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindSuffix, 5);
    EXPECT_EQ(ings.Affix, u"ings");
    // "ings" is a row of its own with its own class and a gender code, not a plural worked out
    // from the "ing" row.
    EXPECT_EQ(ings.NewClass, 60);
    EXPECT_EQ(ings.GenderCode, 4);

    const TSimulatedData ingness = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindSuffix, 70);
    // An ending rule pairs the text that is cut with the text put in its place. Nothing follows
    // the equals sign here, so "ingness" is cut and nothing is restored.
    EXPECT_EQ(ingness.EndingRules, u"ingness=");
    // Codes such as *11 are part of the stored text. The test compares them as they stand, before
    // anything expands them.
    EXPECT_EQ(ingness.WordsBefore[LanguagePolish], u"charakter *11 ");
    EXPECT_EQ(ingness.WordsBefore[LanguageGerman], u"Charakter ");
    // Flags 1 and 7 together: 2 + 128 = 130. Flag 1 is the one the "ing" row adds.
    EXPECT_EQ(ingness.AddedFlags.to_ulong(), (1u << 1) | (1u << 7));

    const TSimulatedData ingly = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindSuffix, 71);
    EXPECT_EQ(ingly.EndingRules, u"ingly=");
    EXPECT_EQ(ingly.NewClass, 99);

    const TSimulatedData inApostrophe = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindSuffix, 27);
    EXPECT_EQ(inApostrophe.Affix, u"in'");
    // The cut text is replaced, so "walkin'" becomes "walking". The base class 41 asked for below
    // is what the "ing" row gives, which ties the two rows together.
    EXPECT_EQ(inApostrophe.RestoreText, u"ing");
    EXPECT_EQ(inApostrophe.BaseClasses, classes({41}));
}

TEST(EnglishAffixRules, DegreeAndVerbEndingRows) {
    const TSimulatedData er = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindSuffix, 15);
    const TSimulatedData est = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindSuffix, 16);
    EXPECT_EQ(er.Affix, u"er");
    // The Y variants are needed for stems whose spelling changes before "er": "bigg" must lead
    // back to "big" and "carri" to "carry".
    EXPECT_EQ(er.VariantFlags, VariantEnglishY);
    EXPECT_EQ(er.BaseClasses, EnglishAdjectives);
    EXPECT_EQ(er.NewClass, 28);
    EXPECT_EQ(est.Affix, u"est");
    EXPECT_EQ(est.NewClass, 29);

    const TSimulatedData archaic = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindSuffix, 19);
    // Flag 5 must be the only one required, as 1 << 5 is 32. The feature check further down tests
    // a single bit and lets the row carry others.
    EXPECT_EQ(archaic.RequiredFlags.to_ulong(), 1u << 5);
    EXPECT_EQ(archaic.BaseClasses, classRange(51, 53));
    EXPECT_TRUE(archaic.AddedFeatures.test(21));

    const TSimulatedData plural = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindSuffix, 26);
    EXPECT_EQ(plural.Affix, u"s");
    // The plural ending has its own variant rule because its stems do not undo a doubled
    // consonant: "dog" has to stay the one candidate for "dogs".
    EXPECT_EQ(plural.VariantFlags, VariantEnglishPlural);
}

TEST(EnglishAffixRules, PrefixRowsAndMendedAnti) {
    const TSimulatedData in = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindPrefix, 44);
    EXPECT_EQ(in.Affix, u"in");
    EXPECT_EQ(in.TextBefore[LanguageGerman], u"nicht ");
    const TSimulatedData imp = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindPrefix, 43);
    // The last letter of each cut belongs to the base and is put back: "impossible" loses "imp",
    // gets "p" and becomes "possible", and "immoral" becomes "moral" through "imm=m".
    EXPECT_EQ(imp.EndingRules, u"imp=p,imb=b,imm=m");

    const TSimulatedData re = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindPrefix, 20);
    // Each pair leads from the class on the left to the class on the right. The left numbers
    // differ while the right ones repeat, so 23, 24 and 26 all lead to 31. The string is compared
    // whole, so the order of the pairs counts too.
    EXPECT_EQ(re.ClassMap, u"2=1,3=1,5=4,6=4,8=1,9=4,23=31,24=31,26=31");

    // The Portuguese slot of the noun-to-adjective "anti-" carries "anti-" (not the "iso" of its neighbour).
    const TSimulatedData anti = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindPrefix, 53);
    EXPECT_EQ(anti.Affix, u"anti-");
    EXPECT_EQ(anti.NewClass, 21);
    EXPECT_EQ(anti.TextBefore[LanguagePortuguese], u"anti-");
    // The exact value makes flag 26 the only one this row may add.
    EXPECT_EQ(anti.AddedFlags.to_ulong(), 1u << 26);

    const TSimulatedData mass = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindPrefix, 60);
    EXPECT_EQ(mass.Affix, u"mass-");
    // One rule can place its addition on different sides for different languages: Polish gets a
    // word before the base, French a text after it.
    EXPECT_EQ(mass.WordsBefore[LanguagePolish], u"masowy *5 ");
    EXPECT_EQ(mass.TextAfter[LanguageFrench], u"de masses");
}

// Reconstructed rows follow their given neighbours: the hyphenated compound block shares the noun classes,
// the adjective class and flag 3 of "-like" and "-coloured" and renders German after the base.
TEST(EnglishAffixRules, ReconstructedRowsMatchTheirNeighbours) {
    const TSimulatedData coloured = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindSuffix, 80);
    // Two spellings share one row through a comma-separated list. This row fills AffixList, while
    // the rows compared with it below fill Affix.
    EXPECT_EQ(coloured.AffixList, u"-coloured,-colored");
    EXPECT_EQ(coloured.WordsAfter[LanguageGerman], u"-farbig *7");
    // Each of these rows is compared with row 80. A change to the classes or flags of that row
    // must therefore be made in the whole block.
    for (int i : {30, 35, 36, 44, 48, 49, 52, 81, 83, 84}) {
        const TSimulatedData rule = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindSuffix, i);
        SCOPED_TRACE(rule.Affix.toStdString());
        EXPECT_TRUE(rule.Affix.startsWith(u'-'));
        EXPECT_EQ(rule.BaseClasses, coloured.BaseClasses);
        EXPECT_EQ(rule.NewClass, 21);
        EXPECT_EQ(rule.AddedFlags, coloured.AddedFlags);
        EXPECT_TRUE(rule.WordsAfter[LanguageGerman].startsWith(u'-'));
        // The German words differ from row to row, so their common shape is checked: a leading
        // hyphen and the same closing code.
        EXPECT_TRUE(rule.WordsAfter[LanguageGerman].endsWith(u" *7"));
        EXPECT_FALSE(rule.WordsBefore[LanguagePolish].isEmpty());
    }
    const TSimulatedData rich = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindSuffix, 48);
    // $4 and *5 are placeholders inside the stored phrase and are compared unexpanded, as is the
    // blank at the end.
    EXPECT_EQ(rich.WordsBefore[LanguagePolish], u"bogaty *5 w $4 ");
    const TSimulatedData covered = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindSuffix, 49);
    EXPECT_EQ(covered.WordsAfter[LanguageGerman], u"-bedeckt *7");

    // The hyphenated and plain prefix pairs share their classes.
    for (int i : {3, 5, 7, 9, 21, 27, 29, 31, 35, 39, 41}) {
        // The hyphenated row stands directly before its plain partner, so i names the first and i
        // + 1 the second. A row inserted between them would break the pairing.
        const TSimulatedData hyphen = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindPrefix, i);
        const TSimulatedData plain = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindPrefix, i + 1);
        // The plain prefix plus a hyphen must give the other row exactly, which also catches a
        // pair whose two halves belong to different prefixes.
        EXPECT_EQ(hyphen.Affix, plain.Affix + u'-');
        EXPECT_EQ(hyphen.BaseClasses, plain.BaseClasses);
    }
    // "less" and "lessly" differ only in the class they give.
    const TSimulatedData less = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindSuffix, 7);
    const TSimulatedData lessly = GetAffixRule(LanguageEnglish, LanguageGerman, AffixKindSuffix, 74);
    // Builds the longer suffix from the shorter one, so the two rows are tied to each other and
    // not just to literals.
    EXPECT_EQ(less.Affix + QStringLiteral("ly"), lessly.Affix);
    EXPECT_EQ(less.NewClass, 21);
    EXPECT_EQ(lessly.NewClass, 99);
    EXPECT_EQ(less.TextAfter[LanguageGerman], lessly.TextAfter[LanguageGerman]);
    EXPECT_EQ(less.WordsBefore[LanguagePolish], u"bez $2 ");
}

// ---- Telling rows of the German tables ----

TEST(GermanAffixRules, LosNeedsFlagTenAndRendersLess) {
    // Two neighbouring rows carry the same rule data. Their own affix text is not compared here.
    for (int i : {3, 4}) {
        const TSimulatedData rule = GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindSuffix, i);
        // A base must carry flag 10 for these rows: 1 << 10 is 1024, and no other flag is
        // required.
        EXPECT_EQ(rule.RequiredFlags.to_ulong(), 1u << 10);
        EXPECT_EQ(rule.BaseClasses, classRange(1, 49));
        EXPECT_EQ(rule.NewClass, 50);
        EXPECT_EQ(rule.TextAfter[LanguageEnglish], u"less");
        EXPECT_EQ(rule.WordsBefore[LanguagePolish], u"bez $2 ");
    }
}

TEST(GermanAffixRules, HaftSchaftAndDiminutives) {
    const TSimulatedData haft = GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindSuffix, 73);
    EXPECT_EQ(haft.Affix, u"haft");
    EXPECT_EQ(haft.BaseClasses, classRange(1, 49));
    EXPECT_EQ(haft.NewClass, 50);
    const TSimulatedData schaft = GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindSuffix, 53);
    EXPECT_EQ(schaft.Affix, u"schaft");
    // Gender code 2 is also what the "in" row gives further down.
    EXPECT_EQ(schaft.GenderCode, 2);
    const TSimulatedData schaften = GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindSuffix, 54);
    EXPECT_EQ(schaften.Affix, u"schaften");
    EXPECT_EQ(schaften.NewClass, 23); // plural, as "innen"

    const TSimulatedData chen = GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindSuffix, 51);
    // Equality with the combined flags means both are set and nothing else. Together they give the
    // four candidates that the stem test lists for "Blüm".
    EXPECT_EQ(chen.VariantFlags, VariantGermanUnumlauted | VariantGermanFinalE);
    EXPECT_EQ(chen.WordsBefore[LanguageEnglish], u"little ");
    const TSimulatedData in = GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindSuffix, 49);
    // Here the required flag is 11, where the rows that render "less" require flag 10, so a base
    // has to allow each of these suffixes separately.
    EXPECT_EQ(in.RequiredFlags.to_ulong(), 1u << 11);
    EXPECT_EQ(in.GenderCode, 2);
}

TEST(GermanAffixRules, DegreeRowsGiveDegreesAndClassesInSteps) {
    // The order of this array has to match the order of the table rows, because one index j
    // chooses the ending, the row and the class.
    const char16_t* endings[] = {u"e", u"en", u"er", u"es", u"em"};
    for (int j = 0; j < 5; ++j) {
        const TSimulatedData comparative =
            GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindDegree, 1 + j);
        // The cut takes the degree mark and the inflection together and puts "er" back: for j = 0
        // "ere=er" turns "schönere" into "schöner".
        EXPECT_EQ(comparative.EndingRules,
                  QStringLiteral("er") + QString::fromUtf16(endings[j]) + QStringLiteral("=er"));
        EXPECT_EQ(comparative.BaseClasses, classes({53, 56, 57, 63}));
        // The class rises with the ending: "erer" has j = 2 and gives 61 + 2 = 63.
        EXPECT_EQ(comparative.NewClass, 61 + j);
        EXPECT_EQ(comparative.Degree, 1);
        const TSimulatedData superlative =
            GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindDegree, 16 + j);
        // The superlative restores nothing, so for j = 0 "este=" turns "kälteste" into "kält".
        EXPECT_EQ(superlative.EndingRules,
                  QStringLiteral("est") + QString::fromUtf16(endings[j]) + QStringLiteral("="));
        EXPECT_EQ(superlative.NewClass, 71 + j);
        EXPECT_EQ(superlative.Degree, 2);
        const TSimulatedData participle =
            GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindDegree, 36 + j);
        // These rows give classes 171 to 175, in the same order of endings as the blocks above.
        EXPECT_EQ(participle.NewClass, 171 + j);
        EXPECT_EQ(participle.Degree, 2);
    }
    // Covers the whole table of 45 rows: 1 to 15 are comparatives and the remaining 30 have degree
    // 2.
    for (int i = 1; i <= 45; ++i)
        EXPECT_EQ(GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindDegree, i).Degree, i <= 15 ? 1 : 2);
    const TSimulatedData ending = GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindEnding, 13);
    EXPECT_EQ(ending.EndingRules, u"er=");
    // Agrees with the participle rows: "er" is at index 2 of the endings, and 171 + 2 is 173.
    EXPECT_EQ(ending.NewClass, 173);
}

TEST(GermanAffixRules, PrefixBlocksAndMendedAlt) {
    // Row 1 is the reference for the adjective block, so changing its classes means changing rows
    // 2 to 56 with it.
    const TSimulatedData alt = GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindPrefix, 1);
    EXPECT_EQ(alt.TextBefore[LanguagePolish], u"staro");
    // The adjective prefix block shares the classes of "alt".
    for (int i = 2; i <= 56; ++i)
        EXPECT_EQ(GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindPrefix, i).BaseClasses,
                  alt.BaseClasses)
            << i;
    // The verb prefix block 57-86 and the noun block 87-119.
    for (int i = 57; i <= 86; ++i)
        EXPECT_EQ(GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindPrefix, i).BaseClasses,
                  classRange(98, 150))
            << i;
    // Prefixes of this block are stored with a capital because they begin a German noun.
    for (int i = 87; i <= 119; ++i) {
        const TSimulatedData rule = GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindPrefix, i);
        EXPECT_EQ(rule.BaseClasses, classRange(1, 49)) << i;
        // QString::at needs a valid position, so each row of the block must hold a non-empty Affix
        // before its first letter can be tested.
        EXPECT_TRUE(rule.Affix.at(0).isUpper()) << i;
    }
    const TSimulatedData ab = GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindPrefix, 60);
    // The leading blank belongs to the text and keeps "off" apart from the verb it follows.
    EXPECT_EQ(ab.TextAfter[LanguageEnglish], u" off");
    // The noun "Alt" declines its Polish adjective with a code.
    const TSimulatedData altNoun = GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindPrefix, 87);
    // The adjective row joins "staro" directly to the base, while the noun row puts a separate
    // word with a declension code before it.
    EXPECT_EQ(altNoun.WordsBefore[LanguagePolish], u"stary *5 ");
    const TSimulatedData mit = GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindPrefix, 99);
    // This row holds its Russian text in Cyrillic, unlike the Polish prefix rows for Russian,
    // which are checked below to hold none.
    EXPECT_EQ(mit.TextAfter[LanguageRussian], u" вместе");
    const TSimulatedData vize = GetAffixRule(LanguageGerman, LanguageEnglish, AffixKindPrefix, 122);
    EXPECT_EQ(vize.AffixList, u"Vize");
    EXPECT_EQ(vize.TextBefore[LanguageEnglish], u"vice ");
}

// ---- Stem variants ----

TEST(AffixStemVariants, English) {
    // The lists are compared in order. For a doubled final consonant the shortened stem comes
    // first, then the stem as it is, then the stem with an "e".
    EXPECT_EQ(EnglishStemVariants(u"stopp"_qs), QStringList({u"stop"_qs, u"stopp"_qs, u"stoppe"_qs}));
    // Here the form with "e" comes before the bare stem, whereas "play" and "walk" below keep the
    // bare stem in front.
    EXPECT_EQ(EnglishStemVariants(u"mak"_qs), QStringList({u"make"_qs, u"mak"_qs}));
    EXPECT_EQ(EnglishStemVariants(u"play"_qs), QStringList({u"play"_qs, u"playe"_qs}));
    EXPECT_EQ(EnglishStemVariants(u"walk"_qs), QStringList({u"walk"_qs, u"walke"_qs}));
    // Shortening the doubled letter works on capitals too, and the added "e" is lower case
    // whatever the case of the stem.
    EXPECT_EQ(EnglishStemVariants(u"STOPP"_qs), QStringList({u"STOP"_qs, u"STOPP"_qs, u"STOPPe"_qs}));
    // A single letter is too short to be a stem and gives no candidates, not even itself.
    EXPECT_TRUE(EnglishStemVariants(u"a"_qs).isEmpty());
    // The final "i" is turned back into "y" first, so "carrier" finds "carry" before the less
    // likely spellings.
    EXPECT_EQ(EnglishStemVariantsY(u"carri"_qs), QStringList({u"carry"_qs, u"carrie"_qs, u"carri"_qs}));
    EXPECT_EQ(EnglishStemVariantsY(u"bigg"_qs), QStringList({u"big"_qs, u"bigg"_qs, u"bigge"_qs}));
    EXPECT_EQ(EnglishStemVariantsY(u"fin"_qs), QStringList({u"fine"_qs, u"fin"_qs}));
    // "studies" without its "s" leaves "studie". The candidates are that form, the form without
    // "e", and the form with "ie" turned into "y".
    EXPECT_EQ(EnglishPluralStemVariants(u"studie"_qs), QStringList({u"studie"_qs, u"studi"_qs, u"study"_qs}));
    EXPECT_EQ(EnglishPluralStemVariants(u"house"_qs), QStringList({u"house"_qs, u"hous"_qs}));
    EXPECT_EQ(EnglishPluralStemVariants(u"dog"_qs), QStringList({u"dog"_qs}));
    // A stem that still ends in "s" gives no candidates: the plural "s" would have been cut from a
    // word ending in "ss".
    EXPECT_TRUE(EnglishPluralStemVariants(u"bus"_qs).isEmpty());
    EXPECT_TRUE(EnglishPluralStemVariants(u"x"_qs).isEmpty());
}

TEST(AffixStemVariants, FrenchAndGerman) {
    // The result holds the changed form alone and leaves out the original. A stem without an "é"
    // to change gives an empty list.
    EXPECT_EQ(FrenchGraveVariant(u"complét"_qs), QStringList({u"complèt"_qs}));
    EXPECT_TRUE(FrenchGraveVariant(u"fin"_qs).isEmpty());

    // The helper extends the list in place. The original stems keep their positions, the new ones
    // follow in the order of their sources, and "Hund" adds nothing because it has no umlaut.
    QStringList list{u"Häus"_qs, u"Bäum"_qs, u"Hund"_qs, u"Stühl"_qs};
    AddUnumlautedVariants(list);
    EXPECT_EQ(list, QStringList({u"Häus"_qs, u"Bäum"_qs, u"Hund"_qs, u"Stühl"_qs, u"Haus"_qs, u"Baum"_qs,
                                 u"Stuhl"_qs}));
    // "Rose" already ends in "e" and therefore gets no second form.
    QStringList withE{u"Hund"_qs, u"Rose"_qs};
    AddFinalEVariants(withE);
    EXPECT_EQ(withE, QStringList({u"Hund"_qs, u"Rose"_qs, u"Hunde"_qs}));

    // "chen" rows: Blümchen -> Blüm, Blum, Blüme, Blume.
    EXPECT_EQ(StemCandidates(u"Blüm"_qs, VariantGermanUnumlauted | VariantGermanFinalE),
              QStringList({u"Blüm"_qs, u"Blum"_qs, u"Blüme"_qs, u"Blume"_qs}));
    // Without variant flags the stem itself is still a candidate, so a rule that changes no
    // spelling can use the same call.
    EXPECT_EQ(StemCandidates(u"go"_qs, 0), QStringList({u"go"_qs}));
    // "carri" can tell the two apart, because the Y variants would put "carry" first.
    EXPECT_EQ(StemCandidates(u"carri"_qs, VariantEnglish | VariantEnglishY),
              EnglishStemVariants(u"carri"_qs)); // 0x01 wins over 0x04
}

TEST(AffixStemCase, GermanNounAndAdjectiveStems) {
    // The case change depends on the classes the rule starts from and the class it gives, so these
    // two fields are filled by hand and the others keep their defaults.
    TSimulatedData heit; // noun from adjective
    heit.BaseClasses = classRange(50, 90);
    heit.NewClass = 11;
    // This is "Freiheit" without "heit": the noun's capital has to go before the stem can match an
    // adjective.
    QString stem = u"Frei"_qs;
    AdjustGermanStemCase(LanguageGerman, LanguageEnglish, stem, heit);
    EXPECT_EQ(stem, u"frei");

    TSimulatedData los; // adjective from noun
    los.BaseClasses = classRange(1, 49);
    los.NewClass = 50;
    // The opposite direction: the stem of a lower-case adjective needs a capital to match a noun.
    stem = u"arbeit"_qs;
    AdjustGermanStemCase(LanguageGerman, LanguageEnglish, stem, los);
    EXPECT_EQ(stem, u"Arbeit");
    // Set again because the call before changed the string in place.
    stem = u"arbeit"_qs;
    // With the languages swapped the same rule must leave the stem alone, so the first language
    // argument is the one that decides.
    AdjustGermanStemCase(LanguageEnglish, LanguageGerman, stem, los);
    EXPECT_EQ(stem, u"arbeit"); // German only
    // An empty stem has no first letter to change, and the call has to leave it empty.
    stem = QString();
    AdjustGermanStemCase(LanguageGerman, LanguageEnglish, stem, los);
    EXPECT_TRUE(stem.isEmpty());
}

} // namespace
} // namespace wf

namespace wf {
namespace {

// The prefix table is chosen by partner language: Spanish has one row more than German, French and
// Italian, and Portuguese has none.
TEST(PolishAffixRules, SizesAndTellingRows) {
    EXPECT_EQ(AffixRuleCount(LanguagePolish, LanguageEnglish, AffixKindSuffix), 166);
    EXPECT_EQ(AffixRuleCount(LanguagePolish, LanguageGerman, AffixKindPrefix), 19);
    EXPECT_EQ(AffixRuleCount(LanguagePolish, LanguageFrench, AffixKindPrefix), 19);
    EXPECT_EQ(AffixRuleCount(LanguagePolish, LanguageItalian, AffixKindPrefix), 19);
    EXPECT_EQ(AffixRuleCount(LanguagePolish, LanguageSpanish, AffixKindPrefix), 20);
    EXPECT_EQ(AffixRuleCount(LanguagePolish, LanguagePortuguese, AffixKindPrefix), 0);

    const TSimulatedData lby = GetAffixRule(LanguagePolish, LanguageEnglish, AffixKindSuffix, 1);
    EXPECT_EQ(lby.Affix, u"łby");
    // The letter "ł" belongs to both the cut and the base, so it is put back: "byłby" loses "łby"
    // and becomes "był".
    EXPECT_EQ(lby.RestoreText, u"ł");
    EXPECT_EQ(lby.BaseClasses, classes({16}));
    EXPECT_EQ(lby.NewClass, 38);
    const TSimulatedData ze = GetAffixRule(LanguagePolish, LanguageEnglish, AffixKindSuffix, 31);
    // Rows 31 and 33 require different flags, 1 << 3 = 8 and 1 << 4 = 16, so a base can allow one
    // without the other.
    EXPECT_EQ(ze.RequiredFlags.to_ulong(), 1u << 3);
    const TSimulatedData z = GetAffixRule(LanguagePolish, LanguageEnglish, AffixKindSuffix, 33);
    EXPECT_EQ(z.RequiredFlags.to_ulong(), 1u << 4);
    const TSimulatedData acy = GetAffixRule(LanguagePolish, LanguageEnglish, AffixKindSuffix, 44);
    EXPECT_EQ(acy.RestoreText, u"ą");
    EXPECT_EQ(acy.NewClass, 53);
    const TSimulatedData adverb = GetAffixRule(LanguagePolish, LanguageEnglish, AffixKindSuffix, 163);
    // The list goes on after the comma, so only its start is compared. Its first rule turns
    // "radośnie" into "radosny".
    EXPECT_TRUE(adverb.EndingRules.startsWith(u"śnie=sny,"));
    EXPECT_EQ(adverb.NewClass, 168);
}

// The relational-adjective blocks keep the classes, texts and flags of their given first rows.
TEST(PolishAffixRules, ReconstructedBlocksMatchTheirFirstRows) {
    for (int first : {113, 143}) {
        // The first row of each block of ten is the reference for the nine after it, so rows 114
        // to 122 and 144 to 152 are compared.
        const TSimulatedData head = GetAffixRule(LanguagePolish, LanguageEnglish, AffixKindSuffix, first);
        EXPECT_EQ(head.WordsBefore[LanguageEnglish], u"of ");
        EXPECT_EQ(head.WordsBefore[LanguageRussian], u"$2 ");
        for (int i = first + 1; i < first + 10; ++i) {
            const TSimulatedData rule = GetAffixRule(LanguagePolish, LanguageEnglish, AffixKindSuffix, i);
            EXPECT_EQ(rule.BaseClasses, head.BaseClasses) << i;
            // Compares the words of every language slot at once, not just the English and Russian
            // ones checked on the first row.
            EXPECT_EQ(rule.WordsBefore, head.WordsBefore) << i;
            EXPECT_EQ(rule.AddedFlags, head.AddedFlags) << i;
            // The class must differ from that of the first row; the other rows are not compared
            // with one another.
            EXPECT_NE(rule.NewClass, head.NewClass) << i;
        }
    }
    // Participle forms from the third person plural share the base class of row 44.
    for (int i = 45; i <= 53; ++i)
        EXPECT_EQ(GetAffixRule(LanguagePolish, LanguageEnglish, AffixKindSuffix, i).BaseClasses,
                  classes({31}));
}

TEST(PolishAffixRules, PartnerPrefixTables) {
    const TSimulatedData nie = GetAffixRule(LanguagePolish, LanguageGerman, AffixKindPrefix, 1);
    EXPECT_EQ(nie.AffixList, u"nie");
    EXPECT_EQ(nie.TextBefore[LanguageGerman], u"nicht ");
    // The Spanish table's texts stand in the Spanish slot.
    const TSimulatedData co = GetAffixRule(LanguagePolish, LanguageSpanish, AffixKindPrefix, 11);
    EXPECT_EQ(co.AffixList, u"współ,spół");
    EXPECT_EQ(co.TextBefore[LanguageSpanish], u"co");
    // An empty neighbouring slot shows that the text was not stored under the wrong Romance
    // language.
    EXPECT_TRUE(co.TextBefore[LanguageItalian].isEmpty());
    const TSimulatedData vice = GetAffixRule(LanguagePolish, LanguageSpanish, AffixKindPrefix, 20);
    EXPECT_EQ(vice.TextBefore[LanguageGerman], u"Vize");
}

TEST(PolishAffixRules, EnglishAndRussianPartnerPrefixTables) {
    // These two partners have far larger prefix tables than the 19 or 20 rows of the others, so a
    // row number from one table means nothing in another.
    EXPECT_EQ(AffixRuleCount(LanguagePolish, LanguageEnglish, AffixKindPrefix), 163);
    EXPECT_EQ(AffixRuleCount(LanguagePolish, LanguageRussian, AffixKindPrefix), 473);

    // Telling rows of the English table.
    const TSimulatedData nie = GetAffixRule(LanguagePolish, LanguageEnglish, AffixKindPrefix, 1);
    EXPECT_EQ(nie.AffixList, u"nie");
    EXPECT_EQ(nie.TextBefore[LanguageEnglish], u"not ");
    EXPECT_EQ(GetAffixRule(LanguagePolish, LanguageEnglish, AffixKindPrefix, 10).TextBefore[LanguageEnglish],
              u"additionally ");
    const TSimulatedData bez = GetAffixRule(LanguagePolish, LanguageEnglish, AffixKindPrefix, 21);
    EXPECT_EQ(bez.AffixList, u"bez");
    // Row 21 requires no flag and is the reference for rows 18 to 54 in the loop below.
    EXPECT_TRUE(bez.RequiredFlags.none());
    const TSimulatedData karyo = GetAffixRule(LanguagePolish, LanguageEnglish, AffixKindPrefix, 113);
    EXPECT_EQ(karyo.AffixList, u"katrio");
    EXPECT_EQ(karyo.TextBefore[LanguageEnglish], u"karyo");
    // The value 1 is flag 0. Row 113 is the reference for rows 55 to 160.
    EXPECT_EQ(karyo.RequiredFlags.to_ulong(), 1u);
    const TSimulatedData vice = GetAffixRule(LanguagePolish, LanguageEnglish, AffixKindPrefix, 163);
    EXPECT_EQ(vice.AffixList, u"vice");
    EXPECT_EQ(vice.TextBefore[LanguageEnglish], u"vice ");
    EXPECT_EQ(vice.TextBefore[LanguageGerman], u"Vize");

    // Reconstructed rows share the class set and needs of their block's telling rows and each has an
    // English text.
    for (int i = 18; i <= 160; ++i) {
        const TSimulatedData rule = GetAffixRule(LanguagePolish, LanguageEnglish, AffixKindPrefix, i);
        EXPECT_EQ(rule.BaseClasses, bez.BaseClasses) << i;
        // The requirement changes at row 55: earlier rows need no flag, later ones need flag 0. A
        // row added before that point moves the boundary.
        EXPECT_EQ(rule.RequiredFlags, i >= 55 ? karyo.RequiredFlags : bez.RequiredFlags) << i;
        EXPECT_FALSE(rule.TextBefore[LanguageEnglish].isEmpty()) << i;
    }
    // The learned prefix "astro" is not taken from a capitalised word.
    const TSimulatedData astro = GetAffixRule(LanguagePolish, LanguageEnglish, AffixKindPrefix, 56);
    // Stops the test if row 56 is no longer "astro", because the two checks below would then say
    // nothing about this prefix.
    ASSERT_EQ(astro.AffixList, u"astro");
    TDictFindOptions request;
    // The options are filled before use, and both calls below share them. Word, options, rule and
    // base are then the same except for the capital letter, so the different answers must come
    // from it.
    InitFindOptionsEx(u"astrofizyka"_qs, false, false, false, {}, true, true, request);
    EXPECT_TRUE(
        PrefixRuleApplies(LanguagePolish, LanguageEnglish, u"astrofizyka"_qs, request, astro, u"fizyka"_qs));
    EXPECT_FALSE(
        PrefixRuleApplies(LanguagePolish, LanguageEnglish, u"Astrofizyka"_qs, request, astro, u"fizyka"_qs));

    // The Russian table: every row has the classes of its telling first row and a Russian text in the
    // internal spelling.
    const TSimulatedData w = GetAffixRule(LanguagePolish, LanguageRussian, AffixKindPrefix, 1);
    EXPECT_EQ(w.AffixList, u"w");
    EXPECT_EQ(w.TextBefore[LanguageRussian], u"v");
    for (int i = 2; i <= 473; ++i) {
        const TSimulatedData rule = GetAffixRule(LanguagePolish, LanguageRussian, AffixKindPrefix, i);
        // Row 1 is the reference for the other 472 rows.
        EXPECT_EQ(rule.BaseClasses, w.BaseClasses) << i;
        // Needed beside the letter check below, which an empty text would pass without looking at
        // a single character.
        EXPECT_FALSE(rule.TextBefore[LanguageRussian].isEmpty()) << i;
        for (QChar c : rule.TextBefore[LanguageRussian])
            EXPECT_FALSE(c.script() == QChar::Script_Cyrillic) << i;
    }
    // The last row by the count above, and the same list that row 11 of the Spanish prefix table
    // holds.
    EXPECT_EQ(GetAffixRule(LanguagePolish, LanguageRussian, AffixKindPrefix, 473).AffixList, u"współ,spół");
}

} // namespace
} // namespace wf
