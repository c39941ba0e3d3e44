/*
 * Checks what a numeric word type means in each language: its category, its possible readings, its
 * flags and its inflection slots, and which type stands for a category by default. Type numbers
 * belong to a language, so 100 is category 2 in Polish but 1 in German. English types with several
 * readings are also split into a chosen reading and the rest. Most tests walk a table of cases and
 * print the inputs of a row that fails.
 */
#include "dictionary/grammar/word_types.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

// Duplicates and order in the braces make no difference, so the expected sets below can be written
// in ascending order.
CategorySet setOf(std::initializer_list<int> members) {
    CategorySet set;
    for (int m : members)
        set.set(size_t(m));
    return set;
}

// Category 13 is the answer for languages without ranges, such as Arabic and Swedish, and for
// numbers outside a language's ranges, such as Dutch 7.
TEST(WordTypeCategory, PerLanguageRanges) {
    struct Case {
        int type;
        int language;
        int category;
    };
    // Many rows sit on both sides of a range edge: Polish 99 and 100 give 1 and 2, English 97 and
    // 98 give 15 and 12. English 2, with the readings 0 and 2, gives 15, but 113 gives 4 although
    // it has the readings 4 and 8, so the category alone does not tell whether a type is
    // ambiguous.
    const Case cases[] = {
        {1, LanguagePolish, 1},       {99, LanguagePolish, 1},       {100, LanguagePolish, 2},
        {165, LanguagePolish, 9},     {160, LanguagePolish, 4},      {170, LanguagePolish, 26},
        {182, LanguagePolish, 0},     {2, LanguageEnglish, 15},      {7, LanguageEnglish, 0},
        {21, LanguageEnglish, 2},     {22, LanguageEnglish, 11},     {41, LanguageEnglish, 1},
        {81, LanguageEnglish, 15},    {82, LanguageEnglish, 4},      {105, LanguageEnglish, 8},
        {113, LanguageEnglish, 4},    {130, LanguageEnglish, 8},     {97, LanguageEnglish, 15},
        {98, LanguageEnglish, 12},    {251, LanguageEnglish, 12},    {253, LanguageEnglish, 24},
        {90, LanguageGerman, 2},      {100, LanguageGerman, 1},      {201, LanguageGerman, 9},
        {247, LanguageGerman, 8},     {238, LanguageGerman, 4},      {253, LanguageGerman, 3},
        {251, LanguageGerman, 26},    {255, LanguageGerman, 12},     {12, LanguageGerman, 0},
        {210, LanguageFrench, 8},     {205, LanguageFrench, 1},      {235, LanguageFrench, 4},
        {197, LanguageItalian, 0},    {198, LanguageSpanish, 1},     {221, LanguageItalian, 5},
        {251, LanguageItalian, 0},    {251, LanguagePortuguese, 24}, {255, LanguageSpanish, 12},
        {6, LanguageDutch, 0},        {230, LanguageDutch, 18},      {7, LanguageDutch, 13},
        {200, LanguageRussian, 0},    {172, LanguageRussian, 2},     {121, LanguageRussian, 1},
        {179, LanguageRussian, 1},    {87, LanguageRussian, 0},      {37, LanguageRussian, 0},
        {120, LanguageRussian, 2},    {170, LanguageRussian, 26},    {201, LanguageHungarian, 21},
        {145, LanguageHungarian, 23}, {0, LanguageHungarian, 13},    {141, LanguageChinese, 29},
        {31, LanguageChinese, 13},    {19, LanguageJapanese, 33},    {25, LanguageJapanese, 2},
        {160, LanguageJapanese, 32},  {201, LanguageJapanese, 1},    {200, LanguageJapanese, 13},
        {1, LanguageArabic, 13},      {1, LanguageSwedish, 13},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordTypeCategory(quint16(c.type), quint8(c.language)), c.category)
            << c.type << " " << c.language;
}

// A type with one reading gives a set of one, as English 31 does. Type 60 has the readings 2 and 3
// in German, 2 and 8 in Portuguese, and 2 alone in Italian. An unknown type gives the set holding
// 13, not an empty set.
TEST(WordTypeFeatures, AmbiguousTypesListTheirReadings) {
    EXPECT_EQ(WordTypeFeatures(2, LanguageEnglish), setOf({0, 2}));
    EXPECT_EQ(WordTypeFeatures(9, LanguageEnglish), setOf({0, 1, 2, 11}));
    EXPECT_EQ(WordTypeFeatures(17, LanguageEnglish), setOf({0, 1}));
    EXPECT_EQ(WordTypeFeatures(113, LanguageEnglish), setOf({4, 8}));
    EXPECT_EQ(WordTypeFeatures(96, LanguageEnglish), setOf({3, 5, 6}));
    EXPECT_EQ(WordTypeFeatures(31, LanguageEnglish), setOf({1}));
    EXPECT_EQ(WordTypeFeatures(120, LanguagePolish), setOf({2, 4, 8, 9}));
    EXPECT_EQ(WordTypeFeatures(200, LanguageRussian), setOf({0, 4, 8}));
    EXPECT_EQ(WordTypeFeatures(60, LanguageGerman), setOf({2, 3}));
    EXPECT_EQ(WordTypeFeatures(246, LanguageGerman), setOf({4, 8}));
    EXPECT_EQ(WordTypeFeatures(60, LanguagePortuguese), setOf({2, 8}));
    EXPECT_EQ(WordTypeFeatures(60, LanguageItalian), setOf({2}));
    EXPECT_EQ(WordTypeFeatures(1, LanguageSwedish), setOf({13}));
}

// ConvertWordType gives the type for the chosen reading, and ConvertWordTypeNumber the type for
// the readings left once that one is taken out.
TEST(ConvertWordType, NarrowsEnglishAmbiguousTypes) {
    struct Case {
        int type;
        int category;
        int narrowed;
        int remaining;
    };
    // Type 5 shows the split: taking out reading 0 gives 1 and leaves 23, taking out 1 gives 31
    // and leaves 2, and taking out 2 gives 21 and leaves 4. The rest can be ambiguous and be split
    // again: type 2 has the readings 0 and 2, so choosing 0 from it gives 1 and leaves 21.
    const Case cases[] = {{2, 0, 1, 21},
                          {2, 2, 21, 1},
                          {5, 0, 1, 23},
                          {5, 1, 31, 2},
                          {5, 2, 21, 4},
                          {9, 11, 22, 5},
                          {17, 0, 15, 32},
                          {17, 1, 32, 15},
                          {27, 3, 99, 21},
                          {81, 4, 82, 80},
                          {129, 8, 80, 82},
                          {96, 5, 90, 96},
                          {4, 1, 31, 1},
                          // not a reading of the type, or not an ambiguous type: unchanged
                          {2, 1, 2, 2},
                          {113, 4, 113, 113},
                          {31, 1, 31, 31}};
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertWordType(c.type, quint8(c.category), LanguageEnglish), c.narrowed)
            << c.type << " " << c.category;
        EXPECT_EQ(ConvertWordTypeNumber(c.type, quint8(c.category), LanguageEnglish), c.remaining)
            << c.type << " " << c.category;
    }
    // The narrowed type must itself classify as the chosen category: type 2 narrowed to 2 becomes
    // 21, which is category 2.
    EXPECT_EQ(WordTypeCategory(quint16(ConvertWordType(2, 2, LanguageEnglish)), LanguageEnglish), 2);
    // German type 2 is no ambiguous type, so both functions hand it back unchanged.
    EXPECT_EQ(ConvertWordType(2, 2, LanguageGerman), 2);
    EXPECT_EQ(ConvertWordTypeNumber(2, 2, LanguageGerman), 2);
    // The bits above the word type are kept.
    EXPECT_EQ(ConvertWordType(0x30000 | 4, 1, LanguageEnglish), 0x30000 | 31);
    // The low part 5 loses reading 0 and becomes 23, as in the table, while 0x30000 stays in
    // place.
    EXPECT_EQ(ConvertWordTypeNumber(0x30000 | 5, 0, LanguageEnglish), 0x30000 | 23);
}

TEST(WordTypeFlags, RulesThenVerbFormKind) {
    struct Case {
        int type;
        int language;
        int flags;
    };
    // The flags are single bits that add up: English 13 gives 0xC4, which is 0x80, 0x40 and 0x04
    // together, and English 41 gives 0x0A, which is 0x08 and 0x02. In these rows 0x01 stands
    // alone, without another bit.
    const Case cases[] = {
        {41, LanguageEnglish, 0x0A},   {4, LanguageEnglish, 0xC0},      {10, LanguageEnglish, 0x80},
        {11, LanguageEnglish, 0x84},   {13, LanguageEnglish, 0xC4},     {53, LanguageEnglish, 0x04},
        {51, LanguageEnglish, 0x84},   {1, LanguageEnglish, 0x01},      {60, LanguagePolish, 0x02},
        {64, LanguagePolish, 0x04},    {95, LanguagePolish, 0x08},      {1, LanguagePolish, 0x01},
        {100, LanguageGerman, 0x40},   {115, LanguageGerman, 0x44},     {109, LanguageGerman, 0x84},
        {148, LanguageGerman, 0x01},   {172, LanguageGerman, 0x04},     {162, LanguageGerman, 0x02},
        {80, LanguageFrench, 0x40},    {86, LanguageFrench, 0x84},      {195, LanguageFrench, 0x04},
        {202, LanguageFrench, 0x02},   {94, LanguageItalian, 0x84},     {181, LanguageItalian, 0x02},
        {95, LanguageSpanish, 0x40},   {150, LanguagePortuguese, 0x80}, {193, LanguageSpanish, 0x04},
        {60, LanguageRussian, 0x02},   {140, LanguageRussian, 0x04},    {92, LanguageRussian, 0x08},
        {60, LanguageHungarian, 0x01},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordTypeFlags(quint16(c.type), quint8(c.language)), c.flags) << c.type << " " << c.language;
}

// The second argument is a bit position, not a mask. English 41 has the flags 0x0A, binary 1010,
// so positions 1 and 3 are set and 2 is clear.
TEST(WordTypeHasFeature, ReadsBitsOfTheFlags) {
    EXPECT_TRUE(WordTypeHasFeature(41, 1, LanguageEnglish));
    EXPECT_TRUE(WordTypeHasFeature(41, 3, LanguageEnglish));
    EXPECT_FALSE(WordTypeHasFeature(41, 2, LanguageEnglish));
    EXPECT_TRUE(WordTypeHasFeature(1, 0, LanguagePolish));
    // Positions from 8 up must answer false for whatever type and language. Shifting an int by 200
    // is undefined in C++, so a bare shift would not do for such a position.
    for (int language : {LanguagePolish, LanguageEnglish, LanguageGerman}) {
        for (int type : {4, 41, 109, 255}) {
            EXPECT_FALSE(WordTypeHasFeature(quint16(type), 8, quint8(language)));
            EXPECT_FALSE(WordTypeHasFeature(quint16(type), 200, quint8(language)));
        }
    }
}

// Goes from a category back to one type. German 1 gives 100, which WordTypeCategory reads as 1
// again, but this does not hold throughout: Dutch 18 gives the fallback 1, although Dutch type 230
// is in category 18.
TEST(DefaultWordType, TableAndFallbacks) {
    struct Case {
        int category;
        int language;
        bool unknownIsNone;
        int type;
    };
    // The fallback depends on the language: 255 for Polish 11, 20 for Hungarian 5, 1 for German
    // 200. With unknownIsNone it becomes 0, so a caller can tell that there was no entry.
    const Case cases[] = {
        {0, LanguagePolish, false, 182},   {11, LanguagePolish, false, 255},
        {11, LanguagePolish, true, 0},     {5, LanguageHungarian, false, 20},
        {5, LanguageHungarian, true, 0},   {11, LanguageEnglish, false, 22},
        {13, LanguageEnglish, false, 1},   {15, LanguageEnglish, false, 1},
        {1, LanguageGerman, false, 100},   {8, LanguageFrench, false, 31},
        {24, LanguageItalian, false, 251}, {24, LanguageSpanish, false, 251},
        {24, LanguageFrench, false, 1},    {16, LanguageDutch, false, 200},
        {18, LanguageDutch, false, 1},     {12, LanguageDutch, false, 1},
        {9, LanguageRussian, false, 151},  {2, LanguageRussian, false, 101},
        {26, LanguageRussian, false, 170}, {29, LanguageChinese, false, 141},
        {5, LanguageJapanese, false, 255}, {33, LanguageJapanese, false, 19},
        {0, LanguageArabic, false, 255},   {0, LanguageSwedish, true, 0},
        {200, LanguageGerman, false, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultWordType(quint8(c.category), quint8(c.language), c.unknownIsNone), c.type)
            << c.category << " " << c.language << " " << c.unknownIsNone;
}

// The answer is a string with one character for each slot, digits before letters; an empty string
// means that the type has no slots for that gender.
TEST(WordTypeFormSlots, PolishTable) {
    struct Case {
        int type;
        int gender;
        const char16_t* slotText;
    };
    // Gender 255 asks without a fixed gender and gathers the slots. Type 53 has "17A" for gender 0
    // and "147" for gender 1, and 255 gives both merged as "147A". Gender 3 has none there, so a
    // type with slots can still answer with an empty string.
    const Case cases[] = {
        {53, 0, u"17A"},      {53, 2, u"17A"},
        {53, 1, u"147"},      {53, 255, u"147A"},
        {53, 3, u""},         {110, 4, u""},
        {54, 3, u"17"},       {54, 0, u""},
        {55, 2, u"AD"},       {55, 4, u"147AD"},
        {60, 3, u"C"},        {60, 255, u"56C"},
        {62, 7, u"E"},        {140, 3, u"E"},
        {159, 2, u"BF"},      {152, 0, u"ABCDF"},
        {152, 255, u"ABCDF"}, {92, 3, u"2AD"},
        {99, 0, u"G"},        {156, 255, u"CF"},
        {190, 1, u"147AD"},   {183, 255, u"1234567ABCDEF"},
        {249, 4, u"G"},       {237, 0, u"ABCDEF"},
        {250, 1, u"26"},      {251, 255, u""},
        {1, 255, u""},        {100, 255, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WordTypeFormSlots(quint16(c.type), LanguagePolish, quint8(c.gender)),
                  QString::fromUtf16(c.slotText))
            << c.type << " " << c.gender;
}

// The same type has other slots here than in Polish: 53 with gender 255 gives "14" in Russian
// against "147A", and 100 gives twelve slots in Russian but none in Polish.
TEST(WordTypeFormSlots, RussianAndGermanTables) {
    EXPECT_EQ(WordTypeFormSlots(53, LanguageRussian, 0), u"1");
    EXPECT_EQ(WordTypeFormSlots(53, LanguageRussian, 255), u"14");
    EXPECT_EQ(WordTypeFormSlots(53, LanguageRussian, 3), u"");
    EXPECT_EQ(WordTypeFormSlots(118, LanguageRussian, 255), u"123456");
    EXPECT_EQ(WordTypeFormSlots(118, LanguageRussian, 4), u"");
    EXPECT_EQ(WordTypeFormSlots(171, LanguageRussian, 3), u"1");
    EXPECT_EQ(WordTypeFormSlots(172, LanguageRussian, 255), u"34");
    EXPECT_EQ(WordTypeFormSlots(92, LanguageRussian, 0), u"2AD");
    EXPECT_EQ(WordTypeFormSlots(100, LanguageRussian, 0), u"123456ABCDEF");
    // Russian nouns use the Polish rows, with the "G" removal applied.
    EXPECT_EQ(WordTypeFormSlots(190, LanguageRussian, 0), u"147AD");
    EXPECT_EQ(WordTypeFormSlots(249, LanguageRussian, 0), u"G");
    // German 12 has eight slots, written as digits, and gives them for gender 0 and 255 alike.
    EXPECT_EQ(WordTypeFormSlots(12, LanguageGerman, 0), u"12345678");
    EXPECT_EQ(WordTypeFormSlots(12, LanguageGerman, 255), u"12345678");
    // Gender 3 has a slot in types 44 and 238 but none in 24 and 239.
    EXPECT_EQ(WordTypeFormSlots(44, LanguageGerman, 3), u"6");
    EXPECT_EQ(WordTypeFormSlots(24, LanguageGerman, 3), u"");
    EXPECT_EQ(WordTypeFormSlots(238, LanguageGerman, 3), u"2");
    EXPECT_EQ(WordTypeFormSlots(239, LanguageGerman, 3), u"");
    // English has no slots, even when asked with gender 255.
    EXPECT_EQ(WordTypeFormSlots(182, LanguageEnglish, 255), u"");
}

// Turns the first slot into a number, 1 or 2, and a case. Type 249 has the single slot "G" in the
// table tests above; G is the seventh letter, hence number 2 and case 7.
TEST(FirstFormSlot, CaseAndNumberOfFirstSlot) {
    // -1 is no valid answer, so an output that the first call leaves unwritten shows up.
    int caseNumber = -1;
    int number = -1;
    EXPECT_TRUE(FirstFormSlot(249, LanguagePolish, 0, caseNumber, number));
    EXPECT_EQ(number, 2);
    EXPECT_EQ(caseNumber, 7);
    EXPECT_TRUE(FirstFormSlot(215, LanguagePolish, 255, caseNumber, number));
    EXPECT_EQ(number, 1);
    EXPECT_EQ(caseNumber, 3);
    EXPECT_TRUE(FirstFormSlot(23, LanguageGerman, 255, caseNumber, number));
    EXPECT_EQ(number, 2);
    EXPECT_EQ(caseNumber, 5);
    EXPECT_TRUE(FirstFormSlot(2, LanguageGerman, 255, caseNumber, number));
    EXPECT_EQ(number, 1);
    EXPECT_EQ(caseNumber, 2);
    EXPECT_TRUE(FirstFormSlot(95, LanguageRussian, 255, caseNumber, number));
    EXPECT_EQ(number, 2);
    EXPECT_EQ(caseNumber, 2);
    // On failure both outputs must keep what the caller had in them, here 42 and 43. Polish 53 has
    // no slot for gender 3, and English has no slots, so only the return value tells that nothing
    // was found.
    caseNumber = 42;
    number = 43;
    EXPECT_FALSE(FirstFormSlot(53, LanguagePolish, 3, caseNumber, number));
    EXPECT_FALSE(FirstFormSlot(12, LanguageEnglish, 255, caseNumber, number));
    EXPECT_EQ(caseNumber, 42);
    EXPECT_EQ(number, 43);
}

} // namespace
} // namespace wf
