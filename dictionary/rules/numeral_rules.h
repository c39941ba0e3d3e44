#pragma once
// Polish numeral rules: the noun form a number or quantity word asks for, ordinal and collective numerals.

#include <QList>
#include <QString>
#include <QStringView>

#include <cstdint>

namespace wf {

// One row of the numeral table: a cardinal numeral of a language, its ordinal and its value.
struct TNumeral {
    int LanguageIndex = 0;
    QString Cardinal;
    QString Ordinal;
    std::int64_t Value = 0;
};

// The numeral table (Polish, Spanish and German rows, in lookup order).
const QList<TNumeral>& Numerals();

// The class of noun form that a Polish numeral or quantity word requires before a noun:
// 0 the nominative plural ("dwa koty", also after 1), 1 the genitive plural ("pięć kotów", "kilka"),
// 2 the genitive after a collective numeral or a round thousand ("dwoje dzieci", "tysiąc lat"),
// 3 the genitive singular after a fraction ("2,5 litra"). The word takes precedence over the number.
int PolishNumberForm(QStringView word, double number);

// The ordinal of a cardinal numeral of any language in the table (exact match, first row wins);
// empty when the table has no such cardinal.
QString PolishOrdinalOfCardinal(QStringView cardinal);

// The Polish collective numeral of a cardinal ("dwa" -> "dwoje", "kilku" -> "kilkoro"); empty when none.
QString PolishCollectiveNumeral(QStringView cardinal);

} // namespace wf
