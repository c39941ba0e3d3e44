#pragma once

// The short noun-form notes of German dictionary articles and the form tables of the inflection window.

#include "dictionary/grammar/form_records.h"

#include <QString>

namespace wf {

// The noun-form note of a dictionary article: for each noun code of `codes` (parts separated by "†",
// "‡" or "/") the genitive singular and, unless the third character of the code is "0", the nominative
// plural as endings of the nominative singular ("-(e)s,-:e"); a code of a noun declined like an
// adjective ("10", "20", "30") gives "dekl. adj.". Notes are joined with " ; "; with `firstOnly` only
// the first code is read. Codes that are not noun codes give no note.
QString FormatGermanNounForms(const QString& lemma, const QString& codes, bool firstOnly);

// The table the inflection window shows for a German word. A verb code (first character 4, 5, 8, 9)
// gives the conjugation: a heading row (empty, "Singular", "Plural"), then twelve sections (Präsens,
// Präteritum, Futur I, Perfekt, Konjunktiv Präsens, Konjunktiv Präteritum, Imperativ, Konditional
// Präsens, Infinitiv, Infinitiv mit zu, Partizip I, Partizip II), each a row with the name and the rows
// of its forms (persons 1-3 in the singular and plural columns). A noun code (first character 0-3)
// gives the heading row and the four cases with their definite articles, a second accepted form in
// brackets. True for a verb or noun code, also when the word cannot be parsed (the table then stays
// empty); false, with an empty table, for any other code.
bool BuildGermanInflectionTable(const QString& lemma, const QString& code, TConjugatorTabArray& table);

} // namespace wf
