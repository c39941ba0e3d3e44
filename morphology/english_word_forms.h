#pragma once

#include "dictionary/grammar/grammar_codes.h"

#include <QString>
#include <QtGlobal>

namespace wf {

// Values of GenerateEnglishForm that callers name.
inline constexpr int EnglishPassiveGroupKind = 38;   // group kind of a passive verb group
inline constexpr int EnglishEntryOptionAdverb = 9;   // entry option: render as an adverb
inline constexpr int EnglishEntryOptionIngForm = 10; // entry option: -ing form (rendered as an adverb)

// The form of one English entry text ("go *1", "mouse *0", "he"): a verb phrase conjugated for
// person, number, tense, aspect, voice and negation; a noun in the singular, plural or possessive;
// a pronoun in its case, person and gender; a phrase with its reflexives and possessives resolved.
//
// ClassCode is the word-class category used when the text carries no code. Number 2 is plural;
// PersonNumber 1-6 (others become 3); Gender and SubjectGender 0-4 (0 masculine, 3 feminine,
// 4 thing; others become 1); Case 1 nominative, 2 and above oblique; Negation 1 negates.
// GroupKind is the kind of the word's group, Features its feature set, EntryOptions its entry
// option bits and GroupFlags its group's flags. The text itself comes back when nothing applies.
QString GenerateEnglishForm(const QString& Text, int ClassCode, int Number, int Gender, int SubjectGender,
                            int PersonNumber, int FormCode, int Case, int Negation, int GroupKind,
                            const FeatureSet& Features, quint32 EntryOptions, quint64 GroupFlags);

// GenerateEnglishForm with group kind 0 and no features, entry options or group flags.
QString GenerateEnglishFormDefault(const QString& Text, int ClassCode, int Number, int Gender,
                                   int SubjectGender, int PersonNumber, int FormCode, int Case, int Negation);

} // namespace wf
