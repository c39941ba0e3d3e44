/*
 * Answers the language questions of a sentence from values the test has set directly on the words
 * and groups, so the results need no German or English analysis. IsVerb and IsInfinitive are the
 * base for the wider questions.
 */
#include "tests/engine/support/test_sentence.h"

#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

namespace wf::testing {

bool TestSentence::IsVerb(int i) {
    return WordCategoryIs(i, CatVerb);
}

bool TestSentence::IsInfinitive(int i) {
    // The index is checked before the word is read, so an index outside the sentence answers
    // false.
    return IsValidIndex(i) && GetWords()->GetWord(i)->RuleValue6 == 1;
}

int TestSentence::FindInfinitiveVerb(int i) {
    // The position after "to" may lie past the end; IsInfinitive then answers false and the result
    // is -1.
    return WordIs(i, QStringLiteral("to"), true) && IsInfinitive(i + 1) ? i + 1 : -1;
}

bool TestSentence::IsVerbWord(int i) {
    return IsVerb(i) || WordClassAllowsCategory(i, CatVerb);
}

bool TestSentence::HasIngFormMark3(int i) {
    return IsValidIndex(i) && InSet(GetWords()->GetWord(i)->Marks, 3);
}

bool TestSentence::IsPredicativeGroup(int i) {
    return GroupKindIs(i, KindPredicative);
}

int TestSentence::FindSubjectBackward(int i, bool acrossClauses) {
    if (!IsValidIndex(i)) return -1;
    // The clause start limits the search; acrossClauses moves that limit to word 0.
    const int first = acrossClauses ? 0 : GetClauseFirst(i);
    for (int k = i; k >= first; --k)
        if (IsInSubjectGroup(k, false)) return k;
    return -1;
}

} // namespace wf::testing
