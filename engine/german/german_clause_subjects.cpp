// Clause subjects, clause links and pronoun readings.

#include "engine/german/german_expression.h"

namespace wf {

// The clause steps have empty bodies, so calling them in any order leaves the expression
// unchanged.
void TExpressionDe::LinkCoordinatedClauses() {}
void TExpressionDe::DecideSubjectOrObject() {}
void TExpressionDe::MarkFormsOfAddress() {}
void TExpressionDe::RenderEsGeben() {}
void TExpressionDe::LinkRelativePronouns() {}
void TExpressionDe::ChooseSieIhrReadings() {}
void TExpressionDe::MarkImpersonalMan() {}
// Both arguments are ignored; no caller gets a match here.
bool TExpressionDe::RelativeAgreesWith(const QString&, int) { return false; }

} // namespace wf
