/*
 * Implements a sentence without language passes, whose word list comes from the owner's pair
 * factory, or is a plain one when there is no factory or it returns null.
 */
#include "engine/sentences/plain_classes.h"

#include "engine/sentences/expressions.h"
#include "engine/sentences/pair_factories.h"

namespace wf {

TPlainExpression::TPlainExpression(TExpressions* owner) : TBaseExpression(owner) {
    TPairFactory* factory = owner ? owner->Factory.get() : nullptr;
    if (factory) WordList = factory->CreateWordList(*this);
    if (!WordList)
        WordList = std::make_unique<TPlainExprWords>(this, Subset, SourceLanguage, TargetLanguage, factory);
}

TPlainExpression::~TPlainExpression() = default;

bool TPlainExpression::IsVerb(int i) {
    return IsValidIndex(i) && GetWords()->GetWord(i)->Category == CatVerb;
}

void TPlainExpression::Analyze(int a) {
    RunTransferPasses();
    TBaseExprWords* words = GetWords();
    // Termination is checked before each word: a stop leaves the remaining words unbuilt, but the
    // base step below still runs.
    for (int i = 0; i < words->GetCount() && !IsTerminated(); ++i) {
        TBaseExprWord* word = words->GetWord(i);
        if (!word->Translate) continue;
        word->PruneMeanings();
        word->BuildTranslations();
    }
    TBaseExpression::Analyze(a);
}

} // namespace wf
