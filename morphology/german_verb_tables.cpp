// The verb tables read from the library's data: the separable prefixes and the irregular verbs.
// Each is loaded once, on first use, and only read afterwards.

#include "foundation/io/data_table.h"
#include "morphology/german_rule_text.h"
#include "morphology/german_verb.h"

#include <QHash>
#include <QStringList>

#include <array>

namespace wf {

using namespace germanrules;
using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList& separablePrefixes() {
    static const QStringList prefixes = [] {
        QStringList list;
        for (const QStringList& row : ReadDataTable(u":/morphology/german_separable_prefixes.tsv"_s)) {
            const QString prefix = row.value(0).trimmed();
            if (!prefix.isEmpty()) list.append(prefix);
        }
        return list;
    }();
    return prefixes;
}

// Verbs whose split the prefix list would get wrong ("vorherrschen" is not "vorher" + "rschen").
struct FixedSplit {
    const char16_t* verb;
    const char16_t* prefix;
    const char16_t* rest;
};
constexpr FixedSplit kFixedSplits[] = {
    {u"anheimeln", u"an", u"heimeln"},       {u"vorherrschen", u"vor", u"herrschen"},
    {u"nachtwandeln", u"nacht", u"wandeln"}, {u"seilspringen", u"seil", u"springen"},
    {u"leichtfallen", u"leicht", u"fallen"}, {u"stilliegen", u"still", u"liegen"},
    {u"stillegen", u"still", u"legen"},      {u"barzahlen", u"bar", u"zahlen"},
    {u"frischhalten", u"frisch", u"halten"},
};

using IrregularParts = std::array<QString, 6>;

const QHash<QString, IrregularParts>& irregularVerbs() {
    static const QHash<QString, IrregularParts> verbs = [] {
        QHash<QString, IrregularParts> table;
        for (const QStringList& cells : ReadDataTable(u":/morphology/german_irregular_verbs.tsv"_s)) {
            if (cells.size() != 7) continue;
            IrregularParts parts;
            for (int i = 0; i < 6; ++i)
                parts[i] = cells[i + 1].trimmed();
            table.insert(cells[0].trimmed(), parts);
        }
        return table;
    }();
    return verbs;
}

// Participles that keep their "ge" when a verb is found without its first letters.
constexpr char16_t kParticiplesKeepingGe[] = u"<genossen><genesen><gelungen><geschehen><gewonnen>";

} // namespace

bool SplitGermanSeparablePrefix(const QString& verb, QString& prefix, QString& rest) {
    for (const FixedSplit& split : kFixedSplits) {
        if (verb == QStringView(split.verb)) {
            prefix = QString::fromUtf16(split.prefix);
            rest = QString::fromUtf16(split.rest);
            return true;
        }
    }
    for (const QString& candidate : separablePrefixes()) {
        // A prefix must leave a verb behind.
        if (verb.size() > candidate.size() && verb.startsWith(candidate)) {
            prefix = candidate;
            rest = verb.mid(candidate.size());
            return true;
        }
    }
    return false;
}

bool LookUpGermanIrregularVerb(const QString& verb, const QString& code, QString& p2, QString& p3,
                               QString& imperative, QString& past, QString& subjunctive2,
                               QString& pastParticiple) {
    const auto& table = irregularVerbs();
    QString key = verb;
    QString stripped;
    auto found = table.constFind(key);
    while (found == table.constEnd() && key.size() >= 3) {
        stripped.append(key.at(0));
        key.remove(0, 1);
        found = table.constFind(key);
    }
    if (found == table.constEnd()) return false;

    const IrregularParts& parts = *found;
    p2 = stripped + parts[0];
    p3 = stripped + parts[1];
    imperative = stripped + parts[2];
    past = stripped + parts[3];
    subjunctive2 = stripped + parts[4];
    QString participle = parts[5];
    if (!stripped.isEmpty()) {
        if (!inTagList(participle, QStringView(kParticiplesKeepingGe)) && participle.startsWith(u"ge"))
            participle.remove(0, 2);
        const QChar marker = code.size() > 1 ? code.at(1) : QChar();
        if (marker == u'2') {
            participle.prepend(u"ge"_s);
        } else if (marker != u'1') {
            if (!startsWithAny(participle, GermanInseparablePrefixes) &&
                !participle.endsWith(u"ieren", Qt::CaseInsensitive))
                participle.prepend(u"ge"_s);
        }
        participle.prepend(stripped);
    }
    pastParticiple = participle;
    return true;
}

} // namespace wf
