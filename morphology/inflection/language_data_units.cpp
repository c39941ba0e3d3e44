/*
 * Reads the word-form tables of four languages from one shared resource into constant units, each
 * held in a function-local static, so the resource is parsed at the first call and the same object
 * is returned afterwards. Rows are filtered by unit name and grouped by table name. The French
 * contractions unit is copied out of the French unit, so asking for it first builds the French one
 * too.
 */
#include "morphology/inflection/language_data_units.h"

#include "foundation/io/data_table.h"
#include "morphology/inflection/portuguese_inflection.h"

namespace wf {

namespace {

LanguageDataUnit LoadUnit(QStringView unit, const QString& pluralsPath = {}) {
    LanguageDataUnit data;
    for (const QStringList& row : ReadDataTable(QStringLiteral(":/morphology/language_tables.tsv"))) {
        // The size test has to come first, since the cells are read by index.
        if (row.size() < 3 || row[0] != unit) continue;
        // Empty parts are kept so that positions in a row hold: "a,,b" gives three texts, the
        // middle one empty.
        data.tables[row[1]].append(row[2].split(u',', Qt::KeepEmptyParts));
    }
    // The first row of a singular wins; without the contains test, insert would replace it with a
    // later one.
    if (!pluralsPath.isEmpty())
        for (const QStringList& row : ReadDataTable(pluralsPath))
            if (row.size() >= 2 && !row[0].isEmpty() && !data.plurals.contains(row[0]))
                data.plurals.insert(row[0], row[1]);
    return data;
}

} // namespace

const LanguageDataUnit& SpanishDataUnit() {
    static const LanguageDataUnit unit = LoadUnit(u"spanish");
    return unit;
}

const LanguageDataUnit& FrenchDataUnit() {
    static const LanguageDataUnit unit =
        LoadUnit(u"french", QStringLiteral(":/morphology/french_plurals.tsv"));
    return unit;
}

const LanguageDataUnit& FrenchContractionsUnit() {
    static const LanguageDataUnit unit = [] {
        LanguageDataUnit data;
        data.tables.insert(QStringLiteral("contractions"),
                           FrenchDataUnit().Table(QStringLiteral("contractions")));
        return data;
    }();
    return unit;
}

const LanguageDataUnit& ItalianDataUnit() {
    static const LanguageDataUnit unit =
        LoadUnit(u"italian", QStringLiteral(":/morphology/italian_plurals.tsv"));
    return unit;
}

const LanguageDataUnit& PortugueseDataUnit() {
    static const LanguageDataUnit unit = LoadUnit(u"portuguese");
    return unit;
}

TInflectionPortuguese& PortugueseDataUnitInflector() {
    return PortugueseInflector();
}

} // namespace wf
