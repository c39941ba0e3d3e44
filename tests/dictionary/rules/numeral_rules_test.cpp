/*
 * Checks the choice of a Polish grammatical form after a number or a quantity word, and the
 * lookups in a numeral table that spans several languages. The form comes from the word if it is
 * in one of the lists, otherwise from the number.
 */
#include "dictionary/rules/numeral_rules.h"
#include "foundation/language/language_table.h"

#include <gtest/gtest.h>

#include <limits>

namespace wf {
namespace {

// "kot" is in no word list, so the number alone decides. The last two digits count: 22 gives 0,
// but 12 and 112 give 1.
TEST(PolishNumberForm, ByNumber) {
    struct Case {
        double number;
        int form;
    };
    const Case cases[] = {
        {2, 0},    {3, 0},   {4, 0},   {22, 0},  {104, 0}, {1002, 0}, {1, 0},  {0, 0},
        {5, 1},    {11, 1},  {12, 1},  {14, 1},  {112, 1}, {1001, 1}, {21, 1}, {1000, 2},
        {2000, 2}, {1e6, 2}, {2.5, 3}, {0.5, 3}, {-2, 0},  {-5, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PolishNumberForm(u"kot", c.number), c.form) << c.number;
}

TEST(PolishNumberForm, WordTakesPrecedence) {
    // The number 2 alone would give 0; the word overrides it.
    EXPECT_EQ(PolishNumberForm(u"kilka", 2), 1);
    EXPECT_EQ(PolishNumberForm(u"bardzo dużo", 1), 1);
    EXPECT_EQ(PolishNumberForm(u"dwoje", 1), 2);
    EXPECT_EQ(PolishNumberForm(u"dwoje", 2.5), 2);
    EXPECT_EQ(PolishNumberForm(u"czternaścioro", 3), 2);
    EXPECT_EQ(PolishNumberForm(u"dziewięćdziesięcioro", 3), 2);
    EXPECT_EQ(PolishNumberForm(u"pewna liczba", 3), 2);
    // "kilkoro" is not one of the collective numerals, and the word lists compare exactly.
    EXPECT_EQ(PolishNumberForm(u"kilkoro", 3), 0);
    EXPECT_EQ(PolishNumberForm(u"Kilka", 3), 0);
}

// Converting such values to an integer type is undefined in C++, so they have to be sorted out
// before any conversion. NaN ends up with the fractions, in form 3.
TEST(PolishNumberForm, NumbersOutsideTheIntegerRange) {
    EXPECT_EQ(PolishNumberForm(u"kot", 1e30), 2);
    EXPECT_EQ(PolishNumberForm(u"kot", std::numeric_limits<double>::infinity()), 2);
    EXPECT_EQ(PolishNumberForm(u"kot", -1e30), 0);
    EXPECT_EQ(PolishNumberForm(u"kot", std::numeric_limits<double>::quiet_NaN()), 3);
}

TEST(NumeralTable, RowsAndOrdinals) {
    const QList<TNumeral>& numerals = Numerals();
    // ASSERT stops the test here if the size differs, so the index 40 below stays within the list.
    ASSERT_EQ(numerals.size(), 85);
    EXPECT_EQ(numerals.first().Cardinal, u"zero");
    EXPECT_EQ(numerals.first().LanguageIndex, LanguagePolish);
    EXPECT_EQ(numerals[40].Cardinal, u"bilion");
    EXPECT_EQ(numerals[40].Value, 1000000000000LL);
    EXPECT_EQ(numerals.last().Cardinal, u"zwölf");
    EXPECT_EQ(numerals.last().LanguageIndex, LanguageGerman);

    EXPECT_EQ(PolishOrdinalOfCardinal(u"pięć"), u"piąty");
    // The lookup goes beyond Polish rows, compares case exactly and returns an empty text when
    // nothing matches.
    EXPECT_EQ(PolishOrdinalOfCardinal(u"dos"), u"segundo");
    EXPECT_EQ(PolishOrdinalOfCardinal(u"nueve"), u"noveno");
    EXPECT_EQ(PolishOrdinalOfCardinal(u"sieben"), u"siebente");
    EXPECT_EQ(PolishOrdinalOfCardinal(u"Dos"), u"");
    EXPECT_EQ(PolishOrdinalOfCardinal(u""), u"");
}

TEST(NumeralTable, CollectiveNumerals) {
    EXPECT_EQ(PolishCollectiveNumeral(u"dwa"), u"dwoje");
    EXPECT_EQ(PolishCollectiveNumeral(u"kilku"), u"kilkoro");
    EXPECT_EQ(PolishCollectiveNumeral(u"pięćdziesiąt"), u"pięćdziesięcioro");
    EXPECT_EQ(PolishCollectiveNumeral(u"dziewięćdziesiąt"), u"dziewięćdziesięcioro");
    EXPECT_EQ(PolishCollectiveNumeral(u"sto"), u"");
}

} // namespace
} // namespace wf
