// The German sentence's analysis dump: the bracketed picture the English sentence writes too.

#include "engine/german/expression.h"

#include "engine/sentences/grouped_dump.h"

namespace wf {

void TExpressionDe::DumpAnalysis() {
    AppendGroupedAnalysis(*this, AnalysisText);
}

} // namespace wf
