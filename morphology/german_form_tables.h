#pragma once

// The short noun-form notes of German dictionary articles and the form tables of the inflection window.

#include <QString>

namespace wf {

// The noun-form note of a dictionary article: for each noun code of `codes` (parts separated by "†",
// "‡" or "/") the genitive singular and, unless the third character of the code is "0", the nominative
// plural as endings of the nominative singular ("-(e)s,-:e"); a code of a noun declined like an
// adjective ("10", "20", "30") gives "dekl. adj.". Notes are joined with " ; "; with `firstOnly` only
// the first code is read. Codes that are not noun codes give no note.
QString FormatGermanNounForms(const QString& lemma, const QString& codes, bool firstOnly);

} // namespace wf
