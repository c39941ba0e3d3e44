#pragma once

// The French rules the analyses call: pronoun positions with conjoint pronouns moved in front of their
// verb, and question words with question word order. The surface rules the transfer step runs are
// declared with the other target passes (target_rules.h). Each returns at once for another target.

namespace wf {

class TBaseExpression;

void PlaceFrenchPronouns(TBaseExpression& sentence);
void FormFrenchQuestion(TBaseExpression& sentence);

} // namespace wf
