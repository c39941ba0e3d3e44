/*
 * Checks unit lookup by name, reading a number together with its unit, and conversion between
 * units. Units are numbers from 1 to 29 in five consecutive ranges, one per category, and 0 means
 * that no unit was found. ParseMeasurement reports the same unit numbers as FindMeasureUnit, and
 * ConvertMeasureUnit and CompatibleUnitsMask take them as input.
 */
#include "foundation/language/measure_units.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

TEST(ParseMeasurement, ReadsLanguageSeparatorsAndUnit) {
    double value = 0;
    int unit = -1;
    // Language 0 is Polish, where the dot groups thousands and the comma starts the decimals;
    // English below swaps the two.
    EXPECT_TRUE(ParseMeasurement(u"1.234,5"_qs, u"km"_qs, 0, value, unit));
    EXPECT_DOUBLE_EQ(value, 1234.5);
    EXPECT_EQ(unit, 4);

    EXPECT_TRUE(ParseMeasurement(u"1,234.5"_qs, u"feet"_qs, 1, value, unit));
    EXPECT_DOUBLE_EQ(value, 1234.5);
    EXPECT_EQ(unit, 6);
}

TEST(ParseMeasurement, EnglishMilesAreLandMiles) {
    double value = 0;
    int unit = 0;
    EXPECT_TRUE(ParseMeasurement(u"1,234.5"_qs, u"miles"_qs, 1, value, unit));
    EXPECT_DOUBLE_EQ(value, 1234.5);
    EXPECT_EQ(unit, 9);
    EXPECT_EQ(FindMeasureUnit(u"Mile"_qs, 1), 9);
    EXPECT_EQ(FindMeasureUnit(u"nautical miles"_qs, 1), 8);
    EXPECT_EQ(FindMeasureUnit(u"NM"_qs, 1), 8);
    // Polish "mila" stays the nautical mile; the land mile needs its full name.
    EXPECT_EQ(FindMeasureUnit(u"mila"_qs, 0), 8);
    EXPECT_EQ(FindMeasureUnit(u"mile lądowe"_qs, 0), 9);
}

TEST(ParseMeasurement, FailuresSetTheUnitAndLeaveTheValue) {
    double value = 7;
    int unit = -1;
    EXPECT_FALSE(ParseMeasurement(u"12"_qs, u"parsecs"_qs, 1, value, unit));
    EXPECT_EQ(unit, 0);
    EXPECT_DOUBLE_EQ(value, 7);
    // The unit is found and stored although the number can't be read, so callers must test the
    // result and not the unit.
    EXPECT_FALSE(ParseMeasurement(u"twelve"_qs, u"kg"_qs, 1, value, unit));
    EXPECT_EQ(unit, 20);
    EXPECT_DOUBLE_EQ(value, 7);
    EXPECT_FALSE(ParseMeasurement(u""_qs, u"kg"_qs, 1, value, unit));
}

TEST(FindMeasureUnit, MatchesTagListsIgnoringCase) {
    EXPECT_EQ(FindMeasureUnit(u"°K"_qs, 0), 29);
    EXPECT_EQ(FindMeasureUnit(u"°K"_qs, 1), 29);
    EXPECT_EQ(FindMeasureUnit(u"KILOGRAMÓW"_qs, 0), 20);
    EXPECT_EQ(FindMeasureUnit(u"sq. m."_qs, 1), 10);
    EXPECT_EQ(FindMeasureUnit(u"fl oz"_qs, 1), 19);
    EXPECT_EQ(FindMeasureUnit(u"ha"_qs, 1), 12);
    // An English name asked for in another language, a name of the other language, an empty name.
    EXPECT_EQ(FindMeasureUnit(u"inch"_qs, 2), 0);
    EXPECT_EQ(FindMeasureUnit(u"inch"_qs, 0), 0);
    EXPECT_EQ(FindMeasureUnit(u""_qs, 1), 0);
    // Digits are not stripped.
    EXPECT_EQ(FindMeasureUnit(u"m2"_qs, 0), 10);
}

TEST(MeasureUnitNames, PolishRowsFirstThenEnglish) {
    int polish = 0;
    for (const TMeasureUnitInfo& row : MeasureUnitNames) {
        if (row.language == 0) {
            // The row's position equals the count of Polish rows so far just as long as no other
            // language came before it, which proves the order.
            EXPECT_EQ(polish, &row - MeasureUnitNames.data());
            ++polish;
        }
        EXPECT_GE(row.unit, 1);
        EXPECT_LE(row.unit, 29);
    }
    // With 29 units at most, 32 rows mean that some unit has more than one Polish row.
    EXPECT_EQ(polish, 32);
}

TEST(ConvertMeasureUnit, ConvertsWithinACategory) {
    // Temperatures need an offset as well as a factor: (212 - 32) * 5 / 9 = 100.
    EXPECT_DOUBLE_EQ(ConvertMeasureUnit(28, 27, 212), 100);
    EXPECT_DOUBLE_EQ(ConvertMeasureUnit(27, 29, 0), 273.15);
    EXPECT_DOUBLE_EQ(ConvertMeasureUnit(29, 28, 273.15), 32);
    EXPECT_DOUBLE_EQ(ConvertMeasureUnit(7, 1, 1), 0.9143992);
    EXPECT_DOUBLE_EQ(ConvertMeasureUnit(8, 9, 1), 1852 / 1609.344);
    EXPECT_DOUBLE_EQ(ConvertMeasureUnit(4, 2, 1.5), 1500000);
    EXPECT_DOUBLE_EQ(ConvertMeasureUnit(12, 11, 1), 100);
    EXPECT_DOUBLE_EQ(ConvertMeasureUnit(23, 20, 1), 0.45359237);
}

TEST(ConvertMeasureUnit, LeavesMismatchedUnitsAlone) {
    // A mismatch returns the value unchanged with no error signal, so this 5 looks like a
    // converted one. The mask tested below can tell beforehand whether two units fit.
    EXPECT_DOUBLE_EQ(ConvertMeasureUnit(1, 14, 5), 5);
    EXPECT_DOUBLE_EQ(ConvertMeasureUnit(0, 1, 5), 5);
    EXPECT_DOUBLE_EQ(ConvertMeasureUnit(1, 0, 5), 5);
    EXPECT_DOUBLE_EQ(ConvertMeasureUnit(3, 3, 5), 5);
    EXPECT_DOUBLE_EQ(ConvertMeasureUnit(30, 1, 5), 5);
    EXPECT_DOUBLE_EQ(ConvertMeasureUnit(-1, 1, 5), 5);
}

TEST(CompatibleUnitsMask, SetsTheBitsOfTheCategory) {
    EXPECT_EQ(CompatibleUnitsMask(0), 0u);
    EXPECT_EQ(CompatibleUnitsMask(30), 0u);
    // Bit n stands for unit n, so units 1 to 9 give 1024 - 2 = 1022 = 0x3FE, with bit 0 clear
    // because 0 is no unit.
    EXPECT_EQ(CompatibleUnitsMask(5), 0x3FEu);       // 1-9
    EXPECT_EQ(CompatibleUnitsMask(13), 0x3C00u);     // 10-13
    EXPECT_EQ(CompatibleUnitsMask(14), 0xFC000u);    // 14-19
    EXPECT_EQ(CompatibleUnitsMask(26), 0x7F00000u);  // 20-26
    EXPECT_EQ(CompatibleUnitsMask(28), 0x38000000u); // 27-29
}

} // namespace
} // namespace wf
