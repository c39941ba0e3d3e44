/*
 * Pins down the functions that read dictionary grammar codes by running them over tables of codes
 * and comparing the numbers they return. One code is followed through several answers: its
 * category, its cleaned text, its word type, its gender and number, and its feature set; old
 * word-type numbers are also mapped to new ones. The same digits mean different things per
 * language, so nearly every case names one. The tests share no state and can run in any order.
 * Where a table mixes codes of different lengths, it often checks that the narrower rule is tried
 * before the wider one.
 */
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/word_types.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <QString>

namespace wf {
namespace {

// One row of the parameterized tests. The code is UTF-8 text, because marks such as "ř", "‰" and
// "†" occur in it, and must be decoded with fromUtf8. The language is a plain int so that a number
// without a constant, such as 17 in the last table, can be given too; the test narrows it to
// quint8.
struct ClassifyCase {
    const char* code;
    int language;
    int expected;
};

// GoogleTest finds this function through the namespace of its argument, so it has to stay in the
// same namespace as ClassifyCase. Without it a failing case would be printed as raw bytes, which
// include the address of the code string instead of its text.
void PrintTo(const ClassifyCase& c, std::ostream* os) {
    *os << '"' << c.code << "\" in language " << c.language;
}

// Empty on purpose: it only ties the parameter type to the suite, so that the four tables below
// can feed the one test body.
class ClassifyGrammarCodeTest : public ::testing::TestWithParam<ClassifyCase> {};

// Codes classified with UnknownIsNone on and StripStar off, so a failed match shows as 13.
TEST_P(ClassifyGrammarCodeTest, GivesCategoryOfFirstMatchingRule) {
    // The reason for the two flags shows in category 0: it is a real answer (Polish "1") and also
    // what an unknown code gets when UnknownIsNone is off. With the flag on, the two cases can be
    // told apart.
    const ClassifyCase& c = GetParam();
    EXPECT_EQ(ClassifyGrammarCode(QString::fromUtf8(c.code), quint8(c.language), true, false), c.expected);
}

// Exact codes win over prefixes: "51" and "51b" give 4, but "51c" equals neither and falls through
// to the "5" prefix, giving 2. In the same way "795" and "796" are picked out as 26 and 24 before
// "79" takes "799" as 12. "6" has no such prefix rule, so "61" is unknown. In the last rows
// cleaning comes first: "<%>52" loses its marks, and "5đ1" loses the "đ" and is read as "51".
INSTANTIATE_TEST_SUITE_P(
    Polish, ClassifyGrammarCodeTest,
    ::testing::Values(ClassifyCase{"1", LanguagePolish, 0}, ClassifyCase{"409", LanguagePolish, 0},
                      ClassifyCase{"8", LanguagePolish, 1}, ClassifyCase{"ř1", LanguagePolish, 1},
                      ClassifyCase{"*R", LanguagePolish, 1}, ClassifyCase{"*‰", LanguagePolish, 1},
                      ClassifyCase{"*Ę", LanguagePolish, 1},
                      // exact tests before the "5" prefix
                      ClassifyCase{"51", LanguagePolish, 4}, ClassifyCase{"51b", LanguagePolish, 4},
                      ClassifyCase{"52", LanguagePolish, 8}, ClassifyCase{"53", LanguagePolish, 9},
                      ClassifyCase{"54", LanguagePolish, 2}, ClassifyCase{"5", LanguagePolish, 2},
                      ClassifyCase{"51c", LanguagePolish, 2}, ClassifyCase{"6", LanguagePolish, 3},
                      ClassifyCase{"61", LanguagePolish, 13}, ClassifyCase{"75", LanguagePolish, 5},
                      ClassifyCase{"76", LanguagePolish, 6}, ClassifyCase{"77", LanguagePolish, 7},
                      ClassifyCase{"78", LanguagePolish, 10}, ClassifyCase{"79", LanguagePolish, 12},
                      ClassifyCase{"799", LanguagePolish, 12}, ClassifyCase{"795", LanguagePolish, 26},
                      ClassifyCase{"796", LanguagePolish, 24}, ClassifyCase{"7", LanguagePolish, 13},
                      // the code ends at the part separators
                      ClassifyCase{"51†xyz", LanguagePolish, 4}, ClassifyCase{"52‡1", LanguagePolish, 8},
                      ClassifyCase{"53/2", LanguagePolish, 9}, ClassifyCase{"<%>52", LanguagePolish, 8},
                      ClassifyCase{"5đ1", LanguagePolish, 4}));

// English codes are compared as whole items, so "35" gives 3 and "353" gives 7 while "3" alone
// gives 13. The bracket rows follow from looking up the code between angle brackets in a list of
// bracketed items: "596><598" gives 12, the phrase category, although "596" alone gives 24 and
// "598" alone gives 26. "04><5" fails because no item "5" follows "04" in a list.
INSTANTIATE_TEST_SUITE_P(
    English, ClassifyGrammarCodeTest,
    ::testing::Values(ClassifyCase{"596", LanguageEnglish, 24}, ClassifyCase{"58", LanguageEnglish, 25},
                      ClassifyCase{"0", LanguageEnglish, 0}, ClassifyCase{"391", LanguageEnglish, 0},
                      ClassifyCase{"R", LanguageEnglish, 0}, ClassifyCase{"44", LanguageEnglish, 0},
                      ClassifyCase{"6", LanguageEnglish, 1}, ClassifyCase{"82", LanguageEnglish, 1},
                      ClassifyCase{"96", LanguageEnglish, 1}, ClassifyCase{"47", LanguageEnglish, 2},
                      ClassifyCase{"35", LanguageEnglish, 3}, ClassifyCase{"341", LanguageEnglish, 11},
                      ClassifyCase{"353", LanguageEnglish, 7}, ClassifyCase{"54", LanguageEnglish, 10},
                      ClassifyCase{"455", LanguageEnglish, 8}, ClassifyCase{"352", LanguageEnglish, 6},
                      ClassifyCase{"51", LanguageEnglish, 5}, ClassifyCase{"350", LanguageEnglish, 4},
                      // 598 is caught by its own rule before the phrase list that also names it
                      ClassifyCase{"598", LanguageEnglish, 26}, ClassifyCase{"591", LanguageEnglish, 12},
                      ClassifyCase{"594", LanguageEnglish, 12}, ClassifyCase{"595", LanguageEnglish, 13},
                      // whole-code comparison: prefixes of list items do not match
                      ClassifyCase{"04x", LanguageEnglish, 13}, ClassifyCase{"3", LanguageEnglish, 13},
                      // a code holding brackets matches a run of items of a list
                      ClassifyCase{"0><04", LanguageEnglish, 0}, ClassifyCase{"53><353", LanguageEnglish, 7},
                      ClassifyCase{"596><598", LanguageEnglish, 12}, ClassifyCase{"04><5", LanguageEnglish, 13}));

// Under a leading "9" or "6" the next digit decides: "92" gives 1, "93" and "99" give 12, "96"
// gives 0. "67" is unknown by itself, and only the longer "671" and "676" have a category. Starred
// marks are spread over three categories ("*r" 1, "*a" 2, "*d" 3), and a star before an unlisted
// letter, as in "*x", is no match.
INSTANTIATE_TEST_SUITE_P(
    German, ClassifyGrammarCodeTest,
    ::testing::Values(ClassifyCase{"1", LanguageGerman, 0}, ClassifyCase{"96", LanguageGerman, 0},
                      ClassifyCase{"960", LanguageGerman, 0}, ClassifyCase{"41", LanguageGerman, 1},
                      ClassifyCase{"5", LanguageGerman, 1}, ClassifyCase{"66", LanguageGerman, 1},
                      ClassifyCase{"81", LanguageGerman, 1}, ClassifyCase{"92", LanguageGerman, 1},
                      ClassifyCase{"*r", LanguageGerman, 1}, ClassifyCase{"*µ2", LanguageGerman, 1},
                      ClassifyCase{"*Ş", LanguageGerman, 1}, ClassifyCase{"7", LanguageGerman, 2},
                      ClassifyCase{"83", LanguageGerman, 2}, ClassifyCase{"*a", LanguageGerman, 2},
                      ClassifyCase{"69", LanguageGerman, 3}, ClassifyCase{"*d", LanguageGerman, 3},
                      ClassifyCase{"60", LanguageGerman, 4}, ClassifyCase{"61", LanguageGerman, 5},
                      ClassifyCase{"62", LanguageGerman, 6}, ClassifyCase{"63", LanguageGerman, 10},
                      ClassifyCase{"64", LanguageGerman, 7}, ClassifyCase{"65", LanguageGerman, 9},
                      ClassifyCase{"671", LanguageGerman, 26}, ClassifyCase{"676", LanguageGerman, 24},
                      ClassifyCase{"99", LanguageGerman, 12}, ClassifyCase{"93", LanguageGerman, 12},
                      ClassifyCase{"67", LanguageGerman, 13}, ClassifyCase{"*x", LanguageGerman, 13}));

// The same code is repeated across languages to show that rules must not be shared blindly: "99"
// is 12 in French but 13 in Italian, "996" is 13 in French but 24 in Spanish, and "991" is 26 in
// Russian but 12 in Japanese. The closing rows cover languages for which even "1" finds no rule,
// and the number 17; they end in 13 instead of borrowing another language's rules.
INSTANTIATE_TEST_SUITE_P(
    OtherLanguages, ClassifyGrammarCodeTest,
    ::testing::Values(
        // French, Italian, Spanish, Portuguese differ in the marks of rule 1 and the tail rules
        ClassifyCase{"<0", LanguageFrench, 0}, ClassifyCase{"%3", LanguageFrench, 0},
        ClassifyCase{"6", LanguageFrench, 1}, ClassifyCase{"4", LanguageFrench, 2},
        ClassifyCase{"9", LanguageFrench, 3}, ClassifyCase{"96", LanguageFrench, 8},
        ClassifyCase{"99", LanguageFrench, 12}, ClassifyCase{"991", LanguageFrench, 26},
        ClassifyCase{"996", LanguageFrench, 13}, ClassifyCase{"910", LanguageFrench, 13},
        ClassifyCase{"99", LanguageItalian, 13}, ClassifyCase{"991", LanguageItalian, 13},
        ClassifyCase{"910", LanguageItalian, 5}, ClassifyCase{"970", LanguageItalian, 4},
        ClassifyCase{"93", LanguageItalian, 10}, ClassifyCase{"996", LanguageSpanish, 24},
        ClassifyCase{"996", LanguagePortuguese, 24}, ClassifyCase{"991", LanguageSpanish, 26},
        ClassifyCase{"9", LanguageDutch, 1}, ClassifyCase{"5", LanguageDutch, 3},
        ClassifyCase{"57", LanguageDutch, 18}, ClassifyCase{"52", LanguageDutch, 13},
        ClassifyCase{"4", LanguageDutch, 2}, ClassifyCase{"4", LanguageRussian, 0},
        ClassifyCase{"6", LanguageRussian, 1}, ClassifyCase{"8", LanguageRussian, 3},
        ClassifyCase{"991", LanguageRussian, 26}, ClassifyCase{"908", LanguageHungarian, 4},
        ClassifyCase{"957", LanguageHungarian, 23}, ClassifyCase{"95", LanguageHungarian, 9},
        ClassifyCase{"892", LanguageHungarian, 3}, ClassifyCase{"918", LanguageHungarian, 21},
        ClassifyCase{"928", LanguageHungarian, 6}, ClassifyCase{"89", LanguageHungarian, 22},
        ClassifyCase{"92", LanguageHungarian, 13}, ClassifyCase{"811", LanguageChinese, 29},
        ClassifyCase{"839", LanguageChinese, 8}, ClassifyCase{"996", LanguageChinese, 24},
        ClassifyCase{"97", LanguageChinese, 12}, ClassifyCase{"39", LanguageChinese, 30},
        ClassifyCase{"7b", LanguageJapanese, 1}, ClassifyCase{"700", LanguageJapanese, 25},
        ClassifyCase{"799", LanguageJapanese, 32}, ClassifyCase{"39", LanguageJapanese, 33},
        ClassifyCase{"991", LanguageJapanese, 12}, ClassifyCase{"5", LanguageArabic, 2},
        ClassifyCase{"9", LanguageArabic, 3}, ClassifyCase{"996", LanguageArabic, 24},
        ClassifyCase{"997", LanguageArabic, 12}, ClassifyCase{"1", LanguageSwedish, 13},
        ClassifyCase{"1", LanguageCzech, 13}, ClassifyCase{"1", LanguageDanish, 13},
        ClassifyCase{"1", LanguageTurkish, 13}, ClassifyCase{"1", 17, 13}));

// The last two arguments are UnknownIsNone and StripStar, in that order.
TEST(ClassifyGrammarCode, StarIsRecognisedOnlyWhileItStays) {
    // The three Polish calls belong together. With the star kept, "*R" matches and gives 1. Once
    // the star is stripped, "R" matches nothing, which shows as 0 in the second call and as 13 in
    // the third; the second call alone could be mistaken for a real category 0.
    EXPECT_EQ(ClassifyGrammarCode(u"*R", LanguagePolish, false, false), 1);
    EXPECT_EQ(ClassifyGrammarCode(u"*R", LanguagePolish, false, true), 0);
    EXPECT_EQ(ClassifyGrammarCode(u"*R", LanguagePolish, true, true), 13);
    // The German verb marks are tested on the code as written, so the star may go.
    EXPECT_EQ(ClassifyGrammarCode(u"*r", LanguageGerman, true, false), 1);
    EXPECT_EQ(ClassifyGrammarCode(u"*r", LanguageGerman, true, true), 1);
    // StripStar takes a leading "@" off as well: "@51" becomes "51" and gives 4. Kept, the "@"
    // stops every Polish rule from matching.
    EXPECT_EQ(ClassifyGrammarCode(u"@51", LanguagePolish, true, true), 4);
    EXPECT_EQ(ClassifyGrammarCode(u"@51", LanguagePolish, true, false), 13);
}

// The headword is consulted only when no code is left to classify. Three things must hold for the
// answer 12: the cleaned code is empty, UnknownIsNone is off, and the headword has several words.
// Each of the calls that give 0 or 13 breaks one of these or uses Polish, where the fallback does
// not apply.
TEST(ClassifyGrammarCode, EmptyCodeOfMultiWordHeadwordIsPhrase) {
    EXPECT_EQ(ClassifyGrammarCode(u"", LanguageEnglish, false, false, u"in spite"), 12);
    EXPECT_EQ(ClassifyGrammarCode(u"", LanguageFrench, false, false, u"tout de suite"), 12);
    EXPECT_EQ(ClassifyGrammarCode(u"", LanguageEnglish, true, false, u"in spite"), 13);
    // Two words, an empty code and the flag off, yet Polish still answers 0.
    EXPECT_EQ(ClassifyGrammarCode(u"", LanguagePolish, false, false, u"na pewno"), 0);
    EXPECT_EQ(ClassifyGrammarCode(u"", LanguageEnglish, false, false, u"house"), 0);
    // Leaving the headword out gives the same answer as a one-word headword.
    EXPECT_EQ(ClassifyGrammarCode(u"", LanguageEnglish, false, false), 0);
    // A code that cleaning empties counts as empty.
    EXPECT_EQ(ClassifyGrammarCode(u"<%/1", LanguageEnglish, false, false, u"in spite"), 12);
    // Unknown codes: 0 or 13.
    EXPECT_EQ(ClassifyGrammarCode(u"zz", LanguageEnglish, false, false, u"in spite"), 0);
    // UnknownIsNone also turns the 0 of an unmatched, non-empty code into 13.
    EXPECT_EQ(ClassifyGrammarCode(u"zz", LanguageEnglish, true, false), 13);
}

// After the code and language, the four flags switch on, in this order: dropping a star, dropping
// leading marks, cutting at a part separator, and dropping the German "96".
TEST(CleanGrammarCode, StepsRunInOrder) {
    // Traced: the star goes and leaves "<%>12†x", the leading marks go and leave "12†x", and the
    // cut at "†" leaves "12".
    EXPECT_EQ(CleanGrammarCode(u"*<%>12†x", LanguagePolish, true, true, true, false), u"12");
    // The star is kept here, so "<" is not the first character and the mark step leaves it alone.
    // This is why the star has to go before the marks.
    EXPECT_EQ(CleanGrammarCode(u"*<12", LanguagePolish, false, true, true, false), u"*<12");
    // One star is removed, not a run of them.
    EXPECT_EQ(CleanGrammarCode(u"**1", LanguagePolish, true, false, false, false), u"*1");
    // The cut falls at the earliest separator, here "/", and not at the later "‡".
    EXPECT_EQ(CleanGrammarCode(u"<1/2‡3", LanguagePolish, false, false, true, false), u"<1");
    // The "96" prefix needs both German and its flag; the next two calls take away one condition
    // each and get the code back unchanged.
    EXPECT_EQ(CleanGrammarCode(u"9612", LanguageGerman, false, false, false, true), u"12");
    EXPECT_EQ(CleanGrammarCode(u"9612", LanguagePolish, false, false, false, true), u"9612");
    EXPECT_EQ(CleanGrammarCode(u"9612", LanguageGerman, false, false, false, false), u"9612");
    // "đ" goes last, wherever it stands, after the "96" test
    EXPECT_EQ(CleanGrammarCode(u"đ96đ1", LanguageGerman, false, false, false, true), u"961");
    // With every step switched on, an empty code must pass through without any step reading a
    // first character.
    EXPECT_EQ(CleanGrammarCode(u"", LanguageGerman, true, true, true, true), u"");
}

// An empty string means that the language has no code for the category. That covers a single gap
// (24 in Italian, 5 in Hungarian), a language such as Swedish, the "none" category 13, and a
// number beyond the categories such as 200.
TEST(CategoryCodeList, GivesCanonicalCodes) {
    EXPECT_EQ(CategoryCodeList(0, LanguagePolish), u"1");
    EXPECT_EQ(CategoryCodeList(1, LanguageGerman), u"41");
    EXPECT_EQ(CategoryCodeList(12, LanguageEnglish), u"591");
    EXPECT_EQ(CategoryCodeList(24, LanguagePortuguese), u"996");
    EXPECT_EQ(CategoryCodeList(24, LanguageSpanish), u"996");
    EXPECT_EQ(CategoryCodeList(24, LanguageItalian), u"");
    EXPECT_EQ(CategoryCodeList(16, LanguageDutch), u"4");
    EXPECT_EQ(CategoryCodeList(26, LanguageChinese), u"2");
    EXPECT_EQ(CategoryCodeList(33, LanguageJapanese), u"39");
    EXPECT_EQ(CategoryCodeList(5, LanguageHungarian), u"");
    EXPECT_EQ(CategoryCodeList(0, LanguageArabic), u"");
    EXPECT_EQ(CategoryCodeList(0, LanguageSwedish), u"");
    EXPECT_EQ(CategoryCodeList(13, LanguagePolish), u"");
    EXPECT_EQ(CategoryCodeList(200, LanguagePolish), u"");
}

// Callers must not expect a category to survive a round trip through its code. Dutch category 16
// gives the code "4", and "4" classifies as 2.
TEST(CategoryCodeList, IsNotTheInverseOfClassification) {
    struct Case {
        int category;
        int language;
        int classified; // with UnknownIsNone on
    };
    // The last two rows are counterexamples that do survive: Polish 0 goes through "1" and German
    // 1 through "41". Rows ending in 13 have a code that the classifier does not recognise at all.
    const Case cases[] = {{9, LanguageEnglish, 8},    {11, LanguagePolish, 2},   {11, LanguageRussian, 2},
                          {8, LanguageGerman, 4},     {16, LanguageDutch, 2},    {26, LanguageJapanese, 12},
                          {12, LanguageItalian, 13},  {26, LanguageItalian, 13}, {6, LanguageDutch, 13},
                          {6, LanguageHungarian, 13}, {0, LanguagePolish, 0},    {1, LanguageGerman, 1}};
    for (const Case& c : cases) {
        const QString code = CategoryCodeList(quint8(c.category), quint8(c.language));
        // An empty code would most likely classify as 13 and let the rows that expect 13 pass for
        // the wrong reason, so it is ruled out first. The assertion leaves the whole test, and the
        // remaining rows are then not checked.
        ASSERT_FALSE(code.isEmpty()) << c.category << " " << c.language;
        EXPECT_EQ(ClassifyGrammarCode(code, quint8(c.language), true, false), c.classified)
            << c.category << " " << c.language << " " << code.toStdString();
    }
}

// Word types are finer than categories: Polish "1" and "49" may share a category and still get 183
// and 237. The two flags stay off throughout the table.
TEST(GrammarCodeToWordType, LanguageRulesBeforeDefault) {
    struct Case {
        const char16_t* code;
        int language;
        int expected;
    };
    // Some rows differ by one character to catch a rule tested too late. In French a leading zero
    // changes the type: "1" gives 1 and "01" gives 3, "2" gives 5 and "02" gives 7. In German the
    // "96" prefix makes no difference, so "960" agrees with "0" at 23 and "9612" with "1" at 12.
    // Swedish, which has no rules for "1", gives 255.
    const Case cases[] = {
        {u"49", LanguagePolish, 237},   {u"40", LanguagePolish, 240},  {u"41", LanguagePolish, 239},
        {u"1", LanguagePolish, 183},    {u"599", LanguagePolish, 100}, {u"8", LanguagePolish, 1},
        {u"44", LanguageEnglish, 65},   {u"04", LanguageEnglish, 15},  {u"598", LanguageEnglish, 252},
        {u"596", LanguageEnglish, 253}, {u"391", LanguageEnglish, 15}, {u"94", LanguageEnglish, 51},
        {u"392", LanguageEnglish, 52},  {u"93", LanguageEnglish, 53},  {u"395", LanguageEnglish, 32},
        {u"96", LanguageEnglish, 41},   {u"1", LanguageEnglish, 1},    {u"8", LanguageEnglish, 31},
        {u"0", LanguageGerman, 23},     {u"960", LanguageGerman, 23},  {u"9612", LanguageGerman, 12},
        {u"190", LanguageGerman, 11},   {u"1", LanguageGerman, 12},    {u"41", LanguageGerman, 100},
        {u"1", LanguageFrench, 1},      {u"01", LanguageFrench, 3},    {u"2", LanguageFrench, 5},
        {u"02", LanguageFrench, 7},     {u"3", LanguageFrench, 11},    {u"03", LanguageFrench, 13},
        {u"48", LanguageFrench, 62},    {u"48", LanguageItalian, 51},  {u"48", LanguageSpanish, 62},
        {u"09", LanguageRussian, 237},  {u"4", LanguageRussian, 239},  {u"2", LanguageRussian, 183},
        {u"79", LanguageRussian, 100},  {u"81", LanguageChinese, 140}, {u"839", LanguageChinese, 181},
        {u"31", LanguageJapanese, 32},  {u"57", LanguageDutch, 1},     {u"1", LanguageSwedish, 255},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GrammarCodeToWordType(c.code, quint8(c.language), false, false), c.expected)
            << QString::fromUtf16(c.code).toStdString() << " " << c.language;
}

// The word type follows the category when no rule of the language fits. An empty code with a
// two-word headword is category 12 and becomes 98. With the first flag on, the unmatched codes
// give 0, not the 255 of a language without rules.
TEST(GrammarCodeToWordType, EmptyAndUnknownCodesTakeTheDefault) {
    EXPECT_EQ(GrammarCodeToWordType(u"", LanguageEnglish, false, false, u"in spite"), 98);
    EXPECT_EQ(GrammarCodeToWordType(u"", LanguageEnglish, true, false), 0);
    EXPECT_EQ(GrammarCodeToWordType(u"zz", LanguagePolish, false, false), 182);
    EXPECT_EQ(GrammarCodeToWordType(u"zz", LanguagePolish, true, false), 0);
}

// Gender and number are separate answers to one code, and either can be missing: 255 stands for no
// gender, as with the empty code, while the number is then 0 unless the code sets it. Polish "548"
// has no gender but number 2.
TEST(GrammarCodeGender, PerLanguageRules) {
    struct Case {
        const char16_t* code;
        int language;
        int gender;
        int number;
    };
    // Longer codes must be tested before their beginnings: Polish "41" has gender 1 but "417" has
    // 3, and "11" has 1 but "10" has 2. The Romance languages part ways on combined digits: "12"
    // gives 3 in Spanish and Italian but 1 in French, and "123" gives 3 in Portuguese but 1 in
    // Italian. German "962" and "960" answer as "2" and "0" do.
    const Case cases[] = {
        {u"409", LanguagePolish, 0, 2},     {u"0", LanguagePolish, 0, 0},
        {u"417", LanguagePolish, 3, 2},     {u"4f", LanguagePolish, 3, 2},
        {u"41", LanguagePolish, 1, 2},      {u"10", LanguagePolish, 2, 0},
        {u"11", LanguagePolish, 1, 0},      {u"2", LanguagePolish, 3, 0},
        {u"3", LanguagePolish, 4, 0},       {u"548", LanguagePolish, 255, 2},
        {u"5", LanguagePolish, 255, 0},     {u"", LanguagePolish, 255, 0},
        {u"1", LanguageGerman, 1, 0},       {u"2", LanguageGerman, 2, 0},
        {u"3", LanguageGerman, 3, 0},       {u"0", LanguageGerman, 4, 2},
        {u"962", LanguageGerman, 2, 0},     {u"960", LanguageGerman, 4, 2},
        {u"3", LanguageSpanish, 3, 0},      {u"12", LanguageSpanish, 3, 0},
        {u"123", LanguagePortuguese, 3, 0}, {u"12", LanguageItalian, 3, 0},
        {u"12", LanguageFrench, 1, 0},      {u"123", LanguageItalian, 1, 0},
        {u"01", LanguageFrench, 1, 2},      {u"F", LanguageFrench, 2, 0},
        {u"02", LanguageItalian, 2, 2},     {u"0", LanguageFrench, 255, 2},
        {u"10", LanguageRussian, 0, 0},     {u"20", LanguageRussian, 2, 0},
        {u"1", LanguageRussian, 1, 0},      {u"2", LanguageRussian, 3, 0},
        {u"3", LanguageRussian, 4, 0},      {u"4", LanguageRussian, 1, 2},
        {u"0", LanguageRussian, 1, 2},      {u"402", LanguageArabic, 2, 2},
        {u"5", LanguageArabic, 255, 0},     {u"0", LanguageDutch, 0, 0},
        {u"23", LanguageDutch, 2, 0},       {u"4", LanguageDutch, 255, 0},
        {u"0", LanguageEnglish, 255, 2},    {u"30", LanguageEnglish, 255, 2},
        {u"1", LanguageEnglish, 255, 0},    {u"10", LanguageHungarian, 255, 2},
        {u"1", LanguageSwedish, 255, 0},
    };
    for (const Case& c : cases) {
        const std::string label = QString::fromUtf16(c.code).toStdString() + " " + std::to_string(c.language);
        EXPECT_EQ(GrammarCodeGender(c.code, quint8(c.language), false), c.gender) << label;
        EXPECT_EQ(GrammarCodeNumber(c.code, quint8(c.language), false), c.number) << label;
        // Starting from -1, which no row expects, shows an output that the combined function
        // failed to set. It has to agree with the two single functions on each row.
        int gender = -1;
        int number = -1;
        GrammarCodeGenderNumber(c.code, quint8(c.language), false, gender, number);
        EXPECT_EQ(gender, c.gender) << label;
        EXPECT_EQ(number, c.number) << label;
    }
}

// The set is built in two steps: letters in the code add members, then the gender may decide
// instead. The cases are chosen so that each step can be seen winning.
TEST(LettersToFeatureSet, LettersThenGender) {
    // Builds the expected set from its members alone, so the comparison also fails on an extra
    // member, not just on a missing one.
    auto only = [](std::initializer_list<int> members) {
        FeatureSet set;
        for (int m : members)
            set.set(size_t(m));
        return set;
    };
    EXPECT_EQ(LettersToFeatureSet(u"409", LanguagePolish, false), only({PERS}));
    // "z" alone does not stop the gender step, which replaces the set
    EXPECT_EQ(LettersToFeatureSet(u"1z", LanguagePolish, false), only({IMPERS}));
    // No letters here, so the gender alone decides: "10" has Polish gender 2 and gives ANIM, while
    // "3" in the next call has gender 4 and gives IMPERS.
    EXPECT_EQ(LettersToFeatureSet(u"10", LanguagePolish, false), only({ANIM}));
    EXPECT_EQ(LettersToFeatureSet(u"3", LanguagePolish, false), only({IMPERS}));
    EXPECT_EQ(LettersToFeatureSet(u"2z", LanguagePolish, false), only({ANIM}));
    // Unlike "z", the letter "o" does stop the gender step: "1z" ended as IMPERS through its
    // gender, but "1o" keeps the PERS of its letter. In "1orz" the letters add up to three
    // members.
    EXPECT_EQ(LettersToFeatureSet(u"1o", LanguagePolish, false), only({PERS}));
    EXPECT_EQ(LettersToFeatureSet(u"1orz", LanguagePolish, false), only({PERS, IMPERS, ANIM}));
    EXPECT_EQ(LettersToFeatureSet(u"3", LanguageGerman, false), only({IMPERS}));
    EXPECT_EQ(LettersToFeatureSet(u"1z", LanguageGerman, false), only({ANIM}));
    // English "1" has no gender, which leaves the letter as the source of ANIM.
    EXPECT_EQ(LettersToFeatureSet(u"1z", LanguageEnglish, false), only({ANIM}));
    EXPECT_EQ(LettersToFeatureSet(u"", LanguagePolish, false), only({}));
}

// The arguments are the old number, the product and the language. A number is changed only for
// Polish and only for products that have a map.
TEST(RenumberGrammarCode, ProductMaps) {
    EXPECT_EQ(RenumberGrammarCode(135, 20, LanguagePolish), 223);
    EXPECT_EQ(RenumberGrammarCode(135, 20, LanguageGerman), 135);
    EXPECT_EQ(RenumberGrammarCode(15, 20, LanguagePolish), 205);
    EXPECT_EQ(RenumberGrammarCode(110, 20, LanguagePolish), 77);
    EXPECT_EQ(RenumberGrammarCode(141, 20, LanguagePolish), 1);
    // The map must be applied exactly once. 227 becomes 240, and 240 is itself an old number that
    // becomes 220, so a second pass would damage the result.
    EXPECT_EQ(RenumberGrammarCode(227, 20, LanguagePolish), 240);
    EXPECT_EQ(RenumberGrammarCode(228, 20, LanguagePolish), 228);
    EXPECT_EQ(RenumberGrammarCode(240, 20, LanguagePolish), 220);
    // For product 16, 255 marks an old number without a counterpart, whereas product 20 hands an
    // unmapped number such as 228 back unchanged.
    EXPECT_EQ(RenumberGrammarCode(0, 16, LanguagePolish), 255);
    EXPECT_EQ(RenumberGrammarCode(1, 16, LanguagePolish), 100);
    EXPECT_EQ(RenumberGrammarCode(8, 16, LanguagePolish), 255);
    EXPECT_EQ(RenumberGrammarCode(181, 16, LanguagePolish), 1);
    EXPECT_EQ(RenumberGrammarCode(249, 16, LanguagePolish), 75);
    // 250 and the two numbers outside 0 to 255 below get the same 255, so a caller may pass an
    // unchecked number.
    EXPECT_EQ(RenumberGrammarCode(250, 16, LanguagePolish), 255);
    EXPECT_EQ(RenumberGrammarCode(-3, 16, LanguagePolish), 255);
    EXPECT_EQ(RenumberGrammarCode(100000, 16, LanguagePolish), 255);
    // Another language, or product 17 in the next call, leaves the number as it is.
    EXPECT_EQ(RenumberGrammarCode(1, 16, LanguageEnglish), 1);
    EXPECT_EQ(RenumberGrammarCode(1, 17, LanguagePolish), 1);
}

// Counts the mapped numbers, so a row lost from or added to the map is noticed even if no sample
// above touches it: 207 of 256 are mapped and 49 give 255. A row with a wrong target other than
// 255 would not change the count.
TEST(RenumberGrammarCode, Product16MapIsComplete) {
    int mapped = 0;
    for (int old = 0; old < 256; ++old)
        if (RenumberGrammarCode(old, 16, LanguagePolish) != 255) ++mapped;
    EXPECT_EQ(mapped, 207);
}

} // namespace
} // namespace wf
