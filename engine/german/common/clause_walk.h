#pragma once
// The clauses of a sentence one after the other, as GetClauseBounds gives them from the first word on:
//     for (TClauseWalk clause(*this); clause.Next();) ... clause.First ... clause.Last ...
// Each clause starts after the last word of the one before, read when Next is called.

#include "engine/sentences/base_expression.h"
#include "engine/words/base_expr_words.h"

namespace wf {

class TClauseWalk {
public:
    explicit TClauseWalk(TBaseExpression& sentence) : Sentence(sentence) {}

    // Moves to the next clause; false after the last one.
    bool Next() {
        const TBaseExprWords* words = Sentence.GetWords();
        if (!words || Start >= words->GetCount()) return false;
        First = Last = -1;
        Sentence.GetClauseBounds(Start, First, Last);
        if (First < 0) return false;
        Start = Last + 1;
        return true;
    }

    int First = -1;
    int Last = -1;

private:
    TBaseExpression& Sentence;
    int Start = 0;
};

} // namespace wf
