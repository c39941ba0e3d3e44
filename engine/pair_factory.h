#pragma once

// The plain pair factory: the plain sentence, word list, words and groups, with the target rules it is
// given. The factory interface and the registry of installed factories are in
// engine/sentences/pair_factories.h, which this header brings along.

#include "engine/sentences/pair_factories.h"

#include <memory>

namespace wf {

// The plain classes: base behaviour and no passes, for tests and the headless tool for a pair without
// the analysers of its source language.
class TPlainPairFactory : public TPairFactory {
public:
    explicit TPlainPairFactory(std::shared_ptr<const TTargetRules> targetRules = nullptr) {
        TargetRules = std::move(targetRules);
    }
    std::unique_ptr<TBaseExpression> CreateExpression(TExpressions& owner) override;
    std::unique_ptr<TBaseExprWords> CreateWordList(TBaseExpression& sentence) override;
    std::unique_ptr<TBaseExprWord> CreateWord(TBaseExprWords& list) override;
    std::unique_ptr<TBaseExprGroup> CreateGroup(TBaseExprWords& list) override;
};

} // namespace wf
