#pragma once

#include <QString>

namespace wf {

// Small closed word classes recognised by list rather than by dictionary. Each list is a tag list
// ("<word><word>...") in the dictionaries' spelling (Russian in its Latin transliteration); test
// membership with IsWordInTagList. The list operations use the language index masked to its low seven
// bits; a language without a list of that kind gives the empty text.

// Prepositions. English has two lists: singleWordsOnly gives the single-word prepositions, otherwise the
// list also holds multi-word ones ("<in spite of>"); other languages ignore singleWordsOnly.
QString PrepositionList(quint8 language, bool singleWordsOnly);
// Prepositions that introduce the agent of a passive.
QString AgentPrepositionList(quint8 language);
// Negation words, with the homonym-numbered headwords ("<nie1>").
QString NegationList(quint8 language);
// Articles.
QString ArticleList(quint8 language);
// Coordinating conjunctions that join words into a series.
QString ConjunctionList(quint8 language);
// ConjunctionList followed by "<,>": the comma joins a series too.
QString ConjunctionOrCommaList(quint8 language);

// The name of measurement unit 1-29 in Polish, English or German (not a tag list). In the Polish phrases
// each word that changes with the count is followed by " *" and its grammar code ("mila *2 morska *5"),
// in the German ones the noun ("Kilometer *13").
// The language is not masked.
QString MeasureUnitList(quint8 unit, quint8 language);

} // namespace wf
