/*
 * Checks the numbering of language pairs, the conversion between numbers, languages and letter
 * codes, and which pairs a product record enables. Numbers 1 to 48 convert both ways, while 49 to
 * 51 decode like one of those pairs but are never produced by encoding. The answer for "no such
 * pair" is 0 or, from decoding, untouched outputs. The tests of enabled pairs install a record
 * through ProductRecordGuard first, because those functions take their answer from the current
 * record.
 */
#include "foundation/product/language_pairs.h"
#include "foundation/language/language_table.h"
#include "product_record_guard.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using testing::ProductRecordGuard;
using testing::testBuildRecord;

// Compares with literal numbers, since the round trip in the next test would also pass if the
// whole table were consistently renumbered.
TEST(LanguagePairs, TableRows) {
    struct Row {
        int pair, source, target;
    };
    const Row rows[] = {
        {1, LanguageEnglish, LanguagePolish},      {2, LanguagePolish, LanguageEnglish},
        {12, LanguagePolish, LanguageRussian},     {13, LanguageGerman, LanguageEnglish},
        {14, LanguageEnglish, LanguageGerman},     {25, LanguageRussian, LanguageEnglish},
        {27, LanguageFrench, LanguageGerman},      {34, LanguageGerman, LanguageSpanish},
        {40, LanguageItalian, LanguageSpanish},    {41, LanguageChinese, LanguageEnglish},
        {44, LanguageEnglish, LanguageJapanese},   {45, LanguageArabic, LanguageEnglish},
        {47, LanguageHungarian, LanguageEnglish},  {48, LanguageEnglish, LanguageHungarian},
        {21, LanguagePortuguese, LanguageEnglish}, {24, LanguageEnglish, LanguageDutch},
    };
    for (const Row& row : rows) {
        // Decoding can leave its outputs alone, so they start at -1, which matches no row.
        int source = -1, target = -1;
        DecodeLanguagePair(row.pair, source, target);
        EXPECT_EQ(source, row.source) << "pair " << row.pair;
        EXPECT_EQ(target, row.target) << "pair " << row.pair;
        EXPECT_EQ(PairSourceLanguage(row.pair), row.source) << "pair " << row.pair;
        EXPECT_EQ(PairTargetLanguage(row.pair), row.target) << "pair " << row.pair;
        EXPECT_EQ(EncodeLanguagePair(row.source, row.target), row.pair) << "pair " << row.pair;
    }
}

// Reversing twice must lead back to the start: 13 is German to English, 14 is English to German,
// and each is the other's reverse.
TEST(LanguagePairs, EveryRealPairEncodesBackAndHasAReverse) {
    for (int pair = 1; pair <= 48; ++pair) {
        int source = -1, target = -1;
        DecodeLanguagePair(pair, source, target);
        EXPECT_NE(source, target) << "pair " << pair;
        EXPECT_EQ(EncodeLanguagePair(source, target), pair) << "pair " << pair;
        const int reverse = ReverseLanguagePair(pair);
        // A result of 0 means there is no reverse, and reversing it again would tell nothing, so
        // the test stops here.
        ASSERT_GE(reverse, 1) << "pair " << pair;
        ASSERT_LE(reverse, 48) << "pair " << pair;
        EXPECT_EQ(ReverseLanguagePair(reverse), pair) << "pair " << pair;
    }
}

// Encoding gives 0 for the same language twice, for two languages without a common pair and for
// ids out of range. Reversing gives 0 for 0 and for 52, the first number after the bundles.
TEST(LanguagePairs, EncodeReverseEdgeCases) {
    EXPECT_EQ(EncodeLanguagePair(LanguageRussian, LanguageEnglish), 25);
    EXPECT_EQ(ReverseLanguagePair(26), 25);
    EXPECT_EQ(EncodeLanguagePair(LanguageEnglish, LanguageEnglish), 0);
    EXPECT_EQ(EncodeLanguagePair(LanguagePolish, LanguageHungarian), 0);
    EXPECT_EQ(EncodeLanguagePair(-1, 300), 0);
    EXPECT_EQ(ReverseLanguagePair(0), 0);
    EXPECT_EQ(ReverseLanguagePair(52), 0);
}

TEST(LanguagePairs, BundlesDecodeLikeRealPairsButAreNeverEncoded) {
    // Each row holds the bundle, the pair it decodes like and its reverse. Bundle 49 has the
    // languages of pair 15, encodes to 15 and reverses to 16, so the bundle number is lost on the
    // way through the languages.
    const int bundles[][3] = {{49, 15, 16}, {50, 16, 15}, {51, 13, 14}};
    for (const auto& [bundle, like, reverse] : bundles) {
        // The two sets start with different values, so they cannot agree merely because neither
        // call wrote anything.
        int s1 = -1, t1 = -1, s2 = -2, t2 = -2;
        DecodeLanguagePair(bundle, s1, t1);
        DecodeLanguagePair(like, s2, t2);
        EXPECT_EQ(s1, s2) << "bundle " << bundle;
        EXPECT_EQ(t1, t2) << "bundle " << bundle;
        EXPECT_EQ(EncodeLanguagePair(s1, t1), like) << "bundle " << bundle;
        EXPECT_EQ(ReverseLanguagePair(bundle), reverse) << "bundle " << bundle;
    }
}

// Callers must give the outputs a value beforehand, as a number outside the table does not change
// them. 77 and 88 are only marks to recognise that.
TEST(LanguagePairs, NumbersOutsideTheTableLeaveTheOutputs) {
    for (int pair : {0, 52, 55, 127, -1}) {
        int source = 77, target = 88;
        DecodeLanguagePair(pair, source, target);
        EXPECT_EQ(source, 77) << "pair " << pair;
        EXPECT_EQ(target, 88) << "pair " << pair;
        EXPECT_EQ(GetLanguagePairCode(pair), QString()) << "pair " << pair;
    }
}

// Japanese is "jp" here, not the "ja" of ISO 639-1. Bundle 49 gets the same kind of code as a real
// pair.
TEST(PairCodes, CodesOfPairsAndLanguages) {
    EXPECT_EQ(GetLanguagePairCode(14), "ende");
    EXPECT_EQ(GetLanguagePairCode(13), "deen");
    EXPECT_EQ(GetLanguagePairCode(43), "jpen");
    EXPECT_EQ(GetLanguagePairCode(49), "fren");
    EXPECT_EQ(GetPairCodeOfLanguages(LanguagePolish, LanguageRussian), "plru");
}

// Two letters name the source and the next two the target, in either case. Letters after the
// fourth are ignored, so "endex" is 14, and "enen" is 0 because a pair needs two different
// languages.
TEST(PairCodes, CodeToPair) {
    struct Case {
        const char* code;
        int pair;
    };
    const Case cases[] = {
        {"ende", 14}, {"deen", 13}, {"ENDE", 14},  {"DeEn", 13},
        {"ruen", 25}, {"jpen", 43}, {"xxen", 2}, // unknown letters read as Polish: pl>en
        {"en", 1},                               // missing target reads as Polish: en>pl
        {"", 0},      {"enen", 0},  {"endex", 14},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguagePairOfCode(QString::fromUtf8(c.code)), c.pair) << c.code;
    // Stops at 48 because a code holds only the languages: 49 shares those of 15, and the code
    // cannot tell them apart.
    for (int pair = 1; pair <= 48; ++pair)
        EXPECT_EQ(LanguagePairOfCode(GetLanguagePairCode(pair)), pair);
}

// The record does list extra pairs, among them 51, but it is no test build, so asking for them
// changes nothing.
TEST(EnabledPairs, ThisBuildOffersEnglishGermanOnly) {
    ProductRecordGuard guard(ThisBuildAppConst());
    for (int pair = -1; pair <= 60; ++pair) {
        const bool expected = pair == 13 || pair == 14;
        EXPECT_EQ(IsLanguagePairEnabled(pair, false), expected) << "pair " << pair;
        EXPECT_EQ(IsLanguagePairEnabled(pair, true), expected) << "pair " << pair;
    }
    // The mask has one bit for each language id.
    EXPECT_EQ(GetEnabledLanguagesMask(), (1 << LanguageEnglish) | (1 << LanguageGerman));
}

// An extra pair needs a test build, test feature 1 and a caller who asks for it. Each direction
// counts by itself: 1 is enabled here, its reverse 2 is not.
TEST(EnabledPairs, ExtraPairsOnlyInTestBuildsWhenAsked) {
    ProductRecordGuard guard(testBuildRecord());
    EXPECT_TRUE(IsLanguagePairEnabled(1, true));
    EXPECT_FALSE(IsLanguagePairEnabled(1, false));
    EXPECT_TRUE(IsLanguagePairEnabled(51, true));
    EXPECT_FALSE(IsLanguagePairEnabled(2, true));
    EXPECT_FALSE(IsLanguagePairEnabled(56, true));
    // The mask takes no argument for extra pairs, yet it includes their languages, such as Polish
    // from pair 1.
    const qint32 mask = GetEnabledLanguagesMask();
    for (int language : {LanguagePolish, LanguageEnglish, LanguageGerman, LanguageFrench, LanguageItalian,
                         LanguageSpanish, LanguagePortuguese}) {
        EXPECT_TRUE(mask & (1 << language)) << "language " << language;
    }
    EXPECT_FALSE(mask & (1 << LanguageRussian));

    TOBWAppConst noExtra = testBuildRecord();
    // Takes away test feature 1 alone; the record is still a test build.
    noExtra.TestFeatures.reset(1);
    ProductRecordGuard inner(noExtra);
    EXPECT_FALSE(IsLanguagePairEnabled(1, true));
}

} // namespace
} // namespace wf
