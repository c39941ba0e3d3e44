#pragma once

// The Italian rules the analyses call: pronoun positions with conjoint pronouns moved in front of their
// verb, and question words with the verb moved behind them. The surface rules the transfer step runs are
// declared with the other target passes (target_rules.h). Each returns at once for another target.

namespace wf {

class TBaseExpression;

void PlaceItalianPronouns(TBaseExpression& sentence);
void FormItalianQuestion(TBaseExpression& sentence);

} // namespace wf
