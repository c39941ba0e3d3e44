/*
 * Checks the conversion of kana inside mixed text to Latin letters, where other characters pass
 * through unchanged. A star in the result marks a letter produced by a small tsu or a long vowel
 * mark. The script-specific functions can also wrap each converted run in a tag.
 */
#include "dictionary/rules/kana_transcription.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

TEST(KanaToLatin, RunsAndOtherText) {
    EXPECT_EQ(KanaToLatin(u"abc"), u"abc");
    EXPECT_EQ(KanaToLatin(u""), u"");
    EXPECT_EQ(KanaToLatin(u"ねこ"), u"neko");
    EXPECT_EQ(KanaToLatin(u"xねこyネコz"), u"xnekoynekoz");
    EXPECT_EQ(KanaToLatin(u"日本のテレビ"), u"日本noterebi");
    EXPECT_EQ(KanaToLatin(u"きょう"), u"kyou");
    EXPECT_EQ(KanaToLatin(u"ジェット"), u"jett*o");
}

// The star follows the doubled consonant, as in "kitt*e". With no consonant to double, at the end
// or before a vowel, the sign is written out as "tsu*".
TEST(KanaToLatin, SmallTsuDoubles) {
    EXPECT_EQ(KanaToLatin(u"きって"), u"kitt*e");
    EXPECT_EQ(KanaToLatin(u"がっこう"), u"gakk*ou");
    EXPECT_EQ(KanaToLatin(u"まっちゃ"), u"matc*ha");
    EXPECT_EQ(KanaToLatin(u"あっ"), u"atsu*");
    EXPECT_EQ(KanaToLatin(u"あっあ"), u"atsu*a");
    EXPECT_EQ(KanaToLatin(u"ベッド"), u"bedd*o");
}

// The mark repeats the vowel before it; without one it becomes "X*".
TEST(KanaToLatin, LongVowelMark) {
    EXPECT_EQ(KanaToLatin(u"コーヒー"), u"koo*hii*");
    EXPECT_EQ(KanaToLatin(u"ーア"), u"X*a");
    EXPECT_EQ(KanaToLatin(u"ンー"), u"nX*");
}

TEST(KanaToLatin, Markup) {
    EXPECT_EQ(HiraganaToLatin(u"aねこb", true), u"a<HIRA::neko>b");
    EXPECT_EQ(HiraganaToLatin(u"ねこ", true), u"<HIRA::neko>");
    EXPECT_EQ(KatakanaToLatin(u"ネコ ネコ", true), u"<KATA::neko> <KATA::neko>");
    EXPECT_EQ(KatakanaToLatin(u"ネコ", false), u"neko");
    // Each table knows only its own script.
    EXPECT_EQ(HiraganaToLatin(u"ネコ", true), u"ネコ");
}

// Positions count from 1, a hyphen there is skipped, and a position past the end gives false.
TEST(KanaBeginsWithConsonant, Cases) {
    EXPECT_TRUE(HiraganaBeginsWithConsonant(u"か", 1));
    EXPECT_TRUE(HiraganaBeginsWithConsonant(u"-か", 1));
    EXPECT_FALSE(HiraganaBeginsWithConsonant(u"あ", 1));
    EXPECT_FALSE(HiraganaBeginsWithConsonant(u"x", 1));
    EXPECT_FALSE(HiraganaBeginsWithConsonant(u"か", 2));
    EXPECT_FALSE(HiraganaBeginsWithConsonant(u"", 1));
    EXPECT_TRUE(KatakanaBeginsWithConsonant(u"アチ", 2));
    EXPECT_FALSE(KatakanaBeginsWithConsonant(u"アチ", 1));
    EXPECT_FALSE(KatakanaBeginsWithConsonant(u"-", 1));
}

} // namespace
} // namespace wf
