/*
 * Builds the plain object for each level of a sentence, handing it a raw pointer to the object one
 * level up; a word list also takes the sentence's subset and languages, and this factory itself.
 */
#include "engine/pair_factory.h"

#include "engine/sentences/expressions.h"
#include "engine/sentences/plain_classes.h"

namespace wf {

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

} // namespace wf
