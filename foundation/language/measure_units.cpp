/*
 * Recognises measurements written in Polish or English and converts them between units. A unit
 * name is looked up in MeasureUnitNames and becomes a unit id, and everything after that works on
 * ids. The id gives the category through unitCategory, which decides which units may be converted
 * into each other. Lengths, areas, volumes and masses go through a factor to the base unit,
 * temperatures through Celsius. The names, the factors and the category ranges all depend on the
 * same ids, so they must change together.
 */
#include "foundation/language/measure_units.h"

#include "foundation/text/text_primitives.h"

#include <cmath>

namespace wf {

// English "mile"/"miles" name the land mile; only the Polish "mila" stays the nautical mile.
const std::array<TMeasureUnitInfo, 63> MeasureUnitNames = {{
    {0, 1, u"<metr><metry><metrów><m>"},
    {0, 2, u"<milimetr><milimetry><milimetrów>"},
    {0, 3, u"<centymetr><centymetry><centymetrów><cm>"},
    {0, 4, u"<kilometr><kilometry><kilometrów><km>"},
    {0, 5, u"<cal><cale><cali>"},
    {0, 6, u"<stopa><stopy><stóp>"},
    {0, 7, u"<jard><jardy><jardów>"},
    {0, 8, u"<mila><mile><mil>"},
    {0, 8, u"<mila morska><mile morskie><mil morskich><Mm>"},
    {0, 9, u"<mila lądowa><mile lądowe><mil lądowych>"},
    {0, 10, u"<metr kwadratowy><metry kwadratowe><metrów kwadratowych><m2><m.kw.>"},
    {0, 11, u"<ar><ary><arów>"},
    {0, 12, u"<hektar><hektary><hektarów><ha>"},
    {0, 13, u"<akr><akry><akrów>"},
    {0, 14, u"<litr><litry><litrów><l>"},
    {0, 15, u"<galon><galony><galonów>"},
    {0, 15, u"<galon amerykański><galony amerykańskie><galonów amerykańskich>"},
    {0, 16, u"<galon angielski><galony angielskie><galonów angielskich>"},
    {0, 17, u"<kwarta><kwarty><kwart>"},
    {0, 17, u"<kwarta amerykańska><kwarty amerykańskie><kwart amerykańskich>"},
    {0, 18, u"<kwarta angielska><kwarty angielskie><kwart angielskich>"},
    {0, 20, u"<kilogram><kilogramy><kilogramów><kg>"},
    {0, 21, u"<gram><gramy><gramów><g>"},
    {0, 22, u"<tona><tony><ton><t>"},
    {0, 23, u"<funt><funty><funtów>"},
    {0, 24, u"<uncja><uncje><uncji>"},
    {0, 24, u"<uncja handlowa><uncje handlowe><uncji handlowych>"},
    {0, 25,
     u"<uncja jubilerska><uncje jubilerskie><uncji jubilerskich><uncja trojańska><uncje trojańskie>"
     u"<uncji trojańskich>"},
    {0, 26, u"<karat><karaty><karatów>"},
    {0, 27, u"<stopień Celsjusza><stopnie Celsjusza><stopni Celsjusza><°C>"},
    {0, 28, u"<stopień Fahrenheita><stopnie Fahrenheita><stopni Fahrenheita><°F>"},
    {0, 29, u"<stopień Kelvina><stopnie Kelvina><stopni Kelvina><°K>"},
    {1, 1, u"<metre><metres><m>"},
    {1, 2, u"<millimeter><millimeters>"},
    {1, 3, u"<centimetre><centimetres><cm>"},
    {1, 4, u"<kilometre><kilometres><kilometer><kilometers><km>"},
    {1, 5, u"<inch><inches><in.>"},
    {1, 6, u"<foot><feet><ft>"},
    {1, 7, u"<yard><yards><yd>"},
    {1, 8, u"<nautical mile><nautical miles><NM>"},
    {1, 9, u"<mile><miles>"},
    {1, 9, u"<land mile><land miles>"},
    {1, 10, u"<square metre><square metres><sq m><sq. m.><sq.m.><sq.m>"},
    {1, 11, u"<ares>"},
    {1, 12, u"<hectare><hectares><hektare><hektares><ha>"},
    {1, 13, u"<acre><acres>"},
    {1, 14, u"<litre><litres><l>"},
    {1, 15, u"<gallon><gallons><gal>"},
    {1, 17, u"<quart><quarts><qt>"},
    {1, 17, u"<US quart><US quarts><US qt>"},
    {1, 18, u"<UK quart><UK quarts><UK qt>"},
    {1, 19, u"<capacity ounce><capacity ounces><fl oz>"},
    {1, 20, u"<kilogram><kilograms><kilogramme><kilogrammes><kilo><kilos><kg>"},
    {1, 21, u"<gram><grams><gramme><grammes><g>"},
    {1, 22, u"<ton><tons><tonne><tonnes><metric ton><metric tons><metric tonne><metric tonnes><t>"},
    {1, 23, u"<pound><pounds><lb><lbs><lbs.>"},
    {1, 24, u"<ounce><ounces><oz><oz.>"},
    {1, 24, u"<trade ounce><trade ounces>"},
    {1, 25, u"<troy ounce><troy ounces><jewellers ounce><jewellers ounces><oz t><t oz>"},
    {1, 26, u"<carat><carats><ct>"},
    {1, 27, u"<degree Celsius><degrees Celsius><°C>"},
    {1, 28, u"<degree Fahrenheit><degrees Fahrenheit><°F>"},
    {1, 29, u"<degree Kelvin><degrees Kelvin><°K>"},
}};

namespace {

// Factor of each unit to its category's base unit; the temperatures convert by formula.
constexpr std::array<double, MeasureUnitCount + 1> UnitFactors = {
    0.0, // no unit
    1.0, 0.001,       0.01,    1000.0,      0.0254,       0.3048,       0.9143992, 1852.0, 1609.344, // length
    1.0, 100.0,       10000.0, 4046.85642,                                                           // area
    1.0, 3.785411784, 4.54609, 0.946352946, 1.13652297,   0.02841225,                                // volume
    1.0, 0.001,       1000.0,  0.45359237,  0.0283495231, 0.0311034768, 0.0002,                      // mass
    1.0, 1.0,         1.0, // temperature
};

// Category of a unit: 1 length, 2 area, 3 volume, 4 mass, 5 temperature; 0 for no unit.
int unitCategory(int unit) {
    // The ranges rely on the ids of a category being consecutive. An id that falls in none of
    // them, negative ones included, counts as no unit.
    if (unit >= 1 && unit <= 9) return 1;
    if (unit >= 10 && unit <= 13) return 2;
    if (unit >= 14 && unit <= 19) return 3;
    if (unit >= 20 && unit <= 26) return 4;
    if (unit >= 27 && unit <= 29) return 5;
    return 0;
}

} // namespace

bool ParseMeasurement(const QString& numberText, const QString& unitText, int language, double& value,
                      int& unit) {
    // Written separators become the plain "." that the number conversion reads.
    QString number = numberText;
    // English drops the grouping commas and keeps the point: "1,234.5" becomes "1234.5".
    if (language == 1) {
        number.remove(u',');
    } else {
        // The points must go before the comma is replaced, or the new decimal point would be
        // removed with them: "1.234,5" becomes "1234,5" and then "1234.5".
        number.remove(u'.');
        number.replace(u',', u'.');
    }
    // Looked up before the number is read, so the caller learns the unit even when the number is
    // unreadable. A language other than 0 and 1 has no rows and ends here with unit 0.
    unit = FindMeasureUnit(unitText, language);
    if (unit == 0) return false;
    bool ok = false;
    const double parsed = number.toDouble(&ok);
    if (!ok || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

int FindMeasureUnit(const QString& unitText, int language) {
    // Searches from the top, so when a name stands in two rows of a language the earlier one
    // decides. The language is compared first, which saves building a string for rows that cannot
    // match.
    for (const TMeasureUnitInfo& row : MeasureUnitNames)
        if (row.language == language && IsWordInTagList(unitText, QString::fromUtf16(row.names), true, false))
            return row.unit;
    return 0;
}

double ConvertMeasureUnit(int fromUnit, int toUnit, double value) {
    const int category = unitCategory(fromUnit);
    // This check also guards the table access below: past it both ids lie within 1-29, so neither
    // index leaves UnitFactors and the 0.0 entry of unit 0 is never a divisor. Equal units return
    // early and so avoid any rounding.
    if (category == 0 || fromUnit == toUnit || category != unitCategory(toUnit)) return value;
    // Multiplying gives the base unit, dividing gives the target: 10 inches to centimetres is 10 *
    // 0.0254 / 0.01 = 25.4.
    if (category != 5) return value * UnitFactors[fromUnit] / UnitFactors[toUnit];
    // Temperature scales have different zero points, so a factor is not enough. The value is first
    // brought to Celsius, where unit 27 needs no step: 212 °F gives (212 - 32) * 5 / 9 = 100.
    double celsius = value;
    if (fromUnit == 28)
        celsius = (value - 32.0) * 5.0 / 9.0;
    else if (fromUnit == 29)
        celsius = value - 273.15;
    // From Celsius to the target: 100 becomes 212 for unit 28 and 373.15 for unit 29, while unit
    // 27 takes it as it is.
    if (toUnit == 28) return celsius * 1.8 + 32.0;
    if (toUnit == 29) return celsius + 273.15;
    return celsius;
}

std::uint32_t CompatibleUnitsMask(int unit) {
    const int category = unitCategory(unit);
    if (category == 0) return 0;
    std::uint32_t mask = 0;
    // The highest id, 29, fits in the 32 bits, and bit 0 stays clear because ids start at 1. The
    // unit itself is included: for unit 11 bits 10 to 13 are set, which is 0x3C00.
    for (int id = 1; id <= MeasureUnitCount; ++id)
        if (unitCategory(id) == category) mask |= std::uint32_t{1} << id;
    return mask;
}

} // namespace wf
