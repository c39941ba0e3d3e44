#pragma once

// Codes the rules of several target languages read and write alike.

#include "engine/engine_codes.h"

namespace wf {

// The word class of an Italian or Spanish infinitive; ItalianVerbFormClasses and SpanishVerbFormClasses
// are the verb-form classes after which no clitic joins it (see ClassRomanceInfinitive).
inline constexpr TWordClass ClassInfinitive = ClassRomanceInfinitive;

} // namespace wf
