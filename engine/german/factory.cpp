// The factory of the pairs with a German source.

#include "engine/german/classes.h"
#include "engine/german/expression.h"

namespace wf {

// Builds the German expression, word list, word and group, and hands each to the caller as an
// owning base-class pointer, constructed with the address of its parent.
std::unique_ptr<TBaseExpression> TGermanPairFactory::CreateExpression(TExpressions& owner) {
    return std::make_unique<TExpressionDe>(&owner);
}

std::unique_ptr<TBaseExprWords> TGermanPairFactory::CreateWordList(TBaseExpression& sentence) {
    // Subset and languages are read from the sentence here, so they must be set before this call.
    return std::make_unique<TExprWordsDe>(&sentence, sentence.Subset, sentence.SourceLanguage,
                                          sentence.TargetLanguage, this);
}

std::unique_ptr<TBaseExprWord> TGermanPairFactory::CreateWord(TBaseExprWords& list) {
    return std::make_unique<TExprWordDe>(&list);
}

std::unique_ptr<TBaseExprGroup> TGermanPairFactory::CreateGroup(TBaseExprWords& list) {
    return std::make_unique<TExprGroupDe>(&list);
}

} // namespace wf
