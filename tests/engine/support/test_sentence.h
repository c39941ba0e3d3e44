#pragma once

// A sentence for the tests of the rule vocabulary: the language tests a language sentence supplies get
// small, predictable answers here, read from the words the test built.
//   IsVerb            the word's category is verb
//   IsInfinitive      RuleValue6 is 1
//   FindInfinitiveVerb  word i is "to" and word i+1 an infinitive: i+1; else -1
//   IsVerbWord        IsVerb, or the grammar class admits the verb category
//   HasIngFormMark3   the word carries mark 3
//   IsPredicativeGroup  the word's group is of the predicative kind
//   FindSubjectBackward the nearest word at or before i in its clause that lies in a subject group (with
//                     acrossClauses the search goes on into the clauses before); -1 when none

#include "engine/sentences/plain_classes.h"

namespace wf::testing {

class TestSentence : public TPlainExpression {
public:
    using TPlainExpression::TPlainExpression;
    bool IsVerb(int i) override;
    bool IsInfinitive(int i) override;
    int FindInfinitiveVerb(int i) override;
    bool IsVerbWord(int i) override;
    bool HasIngFormMark3(int i) override;
    bool IsPredicativeGroup(int i) override;
    int FindSubjectBackward(int i, bool acrossClauses) override;
};

} // namespace wf::testing
