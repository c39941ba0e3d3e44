#pragma once

#include <QString>

namespace wf {

// Case codes: digits 1-8 (grammatical cases); each of 1-4 may be followed, not necessarily at once, by a
// gender letter "m", "f" or "n". Polish and Russian also use the letters "A"-"F", German pairs 1/5, 2/6,
// 3/7 and 4/8.

// The codes of a that b shares; a gender of one side fills in a missing gender of the other.
QString IntersectCaseCodes(const QString& a, const QString& b);
// Polish (0) and Russian (8): AddCaseLetterCodes; German (2): AddPairedCaseCodes; others unchanged.
QString ExpandCaseCodes(const QString& codes, int languageIndex);
// For each pair 15, 26, 37, 48: when either digit is present the missing one is appended.
QString AddPairedCaseCodes(const QString& codes);
// Digit 1 adds "A", 2 "B", 3 "C", 4 "D", 5 "E", 6 "F", 7 "A", each appended when missing.
QString AddCaseLetterCodes(const QString& codes);

} // namespace wf
