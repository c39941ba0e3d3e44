/*
 * Hands out closed word lists by language and unit names by unit number. The first request that
 * needs an entry reads both data tables into one shared constant object, and later requests copy a
 * text from it. Requests outside the known languages or units are answered without touching the
 * tables.
 */
#include "dictionary/grammar/closed_word_lists.h"

#include "foundation/io/data_table.h"
#include "foundation/language/language_table.h"

#include <array>

namespace wf {

namespace {

// The values index the inner array of lists, so ListKinds has to stay last to be their count.
enum ListKind {
    Prepositions,
    SingleWordPrepositions,
    AgentPrepositions,
    Negations,
    Articles,
    Conjunctions,
    ListKinds
};

struct ClosedWordLists {
    std::array<std::array<QString, ListKinds>, LanguageCount> lists;
    std::array<QString, LanguageCount> conjunctionsOrComma;
    std::array<std::array<QString, 3>, 30> measureUnits; // [unit][0 Polish, 1 English, 2 German]
};

int listKind(const QString& name) {
    if (name == u"preposition") return Prepositions;
    if (name == u"preposition-single") return SingleWordPrepositions;
    if (name == u"agent") return AgentPrepositions;
    if (name == u"negation") return Negations;
    if (name == u"article") return Articles;
    if (name == u"conjunction") return Conjunctions;
    return -1;
}

const ClosedWordLists& closedWordLists() {
    static const ClosedWordLists lists = [] {
        ClosedWordLists result;
        for (const QStringList& row : ReadDataTable(QStringLiteral(":/dictionary/grammar/closed_word_lists.tsv"))) {
            // The columns are kind, language and list. A row of another shape or with an unknown
            // name is skipped, and a later row for the same kind and language replaces the earlier
            // one.
            if (row.size() != 3) continue;
            const int kind = listKind(row[0]);
            const int language = LanguageIndexByEnglishName(row[1], -1);
            if (kind >= 0 && language >= 0) result.lists[language][kind] = row[2];
        }
        // Runs after the rows are read, because it copies the finished conjunction lists.
        for (int language = 0; language < LanguageCount; ++language)
            result.conjunctionsOrComma[language] =
                result.lists[language][Conjunctions] + QStringLiteral("<,>");
        for (const QStringList& row : ReadDataTable(QStringLiteral(":/dictionary/grammar/measure_units.tsv"))) {
            bool ok = false;
            const uint unit = row.value(0).toUInt(&ok);
            // Keeps the unit inside the array, whose entry 0 stays empty. The fourth field, the
            // German name, may be missing and is then stored as an empty text.
            if (!ok || unit < 1 || unit >= result.measureUnits.size() || row.size() < 3 || row.size() > 4) continue;
            result.measureUnits[unit] = {row[1], row[2], row.value(3)};
        }
        return result;
    }();
    return lists;
}

QString listOf(quint8 language, ListKind kind) {
    // Drops the high bit, so 130 reads the lists of index 2.
    const int index = language & 0x7F;
    if (index >= LanguageCount) return QString();
    return closedWordLists().lists[index][kind];
}

} // namespace

QString PrepositionList(quint8 language, bool singleWordsOnly) {
    if ((language & 0x7F) == LanguageEnglish && singleWordsOnly)
        return listOf(language, SingleWordPrepositions);
    return listOf(language, Prepositions);
}

QString AgentPrepositionList(quint8 language) {
    return listOf(language, AgentPrepositions);
}

QString NegationList(quint8 language) {
    return listOf(language, Negations);
}

QString ArticleList(quint8 language) {
    return listOf(language, Articles);
}

QString ConjunctionList(quint8 language) {
    return listOf(language, Conjunctions);
}

QString ConjunctionOrCommaList(quint8 language) {
    const int index = language & 0x7F;
    // The same answer as for a known language without conjunctions.
    if (index >= LanguageCount) return QStringLiteral("<,>");
    return closedWordLists().conjunctionsOrComma[index];
}

QString MeasureUnitList(quint8 unit, quint8 language) {
    if (unit < 1 || unit > 29) return QString();
    // An index with the high bit set matches none of these tests and gives the empty text.
    if (language == LanguagePolish) return closedWordLists().measureUnits[unit][0];
    if (language == LanguageEnglish) return closedWordLists().measureUnits[unit][1];
    if (language == LanguageGerman) return closedWordLists().measureUnits[unit][2];
    return QString();
}

} // namespace wf
