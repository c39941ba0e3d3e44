#pragma once

// The comma before a German conjunction clause in the middle of a sentence ("Ich weiß nicht, ob er
// kommt").

namespace wf {

class TBaseExpression;

// Marks the conjunctions whose German clause is set off by a comma as clause starts that take one; the
// closing punctuation writes it (once, and not after another comma or a conjunction). German target only.
void MarkGermanConjunctionCommas(TBaseExpression& s);

} // namespace wf
