#pragma once

// Codes several English passes write and test: the target languages' numbers, genders, tenses and the like
// as the generators number them (the cases are the engine's TCase), and the English classes, features and
// marks the passes share. Each pass names only the codes it reads; the numbers are the ones the dictionaries
// and generators use.

#include <QtGlobal>

namespace wf::english {

// Number codes: singular 1, plural 2 (a word's or group's target number, an English group's number).
inline constexpr int NumberSingular = 1;
inline constexpr int OwnNumberSingular = 1;
inline constexpr int GroupNumberPlural = 2;
inline constexpr int NumberPlural = 2;

// Target genders of a word or group (TargetGender); German neuter is numbered apart.
inline constexpr int GenderMasculine = 0;
inline constexpr int GenderFeminine = 3;
inline constexpr int GenderNeuterGerman = 3;
inline constexpr int GenderNeuter = 4;

// Tense codes of a verb group.
inline constexpr int TensePresent = 1;
inline constexpr int TensePast = 2;
inline constexpr int TenseFuture = 3;
inline constexpr int TenseConditional = 4;
inline constexpr int TenseImperative = 7;

// Aspect codes of a verb.
inline constexpr int AspectSimple = 1;
inline constexpr int AspectPerfect = 3;

// Voice codes of a verb (99: impersonal).
inline constexpr int VoicePassive = 2;
inline constexpr int VoicePassiveParticiple = 2;
inline constexpr int VoiceImpersonal = 99;

// Article codes of a noun group: none, definite, indefinite.
inline constexpr int ArticleNone = 0;
inline constexpr int ArticleDefinite = 1;
inline constexpr int ArticleIndefinite = 2;

// Degree of an adjective or adverb.
inline constexpr int DegreeComparative = 1;
inline constexpr int DegreeSuperlative = 2;

// The dependent-form mark (RuleValue6, DependentFormOf) of a verb that another one governs.
inline constexpr int Governed = 1;
// The verb form code of a bare infinitive.
inline constexpr int VerbFormPlainInfinitive = 1;

// Person-number sets of a verb form (digits 1-6: the persons in singular and plural).
inline constexpr int PersonNotThird = 12456;
inline constexpr int PersonAll = 123456;

// The word's negation codes (-1 unset; 0 a negation already handled and passed on).
inline constexpr int NegationUnset = -1;
inline constexpr int NegationHandled = 0;
inline constexpr int NegationFused = 1;          // "cannot", "ain't", an infinitive after "not to"
inline constexpr int NegationAfterAuxiliary = 2; // an auxiliary (or the verb it governs) before "not"
inline constexpr int NegationOther = 3;          // set by other passes
inline constexpr int NegationMightNot = 4;       // "might not", handed on to the infinitive
inline constexpr int NegationNegativeBefore = 5; // a negative word before the verb
inline constexpr int NegationNegativeAfter = 6;  // "nothing but", a negative word after the verb

// Word features, group flags and kinds of these passes.

// The last hour of a day a clock time may name.
inline constexpr qint64 LastHour = 24;

} // namespace wf::english
