#include "foundation/language/recognisers.h"

#include "foundation/language/case_codes.h"
#include "foundation/text/text_bounds.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

TEST(Recognisers, NumberAndRomanNumeralTexts) {
    EXPECT_TRUE(IsNumberText(u""_qs, true));
    EXPECT_TRUE(IsNumberText(u"0123"_qs, true));
    EXPECT_FALSE(IsNumberText(u"1.5"_qs, true));
    EXPECT_TRUE(IsNumberText(u"1 234,5-6%"_qs, false));
    EXPECT_TRUE(IsNumberText(u"10\u201320"_qs, false));
    EXPECT_FALSE(IsNumberText(u"%"_qs, false));
    EXPECT_FALSE(IsNumberText(u""_qs, false));
    EXPECT_FALSE(IsNumberText(u"12a"_qs, false));

    EXPECT_TRUE(IsRomanNumeral(u""_qs));
    EXPECT_TRUE(IsRomanNumeral(u"XIV"_qs));
    EXPECT_TRUE(IsRomanNumeral(u"mcmxc"_qs));
    EXPECT_TRUE(IsRomanNumeral(u"IIIIX"_qs)); // no syntax check
    EXPECT_FALSE(IsRomanNumeral(u"XIV."_qs));
}

TEST(Recognisers, TimeDateYearAndCurrency) {
    for (const QString& time : {u"9:30"_qs, u"12.45"_qs, u"9h30"_qs, u"24:59"_qs, u"0:00"_qs})
        EXPECT_TRUE(IsTimeText(time)) << time.toStdString();
    for (const QString& time : {u"25:00"_qs, u"9:60"_qs, u"930"_qs, u"12:345"_qs, u"9:3a"_qs, u"::30"_qs})
        EXPECT_FALSE(IsTimeText(time)) << time.toStdString();

    for (const QString& date : {u"1.2.99"_qs, u"01/02/2003"_qs, u"1.2.3"_qs})
        EXPECT_TRUE(IsDateText(date)) << date.toStdString();
    for (const QString& date : {u"1.2"_qs, u"1.2.3.4"_qs, u"1/2.3"_qs, u"..12"_qs, u"1.2.a3"_qs})
        EXPECT_FALSE(IsDateText(date)) << date.toStdString();

    EXPECT_TRUE(IsYearInRange(u"1999"_qs, 1900, 2100));
    EXPECT_FALSE(IsYearInRange(u"999"_qs, 0, 2100));
    EXPECT_FALSE(IsYearInRange(u"2101"_qs, 1900, 2100));
    EXPECT_FALSE(IsYearInRange(u"19a9"_qs, 0, 9999));

    EXPECT_TRUE(IsCurrencyAmount(u"$12.50"_qs));
    EXPECT_TRUE(IsCurrencyAmount(u"1 000,- €"_qs));
    EXPECT_FALSE(IsCurrencyAmount(u"12.50"_qs));
    EXPECT_FALSE(IsCurrencyAmount(u"$12 USD"_qs));
}

TEST(Recognisers, ListMarkers) {
    for (const QString& marker :
         {u"a)"_qs, u"B."_qs, u"1."_qs, u"12)"_qs, u"1.2.3."_qs, u"XIV."_qs, u"1.2"_qs})
        EXPECT_TRUE(IsListMarker(marker)) << marker.toStdString();
    for (const QString& marker :
         {u""_qs, u"ab)"_qs, u"1.a"_qs, u"1"_qs, u"a"_qs, u"iv."_qs, u"XIVA."_qs, u"(a)"_qs, u"a.)"_qs})
        EXPECT_FALSE(IsListMarker(marker)) << marker.toStdString();
}

TEST(Recognisers, DottedInitials) {
    EXPECT_TRUE(IsDottedInitials(u"U.S."_qs, 1, true));
    EXPECT_TRUE(IsDottedInitials(u"A."_qs, 1, false));
    EXPECT_FALSE(IsDottedInitials(u"A."_qs, 1, true));
    EXPECT_FALSE(IsDottedInitials(u"U.S"_qs, 1, false));
    EXPECT_FALSE(IsDottedInitials(u"u.s."_qs, 1, false));
    EXPECT_FALSE(IsDottedInitials(u""_qs, 1, false));
    EXPECT_TRUE(IsDottedInitials(u"Ł.Ż."_qs, 0, true));
}

TEST(ParseNumberText, DigitsWithSeparatorsSignsAndEndings) {
    EXPECT_DOUBLE_EQ(ParseNumberText(u"1.234,5"_qs, 0, -1), 1234.5);
    EXPECT_DOUBLE_EQ(ParseNumberText(u"1,234.5"_qs, 1, -1), 1234.5);
    EXPECT_DOUBLE_EQ(ParseNumberText(u"50%"_qs, 1, -1), 50);
    EXPECT_DOUBLE_EQ(ParseNumberText(u"$12"_qs, 1, -1), 12);
    EXPECT_DOUBLE_EQ(ParseNumberText(u"21st"_qs, 1, -1), 21);
    EXPECT_DOUBLE_EQ(ParseNumberText(u"3RD"_qs, 1, -1), 3);
    EXPECT_DOUBLE_EQ(ParseNumberText(u"2ème"_qs, 3, -1), 2);
    EXPECT_DOUBLE_EQ(ParseNumberText(u" 7 "_qs, 2, -1), 7);
    EXPECT_DOUBLE_EQ(ParseNumberText(u"-5"_qs, 1, -1), -1); // the sign cuts off an empty first word
    EXPECT_DOUBLE_EQ(ParseNumberText(u"12abc"_qs, 1, -1), -1);
    EXPECT_DOUBLE_EQ(ParseNumberText(u""_qs, 1, -1), -1);
}

// The words read by language from their own table give the value of the first entry of NumberWords with
// the same language and spelling; a word of another language is no number.
TEST(ParseNumberText, EveryNumberWordReadsInItsOwnLanguageOnly) {
    for (const TLiczbaWartosc& entry : NumberWords) {
        const QString word = QString::fromUtf16(entry.word);
        if (word.contains(u' ') || word.contains(u'-')) continue;
        double expected = -1;
        for (const TLiczbaWartosc& other : NumberWords)
            if (other.language == entry.language && word == QStringView(other.word)) {
                expected = double(other.value);
                break;
            }
        // Ordinal endings are cut from English and French words before they are read.
        if (entry.language == 1 || entry.language == 3) continue;
        EXPECT_DOUBLE_EQ(ParseNumberText(word, entry.language, -1), expected) << word.toStdString();
    }
    EXPECT_DOUBLE_EQ(ParseNumberText(u"zwei"_qs, 1, -1), -1);
    EXPECT_DOUBLE_EQ(ParseNumberText(u"two"_qs, 0, -1), -1);
    EXPECT_DOUBLE_EQ(ParseNumberText(u"two"_qs, 1, -1), 2);
}

TEST(ParseNumberText, NumberWords) {
    struct Case {
        const char16_t* text;
        int language;
        double expected;
    };
    const Case cases[] = {
        {u"two hundred five", 1, 205},
        {u"twenty one", 1, 21},
        {u"twenty-one", 1, 21},
        {u"fourth", 1, 4}, // ordinal ending stripped
        {u"thousand", 1, 1000},
        {u"two thousand five hundred", 1, 2500},
        {u"one million two hundred thousand", 1, 1200000},
        {u"forty", 1, 40},
        {u"fourty", 1, 40},
        {u"eighty", 1, 80},
        {u"eigthy", 1, 80},
        {u"Two", 1, -1}, // matched case-sensitively
        {u"zwei", 0, -1},
        {u"zwei", 2, 2},
        {u"sechzehn", 2, 16},
        {u"sechszehn", 2, 16},
        {u"zwei Million", 2, 2000000},
        {u"Milliarde", 2, 1000000000},
        {u"Billion", 2, 1000000000000},
        {u"Trillion", 2, 1000000000000000000},
        {u"zwei Milliarde", 2, 2000000000},
        {u"billion", 1, 1000000000}, // English keeps the short scale
        {u"dwieście pięć", 0, 205},
        {u"tysiąc dwieście", 0, 1200},
        {u"sto dwa", 0, 102},
        {u"novecientos", 5, 900},
        {u"nuevecientos", 5, 900},
        {u"doscientos mil", 5, 200000},
        {u"deux", 3, -1}, // no number words for French
        {u"two apples", 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ParseNumberText(QString::fromUtf16(c.text), c.language, -1), c.expected)
            << QString::fromUtf16(c.text).toStdString();
}

// A plain word (no digit, blank or mark) is read on a shorter way: it reads as the same word with blanks
// around it, which takes the full clean-up.
TEST(ParseNumberText, PlainWordsReadAsWithBlanksAround) {
    struct Case {
        const char16_t* text;
        int language;
        double expected;
    };
    const Case cases[] = {
        {u"tenth", 1, 10},        {u"sixTH", 1, 6},       {u"Fourth", 1, -1},        {u"thousand", 1, 1000},
        {u"thousandth", 1, 1000}, {u"hundredth", 1, 100}, {u"second", 1, -1},        {u"first", 1, -1},
        {u"eighth", 1, -1},       {u"house", 1, -1},      {u"the", 1, -1},           {u"st", 1, -1},
        {u"eleven", 1, 11},       {u"caf\u00e9", 1, -1},  {u"deuxi\u00e8me", 3, -1}, {u"mil", 5, 1000},
        {u"sto", 0, 100},         {u"zwanzig", 2, 20},    {u"Zwanzig", 2, -1},       {u"zwei", 1, -1},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_DOUBLE_EQ(ParseNumberText(text, c.language, -1), c.expected) << text.toStdString();
        EXPECT_DOUBLE_EQ(ParseNumberText(u' ' + text + u' ', c.language, -1), c.expected)
            << text.toStdString();
    }
}

// A text that is no single token is read after its clean-up (thousands separators and "%" removed, blanks
// trimmed): a number word there counts wherever the text begins, and a text that begins with no letter of
// one and holds no digit is no number ("zwei, drei" adds up as "zwei drei").
TEST(ParseNumberText, TextsOfSeveralTokensReadAfterTheirCleanUp) {
    struct Case {
        const char16_t* text;
        int language;
        double expected;
    };
    const Case cases[] = {
        {u", five", 1, 5},      {u"%%twenty one", 1, 21},
        {u". dwa", 0, 2},       {u"\u00a0two hundred", 1, 200},
        {u"% 5", 1, 5},         {u",-5", 1, -1},
        {u"-five", 1, -1},      {u"'twenty one'", 1, -1},
        {u"Twenty-one", 1, -1}, {u"well-known", 1, -1},
        {u"...", 1, -1},        {u" , ", 1, -1},
        {u"a 5", 1, -1},        {u". zwei", 2, -1},
        {u"zwei, drei", 2, 5},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_DOUBLE_EQ(ParseNumberText(text, c.language, -1), c.expected) << text.toStdString();
    }
}

TEST(CharacterSets, RoutinesOverSetsAndTokens) {
    EXPECT_EQ(CharsOfSetIn(u"banana"_qs, u"nab"_qs), u"ban"_qs);
    EXPECT_EQ(CharsOfSetIn(u"xyz"_qs, u"abc"_qs), u""_qs);
    EXPECT_TRUE(HasCharsOfSet(u"x,y"_qs, u",;"_qs));
    EXPECT_FALSE(HasCharsOfSet(u"xy"_qs, u""_qs));
    EXPECT_EQ(AddCharsToSet(u"ac"_qs, u"dba"_qs, false), u"acdb"_qs);
    EXPECT_EQ(AddCharsToSet(u"ac"_qs, u"dba"_qs, true), u"abcd"_qs);
    EXPECT_EQ(AddCharsToSet(u""_qs, u"zz"_qs, true), u"z"_qs);
    EXPECT_EQ(CountCharsOfSet(u"a,b,,c"_qs, u","_qs), 3);
    EXPECT_EQ(CountTokens(u""_qs, u" "_qs), 0);
    EXPECT_EQ(CountTokens(u"  one two  three "_qs, u" "_qs), 3);
    EXPECT_EQ(CountTokens(u"   "_qs, u" "_qs), 0);
    EXPECT_TRUE(HasTokenCount(u"a-b"_qs, 2, u"-"_qs));
    EXPECT_FALSE(HasTokenCount(u"a-b"_qs, 1, u"-"_qs));
}

TEST(CaseCodes, Intersect) {
    EXPECT_EQ(IntersectCaseCodes(u"1m2f5"_qs, u"1m5"_qs), u"1m5"_qs);
    EXPECT_EQ(IntersectCaseCodes(u"1m"_qs, u"1f"_qs), u""_qs);
    EXPECT_EQ(IntersectCaseCodes(u"1"_qs, u"1f"_qs), u"1f"_qs);
    EXPECT_EQ(IntersectCaseCodes(u"1f"_qs, u"1"_qs), u"1f"_qs);
    EXPECT_EQ(IntersectCaseCodes(u"1"_qs, u"1m1f"_qs), u"1m1f"_qs);
    // A gender later in A applies to the digits before it too.
    EXPECT_EQ(IntersectCaseCodes(u"34n"_qs, u"4n3n"_qs), u"3n4n"_qs);
    EXPECT_EQ(IntersectCaseCodes(u"34n"_qs, u"4n3m"_qs), u"4n"_qs);
    EXPECT_EQ(IntersectCaseCodes(u"6AB"_qs, u"6A"_qs), u"6"_qs); // letters are dropped
    EXPECT_EQ(IntersectCaseCodes(u""_qs, u"1"_qs), u""_qs);
}

TEST(CaseCodes, Expand) {
    EXPECT_EQ(AddPairedCaseCodes(u"16"_qs), u"1652"_qs);
    EXPECT_EQ(AddPairedCaseCodes(u"15"_qs), u"15"_qs);
    EXPECT_EQ(AddCaseLetterCodes(u"17"_qs), u"17A"_qs);
    EXPECT_EQ(AddCaseLetterCodes(u"36"_qs), u"36CF"_qs);
    EXPECT_EQ(AddCaseLetterCodes(u"8"_qs), u"8"_qs);
    EXPECT_EQ(ExpandCaseCodes(u"2"_qs, 0), u"2B"_qs);
    EXPECT_EQ(ExpandCaseCodes(u"2"_qs, 8), u"2B"_qs);
    EXPECT_EQ(ExpandCaseCodes(u"2"_qs, 2), u"26"_qs);
    EXPECT_EQ(ExpandCaseCodes(u"2"_qs, 1), u"2"_qs);
}

QString sentenceAt(const QString& text, int language, qsizetype position, bool back,
                   qsizetype* startOut = nullptr, qsizetype* endOut = nullptr) {
    qsizetype start = position;
    qsizetype end = 0;
    const QString sentence = GetSentenceAt(text, language, start, end, back);
    if (startOut) *startOut = start;
    if (endOut) *endOut = end;
    return sentence;
}

TEST(GetSentenceAt, StopsAtSentenceEndsOnly) {
    const QString text = u"Hello Mr. Smith. How are you? Fine."_qs;
    qsizetype start = 0;
    qsizetype end = 0;
    EXPECT_EQ(sentenceAt(text, 1, 1, true, &start, &end), u"Hello Mr. Smith."_qs);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 17);
    // From inside the second sentence, searching back: the space after the dot belongs to it.
    EXPECT_EQ(sentenceAt(text, 1, 20, true, &start, &end), u" How are you?"_qs);
    EXPECT_EQ(start, 17);
    EXPECT_EQ(end, 30);
    EXPECT_EQ(sentenceAt(text, 1, 33, true), u" Fine."_qs);
    // Without searching back the sentence starts at the given position.
    EXPECT_EQ(sentenceAt(text, 1, 18, false), u"How are you?"_qs);
}

TEST(GetSentenceAt, DotsThatDoNotEndASentence) {
    // A dot before a small letter, a decimal dot, a Polish abbreviation.
    EXPECT_EQ(sentenceAt(u"It costs 3.5 euro. Next"_qs, 1, 1, true), u"It costs 3.5 euro."_qs);
    EXPECT_EQ(sentenceAt(u"See e.g. this one. Next"_qs, 1, 1, true), u"See e.g. this one."_qs);
    EXPECT_EQ(sentenceAt(u"Pismo ds. Kadr było. Dalej"_qs, 0, 1, true), u"Pismo ds. Kadr było."_qs);
    // The Polish abbreviation ends a sentence in English.
    EXPECT_EQ(sentenceAt(u"Pismo ds. Kadr było. Dalej"_qs, 1, 1, true), u"Pismo ds."_qs);
    // Searching back from inside a sentence skips an abbreviation dot.
    EXPECT_EQ(sentenceAt(u"One. Ask Mr. Brown now"_qs, 1, 18, true), u" Ask Mr. Brown now"_qs);
    // Other end characters always end a sentence.
    EXPECT_EQ(sentenceAt(u"Yes! no"_qs, 1, 1, true), u"Yes!"_qs);
    EXPECT_EQ(sentenceAt(u"Line one\nLine two"_qs, 1, 1, true), u"Line one\n"_qs);
}

TEST(GetSentenceAt, EdgesOfTheText) {
    EXPECT_EQ(sentenceAt(u""_qs, 1, 1, true), u""_qs);
    EXPECT_EQ(sentenceAt(u"No end"_qs, 1, 3, true), u"No end"_qs);
    qsizetype start = 0;
    EXPECT_EQ(sentenceAt(u"Ab. Cd"_qs, 1, 0, true, &start), u"Ab."_qs);
    EXPECT_EQ(start, 1);
}

TEST(GetWordAt, WordsAroundAPosition) {
    qsizetype start = 0;
    qsizetype length = 0;
    const QString text = u"the end. Next"_qs;
    EXPECT_EQ(GetWordAt(text, 1, 7, start, length), u"end."_qs);
    EXPECT_EQ(start, 5);
    EXPECT_EQ(length, 4);
    EXPECT_EQ(GetWordAt(text, 1, 1, start, length), u"the"_qs);
    EXPECT_EQ(GetWordAt(text, 1, 13, start, length), u"Next"_qs);
    // A space between two words: no word.
    EXPECT_EQ(GetWordAt(text, 1, 4, start, length), u""_qs);
    EXPECT_EQ(length, -1);
    // Outside the text.
    EXPECT_EQ(GetWordAt(text, 1, 0, start, length), u""_qs);
    EXPECT_EQ(start, -1);
    EXPECT_EQ(length, -1);
    EXPECT_EQ(GetWordAt(text, 1, 14, start, length), u""_qs);
    EXPECT_EQ(start, -1);
}

TEST(GetWordAt, SignsInsideAndAroundWords) {
    qsizetype start = 0;
    qsizetype length = 0;
    EXPECT_EQ(GetWordAt(u"rock'n'roll now"_qs, 1, 3, start, length), u"rock'n'roll"_qs);
    EXPECT_EQ(GetWordAt(u"say 'hello"_qs, 1, 8, start, length),
              u"hello"_qs); // a leading apostrophe is skipped
    EXPECT_EQ(start, 6);
    EXPECT_EQ(GetWordAt(u"and/or"_qs, 1, 2, start, length), u"and/or"_qs);
    // A dot directly followed by a word character is given back.
    EXPECT_EQ(GetWordAt(u"www.x"_qs, 1, 2, start, length), u"www"_qs);
}

} // namespace
} // namespace wf
