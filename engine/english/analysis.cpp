// The English sentence: its word list, the step table of the English analysis and the driver that runs
// it, and the pruning and building of translations that close the analysis.

#include "engine/english/analysis.h"

#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_words.h"
#include "foundation/settings/trans_settings.h"

#include <vector>

namespace wf {

using namespace Qt::StringLiterals;

// ---- the English sentence ----

TExpressionEn::TExpressionEn(TExpressions* owner) : TExpressionEnHelpers(owner) {}

TExpressionEn* TExpressionEn::GetPreviousEn() const {
    return dynamic_cast<TExpressionEn*>(GetPrevious());
}

const std::array<TEnglishStep, EnglishStepCount>& TExpressionEn::Steps() {
    static const std::array<TEnglishStep, EnglishStepCount> steps = {{
        {1, u"", u"", nullptr},
        // tokens/token_repairs.cpp
        {2, u"FixEarlyCapitalsAndAbbreviations", u"", &TExpressionEn::FixEarlyCapitalsAndAbbreviations},
        {3, u"ResolveCapitalizedHomographs", u"", &TExpressionEn::ResolveCapitalizedHomographs},
        {4, u"SetReflexivePronounPerson", u"", &TExpressionEn::SetReflexivePronounPerson},
        {5, u"JoinNumberUnitCompounds", u"", &TExpressionEn::JoinNumberUnitCompounds},
        {6, u"SplitLooseFixedPhrases", u"", &TExpressionEn::SplitLooseFixedPhrases},
        {7, u"ResolveContractions", u"", &TExpressionEn::ResolveContractions},
        // tokens/homographs.cpp
        {8, u"ResolveMixedReadingClasses", u"", &TExpressionEn::ResolveMixedReadingClasses},
        {9, u"DropVerbReadingInPhrases", u"", &TExpressionEn::DropVerbReadingInPhrases},
        {10, u"ResolveLexicalHomographs", u"", &TExpressionEn::ResolveLexicalHomographs},
        {11, u"ResolvePrepositionsAndParticiples", u"", &TExpressionEn::ResolvePrepositionsAndParticiples},
        // marking/names.cpp
        {12, u"JoinNewspaperTitles", u"", &TExpressionEn::JoinNewspaperTitles},
        // tokens/homographs.cpp
        {13, u"ResolveMiscVerbReadings", u"", &TExpressionEn::ResolveMiscVerbReadings},
        // tokens/homographs_noun_verb.cpp
        {14, u"ResolveNounVerbHomographs", u"", &TExpressionEn::ResolveNounVerbHomographs},
        // tokens/homographs.cpp
        {15, u"ResolveClassesAfterDeterminers", u"", &TExpressionEn::ResolveClassesAfterDeterminers},
        // tokens/homographs_noun_verb.cpp
        {16, u"ResolveVerbsAfterPluralDeterminers", u"", &TExpressionEn::ResolveVerbsAfterPluralDeterminers},
        // groups/group_repairs.cpp
        {17, u"ResolveCompassAndTimeModifiers", u"", &TExpressionEn::ResolveCompassAndTimeModifiers},
        // marking/names.cpp
        {18, u"MarkPersonWords", u"MarkPersonsAndNames", &TExpressionEn::MarkPersonsAndNames},
        // tokens/homographs.cpp
        {19, u"ResolveChiefBeforeName", u"", &TExpressionEn::ResolveChiefBeforeName},
        // groups/noun_groups.cpp
        {20, u"BuildNounGroups", u"", &TExpressionEn::BuildNounGroups},
        // groups/appositions.cpp
        {21, u"SplitAppositionGroups", u"", &TExpressionEn::SplitAppositionGroups},
        // marking/name_particles.cpp
        {22, u"MarkNameParticles", u"", &TExpressionEn::MarkNameParticles},
        // verbs/particles.cpp
        {23, u"ResolveParticles", u"", &TExpressionEn::ResolveParticles},
        // groups/group_repairs.cpp
        {24, u"JoinComparativePrepositionalGroups", u"", &TExpressionEn::JoinComparativePrepositionalGroups},
        // groups/agreement.cpp
        {25, u"ResolveHomographsByAgreement", u"", &TExpressionEn::ResolveHomographsByAgreement},
        {26, u"ResolvePluralAndThirdPersonForms", u"", &TExpressionEn::ResolvePluralAndThirdPersonForms},
        {27, u"ResolveRemainingHomographs", u"", &TExpressionEn::ResolveRemainingHomographs},
        // groups/group_repairs.cpp
        {28, u"DetachVerbsFromNounGroups", u"", &TExpressionEn::DetachVerbsFromNounGroups},
        // marking/names.cpp
        {29, u"MarkOfficialAsPerson", u"MarkOfficials", &TExpressionEn::MarkOfficials},
        // groups/group_repairs.cpp
        {30, u"ResolveLeadAsAdjective", u"", &TExpressionEn::ResolveLeadAsAdjective},
        {31, u"ResolveWhatAsDeterminer", u"", &TExpressionEn::ResolveWhatAsDeterminer},
        {32, u"JoinAdjectiveWithOne", u"", &TExpressionEn::JoinAdjectiveWithOne},
        {33, u"MarkAdjectivesAsPeople", u"", &TExpressionEn::MarkAdjectivesAsPeople},
        // groups/pronoun_case.cpp
        {34, u"MarkPronounCase", u"", &TExpressionEn::MarkPronounCase},
        // verbs/verb_forms.cpp
        {35, u"MarkBareInfinitives", u"", &TExpressionEn::MarkBareInfinitives},
        // verbs/auxiliary_chains.cpp
        {36, u"AnalyzeAuxiliaryChains", u"", &TExpressionEn::AnalyzeAuxiliaryChains},
        // marking/time_groups.cpp
        {37, u"MarkBareTimeGroups", u"", &TExpressionEn::MarkBareTimeGroups},
        // marking/small_marks.cpp
        {38, u"MarkTimeAndAnimalNouns", u"", &TExpressionEn::MarkTimeAndAnimalNouns},
        // marking/time_groups.cpp
        {39, u"MarkTimeAndMeasureGroups", u"", &TExpressionEn::MarkTimeAndMeasureGroups},
        {40, u"MarkWhileIfClauses", u"", &TExpressionEn::MarkWhileIfClauses},
        // clauses/subjects.cpp
        {41, u"AssignSubjectGroups", u"", &TExpressionEn::AssignSubjectGroups},
        // marking/address_person.cpp
        {42, u"SetYouPersonFromOptions", u"", &TExpressionEn::SetYouPersonFromOptions},
        // verbs/verb_forms.cpp
        {43, u"SetVerbFormDefaults", u"", &TExpressionEn::SetVerbFormDefaults},
        // verbs/phrasal_verbs.cpp
        {44, u"JoinBeHavePhrasalVerbs", u"", &TExpressionEn::JoinBeHavePhrasalVerbs},
        {45, u"JoinPhrasalVerbs", u"", &TExpressionEn::JoinPhrasalVerbs},
        {46, u"ResolvePrepositionReadings", u"", &TExpressionEn::ResolvePrepositionReadings},
        {47, u"JoinPrepositionalIdioms", u"", &TExpressionEn::JoinPrepositionalIdioms},
        {48, u"ComputeVerbValencies", u"", &TExpressionEn::ComputeVerbValencies},
        // clauses/coordination.cpp
        {49, u"ClassifyAdjectiveGroups", u"", &TExpressionEn::ClassifyAdjectiveGroups},
        // marking/object_kinds.cpp
        {50, u"AssignObjectGroupKinds", u"", &TExpressionEn::AssignObjectGroupKinds},
        // marking/infinitives.cpp
        {51, u"ResolveBareInfinitiveVerbs", u"SetInfinitiveKinds", &TExpressionEn::SetInfinitiveKinds},
        // clauses/object_clauses.cpp
        {52, u"RenderWantSomebodyTo", u"", &TExpressionEn::RenderWantSomebodyTo},
        {53, u"RenderPretendToAsThatClause", u"", &TExpressionEn::RenderPretendToAsThatClause},
        // clauses/questions.cpp
        {54, u"AnalyzeQuestions", u"", &TExpressionEn::AnalyzeQuestions},
        // groups/degree.cpp
        {55, u"SetWordDefaultsForTarget", u"SetWordFormCodes", &TExpressionEn::SetWordFormCodes},
        {56, u"ResolveMoreMostBeforeAdjectives", u"MarkDegreeMoreMost", &TExpressionEn::MarkDegreeMoreMost},
        // readings/quantifiers.cpp
        {57, u"ResolveQuantifiersAndCorrelatives", u"", &TExpressionEn::ResolveQuantifiersAndCorrelatives},
        // groups/degree.cpp
        {58, u"ResolveComparativeCorrelatives", u"ResolveComparatives", &TExpressionEn::ResolveComparatives},
        // marking/names.cpp
        {59, u"ResolveTitlesBeforeNames", u"JoinTitlesAndNames", &TExpressionEn::JoinTitlesAndNames},
        // marking/small_marks.cpp
        {60, u"ResolveTemporalConjunctions", u"ResolveBeforeAfterSince", &TExpressionEn::ResolveBeforeAfterSince},
        // verbs/verb_forms.cpp
        {61, u"ResolveNounVerbByGroups", u"", &TExpressionEn::ResolveNounVerbByGroups},
        // clauses/negation.cpp
        {62, u"MarkNegation", u"", &TExpressionEn::MarkNegation},
        // clauses/any_either.cpp
        {63, u"ResolveGetAnyEitherIf", u"", &TExpressionEn::ResolveGetAnyEitherIf},
        // renderings/dates.cpp
        {64, u"RenderDatesAndClockTimes", u"", &TExpressionEn::RenderDatesAndClockTimes},
        // verbs/verb_forms.cpp
        {65, u"SetVerbFormDefaults", u"", &TExpressionEn::SetVerbFormDefaults},
        // marking/object_kinds.cpp
        {66, u"AssignObjectGroupKinds", u"", &TExpressionEn::AssignObjectGroupKinds},
        // renderings/of_phrases.cpp
        {67, u"RenderOfPhrases", u"", &TExpressionEn::RenderOfPhrases},
        // clauses/clause_links.cpp
        {68, u"ResolveVerbPatterns", u"", &TExpressionEn::ResolveVerbPatterns},
        // analysis.h
        {69, u"InsertPassiveAgentPronoun", u"", &TExpressionEn::InsertPassiveAgentPronoun},
        // verbs/conditionals.cpp
        {70, u"ResolveIngClauses", u"RenderGerundsAndParticiples", &TExpressionEn::RenderGerundsAndParticiples},
        // clauses/relative_clauses.cpp
        {71, u"AnalyzeRelativePronouns", u"", &TExpressionEn::AnalyzeRelativePronouns},
        // marking/clause_boundaries.cpp
        {72, u"MarkClauseStarts", u"MarkClauseBoundaries", &TExpressionEn::MarkClauseBoundaries},
        {73, u"ResolveVerbComplements", u"ResolveVerbValency", &TExpressionEn::ResolveVerbValency},
        // clauses/relative_clauses.cpp
        {74, u"MarkRelativeClauseBounds", u"", &TExpressionEn::MarkRelativeClauseBounds},
        // clauses/subjects.cpp
        {75, u"AssignSubjectGroups", u"", &TExpressionEn::AssignSubjectGroups},
        // clauses/subject_agreement.cpp
        {76, u"MarkInvertedSubjects", u"", &TExpressionEn::MarkInvertedSubjects},
        // clauses/negation.cpp
        {77, u"MarkNegation", u"", &TExpressionEn::MarkNegation},
        // clauses/subjects.cpp
        {78, u"ResolveVerbPersonAgreement", u"", &TExpressionEn::ResolveVerbPersonAgreement},
        // verbs/conditionals.cpp
        {79, u"ResolveConditionalClauses", u"MarkConditionalClauses", &TExpressionEn::MarkConditionalClauses},
        // clauses/coordination.cpp
        {80, u"ShareVerbFeaturesInCoordination", u"", &TExpressionEn::ShareVerbFeaturesInCoordination},
        // marking/small_marks.cpp
        {81, u"MarkDeterminationFeatures", u"MarkCountability", &TExpressionEn::MarkCountability},
        {82, u"ResolveFreeRelativeWhat", u"InsertPronounBeforeWhat", &TExpressionEn::InsertPronounBeforeWhat},
        {83, u"MarkObjectPronounGroups", u"MarkObjectPronouns", &TExpressionEn::MarkObjectPronouns},
        // renderings/renderings.cpp
        {84, u"ChooseNounRenderings", u"SelectNounTranslations", &TExpressionEn::SelectNounTranslations},
        {85, u"ChooseReflexivePossessives", u"SelectAdjectiveTranslations", &TExpressionEn::SelectAdjectiveTranslations},
        {86, u"ResolveVerbIdioms", u"SelectVerbTranslations", &TExpressionEn::SelectVerbTranslations},
        // renderings/preposition_renderings.cpp
        {87, u"ChoosePrepositionRenderings", u"SelectPrepositionTranslations", &TExpressionEn::SelectPrepositionTranslations},
        // verbs/passives.cpp
        {88, u"ResolveOverAndEver", u"JoinPredicativeParticles", &TExpressionEn::JoinPredicativeParticles},
        // renderings/believed.cpp
        {89, u"RenderBelievedTo", u"RenderBelievedAsParenthesis", &TExpressionEn::RenderBelievedAsParenthesis},
        // verbs/passives.cpp
        {90, u"ResolveDitransitiveAndReportingVerbs", u"RestructurePassives", &TExpressionEn::RestructurePassives},
        // renderings/phrase_renderings.cpp
        {91, u"ChooseLexicalRenderings", u"SelectPhraseTranslations", &TExpressionEn::SelectPhraseTranslations},
        // renderings/collocations.cpp
        {92, u"ApplyCollocationTemplates", u"ApplyCollocations", &TExpressionEn::ApplyCollocations},
        // marking/infinitives.cpp
        {93, u"ResolveNounInfinitiveComplements", u"RenderInfinitiveComplements", &TExpressionEn::RenderInfinitiveComplements},
        // renderings/governments.cpp
        {94, u"ResolveOfComplements", u"", &TExpressionEn::ResolveOfComplements},
        {95, u"", u"", nullptr},
        // marking/object_kinds.cpp
        {96, u"AssignComplementGroupKinds", u"SetPredicativeGroupKinds", &TExpressionEn::SetPredicativeGroupKinds},
        {97, u"AssignObjectGroupKinds", u"", &TExpressionEn::AssignObjectGroupKinds},
        // clauses/coordination.cpp
        {98, u"AssignCoordinatedGroupKinds", u"", &TExpressionEn::AssignCoordinatedGroupKinds},
        // renderings/group_cases.cpp
        {99, u"ResolveComparisonsAndNegatedVerbs", u"", &TExpressionEn::ResolveComparisonsAndNegatedVerbs},
        // renderings/quantities.cpp
        {100, u"RenderQuantitiesAndAges", u"", &TExpressionEn::RenderQuantitiesAndAges},
        // late/late_rules.cpp
        {101, u"MarkReportedClauses", u"KeepReportedSpeechTenses", &TExpressionEn::KeepReportedSpeechTenses},
        {102, u"SetTenseAfterUntil", u"SetFutureAfterUntil", &TExpressionEn::SetFutureAfterUntil},
        {103, u"SetTenseInConditionals", u"SetFutureInConditionClauses", &TExpressionEn::SetFutureInConditionClauses},
        {104, u"MoveNegationAfterThink", u"MoveNegationFromThink", &TExpressionEn::MoveNegationFromThink},
        {105, u"InsertImpersonalSubject", u"InsertRelativeSubjects", &TExpressionEn::InsertRelativeSubjects},
        // late/pronoun_forms.cpp
        {106, u"ChooseFormsOfAddress", u"ChoosePronounForms", &TExpressionEn::ChoosePronounForms},
        {107, u"RenderAboutBeforeClauses", u"TranslateAbout", &TExpressionEn::TranslateAbout},
        // late/late_rules_words.cpp
        {108, u"ResolveExistentialAndDegreeWords", u"ApplyLateWordRules", &TExpressionEn::ApplyLateWordRules},
        // late/pronoun_omission.cpp
        {109, u"SetFrenchArticles", u"", &TExpressionEn::SetFrenchArticles},
        // late/late_rules_moves.cpp
        {110, u"MoveWordsBeforeUntranslatedNames", u"MoveWordBeforeName", &TExpressionEn::MoveWordBeforeName},
        // late/modifier_order.cpp
        {111, u"ResolvePossessivesAndCompoundNames", u"ReorderNounModifiers", &TExpressionEn::ReorderNounModifiers},
        // late/late_rules_moves.cpp
        {112, u"GroupYearOldPhrases", u"MoveAgeModifiers", &TExpressionEn::MoveAgeModifiers},
        {113, u"GroupLandartCompounds", u"MoveGenitiveModifiersGerman", &TExpressionEn::MoveGenitiveModifiersGerman},
        // analysis.h
        {114, u"PlaceAdjectivesAfterNouns", u"", &TExpressionEn::PlaceAdjectivesAfterNouns},
        // late/pronoun_omission.cpp
        {115, u"ResolvePronounCoordination", u"OmitSubjectPronouns", &TExpressionEn::OmitSubjectPronouns},
        // late/late_rules_parts.cpp
        {116, u"ResolveCompoundPartClasses", u"ResolveHyphenatedParts", &TExpressionEn::ResolveHyphenatedParts},
        // late/late_rules.cpp
        {117, u"ResolveFrequencyAdverbAspect", u"ChooseVerbAspect", &TExpressionEn::ChooseVerbAspect},
        // late/target_sets.cpp
        {118, u"RunTargetSpecificPasses", u"", &TExpressionEn::RunTargetSpecificPasses},
        {119, u"", u"ClosingPass", nullptr},
    }};
    return steps;
}

void TExpressionEn::runPass(const TEnglishStep& step) {
    if (step.Pass) (this->*step.Pass)();
}

void TExpressionEn::RunSteps(int first, int last) {
    for (int k = qMax(first, 1); k <= qMin(last, EnglishStepCount); ++k)
        runPass(Steps()[size_t(k - 1)]);
}

int TExpressionEn::AnalyzeEnglish(int level) {
    const auto& steps = Steps();
    // Each step is followed by the stop test; a stop ends the analysis at once.
    const auto run = [&](int first, int last) {
        for (int k = first; k <= last; ++k) {
            runPass(steps[size_t(k - 1)]);
            if (IsTerminated()) return false;
        }
        return true;
    };
    if (!run(1, 4)) return 1;
    if (GetWords()->GetCount() == 0) {
        TBaseExpression::Analyze(level);
        return 0;
    }
    // The working mode of the run's settings, the same for both of its tests.
    const int mode = Settings().WorkMode;
    const bool nonContext = mode == WorkModeNonContextAutomatic || mode == WorkModeNonContextManual ||
                            mode == WorkModeNonContextManualSimplified;
    if (!nonContext && level != 1 && !run(5, 6)) return 1;
    if (level != 1 && !run(7, 7)) return 1;
    if (!nonContext && level != 1 && !run(8, EnglishStepCount)) return 1;
    RunTransferPasses();
    if (level == 0) {
        PruneAndBuildTranslations();
        if (IsTerminated()) return 1;
    }
    TBaseExpression::Analyze(level);
    return 0;
}

void TExpressionEn::PruneAndBuildTranslations() {
    const int mode = Settings().WorkMode;
    if (mode == WorkModeNoSpacing || mode == WorkModeReducedAnalysis || mode == WorkModeNoSpacing19) return;
    TBaseExprWords* words = GetWords();
    words->MoveSentenceCapital();
    for (int i = 0; i < words->GetCount(); ++i)
        if (words->WordAt(i)->Translate) words->WordAt(i)->PruneMeanings();
    if (IsTerminated()) return;
    // Heads of groups, numeral marks, adverbs and numerals first: the other words read what they chose.
    const auto isHead = [](const TBaseExprWord* w) {
        return w->HasFeature(FeatGroupHead) || w->HasFeature(FeatNumeralMark) || w->Category == CatAdverb ||
               w->Category == CatNumeral;
    };
    std::vector<char> built(size_t(words->GetCount()), 0);
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->WordAt(i);
        if (!w->Translate || !isHead(w)) continue;
        w->BuildTranslations();
        built[size_t(i)] = 1;
    }
    if (IsTerminated()) return;
    for (int i = 0; i < words->GetCount() && i < int(built.size()); ++i) {
        TBaseExprWord* w = words->WordAt(i);
        if (w->Translate && !built[size_t(i)]) w->BuildTranslations();
    }
}

} // namespace wf
