#pragma once

// The word lists and tables of the French, Italian and Spanish rules, read once from the library's data
// files into shared read-only lists. Items are kept as written (repeats included).

#include <QString>
#include <QStringList>

#include <vector>

namespace wf::target {

struct TTextPair {
    QString Full;
    QString Short;
};

struct TPrevocalicAdjective {
    QString Form;
    QString Masculine;
    QString Feminine;
};

struct TArticulatedPreposition {
    QString Preposition;
    QStringList Forms; // in the order of ArticulatedArticles()
};

struct TInfinitivePreposition {
    int Language = 0;
    QString Preposition;
    QString Verb;
};

const std::vector<TTextPair>& FrenchContractions();
const std::vector<TTextPair>& FrenchElisions();
const std::vector<TPrevocalicAdjective>& FrenchPrevocalicAdjectives();
const std::vector<TArticulatedPreposition>& ItalianArticulatedPrepositions();
// The articles of the Italian table's columns: il, lo, la, l', i, gli, gl', le.
const QStringList& ArticulatedArticles();
const std::vector<TTextPair>& SpanishContractions();

// The lists of a target language (French, Italian or Spanish); empty for any other.
const QStringList& ShortPrenominalAdjectives(int language);
const QStringList& PrenominalDeterminers(int language);
const QStringList& PrenominalAdjectives(int language);
const QStringList& PrenominalGrammarCodes();
// Verb and preposition rows of the governed infinitive, in their order, all languages.
const std::vector<TInfinitivePreposition>& InfinitivePrepositions();

// The text, lower-cased, is one of the list's items (lower-cased).
bool ListHolds(const QStringList& list, const QString& text);

} // namespace wf::target
