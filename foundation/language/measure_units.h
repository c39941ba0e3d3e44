#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace wf {

// Unit ids 1-29 in five categories (0 = no unit): length 1-9, area 10-13, volume 14-19, mass 20-26 and
// temperature 27-29; the first unit of each category is its base.
inline constexpr int MeasureUnitCount = 29;

// One row of the unit-name table: language (0 Polish, 1 English), unit id and a tag list of its names.
struct TMeasureUnitInfo {
    int language;
    int unit;
    const char16_t* names;
};
// All Polish rows first, then all English rows, each in unit order; the first matching row wins.
extern const std::array<TMeasureUnitInfo, 63> MeasureUnitNames;

// Reads a number written with the language's separators (English "1,234.5", others "1.234,5") and the
// unit named by unitText. The unit output is set in either case; false for an unknown unit or an
// unreadable number.
bool ParseMeasurement(const QString& numberText, const QString& unitText, int language, double& value,
                      int& unit);
// The unit id of a Polish (0) or English (1) unit name, ignoring case; 0 when unknown.
int FindMeasureUnit(const QString& unitText, int language);
// Converts between two units of one category; the value comes back unchanged for unit 0, equal units or
// units of different categories.
double ConvertMeasureUnit(int fromUnit, int toUnit, double value);
// Bit n set for every unit id n of the unit's category; 0 for unit 0 and ids above 29.
std::uint32_t CompatibleUnitsMask(int unit);

} // namespace wf
