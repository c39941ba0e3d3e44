#pragma once

// The one decision state of a participle-or-finite call, shared by its steps: the word, the decision,
// the features the decision removes, the score, and the two walk positions the rules name.

#include "engine/engine_codes.h"

namespace wf {

struct TParticipleDecision {
    int i = -1;            // the -ed form
    bool testOnly = false; // nothing in the sentence may change
    int q = 0;             // 0 open, 1 participle, 2 finite
    FeatureSet removed;    // features the decision takes away (none, 64, 65, or 65 and 66)
    int score = 100;       // how finite: 0, 10 or 100
    int f = -1;            // the word before i over adverbials
    int e = -1;            // i moved back over adverbs, conjunctions and commas inside its clause
    bool searched = false; // the subject search ran
    bool searchHitVerb = false;

    void decide(int use) { q = use; }
};

} // namespace wf
