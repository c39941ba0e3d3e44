// The English sentence: its word list, the step table of the English analysis and the driver that runs
// it, and the pruning and building of translations that close the analysis.

#include "engine/english/english_analysis.h"

#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_words.h"
#include "foundation/settings/trans_settings.h"

#include <vector>

namespace wf {

using namespace Qt::StringLiterals;

// ---- the English sentence ----

TExpressionEn::TExpressionEn(TExpressions* owner) : TExpressionEnHelpers(owner) {}

// Null when there is no previous sentence or when it is not an English one, since dynamic_cast
// gives null in both cases; a caller has to test the result.
TExpressionEn* TExpressionEn::GetPreviousEn() const {
    return dynamic_cast<TExpressionEn*>(GetPrevious());
}

// The table of analysis steps in the order in which they run. The row with number k stands at
// index k - 1, and the drivers go by that position. AnalyzeEnglish names rows 5, 6, 7 and 8 in its
// ranges, so a row added or removed among the first eight also means changing the ranges there. A
// pass may own several rows: AssignObjectGroupKinds runs at 50, 66 and 97, because the steps
// between them change what it reads.
const std::array<TEnglishStep, EnglishStepCount>& TExpressionEn::Steps() {
    // Built once, on the first call, and shared by the sentences from then on; being const, it
    // holds no state of a single run. More rows than EnglishStepCount do not compile, but fewer
    // do: the tail of the array would then be filled with empty rows.
    static const std::array<TEnglishStep, EnglishStepCount> steps = {{
        {1, u"", u"", nullptr},
        {2, u"FixEarlyCapitalsAndAbbreviations", u"", &TExpressionEn::FixEarlyCapitalsAndAbbreviations},
        {3, u"ResolveCapitalizedHomographs", u"", &TExpressionEn::ResolveCapitalizedHomographs},
        {4, u"SetReflexivePronounPerson", u"", &TExpressionEn::SetReflexivePronounPerson},
        {5, u"JoinNumberUnitCompounds", u"", &TExpressionEn::JoinNumberUnitCompounds},
        {6, u"SplitLooseFixedPhrases", u"", &TExpressionEn::SplitLooseFixedPhrases},
        {7, u"ResolveContractions", u"", &TExpressionEn::ResolveContractions},
        {8, u"ResolveMixedReadingClasses", u"", &TExpressionEn::ResolveMixedReadingClasses},
        {9, u"DropVerbReadingInPhrases", u"", &TExpressionEn::DropVerbReadingInPhrases},
        {10, u"ResolveLexicalHomographs", u"", &TExpressionEn::ResolveLexicalHomographs},
        {11, u"ResolvePrepositionsAndParticiples", u"", &TExpressionEn::ResolvePrepositionsAndParticiples},
        {12, u"JoinNewspaperTitles", u"", &TExpressionEn::JoinNewspaperTitles},
        {13, u"ResolveMiscVerbReadings", u"", &TExpressionEn::ResolveMiscVerbReadings},
        {14, u"ResolveNounVerbHomographs", u"", &TExpressionEn::ResolveNounVerbHomographs},
        {15, u"ResolveClassesAfterDeterminers", u"", &TExpressionEn::ResolveClassesAfterDeterminers},
        {16, u"ResolveVerbsAfterPluralDeterminers", u"", &TExpressionEn::ResolveVerbsAfterPluralDeterminers},
        {17, u"ResolveCompassAndTimeModifiers", u"", &TExpressionEn::ResolveCompassAndTimeModifiers},
        {18, u"MarkPersonWords", u"MarkPersonsAndNames", &TExpressionEn::MarkPersonsAndNames},
        {19, u"ResolveChiefBeforeName", u"", &TExpressionEn::ResolveChiefBeforeName},
        {20, u"BuildNounGroups", u"", &TExpressionEn::BuildNounGroups},
        {21, u"SplitAppositionGroups", u"", &TExpressionEn::SplitAppositionGroups},
        {22, u"MarkNameParticles", u"", &TExpressionEn::MarkNameParticles},
        {23, u"ResolveParticles", u"", &TExpressionEn::ResolveParticles},
        {24, u"JoinComparativePrepositionalGroups", u"", &TExpressionEn::JoinComparativePrepositionalGroups},
        {25, u"ResolveHomographsByAgreement", u"", &TExpressionEn::ResolveHomographsByAgreement},
        {26, u"ResolvePluralAndThirdPersonForms", u"", &TExpressionEn::ResolvePluralAndThirdPersonForms},
        {27, u"ResolveRemainingHomographs", u"", &TExpressionEn::ResolveRemainingHomographs},
        {28, u"DetachVerbsFromNounGroups", u"", &TExpressionEn::DetachVerbsFromNounGroups},
        {29, u"MarkOfficialAsPerson", u"MarkOfficials", &TExpressionEn::MarkOfficials},
        {30, u"ResolveLeadAsAdjective", u"", &TExpressionEn::ResolveLeadAsAdjective},
        {31, u"ResolveWhatAsDeterminer", u"", &TExpressionEn::ResolveWhatAsDeterminer},
        {32, u"JoinAdjectiveWithOne", u"", &TExpressionEn::JoinAdjectiveWithOne},
        {33, u"MarkAdjectivesAsPeople", u"", &TExpressionEn::MarkAdjectivesAsPeople},
        {34, u"MarkPronounCase", u"", &TExpressionEn::MarkPronounCase},
        {35, u"MarkBareInfinitives", u"", &TExpressionEn::MarkBareInfinitives},
        {36, u"AnalyzeAuxiliaryChains", u"", &TExpressionEn::AnalyzeAuxiliaryChains},
        {37, u"MarkBareTimeGroups", u"", &TExpressionEn::MarkBareTimeGroups},
        {38, u"MarkTimeAndAnimalNouns", u"", &TExpressionEn::MarkTimeAndAnimalNouns},
        {39, u"MarkTimeAndMeasureGroups", u"", &TExpressionEn::MarkTimeAndMeasureGroups},
        {40, u"MarkWhileIfClauses", u"", &TExpressionEn::MarkWhileIfClauses},
        {41, u"AssignSubjectGroups", u"", &TExpressionEn::AssignSubjectGroups},
        {42, u"SetYouPersonFromOptions", u"", &TExpressionEn::SetYouPersonFromOptions},
        {43, u"SetVerbFormDefaults", u"", &TExpressionEn::SetVerbFormDefaults},
        {44, u"JoinBeHavePhrasalVerbs", u"", &TExpressionEn::JoinBeHavePhrasalVerbs},
        {45, u"JoinPhrasalVerbs", u"", &TExpressionEn::JoinPhrasalVerbs},
        {46, u"ResolvePrepositionReadings", u"", &TExpressionEn::ResolvePrepositionReadings},
        {47, u"JoinPrepositionalIdioms", u"", &TExpressionEn::JoinPrepositionalIdioms},
        {48, u"ComputeVerbValencies", u"", &TExpressionEn::ComputeVerbValencies},
        {49, u"ClassifyAdjectiveGroups", u"", &TExpressionEn::ClassifyAdjectiveGroups},
        {50, u"AssignObjectGroupKinds", u"", &TExpressionEn::AssignObjectGroupKinds},
        {51, u"ResolveBareInfinitiveVerbs", u"SetInfinitiveKinds", &TExpressionEn::SetInfinitiveKinds},
        {52, u"RenderWantSomebodyTo", u"", &TExpressionEn::RenderWantSomebodyTo},
        {53, u"RenderPretendToAsThatClause", u"", &TExpressionEn::RenderPretendToAsThatClause},
        {54, u"AnalyzeQuestions", u"", &TExpressionEn::AnalyzeQuestions},
        {55, u"SetWordDefaultsForTarget", u"SetWordFormCodes", &TExpressionEn::SetWordFormCodes},
        {56, u"ResolveMoreMostBeforeAdjectives", u"MarkDegreeMoreMost", &TExpressionEn::MarkDegreeMoreMost},
        {57, u"ResolveQuantifiersAndCorrelatives", u"", &TExpressionEn::ResolveQuantifiersAndCorrelatives},
        {58, u"ResolveComparativeCorrelatives", u"ResolveComparatives", &TExpressionEn::ResolveComparatives},
        {59, u"ResolveTitlesBeforeNames", u"JoinTitlesAndNames", &TExpressionEn::JoinTitlesAndNames},
        {60, u"ResolveTemporalConjunctions", u"ResolveBeforeAfterSince", &TExpressionEn::ResolveBeforeAfterSince},
        {61, u"ResolveNounVerbByGroups", u"", &TExpressionEn::ResolveNounVerbByGroups},
        {62, u"MarkNegation", u"", &TExpressionEn::MarkNegation},
        {63, u"ResolveGetAnyEitherIf", u"", &TExpressionEn::ResolveGetAnyEitherIf},
        {64, u"RenderDatesAndClockTimes", u"", &TExpressionEn::RenderDatesAndClockTimes},
        {65, u"SetVerbFormDefaults", u"", &TExpressionEn::SetVerbFormDefaults},
        {66, u"AssignObjectGroupKinds", u"", &TExpressionEn::AssignObjectGroupKinds},
        {67, u"RenderOfPhrases", u"", &TExpressionEn::RenderOfPhrases},
        {68, u"ResolveVerbPatterns", u"", &TExpressionEn::ResolveVerbPatterns},
        {69, u"InsertPassiveAgentPronoun", u"", &TExpressionEn::InsertPassiveAgentPronoun},
        {70, u"ResolveIngClauses", u"RenderGerundsAndParticiples", &TExpressionEn::RenderGerundsAndParticiples},
        {71, u"AnalyzeRelativePronouns", u"", &TExpressionEn::AnalyzeRelativePronouns},
        {72, u"MarkClauseStarts", u"MarkClauseBoundaries", &TExpressionEn::MarkClauseBoundaries},
        {73, u"ResolveVerbComplements", u"ResolveVerbValency", &TExpressionEn::ResolveVerbValency},
        {74, u"MarkRelativeClauseBounds", u"", &TExpressionEn::MarkRelativeClauseBounds},
        {75, u"AssignSubjectGroups", u"", &TExpressionEn::AssignSubjectGroups},
        {76, u"MarkInvertedSubjects", u"", &TExpressionEn::MarkInvertedSubjects},
        {77, u"MarkNegation", u"", &TExpressionEn::MarkNegation},
        {78, u"ResolveVerbPersonAgreement", u"", &TExpressionEn::ResolveVerbPersonAgreement},
        {79, u"ResolveConditionalClauses", u"MarkConditionalClauses", &TExpressionEn::MarkConditionalClauses},
        {80, u"ShareVerbFeaturesInCoordination", u"", &TExpressionEn::ShareVerbFeaturesInCoordination},
        {81, u"MarkDeterminationFeatures", u"MarkCountability", &TExpressionEn::MarkCountability},
        {82, u"ResolveFreeRelativeWhat", u"InsertPronounBeforeWhat", &TExpressionEn::InsertPronounBeforeWhat},
        {83, u"MarkObjectPronounGroups", u"MarkObjectPronouns", &TExpressionEn::MarkObjectPronouns},
        {84, u"ChooseNounRenderings", u"SelectNounTranslations", &TExpressionEn::SelectNounTranslations},
        {85, u"ChooseReflexivePossessives", u"SelectAdjectiveTranslations", &TExpressionEn::SelectAdjectiveTranslations},
        {86, u"ResolveVerbIdioms", u"SelectVerbTranslations", &TExpressionEn::SelectVerbTranslations},
        {87, u"ChoosePrepositionRenderings", u"SelectPrepositionTranslations", &TExpressionEn::SelectPrepositionTranslations},
        {88, u"ResolveOverAndEver", u"JoinPredicativeParticles", &TExpressionEn::JoinPredicativeParticles},
        {89, u"RenderBelievedTo", u"RenderBelievedAsParenthesis", &TExpressionEn::RenderBelievedAsParenthesis},
        {90, u"ResolveDitransitiveAndReportingVerbs", u"RestructurePassives", &TExpressionEn::RestructurePassives},
        {91, u"ChooseLexicalRenderings", u"SelectPhraseTranslations", &TExpressionEn::SelectPhraseTranslations},
        {92, u"ApplyCollocationTemplates", u"ApplyCollocations", &TExpressionEn::ApplyCollocations},
        {93, u"ResolveNounInfinitiveComplements", u"RenderInfinitiveComplements", &TExpressionEn::RenderInfinitiveComplements},
        {94, u"ResolveOfComplements", u"", &TExpressionEn::ResolveOfComplements},
        {95, u"", u"", nullptr},
        {96, u"AssignComplementGroupKinds", u"SetPredicativeGroupKinds", &TExpressionEn::SetPredicativeGroupKinds},
        {97, u"AssignObjectGroupKinds", u"", &TExpressionEn::AssignObjectGroupKinds},
        {98, u"AssignCoordinatedGroupKinds", u"", &TExpressionEn::AssignCoordinatedGroupKinds},
        {99, u"ResolveComparisonsAndNegatedVerbs", u"", &TExpressionEn::ResolveComparisonsAndNegatedVerbs},
        {100, u"RenderQuantitiesAndAges", u"", &TExpressionEn::RenderQuantitiesAndAges},
        {101, u"MarkReportedClauses", u"KeepReportedSpeechTenses", &TExpressionEn::KeepReportedSpeechTenses},
        {102, u"SetTenseAfterUntil", u"SetFutureAfterUntil", &TExpressionEn::SetFutureAfterUntil},
        {103, u"SetTenseInConditionals", u"SetFutureInConditionClauses", &TExpressionEn::SetFutureInConditionClauses},
        {104, u"MoveNegationAfterThink", u"MoveNegationFromThink", &TExpressionEn::MoveNegationFromThink},
        {105, u"InsertImpersonalSubject", u"InsertRelativeSubjects", &TExpressionEn::InsertRelativeSubjects},
        {106, u"ChooseFormsOfAddress", u"ChoosePronounForms", &TExpressionEn::ChoosePronounForms},
        {107, u"RenderAboutBeforeClauses", u"TranslateAbout", &TExpressionEn::TranslateAbout},
        {108, u"ResolveExistentialAndDegreeWords", u"ApplyLateWordRules", &TExpressionEn::ApplyLateWordRules},
        {109, u"SetFrenchArticles", u"", &TExpressionEn::SetFrenchArticles},
        {110, u"MoveWordsBeforeUntranslatedNames", u"MoveWordBeforeName", &TExpressionEn::MoveWordBeforeName},
        {111, u"ResolvePossessivesAndCompoundNames", u"ReorderNounModifiers", &TExpressionEn::ReorderNounModifiers},
        {112, u"GroupYearOldPhrases", u"MoveAgeModifiers", &TExpressionEn::MoveAgeModifiers},
        {113, u"GroupLandartCompounds", u"MoveGenitiveModifiersGerman", &TExpressionEn::MoveGenitiveModifiersGerman},
        {114, u"PlaceAdjectivesAfterNouns", u"", &TExpressionEn::PlaceAdjectivesAfterNouns},
        {115, u"ResolvePronounCoordination", u"OmitSubjectPronouns", &TExpressionEn::OmitSubjectPronouns},
        {116, u"ResolveCompoundPartClasses", u"ResolveHyphenatedParts", &TExpressionEn::ResolveHyphenatedParts},
        {117, u"ResolveFrequencyAdverbAspect", u"ChooseVerbAspect", &TExpressionEn::ChooseVerbAspect},
        {118, u"RunTargetSpecificPasses", u"", &TExpressionEn::RunTargetSpecificPasses},
        {119, u"", u"ClosingPass", nullptr},
    }};
    // Handing out a reference is sound because the static table lives until the program ends.
    return steps;
}

// Runs one row on this sentence. Rows 1, 95 and 119 have no pass and do nothing here, yet they
// keep their place, so the numbers of the rows after them stay the same.
void TExpressionEn::runPass(const TEnglishStep& step) {
    if (step.Pass) (this->*step.Pass)();
}

// Runs a range of rows without the stop test that AnalyzeEnglish makes after each step, so a
// caller that cares about a stop has to ask IsTerminated itself.
void TExpressionEn::RunSteps(int first, int last) {
    // Both ends are clamped to the table: RunSteps(0, 3) runs rows 1 to 3, at indexes 0 to 2. A
    // range whose first number is greater than its last runs nothing.
    for (int k = qMax(first, 1); k <= qMin(last, EnglishStepCount); ++k)
        runPass(Steps()[size_t(k - 1)]);
}

// Returns 1 when a stop ended the analysis and 0 when it came to its end. The level and the
// working mode decide how much of the table runs: level 1 gets steps 1 to 4, a non-context mode at
// another level gets steps 1 to 4 and 7, and the remaining cases get the whole table. Translations
// are pruned and built at level 0 alone.
int TExpressionEn::AnalyzeEnglish(int level) {
    const auto& steps = Steps();
    // Each step is followed by the stop test; a stop ends the analysis at once.
    const auto run = [&](int first, int last) {
        // The bounds are not clamped as in RunSteps, so the calls below must stay within 1 and
        // EnglishStepCount.
        for (int k = first; k <= last; ++k) {
            runPass(steps[size_t(k - 1)]);
            // The test comes after the pass, so a stop raised during the last step of a range also
            // gives false.
            if (IsTerminated()) return false;
        }
        return true;
    };
    // Row 1 has no pass, so a stop that was already set on entry is noticed before step 2 touches
    // the words.
    if (!run(1, 4)) return 1;
    // Tested after step 4, so the count is the one those steps leave. An empty sentence skips the
    // remaining steps, the transfer passes and the building of translations, even at level 0, and
    // still counts as a completed analysis.
    if (GetWords()->GetCount() == 0) {
        TBaseExpression::Analyze(level);
        return 0;
    }
    // The working mode of the run's settings, the same for both of its tests.
    const int mode = Settings().WorkMode;
    // These three modes leave out the steps that judge a word by its surroundings, 5 and 6 and
    // everything from 8 on.
    const bool nonContext = mode == WorkModeNonContextAutomatic || mode == WorkModeNonContextManual ||
                            mode == WorkModeNonContextManualSimplified;
    // The gates stand before run in the condition, so a skipped range is not mistaken for a
    // stopped one: the return is reached only when run was called and gave false.
    if (!nonContext && level != 1 && !run(5, 6)) return 1;
    // Step 7 has a line of its own because it also runs in the non-context modes, between two
    // ranges that do not.
    if (level != 1 && !run(7, 7)) return 1;
    if (!nonContext && level != 1 && !run(8, EnglishStepCount)) return 1;
    // Runs at every level and in every mode, so it must also cope with words that went through no
    // more than steps 1 to 4.
    RunTransferPasses();
    if (level == 0) {
        PruneAndBuildTranslations();
        // PruneAndBuildTranslations returns nothing and simply leaves early on a stop, so the flag
        // has to be asked again before the base analysis.
        if (IsTerminated()) return 1;
    }
    // The base analysis comes last, after the English steps and, at level 0, after the
    // translations are built.
    TBaseExpression::Analyze(level);
    return 0;
}

// Works in three sweeps over the words: prune the meanings, build the words that others depend on,
// then build the rest. A stop between sweeps leaves the sentence partly done, and the caller finds
// that out through IsTerminated.
void TExpressionEn::PruneAndBuildTranslations() {
    const int mode = Settings().WorkMode;
    // In these three modes nothing is pruned or built here; the method leaves before it changes a
    // word.
    if (mode == WorkModeNoSpacing || mode == WorkModeReducedAnalysis || mode == WorkModeNoSpacing19) return;
    TBaseExprWords* words = GetWords();
    // Done ahead of the sweeps, so that pruning and building both work on the words as this call
    // leaves them.
    words->MoveSentenceCapital();
    // Pruning is finished for the whole sentence before the first word is built, because building
    // one word may read the choices of another.
    for (int i = 0; i < words->GetCount(); ++i)
        if (words->WordAt(i)->Translate) words->WordAt(i)->PruneMeanings();
    if (IsTerminated()) return;
    // Heads of groups, numeral marks, adverbs and numerals first: the other words read what they chose.
    const auto isHead = [](const TBaseExprWord* w) {
        // Any one of the four signs is enough: a numeral that heads no group still belongs to the
        // first sweep.
        return w->HasFeature(FeatGroupHead) || w->HasFeature(FeatNumeralMark) || w->Category == CatAdverb ||
               w->Category == CatNumeral;
    };
    // One flag per position, sized before the first build. Positions stand for words here, so the
    // flags are right as long as building does not reorder the list.
    std::vector<char> built(size_t(words->GetCount()), 0);
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->WordAt(i);
        // Words not marked for translation are passed over in both building sweeps, as they were
        // in pruning.
        if (!w->Translate || !isHead(w)) continue;
        w->BuildTranslations();
        // The flag is kept instead of asking isHead again later: a build may change a word's
        // category or features, and the second sweep must not build the same word twice.
        built[size_t(i)] = 1;
    }
    if (IsTerminated()) return;
    // The second bound keeps the index inside the flags should the list have grown during the
    // first sweep.
    for (int i = 0; i < words->GetCount() && i < int(built.size()); ++i) {
        TBaseExprWord* w = words->WordAt(i);
        // What is left are the words that read the choices of heads, adverbs and numerals made
        // above.
        if (w->Translate && !built[size_t(i)]) w->BuildTranslations();
    }
}

} // namespace wf
