/*
 * Checks the functions that recognise, apply and carry over the letter case of words and phrases.
 * GetCasePattern and CasePatternFromFlags yield a pattern code, and ApplyCasePattern imposes one
 * on a text. The prepend and append helpers join a word with an added part so that the result
 * keeps the look of the word.
 */
#include "foundation/text/text_primitives.h"

#include <gtest/gtest.h>

namespace wf::case_patterns_test {

namespace {

TEST(CasePatternTest, GetCasePattern) {
    // The edge rows fix the rules: a lone capital counts as capitalized, not as all capitals, and
    // a text without letters, or an empty one, counts as all small. A phrase with a word that
    // starts small is mixed, as new York is.
    const struct {
        const char16_t* text;
        int code;
    } cases[] = {
        {u"A", CaseCapitalized},     {u"AB", CaseAllCapitals},  {u"HAUS", CaseAllCapitals},
        {u"ab", CaseAllSmall},       {u"12", CaseAllSmall},     {u"", CaseAllSmall},
        {u"Haus", CaseCapitalized},  {u"New York", CaseTitle},  {u"McDonald", CaseTitle},
        {u"heLLo", CaseMixed},       {u"Rock-Star", CaseTitle}, {u"ÄRGER", CaseAllCapitals},
        {u"Ärger", CaseCapitalized}, {u"NEW york", CaseMixed},  {u"new York", CaseMixed},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetCasePattern(c.text), c.code) << QString::fromUtf16(c.text).toStdString();
    }
    EXPECT_TRUE(IsCasePatternIn(u"Haus", {CaseCapitalized, CaseTitle}));
    EXPECT_FALSE(IsCasePatternIn(u"haus", {CaseCapitalized, CaseTitle}));
}

TEST(CasePatternTest, FromFlags) {
    // With the second and third flag both set the second wins, so the order of the checks matters.
    EXPECT_EQ(CasePatternFromFlags(true, true, true), CaseAllCapitals);
    EXPECT_EQ(CasePatternFromFlags(true, false, true), CaseTitle);
    EXPECT_EQ(CasePatternFromFlags(true, false, false), CaseCapitalized);
    EXPECT_EQ(CasePatternFromFlags(false, false, false), CaseAllSmall);
}

TEST(CasePatternTest, ApplyCasePattern) {
    // The last argument lower-cases the text before the pattern is applied: capitalizing hELLO
    // gives Hello with it and HELLO without. CaseAllSmall depends on it, so Haus stays Haus when
    // it is false, while CaseMixed keeps the text even when it is true.
    EXPECT_EQ(ApplyCasePattern(u"heLLo", CaseMixed, true), u"heLLo");
    EXPECT_EQ(ApplyCasePattern(u"aB", CaseSwap, true), u"Ab");
    // An upper-case word spells ß as SS; the other patterns leave it alone.
    EXPECT_EQ(ApplyCasePattern(u"straße", CaseAllCapitals, true), u"STRASSE");
    EXPECT_EQ(ApplyCasePattern(u"Fußball-Straße", CaseAllCapitals, false), u"FUSSBALL-STRASSE");
    EXPECT_EQ(ApplyCasePattern(u"ß", CaseAllCapitals, true), u"SS");
    EXPECT_EQ(ApplyCasePattern(u"STRAßE", CaseAllSmall, true), u"straße");
    EXPECT_EQ(ApplyCasePattern(u"straße", CaseCapitalized, true), u"Straße");
    EXPECT_EQ(ApplyCasePattern(u"grüße aus", CaseTitle, true), u"Grüße Aus");
    EXPECT_EQ(ApplyCasePattern(u"hELLO", CaseCapitalized, true), u"Hello");
    EXPECT_EQ(ApplyCasePattern(u"hELLO", CaseCapitalized, false), u"HELLO");
    EXPECT_EQ(ApplyCasePattern(u"Haus", CaseAllSmall, false), u"Haus");
    EXPECT_EQ(ApplyCasePattern(u"Haus", CaseAllSmall, true), u"haus");
    EXPECT_EQ(ApplyCasePattern(u"new york", CaseTitle, false), u"New York");
    EXPECT_EQ(ApplyCasePattern(u"x", 9, true), u"x");
}

TEST(CasePatternTest, CapitalizeAndTitle) {
    EXPECT_EQ(CapitalizeText(u"a", false), u"A");
    EXPECT_EQ(CapitalizeText(u"", true), u"");
    EXPECT_EQ(CapitalizeText(u"über", true), u"Über");
    EXPECT_EQ(LowerFirstChar(u"ÜBER"), u"üBER");
    EXPECT_EQ(LowerFirstChar(u""), u"");
    // The text is lower-cased first unless its second character is already small.
    EXPECT_EQ(TitleCaseText(u"NEW YORK", true), u"New York");
    EXPECT_EQ(TitleCaseText(u"mcDonald", true), u"McDonald");
    EXPECT_EQ(TitleCaseText(u"NEW YORK", false), u"NEW YORK");
    // Separators are the space and the dashes; a run of them counts once.
    EXPECT_EQ(TitleCaseText(u"rock\u2013star  band", true), u"Rock\u2013Star  Band");
    EXPECT_EQ(TitleCaseText(u"o'neil", true), u"O'neil");
    EXPECT_EQ(SwapCaseText(u"Hello World 1"), u"hELLO wORLD 1");
}

TEST(CasePatternTest, PrependAndAppendKeepingCase) {
    // A word in capitals lifts the added part to capitals. Otherwise the capital moves to the
    // front and the old first letter goes small, as in Bauernhaus, unless the added part ends in a
    // hyphen, as in Bauern-Haus. Only that one letter is lowered, so York keeps its capital.
    EXPECT_EQ(PrependKeepingCase(u"HAUS", u"bauern"), u"BAUERNHAUS");
    EXPECT_EQ(PrependKeepingCase(u"Haus", u"bauern"), u"Bauernhaus");
    EXPECT_EQ(PrependKeepingCase(u"haus", u"Bauern"), u"Bauernhaus");
    EXPECT_EQ(PrependKeepingCase(u"Haus", u"bauern-"), u"Bauern-Haus");
    EXPECT_EQ(PrependKeepingCase(u"New York", u"groß"), u"Großnew York");
    EXPECT_EQ(AppendKeepingCase(u"HAUS", u"es"), u"HAUSES");
    EXPECT_EQ(AppendKeepingCase(u"Haus", u"es"), u"Hauses");
}

} // namespace

} // namespace wf::case_patterns_test
