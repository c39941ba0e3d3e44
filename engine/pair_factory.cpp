#include "engine/pair_factory.h"

#include "engine/sentences/expressions.h"
#include "engine/sentences/plain_classes.h"

#include <map>
#include <mutex>
#include <utility>

namespace wf {

namespace {

struct Registry {
    std::mutex Lock;
    std::map<std::pair<int, int>, std::shared_ptr<TPairFactory>> Factories;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

std::vector<TTargetPass> TPairFactory::TargetPasses(int targetLanguage) const {
    if (!TargetRules) return {};
    return TargetRules->PassesFor(targetLanguage);
}

std::unique_ptr<TBaseExpression> TPlainPairFactory::CreateExpression(TExpressions& owner) {
    return std::make_unique<TPlainExpression>(&owner);
}

std::unique_ptr<TBaseExprWords> TPlainPairFactory::CreateWordList(TBaseExpression& sentence) {
    return std::make_unique<TPlainExprWords>(&sentence, sentence.Subset, sentence.SourceLanguage,
                                             sentence.TargetLanguage, this);
}

std::unique_ptr<TBaseExprWord> TPlainPairFactory::CreateWord(TBaseExprWords& list) {
    return std::make_unique<TPlainExprWord>(&list);
}

std::unique_ptr<TBaseExprGroup> TPlainPairFactory::CreateGroup(TBaseExprWords& list) {
    return std::make_unique<TPlainExprGroup>(&list);
}

void InstallPairFactory(int sourceLanguage, int targetLanguage, std::shared_ptr<TPairFactory> factory) {
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.Lock);
    if (factory)
        r.Factories[{sourceLanguage, targetLanguage}] = std::move(factory);
    else
        r.Factories.erase({sourceLanguage, targetLanguage});
}

std::shared_ptr<TPairFactory> PairFactoryFor(int sourceLanguage, int targetLanguage) {
    Registry& r = registry();
    std::lock_guard<std::mutex> guard(r.Lock);
    auto found = r.Factories.find({sourceLanguage, targetLanguage});
    return found == r.Factories.end() ? nullptr : found->second;
}

} // namespace wf
