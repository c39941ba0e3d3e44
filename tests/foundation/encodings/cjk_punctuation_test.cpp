/*
 * Checks how punctuation and character widths change when text moves between a CJK language index
 * (14 or 15) and another index. One flag picks the punctuation step and the other the full-width
 * step. On the way back out of CJK the text is converted whether the flags are set or not.
 */
#include "foundation/encodings/cjk_punctuation.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::Literals::StringLiterals;

TEST(CJKPunctuationTest, ToJapaneseWithPunctuationOnly) {
    EXPECT_EQ(ConvertCJKPunctuation(u"a, b."_s, 1, 15, true, false), u"a\u3001\u3000b\u3002"_s);
    EXPECT_EQ(ConvertCJKPunctuation(u"a, b."_s, 1, 15, false, false), u"a, b."_s);
}

TEST(CJKPunctuationTest, FullWidthStepRunsFirst) {
    // The full-width step has already turned the comma into U+FF0C, so the punctuation step finds
    // no ASCII comma to replace with U+3001.
    EXPECT_EQ(ConvertCJKPunctuation(u"a, b."_s, 1, 15, true, true), u"\uFF41\uFF0C\u3000\uFF42\uFF0E"_s);
    EXPECT_EQ(ConvertCJKPunctuation(u"a, b."_s, 2, 14, false, true), u"\uFF41\uFF0C\u3000\uFF42\uFF0E"_s);
}

TEST(CJKPunctuationTest, BackFromCJKUndoesBothForms) {
    EXPECT_EQ(ConvertCJKPunctuation(u"a\u3001\u3000b\u3002"_s, 15, 1, false, false), u"a, b."_s);
    EXPECT_EQ(ConvertCJKPunctuation(u"\uFF41\uFF0C\u3000\uFF42\uFF0E"_s, 15, 1, false, false), u"a, b."_s);
    EXPECT_EQ(ConvertCJKPunctuation(u"\u3008\u3009\u300A\u300B\u3010\u3011\u3016\u3017\u3014\u3015"_s, 14, 2,
                                    true, true),
              u"<>«»[][]()"_s);
}

TEST(CJKPunctuationTest, OtherPairsAndEdgesUnchanged) {
    EXPECT_EQ(ConvertCJKPunctuation(u"a, b."_s, 1, 2, true, true), u"a, b."_s);
    EXPECT_EQ(ConvertCJKPunctuation(u"a\u3001b"_s, 14, 15, true, true), u"a\u3001b"_s);
    EXPECT_EQ(ConvertCJKPunctuation(QString(), 1, 15, true, true), QString());
    // The shift by 0xFEE0 ends at U+007E: 0x7E becomes U+FF5E, while U+007F stays as it is.
    EXPECT_EQ(HalfWidthToFullWidth(u"~!\u007F"_s), u"\uFF5E\uFF01\u007F"_s);
    EXPECT_EQ(FullWidthToHalfWidth(u"\uFF00\uFF5F\uFF5E"_s), u"\uFF00\uFF5F~"_s);
    EXPECT_EQ(AsciiPunctuationToCJK(u"<(x)> [«»]"_s),
              u"\u3008\u3014x\u3015\u3009\u3000\u3010\u300A\u300B\u3011"_s);
}

} // namespace
} // namespace wf
