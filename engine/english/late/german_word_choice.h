#pragma once

// German word-choice and form repairs of the English analysis that run with the German target rules.

namespace wf {

class TBaseExpression;
class TExpressionEnHelpers;

// A predicative superlative standing alone after "the" ("He is the best", "She is the oldest") takes
// the German "am" form without the article: "Er ist am besten", not "der am besten".
void DropArticleOfPredicativeSuperlativeGerman(TBaseExpression& sentence);

// "for" at p before a span of time with a number or an indefinite article ("for an hour", "for five
// years", "for a few minutes"): a length of time, never the object a verb's preposition governs ("wait
// for" is not "warten auf" here). German target only. The index of the span's noun group start, or -1.
int ForDurationGroupGerman(TExpressionEnHelpers& sentence, int p);

} // namespace wf
