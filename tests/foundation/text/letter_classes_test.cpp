/*
 * Checks character classification, backward word-start search and case mapping one UTF-16 unit or
 * one text at a time. Text positions count from 1 throughout, and a position outside the text gets
 * false rather than a read past the end. Most classifiers take a language index, because some
 * characters count as letters or word edges in one language and not in another. Two kinds of
 * lower-casing are kept apart: LowerText preserves the length, while ToLowerText must match
 * QString::toLower.
 */
#include "foundation/text/letter_classes.h"

#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace wf {

using namespace Qt::StringLiterals;
namespace {

// These sizes pin the sets themselves: adding or dropping a single character in a set fails here,
// even if no classifier test happens to probe that character.
TEST(LetterStrings, HaveTheirFixedLengths) {
    EXPECT_EQ(LowerLetters.size(), 235);
    EXPECT_EQ(UpperLetters.size(), 233);
    EXPECT_EQ(VowelLetters.size(), 160);
    EXPECT_EQ(DashChars.size(), 7);
    EXPECT_EQ(JoinerChars.size(), 9);
}

TEST(LetterClasses, UpperAndLowerSetsAreExactlyAsListed) {
    // The sets are not opposites: ß and İ belong to both, and dotless ı counts as upper. Code must
    // therefore not infer "lower" from "not upper".
    EXPECT_TRUE(IsUpperLetter(u'ß'));
    EXPECT_TRUE(IsLowerLetter(u'ß'));
    EXPECT_TRUE(IsLowerLetter(u'İ'));
    EXPECT_TRUE(IsUpperLetter(u'İ'));
    EXPECT_TRUE(IsUpperLetter(u'ı'));
    EXPECT_TRUE(IsUpperLetter(u'Ж'));
    EXPECT_FALSE(IsUpperLetter(u'ж'));
    EXPECT_TRUE(IsLowerChar(u'ж'));
    EXPECT_FALSE(IsLowerLetter(u'A'));
    EXPECT_FALSE(IsUpperLetter(u'1'));
    // Letters outside the sets are neither, even when Unicode gives them a case.
    EXPECT_FALSE(IsUpperLetter(u'Ǆ'));
    EXPECT_TRUE(IsUpperChar(u'Q', LanguageArabic));
    // Position 2 of "aBc" is the capital B; position 3 is the small c.
    EXPECT_TRUE(IsUpperAt(u"aBc", 2, LanguageEnglish));
    EXPECT_FALSE(IsUpperAt(u"aBc", 3, LanguageEnglish));
}

TEST(LetterClasses, LettersPerLanguage) {
    EXPECT_TRUE(IsLetterForLanguage(u'a', LanguageEnglish));
    // The script need not belong to the language: a Cyrillic letter is a letter for English too.
    EXPECT_TRUE(IsLetterForLanguage(u'ж', LanguageEnglish));
    EXPECT_TRUE(IsLetterForLanguage(u'ー', LanguageEnglish)); // Lm
    EXPECT_FALSE(IsLetterForLanguage(u'1', LanguageEnglish));
    EXPECT_FALSE(IsLetterForLanguage(u'-', LanguageEnglish));
    // Iteration mark U+3005 is Lm, so a letter anyway; the Japanese extra is kana punctuation.
    EXPECT_FALSE(IsLetterForLanguage(u'\u30FB', LanguageEnglish));
    EXPECT_FALSE(IsLetterForLanguage(u'\u30FB', LanguageChinese));
    EXPECT_TRUE(IsLetterForLanguage(u'\u30FB', LanguageJapanese));
    EXPECT_FALSE(IsLetterForLanguage(u'\uFF65', LanguageEnglish));
    EXPECT_TRUE(IsLetterForLanguage(u'\uFF65', LanguageJapanese));
    // Unassigned code points inside the ideograph ranges count for Chinese and Japanese only.
    EXPECT_FALSE(IsLetterForLanguage(u'\uFADF', LanguageEnglish));
    EXPECT_TRUE(IsLetterForLanguage(u'\uFADF', LanguageChinese));
    EXPECT_TRUE(IsLetterForLanguage(u'\uFADF', LanguageJapanese));
    // A lone surrogate is no letter.
    EXPECT_FALSE(IsLetterForLanguage(QChar(0xD800), LanguageChinese));
}

TEST(LetterClasses, KanaAndIdeographRanges) {
    EXPECT_TRUE(IsHiragana(u'あ'));
    EXPECT_FALSE(IsHiragana(u'ア'));
    EXPECT_TRUE(IsKatakana(u'ア'));
    // Passing true narrows the test. The ordinary ア still passes, but the phonetic extension
    // U+31F0 and the halfwidth ｱ, both accepted by default, are refused.
    EXPECT_TRUE(IsKatakana(u'ア', true));
    EXPECT_TRUE(IsKatakana(u'\u31F0'));
    EXPECT_FALSE(IsKatakana(u'\u31F0', true));
    EXPECT_TRUE(IsKatakana(u'ｱ'));
    EXPECT_FALSE(IsKatakana(u'ｱ', true));
    EXPECT_TRUE(IsCJKIdeograph(u'中'));
    EXPECT_TRUE(IsCJKIdeograph(u'\uF900'));
    EXPECT_FALSE(IsCJKIdeograph(u'あ'));
}

TEST(LetterClasses, DigitsDashesAndJoiners) {
    EXPECT_TRUE(IsDigitChar(u'7'));
    EXPECT_TRUE(IsDigitChar(u'٣')); // Arabic-Indic digit
    // Superscripts and fractions are numeric in Unicode but are not decimal digits, unlike the
    // Arabic-Indic digit above.
    EXPECT_FALSE(IsDigitChar(u'²'));
    EXPECT_FALSE(IsDigitChar(u'½'));
    // Seven characters, matching the length pinned for DashChars. They include the soft hyphen and
    // the control codes U+0096 and U+0097, which are the places of the en and em dash in
    // Windows-1252. The cast to int makes a failure print the code as a number.
    for (char16_t dash : {u'-', u'\u0096', u'\u00AD', u'\u2012', u'\u2013', u'\u0097', u'\u2014'}) {
        EXPECT_TRUE(IsDashChar(dash)) << int(dash);
        EXPECT_TRUE(IsJoinerChar(dash)) << int(dash);
        EXPECT_TRUE(IsWordChar(dash, LanguageEnglish)) << int(dash);
    }
    EXPECT_FALSE(IsDashChar(u'\u2015'));
    EXPECT_TRUE(IsJoinerChar(u','));
    EXPECT_TRUE(IsJoinerChar(u'&'));
    EXPECT_FALSE(IsDashChar(u','));
    // The comma passes here as a joiner, since by itself it is no word character.
    EXPECT_TRUE(IsWordOrJoinerChar(u',', LanguageGerman));
    EXPECT_FALSE(IsWordChar(u',', LanguageGerman));
}

TEST(LetterClasses, InWordAndWordEdgeCharacters) {
    EXPECT_TRUE(IsInWordChar(u'/', LanguageEnglish));
    EXPECT_TRUE(IsInWordChar(u'´', LanguageEnglish));
    EXPECT_TRUE(IsInWordChar(u'\'', LanguageEnglish));
    // The em dash is accepted by IsWordChar yet refused here, so the two tests cannot replace one
    // another.
    EXPECT_FALSE(IsInWordChar(u'\u2014', LanguageEnglish));
    EXPECT_FALSE(IsInWordChar(u'.', LanguageEnglish));
    // The word-end marks are the language's own.
    EXPECT_TRUE(IsWordEdgeChar(u'\'', LanguageEnglish));
    EXPECT_FALSE(IsWordEdgeChar(u'\'', LanguageGerman));
    EXPECT_TRUE(IsWordEdgeChar(u'.', LanguageGerman));
    EXPECT_FALSE(IsWordEdgeChar(u'.', LanguageChinese));
    // With index 99 a letter still passes, but the full stop that German accepts does not.
    EXPECT_TRUE(IsWordEdgeChar(u'x', 99));
    EXPECT_FALSE(IsWordEdgeChar(u'.', 99));
}

TEST(LetterClasses, PositionFormsRefusePositionsOutsideText) {
    const QString text = u"a1-e"_s;
    // The text has four characters, so 0 and 5 lie just outside either end; -1 and 1000 lie
    // further out.
    for (qsizetype pos : {qsizetype(0), qsizetype(-1), qsizetype(5), qsizetype(1000)}) {
        EXPECT_FALSE(IsLetterAt(text, pos, LanguageEnglish)) << pos;
        EXPECT_FALSE(IsDigitAt(text, pos)) << pos;
        EXPECT_FALSE(IsDashAt(text, pos)) << pos;
        EXPECT_FALSE(IsAlphaNumAt(text, pos, LanguageEnglish)) << pos;
        EXPECT_FALSE(IsWordCharAt(text, pos, LanguageEnglish)) << pos;
        EXPECT_FALSE(IsVowelAt(text, pos)) << pos;
        EXPECT_FALSE(IsUpperAt(text, pos, LanguageEnglish)) << pos;
    }
    EXPECT_TRUE(IsLetterAt(text, 1, LanguageEnglish));
    EXPECT_TRUE(IsDigitAt(text, 2));
    EXPECT_TRUE(IsDashAt(text, 3));
    EXPECT_TRUE(IsWordCharAt(text, 3, LanguageEnglish));
    EXPECT_TRUE(IsVowelAt(text, 4));
    EXPECT_FALSE(IsVowelAt(text, 2));
    EXPECT_TRUE(IsAlphaNumAt(text, 2, LanguageEnglish));
    EXPECT_FALSE(IsLetterAt(QString(), 1, LanguageEnglish));
}

// The search looks at the character before the given position, not at the one standing there. In
// "ab cd", from 5 it passes c at 4 and stops at the blank at 3, giving 4; from 3 it passes b and
// a, giving 1; from 4 it meets the blank at once and stays. One past the end, here 6, is a valid
// start.
TEST(FindWordStart, StepsBackOverLettersAndDigits) {
    EXPECT_EQ(FindWordStart(u"ab cd", 5, LanguageEnglish), 4);
    EXPECT_EQ(FindWordStart(u"ab cd", 6, LanguageEnglish), 4);
    EXPECT_EQ(FindWordStart(u"ab cd", 3, LanguageEnglish), 1);
    EXPECT_EQ(FindWordStart(u"ab cd", 4, LanguageEnglish), 4);
    EXPECT_EQ(FindWordStart(u"ab cd", 1, LanguageEnglish), 1);
    EXPECT_EQ(FindWordStart(u"x2y", 4, LanguageEnglish), 1);
    EXPECT_EQ(FindWordStart(u"", 1, LanguageEnglish), 1);
    // Positions beyond the text do not read outside it.
    EXPECT_EQ(FindWordStart(u"ab", 10, LanguageEnglish), 10);
    EXPECT_EQ(FindWordStart(u"ab", -3, LanguageEnglish), -3);
    // Kana are letters for Japanese only.
    EXPECT_EQ(FindWordStart(u"a\u30FB", 3, LanguageJapanese), 1);
    EXPECT_EQ(FindWordStart(u"a\u30FB", 3, LanguageEnglish), 3);
}

TEST(CaseMapping, CharactersBySimpleMapping) {
    EXPECT_EQ(UpperChar(u'a'), QChar(u'A'));
    EXPECT_EQ(UpperChar(u'ä'), QChar(u'Ä'));
    // The full upper case of ß is the two letters SS, which one character cannot hold, so ß stays.
    EXPECT_EQ(UpperChar(u'ß'), QChar(u'ß'));
    EXPECT_EQ(UpperChar(u'1'), QChar(u'1'));
    EXPECT_EQ(LowerChar(u'Ж'), QChar(u'ж'));
    EXPECT_EQ(LowerChar(u'-'), QChar(u'-'));
}

// Characters whose upper case would need more than one character, such as ß and ŉ, are left as
// they are, so positions found in the original text still fit the mapped one.
TEST(CaseMapping, WholeTextsKeepTheirLength) {
    EXPECT_EQ(UpperText(u"straße"_s), u"STRAßE");
    EXPECT_EQ(LowerText(u"STRAßE"_s), u"straße");
    EXPECT_EQ(UpperText(u"łódź ŉ"_s), u"ŁÓDŹ ŉ");
    EXPECT_EQ(LowerText(u"ÄÖÜ Привет"_s), u"äöü привет");
    EXPECT_EQ(UpperText(QString()), QString());
    EXPECT_TRUE(LowerText(QString()).isEmpty());
    // A character outside the basic plane survives as a pair.
    EXPECT_EQ(UpperText(u"a\U0001D400ß"_s), u"A\U0001D400ß");
}

TEST(CaseMapping, ToLowerTextIsTheLibrarysLowerCase) {
    // ASCII (answered without the library), and texts beyond it, whose capitals may stand anywhere.
    for (const QString& text :
         {QString(), u""_s, u"in dem"_s, u"In dem"_s, u"in deM"_s, u"IN DEM HAUS"_s, u"a1-Z9 ,.@[`{"_s,
          u"Zu der Straße"_s, u"zu der straßE"_s, u"ÄRGER"_s, u"İstanbul"_s, u"\u1E9E"_s, u"ΣΑΣ"_s,
          u"Über"_s, u"A\U0001D400B"_s}) {
        SCOPED_TRACE(text.toStdString());
        const QString lower = ToLowerText(text);
        EXPECT_EQ(lower, text.toLower());
        // QString compares null and empty as equal, so the check above would miss a null text
        // turning into an empty one.
        EXPECT_EQ(lower.isNull(), text.toLower().isNull());
    }
    // A text without a capital is the same text, not a copy.
    const QString plain = u"in dem haus"_s;
    // Comparing the data pointers shows that the characters are shared; equal contents would hold
    // for a copy as well.
    EXPECT_EQ(ToLowerText(plain).constData(), plain.constData());
}

TEST(CaseMapping, IgnoresTheLocaleAndFollowsTheTextsLanguage) {
    // A default-constructed QLocale takes the current default, so it has to be created before
    // setDefault replaces it.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    const QString upper = UpperText(u"i"_s);
    const QString lower = LowerText(u"I"_s);
    // Both results are already computed, and the default is process-wide, so it is put back before
    // it can affect other tests.
    QLocale::setDefault(saved);
    EXPECT_EQ(upper, u"I");
    EXPECT_EQ(lower, u"i");

    struct Case {
        const char16_t* text;
        int language;
        const char16_t* upper;
        const char16_t* lower;
    };
    const Case cases[] = {
        {u"this", LanguageEnglish, u"THIS", u"this"},
        {u"Istanbul ılık", LanguageTurkish, u"ISTANBUL ILIK", u"ıstanbul ılık"},
        {u"izmir İZMİR", LanguageTurkish, u"İZMİR İZMİR", u"izmir izmir"},
        {u"izmir İZMİR", LanguageGerman, u"IZMIR İZMİR", u"izmir İzmİr"},
        {u"straße", LanguageTurkish, u"STRAßE", u"straße"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(UpperText(QString::fromUtf16(c.text), c.language), QString::fromUtf16(c.upper));
        EXPECT_EQ(LowerText(QString::fromUtf16(c.text), c.language), QString::fromUtf16(c.lower));
    }
}

} // namespace
} // namespace wf
