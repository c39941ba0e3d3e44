#include "dictionary/rules/numeral_rules.h"

#include "foundation/io/data_table.h"
#include "foundation/text/tag_list.h"
#include "foundation/text/text_primitives.h"

#include <QHash>

#include <cmath>
#include <limits>
#include <utility>

namespace wf {

namespace {

struct CollectiveTable {
    QList<std::pair<QString, QString>> pairs;
    // The collective numerals proper, written as a tag list ("kilkoro" is not one of them).
    QString collectives;
};

const CollectiveTable& collectiveTable() {
    static const CollectiveTable table = [] {
        CollectiveTable result;
        for (const QStringList& row : ReadDataTable(QStringLiteral(":/dictionary/rules/collective_numerals.tsv"))) {
            if (row.size() != 2) continue;
            result.pairs.append({row[0], row[1]});
            if (row[0] != u"kilku") result.collectives += u'<' + row[1] + u'>';
        }
        return result;
    }();
    return table;
}

// The collective numerals as a prepared list (the table's text lasts as long as the program).
const TTagList& collectiveList() {
    static const TTagList list{QStringView(collectiveTable().collectives)};
    return list;
}

// Quantity words that take the genitive plural whatever the number.
const TTagList GenitivePluralWords{
    u"<parę><paru><kilku><kilka><trochę><bardzo dużo><dużo><mało><za mało><bardzo mało><wiele><niewiele>"
    u"<mniej><więcej><najmniej><najwięcej><tyle><zbyt wiele><zbyt dużo><ilu><ile><za dużo><dość><dosyć>"
    u"<trochę więcej><jeszcze kilka><kilkaset><kilkadziesiąt>"};

// Quantity nouns that behave like collective numerals.
const TTagList CollectiveQuantityWords{u"<duża ilość><pewna ilość><większość><pewna liczba>"};

} // namespace

const QList<TNumeral>& Numerals() {
    static const QList<TNumeral> numerals = [] {
        QList<TNumeral> result;
        for (const QStringList& row : ReadDataTable(QStringLiteral(":/dictionary/rules/numerals.tsv"))) {
            if (row.size() != 4) continue;
            bool languageOk = false;
            bool valueOk = false;
            TNumeral numeral;
            numeral.LanguageIndex = row[0].toInt(&languageOk);
            numeral.Cardinal = row[1];
            numeral.Ordinal = row[2];
            numeral.Value = row[3].toLongLong(&valueOk);
            if (languageOk && valueOk) result.append(numeral);
        }
        return result;
    }();
    return numerals;
}

int PolishNumberForm(QStringView word, double number) {
    if (IsWordInTagList(word, GenitivePluralWords, false, false)) return 1;
    if (IsWordInTagList(word, collectiveList(), false, false) ||
        IsWordInTagList(word, CollectiveQuantityWords, false, false))
        return 2;
    if (std::isnan(number)) return 3;
    // A number too large for a 64-bit integer counts as whole with its last digits 0.
    constexpr double limit = 9223372036854775808.0; // 2^63
    std::int64_t n = 0;
    if (number >= limit || number < -limit) {
        n = 0;
    } else {
        if (std::floor(number) != number) return 3;
        n = static_cast<std::int64_t>(number);
    }
    if (InRange64(n % 10, 2, 4) && !InRange64(n % 100, 11, 14)) return 0;
    if (number >= 1000 && n % 1000 == 0) return 2;
    return number >= 5 ? 1 : 0;
}

QString PolishOrdinalOfCardinal(QStringView cardinal) {
    for (const TNumeral& numeral : Numerals()) {
        if (numeral.Cardinal == cardinal) return numeral.Ordinal;
    }
    return QString();
}

QString PolishCollectiveNumeral(QStringView cardinal) {
    for (const auto& [left, right] : collectiveTable().pairs) {
        if (left == cardinal) return right;
    }
    return QString();
}

} // namespace wf
