// Predicative and coordinated groups, all/both after pronouns, coordinated verbs.

#include "engine/english/english_analysis.h"

namespace wf {

void TExpressionEn::ClassifyAdjectiveGroups() {}
void TExpressionEn::ShareVerbFeaturesInCoordination() {}
void TExpressionEn::AssignCoordinatedGroupKinds() {}

} // namespace wf
