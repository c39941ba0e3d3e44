#pragma once

#include <QString>

namespace wf {

// The built-in English word lists of the word-form generator. They are read once from the
// compiled-in data (irregular verbs, participle adjectives, irregular plurals) or built from a
// small table (irregular comparison), and are then only read, from any thread.
//
// Values follow the list notation of the generator: several forms are separated by ", ",
// the first being the default spelling.

// Past and participle forms of an irregular verb ("awake" -> "awoke, awaked" and
// "awoken, awoke, awaked"); with FirstOnly each side is cut at its first comma. Past and
// Participle are written only when the verb is listed.
bool GetEnglishIrregularVerbForms(const QString& Verb, QString& Past, QString& Participle, bool FirstOnly);

// The plural (or "plural, second plural") of a noun with an irregular plural; capitalised when
// the noun starts with a capital letter. Plural is written only when the noun is listed.
bool GetEnglishIrregularPlural(const QString& Noun, QString& Plural, bool FirstOnly);

// Comparative and superlative forms of the eight adjectives and adverbs compared irregularly
// ("far" -> "farther, further" and "farthest, furthest").
bool GetEnglishIrregularComparison(const QString& Adjective, QString& Comparative, QString& Superlative,
                                   bool FirstOnly);

// The verb of a participle adjective ("abashed" -> "abash"); empty when the word is not listed.
QString GetEnglishParticipleVerb(const QString& Participle);

// Number of items in each list, repeated keys included (for diagnostics and tests).
int EnglishIrregularVerbCount();
int EnglishParticipleAdjectiveCount();
int EnglishIrregularPluralCount();

} // namespace wf
