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

using IrregularParts = std::array<QStringView, 6>;

// The irregular verbs by infinitive: views into the table's own text, so that loading the table makes no
// string for each cell. Rows as ReadDataTable splits them; a row of other than seven cells is no verb, cells
// are trimmed, and a repeated infinitive takes its last row.
class IrregularVerbTable {
public:
    explicit IrregularVerbTable(const QString& resource) {
        // A missing table (a broken build) is reported and remembered, and gives no items.
        Text = ReadDataTableText(resource);
        const QStringView text(Text);
        for (QStringView line : text.tokenize(u'\n')) {
            if (line.endsWith(u'\r')) line.chop(1);
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            std::array<QStringView, 7> cells;
            qsizetype count = 0;
            for (const QStringView cell : line.tokenize(u'\t')) {
                if (count < qsizetype(cells.size())) cells[std::size_t(count)] = cell;
                ++count;
            }
            if (count != qsizetype(cells.size())) continue;
            IrregularParts parts;
            for (std::size_t i = 0; i < parts.size(); ++i)
                parts[i] = cells[i + 1].trimmed();
            Verbs.insert(cells[0].trimmed(), parts);
        }
    }

    IrregularVerbTable(const IrregularVerbTable&) = delete;
    IrregularVerbTable& operator=(const IrregularVerbTable&) = delete;

    const IrregularParts* find(QStringView verb) const {
        const auto found = Verbs.constFind(verb);
        return found == Verbs.cend() ? nullptr : &found.value();
    }

private:
    QString Text;
    QHash<QStringView, IrregularParts> Verbs;
};

const IrregularVerbTable& irregularVerbs() {
    static const IrregularVerbTable verbs(u":/morphology/german_irregular_verbs.tsv"_s);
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
    if (verb.isEmpty()) return false;
    const QChar first = verb.front();
    for (const QString& candidate : separablePrefixes()) {
        // A prefix must leave a verb behind. Its first letter turns most prefixes away before the comparison.
        if (verb.size() > candidate.size() && candidate.front() == first && verb.startsWith(candidate)) {
            prefix = candidate;
            rest = verb.mid(candidate.size());
            return true;
        }
    }
    return false;
}

QString GermanIrregularVerbPast(const QString& verb) {
    const IrregularParts* found = irregularVerbs().find(verb);
    return found ? (*found)[3].toString() : QString();
}

bool LookUpGermanIrregularVerb(const QString& verb, const QString& code, QString& p2, QString& p3,
                               QString& imperative, QString& past, QString& subjunctive2,
                               QString& pastParticiple) {
    const IrregularVerbTable& table = irregularVerbs();
    // A verb that is no key itself is tried without its first letters, as long as three remain.
    qsizetype cut = 0;
    const IrregularParts* found = table.find(verb);
    while (!found && verb.size() - cut >= 3) {
        ++cut;
        found = table.find(QStringView(verb).sliced(cut));
    }
    if (!found) return false;

    const IrregularParts& parts = *found;
    const QString stripped = verb.left(cut);
    p2 = plusEnding(stripped, parts[0]);
    p3 = plusEnding(stripped, parts[1]);
    imperative = plusEnding(stripped, parts[2]);
    past = plusEnding(stripped, parts[3]);
    subjunctive2 = plusEnding(stripped, parts[4]);
    QString participle = parts[5].toString();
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
