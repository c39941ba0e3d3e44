// Relative pronouns and the bounds of relative clauses.

#include "engine/english/english_analysis.h"

namespace wf {

void TExpressionEn::AnalyzeRelativePronouns() {}
void TExpressionEn::MarkRelativeClauseBounds() {}

} // namespace wf
