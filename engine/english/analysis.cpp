// The English sentence: its word list, the step table of the English analysis and the driver that runs
// it, and the pruning and building of translations that close the analysis.

#include "engine/english/analysis.h"

#include "dictionary/sets/dictionaries_subset.h"
#include "engine/english/renderings/collocation_lookups.h"
#include "engine/sentences/expressions.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_words.h"
#include "foundation/settings/trans_settings.h"

#include <vector>

namespace wf {

using namespace Qt::StringLiterals;

// ---- the English sentence ----

TExpressionEn::TExpressionEn(TExpressions* owner) : TExpressionEnHelpers(owner) {}

TExpressionEn::~TExpressionEn() = default;

std::shared_ptr<const std::vector<TCollocation>> TExpressionEn::CollocationRecords(const QString& headword) {
    TTransCollocationsDictionary* dictionary = Subset ? Subset->Collocations.get() : nullptr;
    if (!dictionary) return nullptr;
    if (!m_collocations) m_collocations = std::make_unique<TCollocationLookups>();
    return m_collocations->Records(*dictionary, headword);
}

TExpressionEn* TExpressionEn::GetPreviousEn() const {
    return dynamic_cast<TExpressionEn*>(GetPrevious());
}

const std::array<TEnglishStep, EnglishStepCount>& TExpressionEn::Steps() {
    static const std::array<TEnglishStep, EnglishStepCount> steps = {{
        {1, u"", nullptr},
        // tokens/token_repairs.cpp
        {2, u"FixEarlyCapitalsAndAbbreviations", &TExpressionEn::FixEarlyCapitalsAndAbbreviations},
        {3, u"ResolveCapitalizedHomographs", &TExpressionEn::ResolveCapitalizedHomographs},
        {4, u"SetReflexivePronounPerson", &TExpressionEn::SetReflexivePronounPerson},
        {5, u"JoinNumberUnitCompounds", &TExpressionEn::JoinNumberUnitCompounds},
        {6, u"SplitLooseFixedPhrases", &TExpressionEn::SplitLooseFixedPhrases},
        {7, u"ResolveContractions", &TExpressionEn::ResolveContractions},
        // tokens/homographs.cpp
        {8, u"ResolveMixedReadingClasses", &TExpressionEn::ResolveMixedReadingClasses},
        {9, u"DropVerbReadingInPhrases", &TExpressionEn::DropVerbReadingInPhrases},
        {10, u"ResolveLexicalHomographs", &TExpressionEn::ResolveLexicalHomographs},
        {11, u"ResolvePrepositionsAndParticiples", &TExpressionEn::ResolvePrepositionsAndParticiples},
        // marking/names.cpp
        {12, u"JoinNewspaperTitles", &TExpressionEn::JoinNewspaperTitles},
        // tokens/homographs.cpp
        {13, u"ResolveMiscVerbReadings", &TExpressionEn::ResolveMiscVerbReadings},
        // tokens/homographs_noun_verb.cpp
        {14, u"ResolveNounVerbHomographs", &TExpressionEn::ResolveNounVerbHomographs},
        // tokens/homographs.cpp
        {15, u"ResolveClassesAfterDeterminers", &TExpressionEn::ResolveClassesAfterDeterminers},
        // tokens/homographs_noun_verb.cpp
        {16, u"ResolveVerbsAfterPluralDeterminers", &TExpressionEn::ResolveVerbsAfterPluralDeterminers},
        // groups/group_repairs.cpp
        {17, u"ResolveCompassAndTimeModifiers", &TExpressionEn::ResolveCompassAndTimeModifiers},
        // marking/names.cpp
        {18, u"MarkPersonsAndNames", &TExpressionEn::MarkPersonsAndNames},
        // tokens/homographs.cpp
        {19, u"ResolveChiefBeforeName", &TExpressionEn::ResolveChiefBeforeName},
        // groups/noun_groups.cpp
        {20, u"BuildNounGroups", &TExpressionEn::BuildNounGroups},
        // groups/appositions.cpp
        {21, u"SplitAppositionGroups", &TExpressionEn::SplitAppositionGroups},
        // marking/name_particles.cpp
        {22, u"MarkNameParticles", &TExpressionEn::MarkNameParticles},
        // verbs/particles.cpp
        {23, u"ResolveParticles", &TExpressionEn::ResolveParticles},
        // groups/group_repairs.cpp
        {24, u"JoinComparativePrepositionalGroups", &TExpressionEn::JoinComparativePrepositionalGroups},
        // groups/agreement.cpp
        {25, u"ResolveHomographsByAgreement", &TExpressionEn::ResolveHomographsByAgreement},
        {26, u"ResolvePluralAndThirdPersonForms", &TExpressionEn::ResolvePluralAndThirdPersonForms},
        {27, u"ResolveRemainingHomographs", &TExpressionEn::ResolveRemainingHomographs},
        // groups/group_repairs.cpp
        {28, u"DetachVerbsFromNounGroups", &TExpressionEn::DetachVerbsFromNounGroups},
        // marking/names.cpp
        {29, u"MarkOfficials", &TExpressionEn::MarkOfficials},
        // groups/group_repairs.cpp
        {30, u"ResolveLeadAsAdjective", &TExpressionEn::ResolveLeadAsAdjective},
        {31, u"ResolveWhatAsDeterminer", &TExpressionEn::ResolveWhatAsDeterminer},
        {32, u"JoinAdjectiveWithOne", &TExpressionEn::JoinAdjectiveWithOne},
        {33, u"MarkAdjectivesAsPeople", &TExpressionEn::MarkAdjectivesAsPeople},
        // groups/pronoun_case.cpp
        {34, u"MarkPronounCase", &TExpressionEn::MarkPronounCase},
        // verbs/verb_forms.cpp
        {35, u"MarkBareInfinitives", &TExpressionEn::MarkBareInfinitives},
        // verbs/auxiliary_chains.cpp
        {36, u"AnalyzeAuxiliaryChains", &TExpressionEn::AnalyzeAuxiliaryChains},
        // marking/time_groups.cpp
        {37, u"MarkBareTimeGroups", &TExpressionEn::MarkBareTimeGroups},
        // marking/small_marks.cpp
        {38, u"MarkTimeAndAnimalNouns", &TExpressionEn::MarkTimeAndAnimalNouns},
        // marking/time_groups.cpp
        {39, u"MarkTimeAndMeasureGroups", &TExpressionEn::MarkTimeAndMeasureGroups},
        {40, u"MarkWhileIfClauses", &TExpressionEn::MarkWhileIfClauses},
        // clauses/subjects.cpp
        {41, u"AssignSubjectGroups", &TExpressionEn::AssignSubjectGroups},
        // marking/address_person.cpp
        {42, u"SetYouPersonFromOptions", &TExpressionEn::SetYouPersonFromOptions},
        // verbs/verb_forms.cpp
        {43, u"SetVerbFormDefaults", &TExpressionEn::SetVerbFormDefaults},
        // verbs/phrasal_verbs.cpp
        {44, u"JoinBeHavePhrasalVerbs", &TExpressionEn::JoinBeHavePhrasalVerbs},
        {45, u"JoinPhrasalVerbs", &TExpressionEn::JoinPhrasalVerbs},
        {46, u"ResolvePrepositionReadings", &TExpressionEn::ResolvePrepositionReadings},
        {47, u"JoinPrepositionalIdioms", &TExpressionEn::JoinPrepositionalIdioms},
        {48, u"ComputeVerbValencies", &TExpressionEn::ComputeVerbValencies},
        // clauses/coordination.cpp
        {49, u"ClassifyAdjectiveGroups", &TExpressionEn::ClassifyAdjectiveGroups},
        // marking/object_kinds.cpp
        {50, u"SetObjectGroupKinds", &TExpressionEn::SetObjectGroupKinds},
        // marking/infinitives.cpp
        {51, u"SetInfinitiveKinds", &TExpressionEn::SetInfinitiveKinds},
        // clauses/object_clauses.cpp
        {52, u"RenderWantSomebodyTo", &TExpressionEn::RenderWantSomebodyTo},
        {53, u"RenderPretendToAsThatClause", &TExpressionEn::RenderPretendToAsThatClause},
        // clauses/questions.cpp
        {54, u"AnalyzeQuestions", &TExpressionEn::AnalyzeQuestions},
        // groups/degree.cpp
        {55, u"SetWordFormCodes", &TExpressionEn::SetWordFormCodes},
        {56, u"MarkDegreeMoreMost", &TExpressionEn::MarkDegreeMoreMost},
        // readings/quantifiers.cpp
        {57, u"ResolveQuantifiersAndParticles", &TExpressionEn::ResolveQuantifiersAndParticles},
        // groups/degree.cpp
        {58, u"ResolveComparatives", &TExpressionEn::ResolveComparatives},
        // marking/names.cpp
        {59, u"JoinTitlesAndNames", &TExpressionEn::JoinTitlesAndNames},
        // marking/small_marks.cpp
        {60, u"ResolveBeforeAfterSince", &TExpressionEn::ResolveBeforeAfterSince},
        // verbs/verb_forms.cpp
        {61, u"ResolveNounVerbByGroups", &TExpressionEn::ResolveNounVerbByGroups},
        // clauses/negation.cpp
        {62, u"MarkNegation", &TExpressionEn::MarkNegation},
        // clauses/any_either.cpp
        {63, u"ResolveAnyEitherNeitherIf", &TExpressionEn::ResolveAnyEitherNeitherIf},
        // renderings/dates.cpp
        {64, u"RenderDatesAndClockTimes", &TExpressionEn::RenderDatesAndClockTimes},
        // verbs/verb_forms.cpp
        {65, u"SetVerbFormDefaults", &TExpressionEn::SetVerbFormDefaults},
        // marking/object_kinds.cpp
        {66, u"SetObjectGroupKinds", &TExpressionEn::SetObjectGroupKinds},
        // renderings/of_phrases.cpp
        {67, u"RenderOfPhrases", &TExpressionEn::RenderOfPhrases},
        // clauses/clause_links.cpp
        {68, u"LinkClausesAndComplements", &TExpressionEn::LinkClausesAndComplements},
        // verbs/conditionals.cpp
        {69, u"ExpandParticiplePhrase", &TExpressionEn::ExpandParticiplePhrase},
        {70, u"RenderGerundsAndParticiples", &TExpressionEn::RenderGerundsAndParticiples},
        // clauses/relative_clauses.cpp
        {71, u"AnalyzeRelativePronouns", &TExpressionEn::AnalyzeRelativePronouns},
        // marking/clause_boundaries.cpp
        {72, u"MarkClauseBoundaries", &TExpressionEn::MarkClauseBoundaries},
        {73, u"ResolveVerbValency", &TExpressionEn::ResolveVerbValency},
        // clauses/relative_clauses.cpp
        {74, u"MarkRelativeClauseBounds", &TExpressionEn::MarkRelativeClauseBounds},
        // clauses/subjects.cpp
        {75, u"AssignSubjectGroups", &TExpressionEn::AssignSubjectGroups},
        // clauses/subject_agreement.cpp
        {76, u"MarkInvertedSubjects", &TExpressionEn::MarkInvertedSubjects},
        // clauses/negation.cpp
        {77, u"MarkNegation", &TExpressionEn::MarkNegation},
        // clauses/subjects.cpp
        {78, u"ResolveVerbPersonAgreement", &TExpressionEn::ResolveVerbPersonAgreement},
        // verbs/conditionals.cpp
        {79, u"MarkConditionalClauses", &TExpressionEn::MarkConditionalClauses},
        // clauses/coordination.cpp
        {80, u"ShareVerbFeaturesInCoordination", &TExpressionEn::ShareVerbFeaturesInCoordination},
        // marking/small_marks.cpp
        {81, u"MarkCountability", &TExpressionEn::MarkCountability},
        {82, u"InsertPronounBeforeWhat", &TExpressionEn::InsertPronounBeforeWhat},
        {83, u"MarkObjectPronouns", &TExpressionEn::MarkObjectPronouns},
        // renderings/renderings.cpp
        {84, u"SelectNounTranslations", &TExpressionEn::SelectNounTranslations},
        {85, u"SelectAdjectiveTranslations", &TExpressionEn::SelectAdjectiveTranslations},
        {86, u"SelectVerbTranslations", &TExpressionEn::SelectVerbTranslations},
        // renderings/preposition_renderings.cpp
        {87, u"SelectPrepositionTranslations", &TExpressionEn::SelectPrepositionTranslations},
        // verbs/passives.cpp
        {88, u"JoinPredicativeParticles", &TExpressionEn::JoinPredicativeParticles},
        // renderings/believed.cpp
        {89, u"RenderBelievedAsParenthesis", &TExpressionEn::RenderBelievedAsParenthesis},
        // verbs/passives.cpp
        {90, u"RestructurePassives", &TExpressionEn::RestructurePassives},
        // renderings/phrase_renderings.cpp
        {91, u"SelectPhraseTranslations", &TExpressionEn::SelectPhraseTranslations},
        // renderings/collocations.cpp
        {92, u"ApplyCollocations", &TExpressionEn::ApplyCollocations},
        // marking/infinitives.cpp
        {93, u"RenderInfinitiveComplements", &TExpressionEn::RenderInfinitiveComplements},
        // renderings/governments.cpp
        {94, u"AssignGovernedCases", &TExpressionEn::AssignGovernedCases},
        {95, u"", nullptr},
        // marking/object_kinds.cpp
        {96, u"SetPredicativeGroupKinds", &TExpressionEn::SetPredicativeGroupKinds},
        {97, u"SetObjectGroupKinds", &TExpressionEn::SetObjectGroupKinds},
        // clauses/coordination.cpp
        {98, u"AssignCoordinatedGroupKinds", &TExpressionEn::AssignCoordinatedGroupKinds},
        // renderings/group_cases.cpp
        {99, u"AssignGroupCases", &TExpressionEn::AssignGroupCases},
        // renderings/quantities.cpp
        {100, u"RenderQuantitiesAndAges", &TExpressionEn::RenderQuantitiesAndAges},
        // late/late_rules.cpp
        {101, u"KeepReportedSpeechTenses", &TExpressionEn::KeepReportedSpeechTenses},
        {102, u"SetFutureAfterUntil", &TExpressionEn::SetFutureAfterUntil},
        {103, u"SetFutureInConditionClauses", &TExpressionEn::SetFutureInConditionClauses},
        {104, u"MoveNegationFromThink", &TExpressionEn::MoveNegationFromThink},
        {105, u"InsertRelativeSubjects", &TExpressionEn::InsertRelativeSubjects},
        // late/pronoun_forms.cpp
        {106, u"ChoosePronounForms", &TExpressionEn::ChoosePronounForms},
        {107, u"TranslateAbout", &TExpressionEn::TranslateAbout},
        // late/late_rules_words.cpp
        {108, u"ApplyLateWordRules", &TExpressionEn::ApplyLateWordRules},
        // late/pronoun_omission.cpp
        {109, u"SetFrenchArticles", &TExpressionEn::SetFrenchArticles},
        // late/late_rules_moves.cpp
        {110, u"MoveWordBeforeName", &TExpressionEn::MoveWordBeforeName},
        // late/modifier_order.cpp
        {111, u"ReorderNounModifiers", &TExpressionEn::ReorderNounModifiers},
        // late/late_rules_moves.cpp
        {112, u"MoveAgeModifiers", &TExpressionEn::MoveAgeModifiers},
        {113, u"MoveGenitiveModifiersGerman", &TExpressionEn::MoveGenitiveModifiersGerman},
        // late/modifier_order.cpp
        {114, u"PlaceAdjectivesAfterNouns", &TExpressionEn::PlaceAdjectivesAfterNouns},
        // late/pronoun_omission.cpp
        {115, u"OmitSubjectPronouns", &TExpressionEn::OmitSubjectPronouns},
        // late/late_rules_parts.cpp
        {116, u"ResolveHyphenatedParts", &TExpressionEn::ResolveHyphenatedParts},
        // late/late_rules.cpp
        {117, u"ChooseVerbAspect", &TExpressionEn::ChooseVerbAspect},
        // late/target_sets.cpp
        {118, u"ApplyTargetRules", &TExpressionEn::ApplyTargetRules},
        {119, u"", nullptr},
    }};
    return steps;
}

int TExpressionEn::StepNumber(QStringView name, int run) {
    for (const TEnglishStep& step : Steps())
        if (step.Pass && QStringView(step.Name) == name && --run == 0) return step.Number;
    return 0;
}

namespace {

// A pass run under a step trace. Kept out of runPass, which then sets up no trace record for the passes
// run without one (every pass of every sentence).
[[gnu::noinline]] void runTracedPass(TExpressionEn& sentence, const TEnglishStep& step, TStepTrace& trace) {
    TTracedStep traced(trace, sentence, step.Number, QStringView(step.Name), u"English analysis");
    (sentence.*step.Pass)();
    traced.Finish();
}

} // namespace

void TExpressionEn::runPass(const TEnglishStep& step) {
    if (!step.Pass) return;
    if (TStepTrace* trace = ActiveStepTrace()) [[unlikely]]
        runTracedPass(*this, step, *trace);
    else
        (this->*step.Pass)();
}

void TExpressionEn::RunSteps(int first, int last) {
    for (int k = qMax(first, 1); k <= qMin(last, EnglishStepCount); ++k)
        runPass(Steps()[size_t(k - 1)]);
}

int TExpressionEn::AnalyzeEnglish(int level) {
    // The collocations dictionary's headwords are kept while this analysis runs, not for as long as the
    // sentence. So are the base forms found in no category.
    m_collocations.reset();
    m_noCategories = std::make_unique<TNoCategoryMemo>();
    NoCategoryMemo = m_noCategories.get();
    struct TForgetCollocations {
        TExpressionEn& Sentence;
        ~TForgetCollocations() {
            Sentence.m_collocations.reset();
            Sentence.NoCategoryMemo = nullptr;
            Sentence.m_noCategories.reset();
        }
    } forgetCollocations{*this};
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
