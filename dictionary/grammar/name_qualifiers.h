#pragma once

#include "dictionary/grammar/grammar_codes.h"

#include <QChar>
#include <QStringView>

namespace wf {

// Feature elements set by the qualifiers of dictionary entries (besides PERS, IMPERS and ANIM).
inline constexpr int FeatureShow = 1;        // "SHOW": the meaning is shown
inline constexpr int FeatureHide = 2;        // "HIDE": the meaning is hidden
inline constexpr int FeatureFirstName = 181; // shown as "IMIE"
inline constexpr int FeatureMaleName = 182;
inline constexpr int FeatureFemaleName = 183;
inline constexpr int FeatureSurname = 184; // shown as "NAZW"
inline constexpr int FeatureProperName = 191;

// The three features of an English verb that pick its conjugation form.
inline constexpr int ConjugationFeatureA = 64;
inline constexpr int ConjugationFeatureB = 65;
inline constexpr int ConjugationFeatureC = 66;

// Reads a qualifier of a dictionary entry ("(female name)", "[nw]", "{PERS}") into the feature elements it
// stands for. The brackets "([{<" and ")]}>" are trimmed from both ends; the rest is compared exactly and
// case-sensitively with the known qualifiers, except that a place qualifier ("town", "city", "miejscowość",
// ...) may be followed by further words. An unknown qualifier gives the empty set.
void ParseNameQualifiers(QStringView Qualifier, FeatureSet& Features);

// The form number (0-9) of a conjugation-table letter under the features 64 (a), 65 (b) and 66 (c):
// "@" looks at b and c only, "A" at a and c only, any other letter at all three.
quint8 ConjugationLetterToForm(const FeatureSet& Features, QChar Letter);

} // namespace wf
