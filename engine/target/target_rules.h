#pragma once

// The rule passes of each target language that the transfer step runs after every word has its target
// text, in their fixed order. The passes themselves come with the rules of each language; until then
// each one leaves the sentence as it is.

#include "engine/sentences/pair_factories.h"

#include <vector>

namespace wf {

class TBaseExpression;

class TStandardTargetRules : public TTargetRules {
public:
    std::vector<TTargetPass> PassesFor(int targetLanguage) const override;
};

// Polish
void UsePolishVocalicPrepositions(TBaseExpression& sentence);
void PlacePolishPrepositionalAdjectives(TBaseExpression& sentence);
// English
void InvertEnglishQuestion(TBaseExpression& sentence);
void SwapEnglishAdverbAndAuxiliary(TBaseExpression& sentence);
void RemoveEnglishToAfterLet(TBaseExpression& sentence);
void UseEnglishQuotationMarks(TBaseExpression& sentence);
void JoinEnglishHyphenPrefix(TBaseExpression& sentence);
void RemoveDoubleEnglishTo(TBaseExpression& sentence);
void MoveEnglishAuxiliaryBeforeAdverb(TBaseExpression& sentence);
void UseEnglishThatAfterIndefinite(TBaseExpression& sentence);
void PlaceEnglishVerbAfterBe(TBaseExpression& sentence);
void PlaceEnglishNotAfterHaveBeen(TBaseExpression& sentence);
// German
void MarkGermanSubordinateClauses(TBaseExpression& sentence);
void JoinGermanCompounds(TBaseExpression& sentence);
void PlaceGermanInfinitives(TBaseExpression& sentence);
void PlaceGermanVerbParts(TBaseExpression& sentence);
void JoinGermanHyphenCompounds(TBaseExpression& sentence);
void ContractGermanPrepositionArticle(TBaseExpression& sentence);
// French
void AttachFrenchPronouns(TBaseExpression& sentence);
void ContractFrenchWords(TBaseExpression& sentence);
void ElideFrenchWords(TBaseExpression& sentence);
void UseFrenchPrevocalicAdjectives(TBaseExpression& sentence);
// Italian
void AttachItalianEnclitics(TBaseExpression& sentence);
void ContractItalianWords(TBaseExpression& sentence);
void AttachItalianCliticsToInfinitive(TBaseExpression& sentence);
void PlaceItalianNon(TBaseExpression& sentence);
// Spanish
void AttachSpanishEnclitics(TBaseExpression& sentence);
void ContractSpanishWords(TBaseExpression& sentence);
void AttachSpanishCliticsToInfinitive(TBaseExpression& sentence);
// Russian and Hungarian
void UseRussianPrepositionForms(TBaseExpression& sentence);
void UseHungarianArticleForm(TBaseExpression& sentence);

} // namespace wf
