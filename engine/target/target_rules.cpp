#include "engine/target/target_rules.h"

#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"

namespace wf {

using namespace Qt::StringLiterals;

std::vector<TTargetPass> TStandardTargetRules::PassesFor(int targetLanguage) const {
    switch (targetLanguage) {
    case TargetPolish:
        return {{u"UsePolishVocalicPrepositions"_s, UsePolishVocalicPrepositions},
                {u"PlacePolishPrepositionalAdjectives"_s, PlacePolishPrepositionalAdjectives}};
    case TargetEnglish:
        return {{u"InvertEnglishQuestion"_s, InvertEnglishQuestion},
                {u"SwapEnglishAdverbAndAuxiliary"_s, SwapEnglishAdverbAndAuxiliary},
                {u"JoinEnglishHyphenPrefix"_s, JoinEnglishHyphenPrefix},
                {u"RemoveDoubleEnglishTo"_s, RemoveDoubleEnglishTo},
                {u"RemoveEnglishToAfterLet"_s, RemoveEnglishToAfterLet},
                {u"MoveEnglishAuxiliaryBeforeAdverb"_s, MoveEnglishAuxiliaryBeforeAdverb},
                {u"UseEnglishThatAfterIndefinite"_s, UseEnglishThatAfterIndefinite},
                {u"PlaceEnglishVerbAfterBe"_s, PlaceEnglishVerbAfterBe},
                {u"PlaceEnglishNotAfterHaveBeen"_s, PlaceEnglishNotAfterHaveBeen},
                {u"UseEnglishQuotationMarks"_s, UseEnglishQuotationMarks}};
    case TargetGerman:
        return {{u"MarkGermanSubordinateClauses"_s, MarkGermanSubordinateClauses},
                {u"JoinGermanCompounds"_s, JoinGermanCompounds},
                {u"PlaceGermanInfinitives"_s, PlaceGermanInfinitives},
                {u"PlaceGermanVerbParts"_s, PlaceGermanVerbParts},
                {u"JoinGermanHyphenCompounds"_s, JoinGermanHyphenCompounds},
                {u"ContractGermanPrepositionArticle"_s, ContractGermanPrepositionArticle}};
    case TargetFrench:
        return {{u"AttachFrenchPronouns"_s, AttachFrenchPronouns},
                {u"ContractFrenchWords"_s, ContractFrenchWords},
                {u"ElideFrenchWords"_s, ElideFrenchWords},
                {u"UseFrenchPrevocalicAdjectives"_s, UseFrenchPrevocalicAdjectives}};
    case TargetItalian:
        return {{u"AttachItalianEnclitics"_s, AttachItalianEnclitics},
                {u"ContractItalianWords"_s, ContractItalianWords},
                {u"AttachItalianCliticsToInfinitive"_s, AttachItalianCliticsToInfinitive},
                {u"PlaceItalianNon"_s, PlaceItalianNon}};
    case TargetSpanish:
        return {{u"AttachSpanishEnclitics"_s, AttachSpanishEnclitics},
                {u"ContractSpanishWords"_s, ContractSpanishWords},
                {u"AttachSpanishCliticsToInfinitive"_s, AttachSpanishCliticsToInfinitive}};
    case TargetRussian: return {{u"UseRussianPrepositionForms"_s, UseRussianPrepositionForms}};
    case TargetHungarian: return {{u"UseHungarianArticleForm"_s, UseHungarianArticleForm}};
    default: return {};
    }
}


} // namespace wf
