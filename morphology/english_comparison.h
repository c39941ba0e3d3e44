#pragma once

#include <QString>

namespace wf {

// The comparative (Degree 1) or superlative (Degree 2) of an English adjective or adverb:
// a built-in form ("good" -> "better"), the -er/-est endings for common short adjectives, else
// "more"/"most" in front. Any other degree gives the word unchanged.
QString GetEnglishComparison(const QString& Word, int Degree);

// The abstract noun of an adjective: "happy" -> "happiness"; a phrase gets "being " in front.
QString DeriveEnglishNessNoun(const QString& Word);

// The adverb of an adjective: "quick" -> "quickly", "basic" -> "basically", "possible" -> "possibly".
// Phrases, capitalised words and "longer", "earlier", "better", "little" stay unchanged.
QString DeriveEnglishAdverb(const QString& Word);

} // namespace wf
