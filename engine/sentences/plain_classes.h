#pragma once

// The plain sentence, word list, word and group: the base behaviour without any language's passes.
// They serve tests and the headless tool until the analysers of a language are there. The plain
// sentence's Analyze does what a language driver does once its own passes are done: the transfer
// passes, pruning and building for every word to be translated, then the base step.

#include "engine/sentences/base_expression.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

#include <memory>

namespace wf {

class TPlainExprWord : public TBaseExprWord {
public:
    using TBaseExprWord::TBaseExprWord;
    void FilterMeanings() override {}
    void PrepareMeanings() override {}
};

class TPlainExprGroup : public TBaseExprGroup {
public:
    using TBaseExprGroup::TBaseExprGroup;
};

class TPlainExprWords : public TBaseExprWords {
public:
    using TBaseExprWords::TBaseExprWords;
};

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
