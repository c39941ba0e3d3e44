// Phrasal verbs, prepositional idioms and verb valencies.

#include "engine/english/english_analysis.h"

namespace wf {

void TExpressionEn::JoinBeHavePhrasalVerbs() {}
void TExpressionEn::JoinPhrasalVerbs() {}
void TExpressionEn::ResolvePrepositionReadings() {}
void TExpressionEn::JoinPrepositionalIdioms() {}
void TExpressionEn::ComputeVerbValencies() {}

} // namespace wf
