#pragma once

// Codes the rules of several target languages read and write alike.

#include "engine/engine_codes.h"

namespace wf {

// Where the French, Italian and Spanish rules place an object pronoun (TBaseExprWord::PronounPosition): next
// to the verb that governs it, or on its own when no verb governs it.
inline constexpr int PositionConjoint = 4;
inline constexpr int PositionUngoverned = 5;

// The source classes of the word after a "x-" first part that the English and German target rules join
// to it (see ClassHyphenJoinFirst).
inline const TWordClassSet& HyphenJoiningClasses() {
    static const TWordClassSet set =
        WordClassSetOfRanges({{ClassHyphenJoinFirst, ClassHyphenJoinLast},
                              {ClassHyphenJoinSecondFirst, ClassHyphenJoinSecondLast}});
    return set;
}

// The word class of an Italian or Spanish infinitive, and the verb-form classes after which no clitic
// joins it (see ClassRomanceInfinitive).
inline constexpr TWordClass ClassInfinitive = ClassRomanceInfinitive;
inline const TWordClassSet& ItalianVerbFormClasses() {
    static const TWordClassSet set =
        WordClassSetOfRanges({{ClassRomanceFirstVerbForm, ClassRomanceLastVerbForm}});
    return set;
}
inline const TWordClassSet& SpanishVerbFormClasses() {
    static const TWordClassSet set =
        WordClassSetOfRanges({{ClassRomanceFirstVerbForm, ClassRomanceLastOfFirstVerbForms},
                              {ClassRomanceFirstOfSecondVerbForms, ClassRomanceLastVerbForm}});
    return set;
}

} // namespace wf
