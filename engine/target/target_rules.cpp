/*
 * Chooses, for a target language code, the ordered list of passes that rewrite a sentence in that
 * language. A row holds the place of the pass counted from 1, its name and source path as text,
 * and the function to call. The function takes the sentence by reference and returns nothing, so
 * its result is what it changes there, and a later pass meets what an earlier one left. The list
 * is built anew on each call and no state is kept here.
 */
#include "engine/target/target_rules.h"

#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"

namespace wf {

using namespace Qt::StringLiterals;

// The number, the name text and the function of a row are written separately, and the compiler
// checks just the function. Moving or renaming a pass therefore means changing them together.
std::vector<TTargetPass> TStandardTargetRules::PassesFor(int targetLanguage) const {
    switch (targetLanguage) {
    case TargetPolish:
        return {
            {1, u"UsePolishVocalicPrepositions", u"target/polish_rules.cpp", UsePolishVocalicPrepositions},
            {2, u"PlacePolishPrepositionalAdjectives", u"target/polish_rules.cpp",
             PlacePolishPrepositionalAdjectives}};
    case TargetEnglish:
        // The declarations in the header follow another order, so take the order from these
        // numbers: RemoveEnglishToAfterLet is fifth here but third there.
        return {
            {1, u"InvertEnglishQuestion", u"target/english_rules.cpp", InvertEnglishQuestion},
            {2, u"SwapEnglishAdverbAndAuxiliary", u"target/english_rules.cpp", SwapEnglishAdverbAndAuxiliary},
            {3, u"JoinEnglishHyphenPrefix", u"target/english_rules.cpp", JoinEnglishHyphenPrefix},
            {4, u"RemoveDoubleEnglishTo", u"target/english_rules.cpp", RemoveDoubleEnglishTo},
            {5, u"RemoveEnglishToAfterLet", u"target/english_rules.cpp", RemoveEnglishToAfterLet},
            {6, u"MoveEnglishAuxiliaryBeforeAdverb", u"target/english_rules.cpp",
             MoveEnglishAuxiliaryBeforeAdverb},
            {7, u"UseEnglishThatAfterIndefinite", u"target/english_rules.cpp", UseEnglishThatAfterIndefinite},
            {8, u"PlaceEnglishVerbAfterBe", u"target/english_rules.cpp", PlaceEnglishVerbAfterBe},
            {9, u"PlaceEnglishNotAfterHaveBeen", u"target/english_rules.cpp", PlaceEnglishNotAfterHaveBeen},
            {10, u"UseEnglishQuotationMarks", u"target/english_rules.cpp", UseEnglishQuotationMarks}};
    case TargetGerman:
        // ContractGermanPrepositionArticle stands last, so it gets the sentence as the five passes
        // before it have left it.
        return {
            {1, u"MarkGermanSubordinateClauses", u"target/german_rules.cpp", MarkGermanSubordinateClauses},
            {2, u"JoinGermanCompounds", u"target/german_rules.cpp", JoinGermanCompounds},
            {3, u"PlaceGermanInfinitives", u"target/german_rules.cpp", PlaceGermanInfinitives},
            {4, u"PlaceGermanVerbParts", u"target/german_rules.cpp", PlaceGermanVerbParts},
            {5, u"JoinGermanHyphenCompounds", u"target/german_rules.cpp", JoinGermanHyphenCompounds},
            {6, u"ContractGermanPrepositionArticle", u"target/german_rules.cpp",
             ContractGermanPrepositionArticle}};
    case TargetFrench:
        return {
            {1, u"AttachFrenchPronouns", u"target/french_rules.cpp", AttachFrenchPronouns},
            {2, u"ContractFrenchWords", u"target/french_rules.cpp", ContractFrenchWords},
            {3, u"ElideFrenchWords", u"target/french_rules.cpp", ElideFrenchWords},
            {4, u"UseFrenchPrevocalicAdjectives", u"target/french_rules.cpp", UseFrenchPrevocalicAdjectives}};
    case TargetItalian:
        // Italian and Spanish begin with the same three steps in the same order; Italian adds a
        // fourth.
        return {{1, u"AttachItalianEnclitics", u"target/italian_rules.cpp", AttachItalianEnclitics},
                {2, u"ContractItalianWords", u"target/italian_rules.cpp", ContractItalianWords},
                {3, u"AttachItalianCliticsToInfinitive", u"target/italian_rules.cpp",
                 AttachItalianCliticsToInfinitive},
                {4, u"PlaceItalianNon", u"target/italian_rules.cpp", PlaceItalianNon}};
    case TargetSpanish:
        return {{1, u"AttachSpanishEnclitics", u"target/spanish_rules.cpp", AttachSpanishEnclitics},
                {2, u"ContractSpanishWords", u"target/spanish_rules.cpp", ContractSpanishWords},
                {3, u"AttachSpanishCliticsToInfinitive", u"target/spanish_rules.cpp",
                 AttachSpanishCliticsToInfinitive}};
    case TargetRussian:
        // Russian and Hungarian name one source file between them, yet each list is numbered from
        // 1 on its own.
        return {{1, u"UseRussianPrepositionForms", u"target/russian_hungarian_rules.cpp",
                 UseRussianPrepositionForms}};
    case TargetHungarian:
        return {
            {1, u"UseHungarianArticleForm", u"target/russian_hungarian_rules.cpp", UseHungarianArticleForm}};
    // A code without a list is no error: the caller gets an empty vector and has no pass to run.
    default: return {};
    }
}


} // namespace wf
