#pragma once

// The per-pair factory through which the engine core makes its language objects: the sentence of the
// source language, its word list, words and groups, and the target-language rule passes that the
// transfer step runs. A program or a test installs one factory per language pair; the core never names
// a language class itself. For a pair without a factory nothing is created.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace wf {

class TBaseExprGroup;
class TBaseExprWord;
class TBaseExprWords;
class TBaseExpression;
class TExpressions;

// One rule pass of a target language, run by the transfer step on a sentence.
struct TTargetPass {
    QString Name;
    std::function<void(TBaseExpression& sentence)> Run;
};

// The target-language rules: the passes of each target, in order.
class TTargetRules {
public:
    virtual ~TTargetRules() = default;
    // The passes of the target language; empty for a target without rules.
    virtual std::vector<TTargetPass> PassesFor(int targetLanguage) const = 0;
};

class TPairFactory {
public:
    virtual ~TPairFactory() = default;

    virtual std::unique_ptr<TBaseExpression> CreateExpression(TExpressions& owner) = 0;
    virtual std::unique_ptr<TBaseExprWords> CreateWordList(TBaseExpression& sentence) = 0;
    virtual std::unique_ptr<TBaseExprWord> CreateWord(TBaseExprWords& list) = 0;
    virtual std::unique_ptr<TBaseExprGroup> CreateGroup(TBaseExprWords& list) = 0;
    // The rule passes of the target language (none without target rules).
    virtual std::vector<TTargetPass> TargetPasses(int targetLanguage) const;

    // The target rules this factory hands out; may be null.
    std::shared_ptr<const TTargetRules> TargetRules;
};

// The plain classes: base behaviour and no passes, for tests and the headless tool until the analysers
// of a language are there.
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

// Installs the factory of a pair (source and target language indexes), replacing an earlier one; a null
// factory removes it. Done at start-up or by a test, never while a run is going on.
void InstallPairFactory(int sourceLanguage, int targetLanguage, std::shared_ptr<TPairFactory> factory);
// The installed factory of the pair, or null.
std::shared_ptr<TPairFactory> PairFactoryFor(int sourceLanguage, int targetLanguage);

} // namespace wf
