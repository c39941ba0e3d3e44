#pragma once

// The plain sentence: the base behaviour without any language's passes, over the plain words
// (engine/words/plain_words.h). It serves tests and the headless tool for a pair without analysers. Its
// Analyze does what a language driver does once its own passes are done: the transfer
// passes, pruning and building for every word to be translated, then the base step.

#include "engine/sentences/base_expression.h"
#include "engine/words/plain_words.h"

#include <memory>

namespace wf {

class TPlainExpression : public TBaseExpression {
public:
    // Creates its word list through the owner's pair factory (a plain one without it).
    explicit TPlainExpression(TExpressions* owner);
    ~TPlainExpression() override;

    TBaseExprWords* GetWords() override { return WordList.get(); }
    bool IsVerb(int i) override;
    bool IsInfinitive(int) override { return false; }
    int FindInfinitiveVerb(int) override { return -1; }
    bool IsVerbWord(int i) override { return IsVerb(i); }
    bool HasIngFormMark3(int) override { return false; }
    bool IsPredicativeGroup(int) override { return false; }
    int FindSubjectBackward(int, bool) override { return -1; }
    void Analyze(int a) override;

    std::unique_ptr<TBaseExprWords> WordList;
};

} // namespace wf
