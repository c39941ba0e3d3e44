/*
 * Loads the word lists behind the French, Italian and Spanish rules from table files and hands
 * them out by const reference. Small readers turn rows of cells into pairs, plain items or records
 * and drop rows that are too short. An accessor keeps its result in a function-local static, so
 * the data is read on the first call and later calls return the same object. Accessors that take a
 * language code pick one of three lists loaded together. ListHolds is the case-insensitive lookup
 * over such a list.
 */
#include "engine/target/romance_lists.h"

#include "engine/engine_codes.h"
#include "foundation/io/data_table.h"

namespace wf::target {

using namespace Qt::StringLiterals;

namespace {

// Built during static initialisation, so the accessors must not be called from a static
// initialiser in another source file: this string might not exist yet.
const QString Folder = u":/engine_target/romance/"_s;

QList<QStringList> table(const QString& name) {
    return ReadDataTable(Folder + name);
}

std::vector<TTextPair> pairs(const QString& name) {
    std::vector<TTextPair> rows;
    for (const QStringList& row : table(name))
        if (row.size() >= 2) rows.push_back({row.at(0), row.at(1)});
    return rows;
}

// Uses the first cell of a row and ignores the others; a blank first cell is skipped, so no empty
// item gets into a list.
QStringList items(const QString& name) {
    QStringList list;
    for (const QStringList& row : table(name))
        if (!row.isEmpty() && !row.at(0).isEmpty()) list << row.at(0);
    return list;
}

// Being static, the empty list outlives the call, so a reference to it can be returned safely for
// an unknown language.
const QStringList& none() {
    static const QStringList empty;
    return empty;
}

const QString* languageName(int language) {
    static const QString french = u"french"_s, italian = u"italian"_s, spanish = u"spanish"_s;
    switch (language) {
    case TargetFrench: return &french;
    case TargetItalian: return &italian;
    case TargetSpanish: return &spanish;
    default: return nullptr;
    }
}

// The French, Italian and Spanish files of one list.
struct LanguageLists {
    QStringList French;
    QStringList Italian;
    QStringList Spanish;

    const QStringList& of(int language) const {
        switch (language) {
        case TargetFrench: return French;
        case TargetItalian: return Italian;
        case TargetSpanish: return Spanish;
        default: return none();
        }
    }
};

// The stem "prenominal_determiners" gives prenominal_determiners_french.txt, _italian.txt and
// _spanish.txt. All three are read on the first call, whichever language is asked for.
LanguageLists loadLists(const QString& stem) {
    return {items(stem + u"_french.txt"_s), items(stem + u"_italian.txt"_s), items(stem + u"_spanish.txt"_s)};
}

} // namespace

const std::vector<TTextPair>& FrenchContractions() {
    static const std::vector<TTextPair> rows = pairs(u"french_contractions.tsv"_s);
    return rows;
}

const std::vector<TTextPair>& FrenchElisions() {
    static const std::vector<TTextPair> rows = pairs(u"french_elisions.tsv"_s);
    return rows;
}

const std::vector<TPrevocalicAdjective>& FrenchPrevocalicAdjectives() {
    static const std::vector<TPrevocalicAdjective> rows = [] {
        std::vector<TPrevocalicAdjective> list;
        for (const QStringList& row : table(u"french_prevocalic_adjectives.tsv"_s))
            if (row.size() >= 3) list.push_back({row.at(0), row.at(1), row.at(2)});
        return list;
    }();
    return rows;
}

const QStringList& ArticulatedArticles() {
    static const QStringList articles = {u"il"_s, u"lo"_s,  u"la"_s,  u"l'"_s,
                                         u"i"_s,  u"gli"_s, u"gl'"_s, u"le"_s};
    return articles;
}

const std::vector<TArticulatedPreposition>& ItalianArticulatedPrepositions() {
    static const std::vector<TArticulatedPreposition> rows = [] {
        std::vector<TArticulatedPreposition> list;
        // A row needs exactly nine cells: the preposition and one form per article. Forms[k] then
        // belongs to ArticulatedArticles()[k], for instance Forms[3] to "l'"; a row of eight or
        // ten cells is dropped because its columns could not be matched.
        for (const QStringList& row : table(u"italian_articulated_prepositions.tsv"_s))
            if (row.size() == 1 + ArticulatedArticles().size()) list.push_back({row.at(0), row.mid(1)});
        return list;
    }();
    return rows;
}

const std::vector<TTextPair>& SpanishContractions() {
    static const std::vector<TTextPair> rows = pairs(u"spanish_contractions.tsv"_s);
    return rows;
}

const QStringList& ShortPrenominalAdjectives(int language) {
    static const LanguageLists lists = loadLists(u"short_prenominal_adjectives"_s);
    return lists.of(language);
}

const QStringList& PrenominalDeterminers(int language) {
    static const LanguageLists lists = loadLists(u"prenominal_determiners"_s);
    return lists.of(language);
}

const QStringList& PrenominalAdjectives(int language) {
    static const LanguageLists lists = loadLists(u"prenominal_adjectives"_s);
    return lists.of(language);
}

const QStringList& PrenominalGrammarCodes() {
    static const QStringList list = items(u"prenominal_grammar_codes.txt"_s);
    return list;
}

const std::vector<TInfinitivePreposition>& InfinitivePrepositions() {
    static const std::vector<TInfinitivePreposition> rows = [] {
        std::vector<TInfinitivePreposition> list;
        for (const QStringList& row : table(u"infinitive_prepositions.tsv"_s)) {
            if (row.size() < 3) continue;
            // Stays -1 when the first cell is not exactly "french", "italian" or "spanish" (case
            // included), and the row is then dropped.
            int language = -1;
            for (int candidate : {TargetFrench, TargetItalian, TargetSpanish})
                if (*languageName(candidate) == row.at(0)) language = candidate;
            if (language >= 0) list.push_back({language, row.at(1), row.at(2)});
        }
        return list;
    }();
    return rows;
}

bool ListHolds(const QStringList& list, const QString& text) {
    if (text.isEmpty()) return false;
    const QString lower = text.toLower();
    for (const QString& item : list)
        if (item.toLower() == lower) return true;
    return false;
}

} // namespace wf::target
