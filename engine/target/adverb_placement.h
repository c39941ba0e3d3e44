#pragma once

// Adverb placement of an English sentence translated into German or French: an adverb standing between
// the subject and the verb words goes behind them ("he often comes" -> "er kommt oft"). The English
// analysis calls these in its target passes; each does nothing for any other language pair.

namespace wf {

class TBaseExpression;

void MoveAdverbsAfterVerbGerman(TBaseExpression& sentence);
void MoveAdverbsAfterVerbFrench(TBaseExpression& sentence);
// German: a time adverb after the objects or the predicate goes before them ("ist heute gut").
void MoveTimeAdverbsForwardGerman(TBaseExpression& sentence);

} // namespace wf
