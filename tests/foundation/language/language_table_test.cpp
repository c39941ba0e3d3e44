/*
 * Checks the language table: conversions between its two numberings, lookups by code or English
 * name, and the record of each language. Indexes run from 0 to 16 and address the table, while
 * numbers run up to 20 with gaps. Bad input gives a fallback value instead of an error, so a
 * caller can't always tell it from a real result.
 */
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <QSet>

namespace wf {
namespace {

TEST(LanguageNumbering, IndexToNumberFollowsTable) {
    const int expected[LanguageCount] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9, 15, 16, 17, 18, 19, 20};
    for (int index = 0; index < LanguageCount; ++index) {
        EXPECT_EQ(LanguageIndexToNumber(index), expected[index]) << "index " << index;
    }
    // Swedish and Russian run the other way round in the two numberings.
    EXPECT_EQ(LanguageIndexToNumber(LanguageSwedish), 9);
    EXPECT_EQ(LanguageIndexToNumber(LanguageRussian), 10);
}

TEST(LanguageNumbering, IndexOutsideTableGivesZero) {
    // The value 256 covers narrowing: cut to a byte it would become index 0 and give 1, the number
    // of Polish. Zero is no language's number, yet LanguageNumberToIndex turns it into Polish, so
    // a bad index must be caught before converting back.
    for (int index : {-1, 17, 20, 255, 256, 100000}) {
        EXPECT_EQ(LanguageIndexToNumber(index), 0) << "index " << index;
    }
}

TEST(LanguageNumbering, EveryIndexRoundTrips) {
    for (int index = 0; index < LanguageCount; ++index) {
        EXPECT_EQ(LanguageNumberToIndex(LanguageIndexToNumber(index)), index) << "index " << index;
    }
}

TEST(LanguageNumbering, NumbersWithoutIndexOfTheirOwn) {
    // Number 12 leads to Italian but does not survive the way back, which gives 5.
    EXPECT_EQ(LanguageNumberToIndex(12), LanguageItalian);
    for (int number : {0, 1, 13, 14, 21, 255, -1}) {
        EXPECT_EQ(LanguageNumberToIndex(number), LanguagePolish) << "number " << number;
    }
    // Every number 1-20 other than 12, 13, 14 maps back onto itself.
    for (int number = 1; number <= MaxLanguageNumber; ++number) {
        if (number == 12 || number == 13 || number == 14) continue;
        EXPECT_EQ(LanguageIndexToNumber(LanguageNumberToIndex(number)), number) << "number " << number;
    }
}

TEST(LanguageNumbering, TextColumns) {
    // German and French are crossed: index 2 has column 3 and index 3 has column 2. Column 0
    // belongs to Polish and is also the answer for languages without a column of their own.
    const int expected[LanguageCount] = {0, 1, 3, 2, 4, 5, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0};
    for (int index = 0; index < LanguageCount; ++index) {
        EXPECT_EQ(LanguageToTextColumn(index), expected[index]) << "index " << index;
    }
    EXPECT_EQ(LanguageToTextColumn(-1), 0);
    EXPECT_EQ(LanguageToTextColumn(17), 0);
}

TEST(LanguageIndexByCode, MatchesTwoLetterCodeInAnyCase) {
    // The second argument is the fallback. It differs from the expected index in these four calls,
    // so a miss can't pass for a hit.
    EXPECT_EQ(LanguageIndexByCode(u"JP", 1), LanguageJapanese);
    EXPECT_EQ(LanguageIndexByCode(u"PL", 5), LanguagePolish);
    EXPECT_EQ(LanguageIndexByCode(u"De", 0), LanguageGerman);
    EXPECT_EQ(LanguageIndexByCode(u"cz", 0), LanguageCzech);
    // Standard codes that the system spells differently are not found.
    for (const char16_t* code : {u"ja", u"cs", u"tr", u"", u"deu", u"d"}) {
        EXPECT_EQ(LanguageIndexByCode(code, 1), 1) << QString::fromUtf16(code).toStdString();
    }
}

TEST(LanguageIndexByEnglishName, NamesAsDataTablesWriteThem) {
    EXPECT_EQ(LanguageIndexByEnglishName(u"Polish", -1), LanguagePolish);
    EXPECT_EQ(LanguageIndexByEnglishName(u"Hungarian", -1), LanguageHungarian);
    EXPECT_EQ(LanguageIndexByEnglishName(u"Arabic", -1), LanguageArabic);
    // Unlike codes, names must match exactly: a small first letter or a trailing blank is enough
    // to miss.
    for (const char16_t* name : {u"polish", u"", u"Deutsch", u"German "}) {
        EXPECT_EQ(LanguageIndexByEnglishName(name, -1), -1) << QString::fromUtf16(name).toStdString();
    }
}

TEST(LangConsts, RecordsInIndexOrder) {
    EXPECT_EQ(LangConsts(LanguagePolish).NativeName, u"polski");
    EXPECT_EQ(LangConsts(LanguageFrench).NativeName, u"français");
    EXPECT_EQ(LangConsts(LanguageRussian).NativeName, u"русский");
    EXPECT_EQ(LangConsts(LanguageArabic).NativeName, u"لغة عربية");
    EXPECT_TRUE(LangConsts(LanguageHungarian).NativeName.isEmpty());
    EXPECT_EQ(LangConsts(LanguageSpanish).Code3, u"esp");
    EXPECT_EQ(LangConsts(LanguageDutch).Code3, u"ned");
    EXPECT_EQ(LangConsts(LanguageSwedish).Code2, u"sv");
    EXPECT_EQ(LangConsts(LanguageEnglish).WordEndMarks, u".'");
    EXPECT_EQ(LangConsts(LanguageTurkish).WordEndMarks, u".");
    EXPECT_TRUE(LangConsts(LanguageChinese).WordEndMarks.isEmpty());
    EXPECT_EQ(LangConsts(LanguagePortuguese).Digraphs, u"ch,lh,nh,rr");
    EXPECT_EQ(LangConsts(LanguagePolish).SpecialLetters.size(), 16);
    EXPECT_EQ(LangConsts(LanguageArabic).Consonants.size(), 39);
    EXPECT_EQ(LangConsts(LanguageArabic).Vowels, u"áíúāīūäaiuâîû");
    EXPECT_TRUE(LangConsts(LanguageGerman).Vowels.isEmpty());

    // Sets drop duplicates, so a code shared by two languages would leave 16 entries and fail the
    // size checks below.
    QSet<QString> codes2, codes3;
    for (int index = 0; index < LanguageCount; ++index) {
        EXPECT_EQ(LangConsts(index).Code2.size(), 2);
        EXPECT_EQ(LangConsts(index).Code3.size(), 3);
        codes2.insert(LangConsts(index).Code2);
        codes3.insert(LangConsts(index).Code3);
    }
    EXPECT_EQ(codes2.size(), LanguageCount);
    EXPECT_EQ(codes3.size(), LanguageCount);
}

TEST(LangConsts, IndexOutsideTableGivesEmptyRecord) {
    // Records inside the table have codes of 2 and 3 characters, so an empty Code2 marks an index
    // outside it.
    for (int index : {-1, 17, 255, 1 << 30}) {
        const TLangConst& record = LangConsts(index);
        EXPECT_TRUE(record.Code2.isEmpty()) << "index " << index;
        EXPECT_TRUE(record.Code3.isEmpty());
        EXPECT_TRUE(record.WordEndMarks.isEmpty());
    }
}

} // namespace
} // namespace wf
