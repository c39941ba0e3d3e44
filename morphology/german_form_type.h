#pragma once

// Decoder of the form-type numbers that German dictionary forms carry (the word types of the German
// reference data): which verb form, gender, number and case slot a form of a given type is.

#include <QString>

namespace wf {

// What a German form-type number says about a form.
struct GermanFormTypeInfo {
    int FormCategory = 0; // 1-5 for the groups of verb form types, 0 for none
    int VerbFormKind = 0; // the verb form kind of the German verb generator, 0 for none
    int GenderCode = -1;  // 1 masculine, 2 feminine, 3 neuter; -1 none
    int Number = -1;      // 1 singular, 2 plural; -1 none
    int CaseDigit = 0;    // the first case slot of a noun type: 1-4 singular, 5-8 plural; 0 none
};

// Decodes a form-type number. Valid types are 1-90, 98-150, 160-169, 171-179 and 191-195; any other
// gives false (the outputs keep their initial values). The word is not read; it is accepted so that
// callers can pass what they have.
bool DecodeGermanFormType(const QString& word, int type, GermanFormTypeInfo& info);

} // namespace wf
