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

// Defined in this file, where collocation_lookups.h is included: the object that std::make_unique
// creates for m_collocations can only be deleted where its type is complete.
TExpressionEn::~TExpressionEn() = default;

// Looks a headword up through a cache that is created on the first request and then reused for the
// following ones. Callers must be ready for a null result, which is what a sentence without a
// dictionary subset, or a subset without a collocations dictionary, gives. AnalyzeEnglish drops
// the cache when it starts and when it ends, so a lookup made outside an analysis starts a cache
// that stays until the next analysis or until the sentence is destroyed.
std::shared_ptr<const std::vector<TCollocation>> TExpressionEn::CollocationRecords(const QString& headword) {
    TTransCollocationsDictionary* dictionary = Subset ? Subset->Collocations.get() : nullptr;
    // Tested before the cache is made, so a sentence with no collocations dictionary never
    // allocates one.
    if (!dictionary) return nullptr;
    if (!m_collocations) m_collocations = std::make_unique<TCollocationLookups>();
    // The dictionary is handed over with each call, as the cache is constructed without one.
    return m_collocations->Records(*dictionary, headword);
}

// The cast yields null both when there is no previous sentence and when the previous one is not an
// English sentence, so one null test in the caller covers the two cases.
TExpressionEn* TExpressionEn::GetPreviousEn() const {
    return dynamic_cast<TExpressionEn*>(GetPrevious());
}

// The order of the rows is the order of execution, and row k sits at index k - 1, which runPass
// callers rely on. Rows 1, 95 and 119 have no method; they hold their places so that the numbers
// of the others stay equal to their positions. A method may be listed more than once to run again
// on what later steps have changed: SetObjectGroupKinds stands at 50, 66 and 97. A row inserted in
// the middle shifts all later numbers, and the ranges written in AnalyzeEnglish must then be
// checked too.
const std::array<TEnglishStep, EnglishStepCount>& TExpressionEn::Steps() {
    // Built once, at the first call, and shared by all sentences; it is constant, so nothing in it
    // may depend on one sentence. The name serves StepNumber and the trace, the file text only the
    // trace, and neither is checked against the method pointer beside it, so a renamed or moved
    // method needs its row edited by hand.
    static const std::array<TEnglishStep, EnglishStepCount> steps = {{
        {1, u"", u"", nullptr},
        // tokens/token_repairs.cpp
        {2, u"FixEarlyCapitalsAndAbbreviations", u"english/tokens/token_repairs.cpp",
         &TExpressionEn::FixEarlyCapitalsAndAbbreviations},
        {3, u"ResolveCapitalizedHomographs", u"english/tokens/token_repairs.cpp",
         &TExpressionEn::ResolveCapitalizedHomographs},
        {4, u"SetReflexivePronounPerson", u"english/tokens/token_repairs.cpp",
         &TExpressionEn::SetReflexivePronounPerson},
        {5, u"JoinNumberUnitCompounds", u"english/tokens/token_repairs.cpp",
         &TExpressionEn::JoinNumberUnitCompounds},
        {6, u"SplitLooseFixedPhrases", u"english/tokens/token_repairs.cpp",
         &TExpressionEn::SplitLooseFixedPhrases},
        {7, u"ResolveContractions", u"english/tokens/token_repairs.cpp", &TExpressionEn::ResolveContractions},
        // tokens/homographs.cpp
        {8, u"ResolveMixedReadingClasses", u"english/tokens/homographs.cpp",
         &TExpressionEn::ResolveMixedReadingClasses},
        {9, u"DropVerbReadingInPhrases", u"english/tokens/homographs.cpp",
         &TExpressionEn::DropVerbReadingInPhrases},
        {10, u"ResolveLexicalHomographs", u"english/tokens/homographs.cpp",
         &TExpressionEn::ResolveLexicalHomographs},
        {11, u"ResolvePrepositionsAndParticiples", u"english/tokens/homographs.cpp",
         &TExpressionEn::ResolvePrepositionsAndParticiples},
        // marking/names.cpp
        {12, u"JoinNewspaperTitles", u"english/marking/names.cpp", &TExpressionEn::JoinNewspaperTitles},
        // tokens/homographs.cpp
        {13, u"ResolveMiscVerbReadings", u"english/tokens/homographs.cpp",
         &TExpressionEn::ResolveMiscVerbReadings},
        // tokens/homographs_noun_verb.cpp
        {14, u"ResolveNounVerbHomographs", u"english/tokens/homographs_noun_verb.cpp",
         &TExpressionEn::ResolveNounVerbHomographs},
        // tokens/homographs.cpp
        {15, u"ResolveClassesAfterDeterminers", u"english/tokens/homographs.cpp",
         &TExpressionEn::ResolveClassesAfterDeterminers},
        // tokens/homographs_noun_verb.cpp
        {16, u"ResolveVerbsAfterPluralDeterminers", u"english/tokens/homographs_noun_verb.cpp",
         &TExpressionEn::ResolveVerbsAfterPluralDeterminers},
        // groups/group_repairs.cpp
        {17, u"ResolveCompassAndTimeModifiers", u"english/groups/group_repairs.cpp",
         &TExpressionEn::ResolveCompassAndTimeModifiers},
        // marking/names.cpp
        {18, u"MarkPersonsAndNames", u"english/marking/names.cpp", &TExpressionEn::MarkPersonsAndNames},
        // tokens/homographs.cpp
        {19, u"ResolveChiefBeforeName", u"english/tokens/homographs.cpp",
         &TExpressionEn::ResolveChiefBeforeName},
        // groups/noun_groups.cpp
        {20, u"BuildNounGroups", u"english/groups/noun_groups.cpp", &TExpressionEn::BuildNounGroups},
        // groups/appositions.cpp
        {21, u"SplitAppositionGroups", u"english/groups/appositions.cpp",
         &TExpressionEn::SplitAppositionGroups},
        // marking/name_particles.cpp
        {22, u"MarkNameParticles", u"english/marking/name_particles.cpp", &TExpressionEn::MarkNameParticles},
        // verbs/particles.cpp
        {23, u"ResolveParticles", u"english/verbs/particles.cpp", &TExpressionEn::ResolveParticles},
        // groups/group_repairs.cpp
        {24, u"JoinComparativePrepositionalGroups", u"english/groups/group_repairs.cpp",
         &TExpressionEn::JoinComparativePrepositionalGroups},
        // groups/agreement.cpp
        {25, u"ResolveHomographsByAgreement", u"english/groups/agreement.cpp",
         &TExpressionEn::ResolveHomographsByAgreement},
        {26, u"ResolvePluralAndThirdPersonForms", u"english/groups/agreement.cpp",
         &TExpressionEn::ResolvePluralAndThirdPersonForms},
        {27, u"ResolveRemainingHomographs", u"english/groups/agreement.cpp",
         &TExpressionEn::ResolveRemainingHomographs},
        // groups/group_repairs.cpp
        {28, u"DetachVerbsFromNounGroups", u"english/groups/group_repairs.cpp",
         &TExpressionEn::DetachVerbsFromNounGroups},
        // marking/names.cpp
        {29, u"MarkOfficials", u"english/marking/names.cpp", &TExpressionEn::MarkOfficials},
        // groups/group_repairs.cpp
        {30, u"ResolveLeadAsAdjective", u"english/groups/group_repairs.cpp",
         &TExpressionEn::ResolveLeadAsAdjective},
        {31, u"ResolveWhatAsDeterminer", u"english/groups/group_repairs.cpp",
         &TExpressionEn::ResolveWhatAsDeterminer},
        {32, u"JoinAdjectiveWithOne", u"english/groups/group_repairs.cpp",
         &TExpressionEn::JoinAdjectiveWithOne},
        {33, u"MarkAdjectivesAsPeople", u"english/groups/group_repairs.cpp",
         &TExpressionEn::MarkAdjectivesAsPeople},
        // groups/pronoun_case.cpp
        {34, u"MarkPronounCase", u"english/groups/pronoun_case.cpp", &TExpressionEn::MarkPronounCase},
        // verbs/verb_forms.cpp
        {35, u"MarkBareInfinitives", u"english/verbs/verb_forms.cpp", &TExpressionEn::MarkBareInfinitives},
        // verbs/auxiliary_chains.cpp
        {36, u"AnalyzeAuxiliaryChains", u"english/verbs/auxiliary_chains.cpp",
         &TExpressionEn::AnalyzeAuxiliaryChains},
        // marking/time_groups.cpp
        {37, u"MarkBareTimeGroups", u"english/marking/time_groups.cpp", &TExpressionEn::MarkBareTimeGroups},
        // marking/small_marks.cpp
        {38, u"MarkTimeAndAnimalNouns", u"english/marking/small_marks.cpp",
         &TExpressionEn::MarkTimeAndAnimalNouns},
        // marking/time_groups.cpp
        {39, u"MarkTimeAndMeasureGroups", u"english/marking/time_groups.cpp",
         &TExpressionEn::MarkTimeAndMeasureGroups},
        {40, u"MarkWhileIfClauses", u"english/marking/time_groups.cpp", &TExpressionEn::MarkWhileIfClauses},
        // clauses/subjects.cpp
        {41, u"AssignSubjectGroups", u"english/clauses/subjects.cpp", &TExpressionEn::AssignSubjectGroups},
        // marking/address_person.cpp
        {42, u"SetYouPersonFromOptions", u"english/marking/address_person.cpp",
         &TExpressionEn::SetYouPersonFromOptions},
        // verbs/verb_forms.cpp
        {43, u"SetVerbFormDefaults", u"english/verbs/verb_forms.cpp", &TExpressionEn::SetVerbFormDefaults},
        // verbs/phrasal_verbs.cpp
        {44, u"JoinBeHavePhrasalVerbs", u"english/verbs/phrasal_verbs.cpp",
         &TExpressionEn::JoinBeHavePhrasalVerbs},
        {45, u"JoinPhrasalVerbs", u"english/verbs/phrasal_verbs.cpp", &TExpressionEn::JoinPhrasalVerbs},
        {46, u"ResolvePrepositionReadings", u"english/verbs/phrasal_verbs.cpp",
         &TExpressionEn::ResolvePrepositionReadings},
        {47, u"JoinPrepositionalIdioms", u"english/verbs/phrasal_verbs.cpp",
         &TExpressionEn::JoinPrepositionalIdioms},
        {48, u"ComputeVerbValencies", u"english/verbs/phrasal_verbs.cpp",
         &TExpressionEn::ComputeVerbValencies},
        // clauses/coordination.cpp
        {49, u"ClassifyAdjectiveGroups", u"english/clauses/coordination.cpp",
         &TExpressionEn::ClassifyAdjectiveGroups},
        // marking/object_kinds.cpp
        {50, u"SetObjectGroupKinds", u"english/marking/object_kinds.cpp",
         &TExpressionEn::SetObjectGroupKinds},
        // marking/infinitives.cpp
        {51, u"SetInfinitiveKinds", u"english/marking/infinitives.cpp", &TExpressionEn::SetInfinitiveKinds},
        // clauses/object_clauses.cpp
        {52, u"RenderWantSomebodyTo", u"english/clauses/object_clauses.cpp",
         &TExpressionEn::RenderWantSomebodyTo},
        {53, u"RenderPretendToAsThatClause", u"english/clauses/object_clauses.cpp",
         &TExpressionEn::RenderPretendToAsThatClause},
        // clauses/questions.cpp
        {54, u"AnalyzeQuestions", u"english/clauses/questions.cpp", &TExpressionEn::AnalyzeQuestions},
        // groups/degree.cpp
        {55, u"SetWordFormCodes", u"english/groups/degree.cpp", &TExpressionEn::SetWordFormCodes},
        {56, u"MarkDegreeMoreMost", u"english/groups/degree.cpp", &TExpressionEn::MarkDegreeMoreMost},
        // readings/quantifiers.cpp
        {57, u"ResolveQuantifiersAndParticles", u"english/readings/quantifiers.cpp",
         &TExpressionEn::ResolveQuantifiersAndParticles},
        // groups/degree.cpp
        {58, u"ResolveComparatives", u"english/groups/degree.cpp", &TExpressionEn::ResolveComparatives},
        // marking/names.cpp
        {59, u"JoinTitlesAndNames", u"english/marking/names.cpp", &TExpressionEn::JoinTitlesAndNames},
        // marking/small_marks.cpp
        {60, u"ResolveBeforeAfterSince", u"english/marking/small_marks.cpp",
         &TExpressionEn::ResolveBeforeAfterSince},
        // verbs/verb_forms.cpp
        {61, u"ResolveNounVerbByGroups", u"english/verbs/verb_forms.cpp",
         &TExpressionEn::ResolveNounVerbByGroups},
        // clauses/negation.cpp
        {62, u"MarkNegation", u"english/clauses/negation.cpp", &TExpressionEn::MarkNegation},
        // clauses/any_either.cpp
        {63, u"ResolveAnyEitherNeitherIf", u"english/clauses/any_either.cpp",
         &TExpressionEn::ResolveAnyEitherNeitherIf},
        // renderings/dates.cpp
        {64, u"RenderDatesAndClockTimes", u"english/renderings/dates.cpp",
         &TExpressionEn::RenderDatesAndClockTimes},
        // verbs/verb_forms.cpp
        {65, u"SetVerbFormDefaults", u"english/verbs/verb_forms.cpp", &TExpressionEn::SetVerbFormDefaults},
        // marking/object_kinds.cpp
        {66, u"SetObjectGroupKinds", u"english/marking/object_kinds.cpp",
         &TExpressionEn::SetObjectGroupKinds},
        // renderings/of_phrases.cpp
        {67, u"RenderOfPhrases", u"english/renderings/of_phrases.cpp", &TExpressionEn::RenderOfPhrases},
        // clauses/clause_links.cpp
        {68, u"LinkClausesAndComplements", u"english/clauses/clause_links.cpp",
         &TExpressionEn::LinkClausesAndComplements},
        // verbs/conditionals.cpp
        {69, u"ExpandParticiplePhrase", u"english/verbs/conditionals.cpp",
         &TExpressionEn::ExpandParticiplePhrase},
        {70, u"RenderGerundsAndParticiples", u"english/verbs/conditionals.cpp",
         &TExpressionEn::RenderGerundsAndParticiples},
        // clauses/relative_clauses.cpp
        {71, u"AnalyzeRelativePronouns", u"english/clauses/relative_clauses.cpp",
         &TExpressionEn::AnalyzeRelativePronouns},
        // marking/clause_boundaries.cpp
        {72, u"MarkClauseBoundaries", u"english/marking/clause_boundaries.cpp",
         &TExpressionEn::MarkClauseBoundaries},
        {73, u"ResolveVerbValency", u"english/marking/clause_boundaries.cpp",
         &TExpressionEn::ResolveVerbValency},
        // clauses/relative_clauses.cpp
        {74, u"MarkRelativeClauseBounds", u"english/clauses/relative_clauses.cpp",
         &TExpressionEn::MarkRelativeClauseBounds},
        // clauses/subjects.cpp
        {75, u"AssignSubjectGroups", u"english/clauses/subjects.cpp", &TExpressionEn::AssignSubjectGroups},
        // clauses/subject_agreement.cpp
        {76, u"MarkInvertedSubjects", u"english/clauses/subject_agreement.cpp",
         &TExpressionEn::MarkInvertedSubjects},
        // clauses/negation.cpp
        {77, u"MarkNegation", u"english/clauses/negation.cpp", &TExpressionEn::MarkNegation},
        // clauses/subjects.cpp
        {78, u"ResolveVerbPersonAgreement", u"english/clauses/subjects.cpp",
         &TExpressionEn::ResolveVerbPersonAgreement},
        // verbs/conditionals.cpp
        {79, u"MarkConditionalClauses", u"english/verbs/conditionals.cpp",
         &TExpressionEn::MarkConditionalClauses},
        // clauses/coordination.cpp
        {80, u"ShareVerbFeaturesInCoordination", u"english/clauses/coordination.cpp",
         &TExpressionEn::ShareVerbFeaturesInCoordination},
        // marking/small_marks.cpp
        {81, u"MarkCountability", u"english/marking/small_marks.cpp", &TExpressionEn::MarkCountability},
        {82, u"InsertPronounBeforeWhat", u"english/marking/small_marks.cpp",
         &TExpressionEn::InsertPronounBeforeWhat},
        {83, u"MarkObjectPronouns", u"english/marking/small_marks.cpp", &TExpressionEn::MarkObjectPronouns},
        // renderings/renderings.cpp
        {84, u"SelectNounTranslations", u"english/renderings/renderings.cpp",
         &TExpressionEn::SelectNounTranslations},
        {85, u"SelectAdjectiveTranslations", u"english/renderings/renderings.cpp",
         &TExpressionEn::SelectAdjectiveTranslations},
        {86, u"SelectVerbTranslations", u"english/renderings/renderings.cpp",
         &TExpressionEn::SelectVerbTranslations},
        // renderings/preposition_renderings.cpp
        {87, u"SelectPrepositionTranslations", u"english/renderings/preposition_renderings.cpp",
         &TExpressionEn::SelectPrepositionTranslations},
        // verbs/passives.cpp
        {88, u"JoinPredicativeParticles", u"english/verbs/passives.cpp",
         &TExpressionEn::JoinPredicativeParticles},
        // renderings/believed.cpp
        {89, u"RenderBelievedAsParenthesis", u"english/renderings/believed.cpp",
         &TExpressionEn::RenderBelievedAsParenthesis},
        // verbs/passives.cpp
        {90, u"RestructurePassives", u"english/verbs/passives.cpp", &TExpressionEn::RestructurePassives},
        // renderings/phrase_renderings.cpp
        {91, u"SelectPhraseTranslations", u"english/renderings/phrase_renderings.cpp",
         &TExpressionEn::SelectPhraseTranslations},
        // renderings/collocations.cpp
        {92, u"ApplyCollocations", u"english/renderings/collocations.cpp", &TExpressionEn::ApplyCollocations},
        // marking/infinitives.cpp
        {93, u"RenderInfinitiveComplements", u"english/marking/infinitives.cpp",
         &TExpressionEn::RenderInfinitiveComplements},
        // renderings/governments.cpp
        {94, u"AssignGovernedCases", u"english/renderings/governments.cpp",
         &TExpressionEn::AssignGovernedCases},
        {95, u"", u"", nullptr},
        // marking/object_kinds.cpp
        {96, u"SetPredicativeGroupKinds", u"english/marking/object_kinds.cpp",
         &TExpressionEn::SetPredicativeGroupKinds},
        {97, u"SetObjectGroupKinds", u"english/marking/object_kinds.cpp",
         &TExpressionEn::SetObjectGroupKinds},
        // clauses/coordination.cpp
        {98, u"AssignCoordinatedGroupKinds", u"english/clauses/coordination.cpp",
         &TExpressionEn::AssignCoordinatedGroupKinds},
        // renderings/group_cases.cpp
        {99, u"AssignGroupCases", u"english/renderings/group_cases.cpp", &TExpressionEn::AssignGroupCases},
        // renderings/quantities.cpp
        {100, u"RenderQuantitiesAndAges", u"english/renderings/quantities.cpp",
         &TExpressionEn::RenderQuantitiesAndAges},
        // late/late_rules.cpp
        {101, u"KeepReportedSpeechTenses", u"english/late/late_rules.cpp",
         &TExpressionEn::KeepReportedSpeechTenses},
        {102, u"SetFutureAfterUntil", u"english/late/late_rules.cpp", &TExpressionEn::SetFutureAfterUntil},
        {103, u"SetFutureInConditionClauses", u"english/late/late_rules.cpp",
         &TExpressionEn::SetFutureInConditionClauses},
        {104, u"MoveNegationFromThink", u"english/late/late_rules.cpp",
         &TExpressionEn::MoveNegationFromThink},
        {105, u"InsertRelativeSubjects", u"english/late/late_rules.cpp",
         &TExpressionEn::InsertRelativeSubjects},
        // late/pronoun_forms.cpp
        {106, u"ChoosePronounForms", u"english/late/pronoun_forms.cpp", &TExpressionEn::ChoosePronounForms},
        {107, u"TranslateAbout", u"english/late/pronoun_forms.cpp", &TExpressionEn::TranslateAbout},
        // late/late_rules_words.cpp
        {108, u"ApplyLateWordRules", u"english/late/late_rules_words.cpp",
         &TExpressionEn::ApplyLateWordRules},
        // late/pronoun_omission.cpp
        {109, u"SetFrenchArticles", u"english/late/pronoun_omission.cpp", &TExpressionEn::SetFrenchArticles},
        // late/late_rules_moves.cpp
        {110, u"MoveWordBeforeName", u"english/late/late_rules_moves.cpp",
         &TExpressionEn::MoveWordBeforeName},
        // late/modifier_order.cpp
        {111, u"ReorderNounModifiers", u"english/late/modifier_order.cpp",
         &TExpressionEn::ReorderNounModifiers},
        // late/late_rules_moves.cpp
        {112, u"MoveAgeModifiers", u"english/late/late_rules_moves.cpp", &TExpressionEn::MoveAgeModifiers},
        {113, u"MoveGenitiveModifiersGerman", u"english/late/late_rules_moves.cpp",
         &TExpressionEn::MoveGenitiveModifiersGerman},
        // late/modifier_order.cpp
        {114, u"PlaceAdjectivesAfterNouns", u"english/late/modifier_order.cpp",
         &TExpressionEn::PlaceAdjectivesAfterNouns},
        // late/pronoun_omission.cpp
        {115, u"OmitSubjectPronouns", u"english/late/pronoun_omission.cpp",
         &TExpressionEn::OmitSubjectPronouns},
        // late/late_rules_parts.cpp
        {116, u"ResolveHyphenatedParts", u"english/late/late_rules_parts.cpp",
         &TExpressionEn::ResolveHyphenatedParts},
        // late/late_rules.cpp
        {117, u"ChooseVerbAspect", u"english/late/late_rules.cpp", &TExpressionEn::ChooseVerbAspect},
        // late/target_sets.cpp
        {118, u"ApplyTargetRules", u"english/late/target_sets.cpp", &TExpressionEn::ApplyTargetRules},
        {119, u"", u"", nullptr},
    }};
    return steps;
}

// Finds the number of the given run of a step, counting from 1 in table order. For
// "SetObjectGroupKinds" and run 2, row 50 lowers run to 1 and row 66 lowers it to 0, so the result
// is 66; run 3 gives 97 and run 4 gives 0. A run of 0 or less never reaches zero by counting down,
// so it also gives 0.
int TExpressionEn::StepNumber(QStringView name, int run) {
    // The order of the tests matters: run is lowered only on a row that has a method and bears the
    // name. Since rows without a method are passed over first, an empty name matches nothing,
    // although three rows have one.
    for (const TEnglishStep& step : Steps())
        if (step.Run && step.Name == name && --run == 0) return step.Number;
    // Step numbers start at 1, so 0 cannot be mistaken for a step.
    return 0;
}

namespace {

// A pass run under a step trace. Kept out of runPass, which then sets up no trace record for the passes
// run without one (every pass of every sentence).
[[gnu::noinline]] void runTracedPass(TExpressionEn& sentence, const TEnglishStep& step, TStepTrace& trace) {
    // The trace object is made before the step runs and is given the sentence, so it stands around
    // the whole call. Number and name come from the same row as the method, which keeps repeated
    // steps apart in the trace: MarkNegation appears as 62 and as 77.
    TTracedStep traced(trace, sentence, step.Number, step.Name, u"English analysis", step.File);
    (sentence.*step.Run)();
    // Called only after the step has returned, so the record is closed with the sentence as the
    // step left it.
    traced.Finish();
}

} // namespace

// Runs one row of the table on this sentence. It does not look at IsTerminated; stopping is left
// to the caller.
void TExpressionEn::runPass(const TEnglishStep& step) {
    // Rows without a method leave here, before the trace is asked for, so they produce no trace
    // record.
    if (!step.Run) return;
    // The active trace is looked up anew for each step, so a trace switched on or off between two
    // steps takes effect from the next one.
    if (TStepTrace* trace = ActiveStepTrace()) [[unlikely]]
        runTracedPass(*this, step, *trace);
    else
        (this->*step.Run)();
}

// Runs a range of steps, both ends included, without the rest of the analysis. Unlike
// AnalyzeEnglish it has no stop test between steps, does not depend on level or working mode, and
// does not set up NoCategoryMemo.
void TExpressionEn::RunSteps(int first, int last) {
    // The limits are clamped to the table, so the index k - 1 stays valid for any arguments: 0 to
    // 5 runs steps 1 to 5, and an end beyond the table stops at its last row. When first is
    // greater than last, nothing runs.
    for (int k = qMax(first, 1); k <= qMin(last, EnglishStepCount); ++k)
        runPass(Steps()[size_t(k - 1)]);
}

// Returns 1 when the analysis was seen to be stopped and 0 when it came to its end, an empty
// sentence included. Level 0 is the full run with pruning and building of translations; level 1
// leaves out every step after the fourth; any other level runs the steps as level 0 does but skips
// the pruning and building. Whatever the level, a run that is not stopped ends in the base class
// analysis.
int TExpressionEn::AnalyzeEnglish(int level) {
    // The collocations dictionary's headwords are kept while this analysis runs, not for as long as the
    // sentence. So are the base forms found in no category.
    m_collocations.reset();
    // A fresh memo replaces the one an earlier run may have left, so nothing remembered then can
    // influence this run.
    m_noCategories = std::make_unique<TNoCategoryMemo>();
    // A plain pointer to the memo that m_noCategories owns. It is valid only during this call and
    // is null after it, so code that reads it must allow for null.
    NoCategoryMemo = m_noCategories.get();
    // The clean-up is tied to scope because this function has many exits: each early return, the
    // empty sentence and the normal end all pass through this destructor, as does an exception
    // that unwinds the call. A new return needs no clean-up of its own.
    struct TForgetCollocations {
        TExpressionEn& Sentence;
        ~TForgetCollocations() {
            Sentence.m_collocations.reset();
            // The plain pointer is cleared before its owner is reset, so it never points to a
            // deleted memo.
            Sentence.NoCategoryMemo = nullptr;
            Sentence.m_noCategories.reset();
        }
    } forgetCollocations{*this};
    const auto& steps = Steps();
    // Each step is followed by the stop test; a stop ends the analysis at once.
    const auto run = [&](int first, int last) {
        // The limits are not clamped here as they are in RunSteps, so the ranges passed below must
        // lie between 1 and EnglishStepCount.
        for (int k = first; k <= last; ++k) {
            runPass(steps[size_t(k - 1)]);
            // The test follows rows without a method as well. Step 1 is such a row, so a stop
            // requested before the analysis began is noticed there, before any step has touched
            // the sentence.
            if (IsTerminated()) return false;
        }
        return true;
    };
    // Steps 1 to 4 run at every level and in every working mode, which is why they come before the
    // mode is read.
    if (!run(1, 4)) return 1;
    // The count is taken after the first four steps, so it is the word list as they leave it that
    // decides. With no words, the remaining steps, the transfer passes and the building of
    // translations are skipped, yet the result is 0, as for a completed analysis.
    if (GetWords()->GetCount() == 0) {
        // The qualified name calls the base class version directly, so no override in a derived
        // class is entered from here.
        TBaseExpression::Analyze(level);
        return 0;
    }
    // The working mode of the run's settings, the same for both of its tests.
    const TWorkMode mode = WorkModeOf(Settings());
    // In these three modes only steps 1 to 4 and 7 are run from the table; the transfer passes and
    // what follows them are not affected by this flag.
    const bool nonContext = mode == WorkModeNonContextAutomatic || mode == WorkModeNonContextManual ||
                            mode == WorkModeNonContextManualSimplified;
    // The call to run stands last in the condition, so skipped steps are never started and a
    // skipped range does not count as a stop. Only a range that was started and then stopped
    // returns 1.
    if (!nonContext && level != 1 && !run(5, 6)) return 1;
    // Step 7, ResolveContractions, has a range to itself because the non-context modes need it
    // too, while its neighbours are left out there. At level 0 this gives steps 1 to 4 and 7 in a
    // non-context mode and the whole table in the others; at level 1 it gives steps 1 to 4 in
    // both.
    if (level != 1 && !run(7, 7)) return 1;
    // Runs to the end of the table, so a step appended there is picked up without a change here.
    if (!nonContext && level != 1 && !run(8, EnglishStepCount)) return 1;
    // Reached in every mode and at every level unless a step was stopped or the list was empty, so
    // these passes also meet sentences for which most of the table was skipped.
    RunTransferPasses();
    // The called method returns nothing, so a stop inside it has to be read from IsTerminated
    // afterwards. At other levels there is no stop test between the transfer passes and the base
    // analysis.
    if (level == 0) {
        PruneAndBuildTranslations();
        if (IsTerminated()) return 1;
    }
    // Comes after the translations have been built, so at level 0 the base analysis works on words
    // that already have them.
    TBaseExpression::Analyze(level);
    return 0;
}

// Works in three phases over the whole word list: prune the meanings, build the translations of
// the leading words, then build the rest. The order must be kept, since building uses the meanings
// that pruning has left. A stop is noticed between phases, not between words, so a phase once
// begun goes through all its words.
void TExpressionEn::PruneAndBuildTranslations() {
    const TWorkMode mode = WorkModeOf(Settings());
    // In these modes the words keep their meanings unpruned and get no translations from here; the
    // capital is not moved either. AnalyzeEnglish still goes on to the base analysis.
    if (mode == WorkModeNoSpacing || mode == WorkModeReducedAnalysis || mode == WorkModeWordCodes) return;
    TBaseExprWords* words = GetWords();
    // Done before pruning and building, so both see the words with the capital already moved. It
    // is not part of a traced phase.
    words->MoveSentenceCapital();
    RunTracedPhase(*this, u"English analysis", u"PruneMeanings", u"words/meaning_pruning.cpp", [words] {
        // Words whose Translate flag is off are passed over here and in both building phases, so
        // they keep all their meanings.
        for (int i = 0; i < words->GetCount(); ++i)
            if (words->WordAt(i)->Translate) words->WordAt(i)->PruneMeanings();
    });
    // Returns without a result; the caller repeats the test to learn that the work was cut short.
    if (IsTerminated()) return;
    // Heads of groups, numeral marks, adverbs and numerals first: the other words read what they chose.
    const auto isHead = [](const TBaseExprWord* w) {
        // One of the four marks is enough: an adverb goes into the first phase even when it heads
        // no group. The test is made when the loop reaches the word, so it sees changes made while
        // earlier words were being built.
        return w->HasFeature(FeatGroupHead) || w->HasFeature(FeatNumeralMark) || w->Category == CatAdverb ||
               w->Category == CatNumeral;
    };
    // One flag for each word position, sized after pruning. The second phase relies on these flags
    // and does not ask isHead again, because a word's features or category may have changed during
    // building, and a second answer could then build a word twice or leave it out. The flags
    // belong to positions, so words must keep their places between the two phases.
    std::vector<char> built(size_t(words->GetCount()), 0);
    RunTracedPhase(*this, u"English analysis", u"BuildTranslations (heads)", u"english/word_queries.cpp",
                   [&] {
                       for (int i = 0; i < words->GetCount(); ++i) {
                           TBaseExprWord* w = words->WordAt(i);
                           // A word left out here for not being a head keeps the flag 0 and is
                           // taken up by the second phase; one with Translate off is refused there
                           // as well.
                           if (!w->Translate || !isHead(w)) continue;
                           w->BuildTranslations();
                           built[size_t(i)] = 1;
                       }
                   });
    // After a stop here the heads have their translations and the other words have none from this
    // method.
    if (IsTerminated()) return;
    RunTracedPhase(*this, u"English analysis", u"BuildTranslations", u"english/word_queries.cpp", [&] {
        // The second limit keeps the index inside the flags if the list has grown since they were
        // sized: with 10 flags and 11 words, the loop ends after the tenth word. The first limit
        // covers a list that has become shorter.
        for (int i = 0; i < words->GetCount() && i < int(built.size()); ++i) {
            TBaseExprWord* w = words->WordAt(i);
            // Translate is read again, not remembered from the first phase, so a word switched off
            // while the heads were being built is not built here.
            if (w->Translate && !built[size_t(i)]) w->BuildTranslations();
        }
    });
}

} // namespace wf
