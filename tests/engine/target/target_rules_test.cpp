/*
 * Pins which passes run for each target language and in what order. A helper asks the standard
 * rules for one language's list, checks that each pass has something to run and joins the names
 * with blanks, so one string comparison covers both content and order. A code without passes, such
 * as 7 or -1, must give an empty string.
 */
#include "engine/target/target_rules.h"

#include "engine/engine_codes.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace wf {
namespace {

QString names(int target) {
    QStringList list;
    for (const TTargetPass& pass : TStandardTargetRules().PassesFor(target)) {
        // A pass that has nothing to run is reported by name, and the loop still goes on, so the
        // order is compared as well.
        EXPECT_TRUE(bool(pass.Run)) << pass.Name.toString().toStdString();
        list << pass.Name.toString();
    }
    return list.join(u' ');
}

TEST(TargetRules, PassesOfEachTargetInOrder) {
    const std::pair<int, const char*> cases[] = {
        {TargetPolish, "UsePolishVocalicPrepositions PlacePolishPrepositionalAdjectives"},
        {TargetEnglish, "InvertEnglishQuestion SwapEnglishAdverbAndAuxiliary JoinEnglishHyphenPrefix "
                        "RemoveDoubleEnglishTo RemoveEnglishToAfterLet MoveEnglishAuxiliaryBeforeAdverb UseEnglishThatAfterIndefinite "
                        "PlaceEnglishVerbAfterBe PlaceEnglishNotAfterHaveBeen UseEnglishQuotationMarks"},
        {TargetGerman, "MarkGermanSubordinateClauses JoinGermanCompounds PlaceGermanInfinitives "
                       "PlaceGermanVerbParts JoinGermanHyphenCompounds ContractGermanPrepositionArticle"},
        {TargetFrench, "AttachFrenchPronouns ContractFrenchWords ElideFrenchWords UseFrenchPrevocalicAdjectives"},
        {TargetItalian,
         "AttachItalianEnclitics ContractItalianWords AttachItalianCliticsToInfinitive PlaceItalianNon"},
        {TargetSpanish, "AttachSpanishEnclitics ContractSpanishWords AttachSpanishCliticsToInfinitive"},
        {TargetPortuguese, ""},
        {7, ""},
        {TargetRussian, "UseRussianPrepositionForms"},
        {TargetHungarian, "UseHungarianArticleForm"},
        {-1, ""},
    };
    for (const auto& [target, expected] : cases)
        EXPECT_EQ(names(target).toStdString(), std::string(expected)) << target;
}

} // namespace
} // namespace wf
