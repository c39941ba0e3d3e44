#pragma once

#include <QString>

namespace wf {

// The comparative (Degree 1) or superlative (Degree 2) of an English adjective or adverb:
// a built-in form ("good" -> "better"), the -er/-est endings for common short adjectives, for other
// adjectives of one syllable ("wet" -> "wetter", "free" -> "freer") and for those of two ending in a
// consonant + "y" ("dirty" -> "dirtier"), else "more"/"most" in front. Any other degree gives the word
// unchanged.
QString GetEnglishComparison(const QString& Word, int Degree);

// The abstract noun of an adjective: "happy" -> "happiness", "dry" -> "dryness"; a phrase gets "being "
// in front.
QString DeriveEnglishNessNoun(const QString& Word);

// The adverb of an adjective: "quick" -> "quickly", "basic" -> "basically", "possible" -> "possibly",
// "full" -> "fully", "gentle" -> "gently", "true" -> "truly", "good" -> "well", "shy" -> "shyly".
// Phrases, capitalised words and "longer", "earlier", "better", "little" stay unchanged.
QString DeriveEnglishAdverb(const QString& Word);

} // namespace wf
