/*
 * Pins the number tables that carry a grammatical case or form code from one language into
 * another. For a case code, the language pair selects a table, the code or the fallback argument
 * supplies the key, and a flag or one of two values may select a variant. Results for some targets
 * then go through a further adjustment, so an expected number can be the product of two or three
 * steps. Form codes, pair adjustments, gender letters and Hungarian suffixes have separate lookups
 * with their own answers for unknown input. The functions are called without any setup, and the
 * expectations do not depend on test order.
 */
#include "dictionary/grammar/case_form_mapping.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

// Shortens calls that need the plain variant: the flag is off and both values and the fallback are
// 0. The order of the arguments is that of MapCaseCode, so a test that sets the fallback has to
// spell out the flag and both values before it.
int mapCase(int source, int target, int code, bool flag = false, int valueA = 0, int valueB = 0,
            int fallback = 0) {
    return MapCaseCode(source, target, code, flag, valueA, valueB, fallback);
}

// Code 200 has no entry of its own, so each pair answers with its catch-all number, and that shows
// which table was reached.
TEST(MapCaseCode, EveryPairHasItsTableAndOtherCode) {
    struct Case {
        int source;
        int target;
        // The catch-all follows the target language: 27 for Polish, 19 for German, 10 for French,
        // 9 for Italian and 30 for Spanish. English gets 99, except from German and Hungarian,
        // where it is 98.
        int other;
    };
    const Case cases[] = {
        {LanguagePolish, LanguageEnglish, 99},
        {LanguagePolish, LanguageGerman, 19},
        {LanguagePolish, LanguageFrench, 10},
        {LanguagePolish, LanguageItalian, 9},
        {LanguagePolish, LanguageSpanish, 30},
        {LanguageGerman, LanguagePolish, 27},
        {LanguageGerman, LanguageEnglish, 98},
        {LanguageGerman, LanguageFrench, 10},
        {LanguageGerman, LanguageItalian, 9},
        {LanguageGerman, LanguageSpanish, 30},
        {LanguageFrench, LanguagePolish, 27},
        {LanguageFrench, LanguageEnglish, 99},
        {LanguageFrench, LanguageGerman, 19},
        {LanguageFrench, LanguageItalian, 9},
        {LanguageFrench, LanguageSpanish, 30},
        {LanguageItalian, LanguagePolish, 27},
        {LanguageItalian, LanguageEnglish, 99},
        {LanguageItalian, LanguageGerman, 19},
        {LanguageItalian, LanguageFrench, 10},
        {LanguageItalian, LanguageSpanish, 30},
        {LanguageSpanish, LanguagePolish, 27},
        {LanguageSpanish, LanguageEnglish, 99},
        {LanguageSpanish, LanguageGerman, 19},
        {LanguageSpanish, LanguageFrench, 10},
        {LanguageSpanish, LanguageItalian, 9},
        {LanguagePortuguese, LanguageEnglish, 99},
        {LanguageHungarian, LanguageEnglish, 98},
        {LanguageChinese, LanguageEnglish, 99},
        {LanguageJapanese, LanguageEnglish, 99},
        // Pairs without a table give 0.
        {LanguageGerman, LanguageRussian, 0},
        {LanguageDutch, LanguageGerman, 0},
        {LanguagePortuguese, LanguagePolish, 0},
        {LanguageGerman, LanguageGerman, 0},
        {LanguageSwedish, LanguageEnglish, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mapCase(c.source, c.target, 200), c.other) << c.source << " -> " << c.target;
}

// The key is the code when that is above 0, and otherwise the fallback. These cases separate the
// two by giving numbers that lead to different results.
TEST(MapCaseCode, KeyFallsBackToTheFallbackArgument) {
    // A code of 0 or below takes the fallback as key.
    EXPECT_EQ(mapCase(LanguageGerman, LanguagePolish, 0, false, 0, 0, 30), 61);
    EXPECT_EQ(mapCase(LanguageGerman, LanguagePolish, -1, false, 0, 0, 25), 7);
    // Code 3 is a usable key and gives 5; had the fallback 30 been used, the result would be 61.
    EXPECT_EQ(mapCase(LanguageGerman, LanguagePolish, 3, false, 0, 0, 30), 5);
    // MapCaseCodeDefault takes its key in the third place and value B in the fourth, with no code
    // or flag. Key 30 gives 61, just as the call with code 0 and fallback 30 does.
    EXPECT_EQ(MapCaseCodeDefault(LanguageGerman, LanguagePolish, 30, 0), 61);
    EXPECT_EQ(MapCaseCodeDefault(LanguagePolish, LanguageGerman, 9, 0), 50);
    // An English source always takes the fallback as key.
    EXPECT_EQ(mapCase(LanguageEnglish, LanguageGerman, 3, false, 0, 0, 7), 3);
    // Key 3 gives 8 here, so the 3 expected above can only come from fallback 7 and not from code
    // 3.
    EXPECT_EQ(MapCaseCodeDefault(LanguageEnglish, LanguageGerman, 3, 0), 8);
    // Dutch to English gives the fallback for an unlisted key.
    EXPECT_EQ(mapCase(LanguageDutch, LanguageEnglish, 40, false, 0, 0, 77), 77);
    // Key 21 is listed and gives 3, so the fallback 77 plays no part.
    EXPECT_EQ(mapCase(LanguageDutch, LanguageEnglish, 21, false, 0, 0, 77), 3);
    // Polish to Russian keeps the key; Russian to Polish only turns 79 into 7.
    EXPECT_EQ(mapCase(LanguagePolish, LanguageRussian, 0, false, 0, 0, 55), 55);
    EXPECT_EQ(mapCase(LanguageRussian, LanguagePolish, 79), 7);
    EXPECT_EQ(mapCase(LanguageRussian, LanguagePolish, 78), 78);
    // The source is read modulo 128.
    EXPECT_EQ(mapCase(128 + LanguageGerman, LanguagePolish, 30), 61);
}

// Several German codes share one result, for example 1 and 4 both give 1, so the mapping cannot be
// reversed. Code 40 is unlisted and gets the catch-alls 27 and 98. A Polish 27 alone does not
// prove that a code is unlisted, because 30 gives 61 but 18 gives 27 while its English result is a
// specific 18.
TEST(MapCaseCode, GermanToPolishAndEnglish) {
    struct Case {
        int code;
        int polish;
        int english;
    };
    const Case cases[] = {
        {1, 1, 1},   {4, 1, 1},    {2, 2, 2},    {3, 5, 30},  {7, 2, 10},   {8, 3, 3},    {11, 2, 9},
        {12, 4, 12}, {13, 3, 3},   {14, 3, 3},   {15, 4, 12}, {17, 27, 99}, {18, 27, 17}, {20, 27, 18},
        {25, 7, 91}, {30, 61, 90}, {31, 27, 94}, {50, 9, 92}, {40, 27, 98},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mapCase(LanguageGerman, LanguagePolish, c.code), c.polish) << c.code;
        // This function takes the German code and returns the Polish one, so it must agree with
        // the general lookup for German to Polish in each row.
        EXPECT_EQ(MapCaseCodePolishGerman(c.code, 0), c.polish) << c.code;
        EXPECT_EQ(mapCase(LanguageGerman, LanguageEnglish, c.code), c.english) << c.code;
    }
}

// Value B selects between variants of one key: key 1 gives 1 for B 0 or 2, 6 for B 3 or 4, and 0
// for B 5.
TEST(MapCaseCode, EnglishToGermanByValueB) {
    struct Case {
        int key;
        int valueB;
        int german;
    };
    // An out-of-range B does not end the same way for each key: key 3 with B 5 gives 0, while key
    // 11 with B 7 goes back to its plain 19. Keys without an entry, such as 5, 35 and -1, give 0
    // here and not the German catch-all 19.
    const Case cases[] = {
        {1, 0, 1},   {1, 2, 1},  {1, 3, 6},  {1, 4, 6},   {1, 5, 0},   {2, 1, 2},   {2, 4, 7},
        {3, 0, 8},   {3, 4, 8},  {3, 5, 0},  {4, 2, 10},  {4, 3, 15},  {6, 9, 10},  {7, 0, 3},
        {8, 0, 15},  {9, 3, 62}, {9, 0, 19}, {11, 4, 62}, {11, 7, 19}, {21, 0, 30}, {23, 0, 25},
        {32, 0, 50}, {5, 0, 0},  {35, 0, 0}, {-1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MapCaseCodeDefault(LanguageEnglish, LanguageGerman, c.key, c.valueB), c.german)
            << c.key << " B " << c.valueB;
}

// The first argument is the English key and the second is value B. For key 1, B 3 turns the result
// from 1 into 2, and for key 2, B 4 still gives 2 but B 5 gives 0.
TEST(MapCaseCode, EnglishToPolish) {
    EXPECT_EQ(MapCaseCodePolishEnglish(1, 0), 1);
    EXPECT_EQ(MapCaseCodePolishEnglish(1, 3), 2);
    EXPECT_EQ(MapCaseCodePolishEnglish(2, 4), 2);
    EXPECT_EQ(MapCaseCodePolishEnglish(2, 5), 0);
    EXPECT_EQ(MapCaseCodePolishEnglish(9, 3), 27);
    EXPECT_EQ(MapCaseCodePolishEnglish(30, 0), 61);
    EXPECT_EQ(MapCaseCodePolishEnglish(10, 0), 0);
    // The general entry point reaches the same direction with the key in its third place.
    EXPECT_EQ(MapCaseCodeDefault(LanguageEnglish, LanguagePolish, 34, 0), 8);
}

// Without the flag, Polish codes 2 and 22 both become Italian 2. With it they part into 11 and 3,
// whereas French gives 11 for both, so the variants are specific to each target.
TEST(MapCaseCode, FeatureFlagVariants) {
    EXPECT_EQ(mapCase(LanguagePolish, LanguageItalian, 2, true), 11);
    EXPECT_EQ(mapCase(LanguagePolish, LanguageItalian, 22, true), 3);
    EXPECT_EQ(mapCase(LanguagePolish, LanguageItalian, 2, false), 2);
    EXPECT_EQ(mapCase(LanguagePolish, LanguageItalian, 22, false), 2);
    EXPECT_EQ(mapCase(LanguagePolish, LanguageFrench, 2, true), 11);
    EXPECT_EQ(mapCase(LanguagePolish, LanguageFrench, 22, true), 11);
    EXPECT_EQ(mapCase(LanguagePolish, LanguageGerman, 10, true), 6);
    EXPECT_EQ(mapCase(LanguagePolish, LanguageGerman, 10, false), 2);
    EXPECT_EQ(mapCase(LanguagePolish, LanguageSpanish, 22, true), 3);
    // Chinese picks its variant by value B.
    EXPECT_EQ(mapCase(LanguageChinese, LanguageEnglish, 2, false, 0, 2), 6);
    EXPECT_EQ(mapCase(LanguageChinese, LanguageEnglish, 2, false, 0, 1), 2);
    // Setting the flag leaves the result at 2, the same as B 1 without the flag; it is B 2 that
    // leads to 6.
    EXPECT_EQ(mapCase(LanguageChinese, LanguageEnglish, 2, true, 0, 0), 2);
}

// The adjustment works on the number that the table has already produced, so both steps are needed
// to follow an expected value.
TEST(MapCaseCode, RomanceAdjustment) {
    // Value A 1 moves French, Italian and Spanish codes to their variants; other values leave them.
    EXPECT_EQ(mapCase(LanguagePolish, LanguageFrench, 1, false, 1), 6);
    EXPECT_EQ(mapCase(LanguagePolish, LanguageFrench, 1, false, 2), 1);
    // The flag first selects 3 for code 22, and value A 1 then moves 3 to 16. Without the flag the
    // table would give 2, so the flag has to be applied before the adjustment.
    EXPECT_EQ(mapCase(LanguagePolish, LanguageItalian, 22, true, 1), 16);
    EXPECT_EQ(mapCase(LanguagePolish, LanguageItalian, 22, true, 2), 3);
    EXPECT_EQ(mapCase(LanguageGerman, LanguageItalian, 7, false, 1), 17); // 12 -> 17
    EXPECT_EQ(mapCase(LanguageGerman, LanguageSpanish, 6, false, 1), 7);  // 3 -> 7 for Spanish
    EXPECT_EQ(mapCase(LanguageItalian, LanguageFrench, 3, false, 1), 16); // 11 -> 16
    // The adjustment belongs to the target language: the same source code 13 ends as 17 for
    // Italian and stays 13 for French.
    EXPECT_EQ(mapCase(LanguageSpanish, LanguageItalian, 13, false, 1), 17);
    EXPECT_EQ(mapCase(LanguageSpanish, LanguageFrench, 13, false, 1), 13); // 13 only moves for Italian
    // English sources are adjusted too, Portuguese targets never.
    EXPECT_EQ(MapCaseCode(LanguageEnglish, LanguageFrench, 0, false, 1, 1, 2), 16); // 11 -> 16
    EXPECT_EQ(MapCaseCode(LanguageEnglish, LanguageFrench, 0, false, 0, 1, 2), 11);
    EXPECT_EQ(MapCaseCode(LanguageEnglish, LanguagePortuguese, 0, false, 1, 0, 1), 1);
}

// Value A selects the variant of the table result: for 1, A 2 gives 2, A 4 gives 18, and A 8 goes
// one step beyond that to 19. The code argument is 0 throughout and the key comes last, as the
// source is English.
TEST(MapCaseCode, EnglishToHungarianAdjustment) {
    EXPECT_EQ(MapCaseCode(LanguageEnglish, LanguageHungarian, 0, false, 8, 0, 1), 19); // 1 -> 18 -> 19
    EXPECT_EQ(MapCaseCode(LanguageEnglish, LanguageHungarian, 0, false, 4, 0, 1), 18);
    EXPECT_EQ(MapCaseCode(LanguageEnglish, LanguageHungarian, 0, false, 2, 0, 1), 2);
    EXPECT_EQ(MapCaseCode(LanguageEnglish, LanguageHungarian, 0, false, 0, 0, 1), 1);
    // The arguments after the flag are value A 8, value B 3 and key 4.
    EXPECT_EQ(MapCaseCode(LanguageEnglish, LanguageHungarian, 0, false, 8, 3, 4), 29);  // 11 -> 28 -> 29
    EXPECT_EQ(MapCaseCode(LanguageEnglish, LanguageHungarian, 0, false, 8, 0, 22), 14); // 14 has no variant
    EXPECT_EQ(MapCaseCode(LanguageEnglish, LanguageHungarian, 0, false, 8, 0, 5), 0);   // 0 stays
}

// A pair with a table answers -1 for a code it does not cover, while a pair without a table hands
// the code back unchanged. 0 is an ordinary result and must not be confused with -1: from Polish
// to English, 2 gives 0 but 5 gives -1.
TEST(MapFormCode, PairsAndPersonFeature) {
    FeatureSet none;
    FeatureSet person;
    // Feature 170 is the only difference between the two sets, so unequal results for the same
    // code come from that feature.
    person.set(170);
    EXPECT_EQ(MapFormCode(LanguagePolish, LanguageEnglish, 3, person), 3);
    EXPECT_EQ(MapFormCode(LanguagePolish, LanguageEnglish, 3, none), 4);
    EXPECT_EQ(MapFormCode(LanguagePolish, LanguageEnglish, 2, none), 0);
    EXPECT_EQ(MapFormCode(LanguagePolish, LanguageEnglish, 5, none), -1);
    EXPECT_EQ(MapFormCode(LanguagePolish, LanguageSpanish, 6, none), 1);
    EXPECT_EQ(MapFormCode(LanguagePolish, LanguagePortuguese, 3, none), 2);
    EXPECT_EQ(MapFormCode(LanguagePolish, LanguageRussian, 5, none), 1);
    // The code comes back as 5, which a caller cannot tell from a table that maps 5 to 5.
    EXPECT_EQ(MapFormCode(LanguagePolish, LanguageGerman, 5, none), 5); // no table
    EXPECT_EQ(MapFormCode(LanguageEnglish, LanguageGerman, 0, none), 1);
    EXPECT_EQ(MapFormCode(LanguageEnglish, LanguageGerman, 3, none), 2);
    EXPECT_EQ(MapFormCode(LanguageEnglish, LanguageGerman, 4, none), 3);
    EXPECT_EQ(MapFormCode(LanguageEnglish, LanguageGerman, 2, none), -1);
    EXPECT_EQ(MapFormCode(LanguageEnglish, LanguagePolish, 2, none), -1);
    EXPECT_EQ(MapFormCode(LanguageEnglish, LanguageFrench, 7, none), 1);
    EXPECT_EQ(MapFormCode(LanguageGerman, LanguageEnglish, 2, none), 3);
    EXPECT_EQ(MapFormCode(LanguageGerman, LanguageEnglish, 3, none), 4);
    EXPECT_EQ(MapFormCode(LanguageGerman, LanguagePolish, 10, none), 0);
    EXPECT_EQ(MapFormCode(LanguageGerman, LanguageEnglish, 7, none), 1);
    EXPECT_EQ(MapFormCode(LanguageGerman, LanguageItalian, 2, none), 2);
    EXPECT_EQ(MapFormCode(LanguageGerman, LanguageRussian, 7, none), 7);
    // The feature changes code 3 here as well, but to 0, where a Polish source gives 3. Without
    // the feature both sources give 4.
    EXPECT_EQ(MapFormCode(LanguageFrench, LanguageEnglish, 3, person), 0);
    EXPECT_EQ(MapFormCode(LanguageFrench, LanguageEnglish, 3, none), 4);
    EXPECT_EQ(MapFormCode(LanguageItalian, LanguageGerman, 4, none), 3);
    EXPECT_EQ(MapFormCode(LanguageSpanish, LanguageFrench, 4, none), 4); // no table
    EXPECT_EQ(MapFormCode(LanguageRussian, LanguagePolish, 2, none), 3);
    EXPECT_EQ(MapFormCode(LanguageRussian, LanguagePolish, 9, none), -1);
}

TEST(PairFormAdjustment, Pairs) {
    struct Case {
        int source;
        int target;
        // Indexed by the value passed in. A row with fewer than five numbers would still compile
        // and expect 0 for the rest, so each row writes out its zeros.
        int results[5]; // values 0-4
    };
    // Value 0 gives 0 in each row. The other values depend on source and target together: German
    // to Italian turns 1 into 3, while German to Polish gives 0 throughout. Spanish to Portuguese
    // returns each value unchanged, so a nonzero result does not always mean that the value was
    // altered.
    const Case cases[] = {
        {LanguagePolish, LanguageEnglish, {0, 0, 2, 2, 2}},
        {LanguagePolish, LanguageGerman, {0, 0, 2, 3, 2}},
        {LanguageEnglish, LanguageGerman, {0, 0, 2, 0, 0}},
        {LanguageEnglish, LanguageItalian, {0, 0, 2, 3, 0}},
        {LanguageEnglish, LanguagePolish, {0, 0, 0, 0, 0}},
        {LanguageGerman, LanguageItalian, {0, 3, 2, 2, 0}},
        {LanguageGerman, LanguageEnglish, {0, 0, 2, 2, 0}},
        {LanguageGerman, LanguagePolish, {0, 0, 0, 0, 0}},
        {LanguageFrench, LanguagePolish, {0, 0, 3, 0, 0}},
        {LanguageFrench, LanguageItalian, {0, 0, 2, 3, 0}},
        {LanguageFrench, LanguageFrench, {0, 0, 0, 0, 0}},
        {LanguageItalian, LanguageItalian, {0, 0, 0, 0, 0}},
        {LanguageItalian, LanguageFrench, {0, 0, 2, 0, 0}},
        {LanguageSpanish, LanguagePortuguese, {0, 1, 2, 3, 4}},
        {LanguagePortuguese, LanguageItalian, {0, 0, 2, 3, 0}},
        {LanguageRussian, LanguageGerman, {0, 0, 2, 0, 0}},
        {LanguageRussian, LanguagePolish, {0, 0, 0, 0, 0}},
        {LanguageJapanese, LanguageEnglish, {0, 2, 0, 0, 0}},
    };
    for (const Case& c : cases)
        for (int value = 0; value < 5; ++value)
            EXPECT_EQ(PairFormAdjustment(c.source, c.target, value), c.results[value])
                << c.source << " -> " << c.target << " value " << value;
}

// Collects functions that need only a few calls each.
TEST(CaseFormMapping, SmallFunctions) {
    for (int value : {0, 1, 2, 100})
        EXPECT_EQ(PairNeedsSpecialForm(LanguageJapanese, LanguageEnglish, value), 0);
    EXPECT_EQ(AdjustCodeEnglishHungarian(LanguageEnglish, LanguageHungarian, 3), 3);
    EXPECT_EQ(AdjustCodeEnglishHungarian(LanguageEnglish, LanguageHungarian, 4), 2);
    EXPECT_EQ(AdjustCodeEnglishHungarian(LanguageEnglish, LanguageHungarian, 7), 1);
    // Code 7 becomes 1 for English to Hungarian, but another target leaves it alone.
    EXPECT_EQ(AdjustCodeEnglishHungarian(LanguageEnglish, LanguageGerman, 7), 7);
    // Both arguments count: a second argument of 1 gives 2 after a 2 but 30 after a 0. The pair 5
    // and 4 has no form code and gives 0.
    EXPECT_EQ(FormCodeForType(1, 2), 31);
    EXPECT_EQ(FormCodeForType(2, 1), 2);
    EXPECT_EQ(FormCodeForType(0, 1), 30);
    EXPECT_EQ(FormCodeForType(5, 3), 33);
    EXPECT_EQ(FormCodeForType(5, 4), 0);
    // The gender number is read per language. In French 3 means both genders, in Russian it means
    // feminine, and Russian also has a letter for 0 where Italian has none.
    EXPECT_EQ(GenderLetterForLanguage(LanguageFrench, 3), u"mf");
    EXPECT_EQ(GenderLetterForLanguage(LanguagePortuguese, 2), u"f");
    EXPECT_EQ(GenderLetterForLanguage(LanguageItalian, 0), u"");
    EXPECT_EQ(GenderLetterForLanguage(LanguageRussian, 0), u"m");
    EXPECT_EQ(GenderLetterForLanguage(LanguageRussian, 3), u"f");
    EXPECT_EQ(GenderLetterForLanguage(LanguageRussian, 4), u"n");
    EXPECT_EQ(GenderLetterForLanguage(LanguageGerman, 1), u"");
}

// The whole suffix must match, with its case and accents: "képp" and "képpen" have different codes
// although one begins with the other, and "T" is not "t". The digit "4" is accepted as another
// spelling for code 2, and 0 means that there is no match.
TEST(HungarianCaseSuffixCode, ExactSuffixes) {
    EXPECT_EQ(HungarianCaseSuffixCode(u"t"), 2);
    EXPECT_EQ(HungarianCaseSuffixCode(u"4"), 2);
    EXPECT_EQ(HungarianCaseSuffixCode(u"ről"), 7);
    EXPECT_EQ(HungarianCaseSuffixCode(u"képp"), 18);
    EXPECT_EQ(HungarianCaseSuffixCode(u"képpen"), 19);
    EXPECT_EQ(HungarianCaseSuffixCode(u"ül"), 22);
    EXPECT_EQ(HungarianCaseSuffixCode(u"T"), 0);
    EXPECT_EQ(HungarianCaseSuffixCode(u"Nek"), 0);
    EXPECT_EQ(HungarianCaseSuffixCode(u""), 0);
}

} // namespace
} // namespace wf
