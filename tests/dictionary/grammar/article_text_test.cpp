/*
 * Pins how dictionary article text is taken apart: a line holds a headword, then "_", then
 * sub-entries that each start with "#" and a code. One group of helpers splits the line at such
 * separators and picks a sub-entry by its code, and another group strips marks, brackets and notes
 * from the text found. The helpers share no state, so each expectation depends on its arguments
 * alone. Larger tests run a table of cases through one function and print the input on failure.
 * Several helpers answer with an empty string when nothing matches, and many rows fix exactly when
 * that happens.
 */
#include "dictionary/grammar/article_text.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf::article_text_test {
namespace {

// In this numbering 1 is Polish and 2 is English. It is not interchangeable with the Language
// constants: the closed word list tests expect 0x81, masked to 1, to give the English list.
constexpr quint8 PolishNumber = 1;
constexpr quint8 EnglishNumber = 2;
constexpr quint8 GermanNumber = 3;
constexpr quint8 RussianNumber = 10;

// The code is trimmed at both ends and starts at its first digit, so "#_ 341 " gives "341" and
// "3V" keeps its letter. Text without a digit shrinks to its last character, and text made only of
// marks and spaces gives an empty code.
TEST(ExtractCodeCore, CleansCodes) {
    struct Case {
        const char* code;
        quint8 language;
        // When true, the code ends at the first inner mark: "1†2" gives "1" and "5/3‡x" gives "5".
        // When false, an inner mark stays, but marks at the end still go, so "12/†" gives "12".
        bool cut;
        // Further characters to drop. With "*", the input "*1 2" gives "12", so the space between
        // the digits is dropped as well.
        const char* extraStrip;
        const char* expected;
    };
    const Case cases[] = {
        {"#_ 341 ", EnglishNumber, false, "", "341"},
        {"R", EnglishNumber, false, "", "R"},
        {"3V", EnglishNumber, false, "", "3V"},
        {"x31", EnglishNumber, false, "", "31"}, // from the first digit on
        {"ab", EnglishNumber, false, "", "b"},   // no digit: the last character
        {"#_ ", EnglishNumber, false, "", ""},
        {"342‡", EnglishNumber, false, "", "342"},
        {"12>>", GermanNumber, false, "", "12"},
        {"<12>", GermanNumber, false, "", "<12"}, // only trailing ">" go
        {"12>", PolishNumber, false, "", "12>"},  // and only for German
        {"1†2", PolishNumber, false, "", "1†2"},
        {"1†2", PolishNumber, true, "", "1"},
        {"5/3‡x", PolishNumber, true, "", "5"},
        {"12/†", PolishNumber, false, "", "12"},
        {"*1 2", PolishNumber, false, "*", "12"},
    };
    // The literals hold multi-byte marks such as "†", so they must be read as UTF-8 for the
    // comparison to see single characters.
    for (const Case& c : cases)
        EXPECT_EQ(
            ExtractCodeCore(QString::fromUtf8(c.code), c.language, c.cut, QString::fromUtf8(c.extraStrip)),
            QString::fromUtf8(c.expected))
            << c.code;
}

// The second argument is a list of wanted codes in angle brackets, and the last one tells whether
// the "#" and code stay in front of the returned text. A sub-entry runs up to the next "#" or the
// end of the line.
TEST(FindSubentryByCode, PicksSubentryByCleanedCode) {
    const QString line = QStringLiteral("wash_#1 pranie, mycie#6 prać#71 myć się");
    EXPECT_EQ(FindSubentryByCode(line, u"<6>", EnglishNumber, true), u"#6 prać");
    // Dropping the mark and code leaves the space that followed them, so callers get " prać" with
    // its leading blank.
    EXPECT_EQ(FindSubentryByCode(line, u"<6>", EnglishNumber, false), u" prać");
    // Code 4 is not on the line, so the match comes from 71, the other code in the list.
    EXPECT_EQ(FindSubentryByCode(line, u"<4><71>", EnglishNumber, true), u"#71 myć się");
    // An empty list takes the first sub-entry.
    EXPECT_EQ(FindSubentryByCode(line, u"", EnglishNumber, true), u"#1 pranie, mycie");
    EXPECT_EQ(FindSubentryByCode(line, u"", EnglishNumber, false), u" pranie, mycie");
    // A list whose codes are all absent gives nothing; falling back to the first sub-entry is
    // reserved for the empty list.
    EXPECT_EQ(FindSubentryByCode(line, u"<5>", EnglishNumber, true), u"");
    // Without "_" nothing is found.
    EXPECT_EQ(FindSubentryByCode(u"wash #1 pranie", u"", EnglishNumber, true), u"");
    // Codes are cleaned per language before the comparison; several "#" marks stay with the sub-entry.
    EXPECT_EQ(FindSubentryByCode(u"Haus_##12> dom##7 x", u"<12>", GermanNumber, true), u"##12> dom");
    // The stripped code serves the comparison alone: the row above matches "12" and still returns
    // the raw "##12>".
    EXPECT_EQ(FindSubentryByCode(u"Haus_##12> dom##7 x", u"<7>", GermanNumber, true), u"##7 x");
    // A line that ends after its marks or code does not run past its end.
    EXPECT_EQ(FindSubentryByCode(u"a_#", u"", EnglishNumber, true), u"#");
    EXPECT_EQ(FindSubentryByCode(u"a_#1", u"<1>", EnglishNumber, false), u"");
    EXPECT_EQ(FindSubentryByCode(u"a_", u"", EnglishNumber, true), u"");
}

// The codes are compared by the category each one has in its own language, not by their text:
// English 6 and Polish 8 are different numbers but both are verbs.
TEST(SameGrammarCategory, ComparesCategories) {
    EXPECT_TRUE(SameGrammarCategory(LanguageEnglish, u"6", LanguagePolish, u"8"));  // verbs
    EXPECT_TRUE(SameGrammarCategory(LanguageEnglish, u"0", LanguagePolish, u"1"));  // nouns
    EXPECT_FALSE(SameGrammarCategory(LanguageEnglish, u"6", LanguagePolish, u"1")); // verb and noun
    // Two codes that both classify as "none" are not the same category.
    EXPECT_FALSE(SameGrammarCategory(LanguageEnglish, u"595", LanguagePolish, u"7"));
}

// The text is split at "†", "‡" and "/", and the parts are trimmed before the lookup. The order of
// the text decides, not that of the list: "xyz" comes before "ab" in the text and wins although
// "ab" is listed first.
TEST(FindMarkedPart, FirstPartInList) {
    EXPECT_EQ(FindMarkedPart(u"51†xyz‡ab", u"<ab><xyz>"), u"xyz");
    EXPECT_EQ(FindMarkedPart(u"a / b ", u"<b>"), u"b");
    EXPECT_EQ(FindMarkedPart(u"a/b", u"<c>"), u"");
    // Empty text has no part to offer, so even the empty item "<>" leads to an empty result.
    EXPECT_EQ(FindMarkedPart(u"", u"<>"), u"");
}

// A bracketed form takes the place of the word before it, with or without a space between them,
// and earlier words stay: "ala ma <kota>" loses "ma". A missing ">" lets the form run to the end
// of the text. If no usable form is found the result is empty, which is why "dom < >" gives
// nothing while "dom < > kot <kota>" keeps "dom".
TEST(KeepBracketedForms, ReplacesWordsByBracketedForms) {
    struct Case {
        const char* text;
        // Characters that count as note marks at the start of a replaced word. With "^", the word
        // "^kot" is removed together with "ma" before it; with an empty set only "^kot" goes.
        const char* skipChars;
        const char* expected;
    };
    const Case cases[] = {
        {"dom", "", ""},
        {"ala ma <kota>", "", "ala kota"},
        {"ala ma<kota>", "", "ala kota"},
        {"<kota>", "", "kota"},
        {"duży <duża> dom <domu>", "", "duża domu"},
        {"ala ma <±kota>", "", "ala kota"},
        {"ala ma <kota", "", "ala kota"},
        // An empty group goes without touching the word before it.
        {"dom < > kot <kota>", "", "dom  kota"},
        {"dom <±µ> kot <kota>", "", "dom  kota"},
        {"dom < >", "", ""},
        // A replaced word that starts with a note mark takes the word before it along.
        {"ala ma ^kot <kota>", "^", "ala kota"},
        {"ala ma ^kot <kota>", "", "ala ma kota"},
        {"^kot <kota>", "^", "kota"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeepBracketedForms(QString::fromUtf8(c.text), QString::fromUtf8(c.skipChars)),
                  QString::fromUtf8(c.expected))
            << c.text;
}

TEST(CleanMeaningText, RemovesMarksSeparatorsAndBrackets) {
    struct Case {
        const char* text;
        // Decides how "$" is read, since Russian uses it as a letter inside words.
        quint8 target;
        bool removeBrackets;
        // When true, words starting with "*" or "@" stay in the text, while those starting with
        // "+" or "$" are still removed.
        bool skipMarked;
        // Opening brackets whose groups survive removeBrackets. With "(", the group "(old)" stays
        // and the square, curly and angle groups go.
        const char* keepBrackets;
        // An empty string selects the default separators, not an empty set.
        const char* separators;
        const char* stripChars;
        const char* expected;
    };
    // Spaces are collapsed and trimmed after the removals, so a dropped word leaves one space and
    // not two. Runs of slashes and "/-/" vanish and may join their neighbours, as "x///y" becomes
    // "xy", but the single slash in "a/b" stays.
    const Case cases[] = {
        {"house (building)", EnglishNumber, true, false, "", "", "", "house"},
        {"house (building)", EnglishNumber, false, false, "", "", "", "house (building)"},
        {"house (old) [x] {y} <z>", EnglishNumber, true, false, "(", "", "", "house (old)"},
        {"house, home; flat|x¦y#z", EnglishNumber, false, false, "", "", "", "house home flat"},
        {"a,b c", EnglishNumber, false, false, "", ";", "", "a,b c"}, // own separators replace the default
        {"metr *1 morski", PolishNumber, false, false, "", "", "", "metr morski"},
        {"metr *1 morski", PolishNumber, false, true, "", "", "", "metr *1 morski"},
        {"a @2 +x $y", PolishNumber, false, true, "", "", "", "a @2"},
        // A single backquote stays; a double one goes with the rest of its word.
        {"a`b c", EnglishNumber, false, false, "", "", "", "a`b c"},
        {"a``b c", EnglishNumber, false, false, "", "", "", "a c"},
        {"a`", EnglishNumber, false, false, "", "", "", "a`"},
        // A Russian "$" inside a word is a letter; at a word start it is a mark.
        {"ob$chij $x", RussianNumber, false, false, "", "", "", "ob$chij"},
        {"ob$chij", EnglishNumber, false, false, "", "", "", "ob"},
        {"$x y", RussianNumber, false, false, "", "", "", "y"},
        {"x///y a // b a/-/b a/b", EnglishNumber, false, false, "", "", "", "xy a b ab a/b"},
        {"~house~", EnglishNumber, false, false, "", "", "~", "house"},
        {"  a   b  ", EnglishNumber, false, false, "", "", "", "a b"},
        {"", EnglishNumber, true, true, "", "", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CleanMeaningText(QString::fromUtf8(c.text), c.target, c.removeBrackets, c.skipMarked,
                                   QString::fromUtf8(c.keepBrackets), QString::fromUtf8(c.separators),
                                   QString::fromUtf8(c.stripChars)),
                  QString::fromUtf8(c.expected))
            << c.text;
}

// The mode matters when the separator is missing: 0 returns the whole text, 1 the first word and 2
// nothing. The fourth argument lists characters to strip, and the fifth lists opening brackets
// whose groups are dropped.
TEST(HeadwordBeforeSeparator, Modes) {
    EXPECT_EQ(HeadwordBeforeSeparator(u"dom_#1 house", u"_", 0, u"", u""), u"dom");
    EXPECT_EQ(HeadwordBeforeSeparator(u" dom _x", u"_", 2, u"", u""), u"dom");
    EXPECT_EQ(HeadwordBeforeSeparator(u"dom house", u"_", 0, u"", u""), u"dom house");
    EXPECT_EQ(HeadwordBeforeSeparator(u"dom house", u"_", 1, u"", u""), u"dom");
    // The space at the very start does not end a first word, so this text comes back unchanged,
    // leading space included.
    EXPECT_EQ(HeadwordBeforeSeparator(u" dom", u"_", 1, u"", u""), u" dom");
    EXPECT_EQ(HeadwordBeforeSeparator(u"dom house", u"_", 2, u"", u""), u"");
    // An empty separator counts as missing, so the mode applies.
    EXPECT_EQ(HeadwordBeforeSeparator(u"dom house", u"", 1, u"", u""), u"dom");
    EXPECT_EQ(HeadwordBeforeSeparator(u"~dom~ _x", u"_", 0, u"~", u""), u"dom");
    EXPECT_EQ(HeadwordBeforeSeparator(u"dom (n) x [y]_z", u"_", 0, u"", u"(["), u"dom x");
}

// With the separator missing, mode 0 gives nothing and mode 1 gives the text after the first
// space. The flag also skips a leading "#" and its code but keeps the space behind them: "#1
// house" becomes " house".
TEST(TextAfterSeparator, Modes) {
    EXPECT_EQ(TextAfterSeparator(u"dom_#1 house", u"_", 0, false), u"#1 house");
    EXPECT_EQ(TextAfterSeparator(u"dom_#1 house", u"_", 0, true), u" house");
    EXPECT_EQ(TextAfterSeparator(u"dom_#1", u"_", 0, true), u"");
    EXPECT_EQ(TextAfterSeparator(u"dom_", u"_", 0, false), u"");
    EXPECT_EQ(TextAfterSeparator(u"dom::x", u"::", 0, false), u"x");
    EXPECT_EQ(TextAfterSeparator(u"dom house", u"_", 1, false), u"house");
    EXPECT_EQ(TextAfterSeparator(u"dom house", u"_", 0, false), u"");
    EXPECT_EQ(TextAfterSeparator(u"dom", u"_", 1, false), u"");
}

// A missing marker gives an empty result, not the whole text as mode 0 of HeadwordBeforeSeparator
// does. A caller therefore cannot tell a missing marker from one at the very start.
TEST(TextBeforeMarker, BeforeFirstMarker) {
    EXPECT_EQ(TextBeforeMarker(u"abc*d*e", u"*"), u"abc");
    EXPECT_EQ(TextBeforeMarker(u"*abc", u"*"), u"");
    EXPECT_EQ(TextBeforeMarker(u"abc", u"*"), u"");
    EXPECT_EQ(TextBeforeMarker(u"abc", u""), u"");
}

} // namespace
} // namespace wf::article_text_test
