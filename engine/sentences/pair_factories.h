#pragma once

// The per-pair factory through which the engine core makes its language objects: the sentence of the
// source language, its word list, words and groups, and the target-language rule passes that the
// transfer step runs. A program or a test installs one factory per language pair; the core never names
// a language class itself. For a pair without a factory nothing is created.

#include "engine/sentences/passes.h"
#include "engine/words/word_sentence.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace wf {

class TBaseExprWords;
class TBaseExpression;
class TExpressions;

// One rule pass of a target language, run by the transfer step on a sentence.
using TTargetPass = TPass<std::function<void(TBaseExpression& sentence)>>;

// The target-language rules: the passes of each target, in order.
class TTargetRules {
public:
    virtual ~TTargetRules() = default;
    // The passes of the target language; empty for a target without rules.
    virtual std::vector<TTargetPass> PassesFor(int targetLanguage) const = 0;
};

class TPairFactory : public TWordFactory {
public:
    virtual std::unique_ptr<TBaseExpression> CreateExpression(TExpressions& owner) = 0;
    virtual std::unique_ptr<TBaseExprWords> CreateWordList(TBaseExpression& sentence) = 0;
    // A sentence list of the list's pair, outside any run (the list has no sentence to tie it to).
    std::unique_ptr<TNestedSentences> NewNestedSentences(TBaseExprWords& list) override;
    // The rule passes of the target language (none without target rules).
    virtual std::vector<TTargetPass> TargetPasses(int targetLanguage) const;

    // The target rules this factory hands out; may be null.
    std::shared_ptr<const TTargetRules> TargetRules;
};

// Installs the factory of a pair (source and target language indexes), replacing an earlier one; a null
// factory removes it. Done at start-up or by a test, never while a run is going on.
void InstallPairFactory(int sourceLanguage, int targetLanguage, std::shared_ptr<TPairFactory> factory);
// The installed factory of the pair, or null.
std::shared_ptr<TPairFactory> PairFactoryFor(int sourceLanguage, int targetLanguage);

} // namespace wf
