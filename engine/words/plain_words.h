#pragma once

// The plain word, group and word list: the base behaviour without any language's readings. A list makes
// them when it has no factory of its language, and the plain sentence and tests use them.

#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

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

} // namespace wf
