#pragma once

// TExpressionDe: one German sentence. Its analysis runs the German rule passes over the words in one
// fixed order (the step table below), testing after every pass whether the worker was told to stop,
// then the core's transfer passes, and finally prunes every word's readings and builds its candidate
// renderings (or, in dictionary-form runs, the dictionary forms). The sentence also answers the core's
// language questions the German way.

#include "engine/german/german_classes.h"
#include "engine/sentences/base_expression.h"

#include <QString>

#include <functional>
#include <memory>
#include <span>

namespace wf {

class TExpressionDe;

// One step of the German analysis: its number (1-80), its pass's name and the pass.
struct TGermanStep {
    int Step;
    const char* Name;
    void (TExpressionDe::*Pass)();
};

// The German analysis order: 80 steps (steps 6 and 77 run the same pass, as do 28 and 33).
std::span<const TGermanStep> GermanSteps();

class TExpressionDe : public TBaseExpression {
public:
    explicit TExpressionDe(TExpressions* owner);
    ~TExpressionDe() override;

    // ---- the core's questions ----
    TExprWordsDe* GetWords() override { return WordList.get(); }
    bool IsVerb(int i) override { return IsVerbForm(i, false); }
    // Grammar class 100-147 or 149; the flag is not read.
    bool IsVerbForm(int i, bool flag);
    // Grammar class 100 or 115.
    bool IsInfinitive(int i) override;
    bool MatchTemplateToken(int i, const QString& token) override;
    bool GetTemplateTokenRange(int anchor, int code, int& first, int& last) override;
    // After "zu" the first word that is no adverb, when it is an infinitive; else -1.
    int FindInfinitiveVerb(int i) override;
    // Word i is the finite verb of its clause.
    bool IsVerbWord(int i) override;
    // No adverbial participles in German.
    bool HasIngFormMark3(int) override { return false; }
    // A bare adjective: class 50, 60 or 90, no adverbial use, ungrouped or a one-word noun group.
    bool IsPredicativeGroup(int i) override { return IsBareAdjective(i); }
    bool IsBareAdjective(int i);
    int FindSubjectBackward(int i, bool carry) override;
    // Adverbs and words of adverbial use.
    int SkipAdverbs(int i, bool backward) override;
    void DumpAnalysis() override;
    void Analyze(int a) override { RunAnalysis(a); }

    // The driver over the given steps (the German analysis order by default); true when the run stopped
    // because the worker was told to stop. run, when given, is called for each step instead of its pass.
    bool RunAnalysis(int argument, std::span<const TGermanStep> steps = GermanSteps(),
                     const std::function<void(TExpressionDe&, const TGermanStep&)>& run = {});
    // Pruning and candidate renderings, heads and adverbs first; true when stopped.
    bool BuildWordTranslations();
    // The dictionary forms of every word; true when stopped.
    bool BuildDictionaryForms();
    // The listing of split compounds of dictionary-form runs.
    void ListCompoundAnalyses();

    // ---- shared searches of the rule passes ----
    // The first word of word i's clause whose class is in the set, taken on to the non-finite form that a
    // "scheinen", a modal (with modal), or an auxiliary governs; -1 when none.
    int FindClauseVerbComplement(int i, const TWordClassSet& classes, int start, bool modal);
    // The first word of i's clause in a group of kind 7 (or 16 too unless kindSevenOnly); with carry
    // through clauses linked by feature 142 to the clause before.
    int FindClauseSubjectDe(int i, bool kindSevenOnly, bool carry);
    // Word i's noun group's case-gender code meets the code (see the German case codes).
    bool NounGroupCaseMatches(int i, const QString& code, bool dropGenders, bool exact);

    // ---- the passes, in their order ----
    void ResolveCapitalization() {}
    void SplitContractedPrepositions() {}
    void MarkArticlesAndNumerals() {}
    void MarkNameCategories() {}
    void MarkPersonNames() {}
    void MarkImmerUmSo() {}
    void TryShortFormE() {}
    void SplitCompounds() {}
    void MarkSuspendedCompounds() {}
    void AdjustWordForms() {}
    void MarkWordReadings() {}
    void MarkClauseStarts() {}
    void MarkEsGibt() {}
    void ResolveVerbForms() {}
    void PreferAdjectiveClasses() {}
    void FormNounGroups() {}
    void AdjustNounGroups() {}
    void MarkPronominalEin() {}
    void ChooseDerReadings() {}
    void SetNounGroupNumbers() {}
    void UnmarkNamesAfterArticle() {}
    void MarkSubordinateClauses() {}
    void MarkDennClauses() {}
    void MarkPerfectParticiples() {}
    void FormVerbGroups() {}
    void ComposeVerbTenses() {}
    void ResolveParticipleOrFinite() {}
    void JoinCoordinatedParticiples() {}
    void StoreAlternativeReading() {}
    void ChoosePrepositionSenses() {}
    void ChooseConjunctionSenses() {}
    void MarkClauseBoundaries() {}
    void CorrectRelativeArticles() {}
    void JoinSeparableVerbs() {}
    void MarkZuInfinitiveUses() {}
    void JoinCoordinatedPrepositionalGroups() {}
    void InsertPartitivePreposition() {}
    void SetRelativeDieNumber() {}
    void ChooseIhrReadings() {}
    void MarkGenitivePluralGroups() {}
    void AssignSubjectAndObjectKinds() {}
    void ChooseSieReadings() {}
    void MarkReflexivePronouns() {}
    void SetPronounGenders() {}
    void RecheckPersonByClauseSubject() {}
    void ChooseIntransitiveReading() {}
    void MarkNegations() {}
    void LinkCoordinatedClauses() {}
    void DecideSubjectOrObject() {}
    void MarkFormsOfAddress() {}
    void RenderEsGeben() {}
    void ChooseLexicalReadings() {}
    void ApplyCollocations() {}
    void ChooseWordRenderings() {}
    void ApplyPrepositionGovernment() {}
    void MarkDativeVerbObjects() {}
    void MarkAdjectiveUse() {}
    void ChooseAdverbRenderings() {}
    void ApplyNumeralGovernment() {}
    void AssignTargetCases() {}
    void LinkRelativePronouns() {}
    void CopyCaseToLastCoordinate() {}
    void ChooseSieIhrReadings() {}
    void JoinAdjectiveNounEntries() {}
    void AddEnglishDativeTo() {}
    void ReorderCompoundParts() {}
    void RenderAlsObConditional() {}
    void MarkImpersonalMan() {}
    void ReorderFiniteVerb() {}
    void ReorderVerbComplements() {}
    void FrontZuInfinitives() {}
    void MoveDativePronounAfterVerb() {}
    void MarkModalWithoutSubject() {}
    void JoinSplitGroups() {}
    void FinalizeWordMarks() {}
    void MarkPerfectForWerden() {}
    void AddAnalysisMarkers() {}
    void SetTargetArticles() {}

    std::unique_ptr<TExprWordsDe> WordList;
};

} // namespace wf
