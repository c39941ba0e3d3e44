#pragma once

// Codes the rules of several target languages read and write alike.

#include "engine/engine_codes.h"

namespace wf {

// Where the French, Italian and Spanish rules place an object pronoun (TBaseExprWord::PronounPosition): next
// to the verb that governs it, or on its own when no verb governs it.
inline constexpr int PositionConjoint = 4;
inline constexpr int PositionUngoverned = 5;

// The word class of an Italian or Spanish infinitive; ItalianVerbFormClasses and SpanishVerbFormClasses
// are the verb-form classes after which no clitic joins it (see ClassRomanceInfinitive).
inline constexpr TWordClass ClassInfinitive = ClassRomanceInfinitive;

} // namespace wf
