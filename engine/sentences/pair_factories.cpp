/*
 * Keeps one process-wide table of shared factories by language pair and supplies the factory base
 * class's default answers. Installing and looking up take the same lock, and a lookup returns its
 * own shared_ptr, so a factory already fetched stays alive after its pair is replaced or removed.
 */
#include "engine/sentences/pair_factories.h"

#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_words.h"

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
    // A local static is built on first use, so an install made during another file's static
    // initialisation already finds the table.
    static Registry instance;
    return instance;
}

} // namespace

std::unique_ptr<TNestedSentences> TPairFactory::NewNestedSentences(TBaseExprWords& list) {
    return std::make_unique<TExpressions>(list.SourceLanguage, list.TargetLanguage, list.Subset, nullptr);
}

std::vector<TTargetPass> TPairFactory::TargetPasses(int targetLanguage) const {
    if (!TargetRules) return {};
    return TargetRules->PassesFor(targetLanguage);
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
