#pragma once

// The English sentence: its word list, the analysis driver that runs the fixed sequence of English rule
// passes over every sentence (each followed by the stop test), then the transfer passes, the pruning and
// the building of translations, and the early token repairs (capitals, abbreviations, reflexive persons,
// number-unit compounds, loose fixed phrases, contracted "'s" and "'d").
//
// The passes live in topic folders beside this header (a folder holds the passes of one topic; steps of
// several folders alternate in the step table, which alone gives the order): tokens/
// (token repairs and homographs), groups/ (noun groups and agreement), marking/ (names, time groups,
// clause boundaries, infinitive and object kinds), readings/ (that, quantifiers, like/left/one, ambiguous
// forms), verbs/ (chains, tenses, participles, -ing forms, passives, conditionals, phrasal verbs),
// clauses/ (subjects, relatives, questions, negation, coordination, verb complements), renderings/
// (noun, verb, preposition and phrase renderings, collocations, governments, dates and quantities) and
// late/ (late rules, pronoun forms, modifier order, target rule sets); common/ holds the helpers they
// share. The step table in analysis.cpp names each step's file. A pass that runs at several places is
// one member in several rows of the step table.

#include "engine/english/classes.h"
#include "engine/english/common/helpers.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/passes.h"
#include "foundation/settings/trans_options.h"

#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace wf {

class TCollocation;
class TCollocationLookups;
class TExpressions;

class TExpressionEn;
struct TParticipleDecision;

// One row of the analysis: the step number, the name of its pass (the member's name) and the member
// (empty and null for the numbers no pass uses: 1, 95 and 119).
// A step of the English analysis (Run null for a number no pass has).
using TEnglishStep = TPass<void (TExpressionEn::*)()>;

inline constexpr int EnglishStepCount = 119;

class TExpressionEn : public TExpressionEnHelpers {
public:
    explicit TExpressionEn(TExpressions* owner);
    ~TExpressionEn() override;

    // The previous sentence of the text as an English sentence; null for the first.
    TExpressionEn* GetPreviousEn() const;

    // The English analysis (level 0 normal, 1 reduced): nonzero when it stopped because the run was
    // asked to stop.
    int AnalyzeEnglish(int level);
    void Analyze(int level) override { AnalyzeEnglish(level); }
    // Pruning of the readings and the building of translations, heads of groups first.
    void PruneAndBuildTranslations();

    // Runs the passes of steps first..last (1-based) in order, without the gates and stop tests.
    void RunSteps(int first, int last);
    void RunStep(int step) { RunSteps(step, step); }
    // Runs the step of that name (its run-th row for a pass the table runs more than once).
    void RunStep(QStringView name, int run = 1) { RunStep(StepNumber(name, run)); }
    // The number of the run-th row that names the pass; 0 when there is none.
    static int StepNumber(QStringView name, int run = 1);

    // The steps in their order.
    static const std::array<TEnglishStep, EnglishStepCount>& Steps();

    // ---- early token repairs ----
    void FixEarlyCapitalsAndAbbreviations();
    void ResolveCapitalizedHomographs();
    void SetReflexivePronounPerson();
    void JoinNumberUnitCompounds();
    void SplitLooseFixedPhrases();
    void ResolveContractions();

    // ---- -ed forms read as participle or finite verb (verbs/participles*.cpp) ----
    // The finite-use score of word i (0 participle, 10 weakly finite, 100 finite); with testOnly set
    // nothing in the sentence changes.
    int ResolveParticiple(int i, bool testOnly);
    void ApplyParticipleUse(int i, int use, const FeatureSet& removed);
    bool IsFiniteEdForm(int i, int threshold);
    bool IsParticipleEdForm(int i, int threshold);
    int PastTenseLikelihood(int i) { return ResolveParticiple(i, true); }
    bool IsLikelyFinitePast(int i, int limit) { return IsFiniteEdForm(i, limit); }
    // The steps of the decision; each works on the one decision state of the call.
    bool IsThereVerbForm(TParticipleDecision& d);
    bool IsSpeechVerbBeforePronoun(TParticipleDecision& d);
    bool FindCoordinatedVerbForm(TParticipleDecision& d);
    bool IsAfterAdjectiveAndBe(TParticipleDecision& d);
    bool decideParticipleClauseRules(TParticipleDecision& d);
    bool decideReportedSpeech(TParticipleDecision& d);
    bool decideParticipleContext(TParticipleDecision& d);
    bool decideBySubjectSearch(TParticipleDecision& d);
    bool decideByObjectBefore(TParticipleDecision& d);
    bool decideTransitiveOnly(TParticipleDecision& d);
    bool decideOtherVerb(TParticipleDecision& d);
    void decideByPosition(TParticipleDecision& d);
    void decideParticipleFallback(TParticipleDecision& d);
    // Part of the first share, used here: the adjectival group kind, the perfect chain from "have".
    void SetAdjectivalGroupKind(int i) { ClassifyAdjectiveGroup(i); }
    void JoinPerfectChain(int i);
    // ---- -ing forms, quantifiers, get/any/either/if (verbs/ing_forms.cpp, readings/quantifiers.cpp,
    // clauses/any_either.cpp; the object kinds in marking/object_kinds.cpp) ----
    void ClassifyIngForm(int i);
    bool ClassifyIngByWordLists(int i);
    bool ClassifyIngCollocations(int i);
    void DetachAdjectivalIngForm(int i);
    void SetVerbalFormObjectKind(int i);
    int IngClausePosition(int i); // the use the clause position gives (0 none, -1 decided and applied)
    bool IsNounBeforeIng(int i);  // word i+1 is a noun of class 1 or 15 that names no person
    void SetIngUse(int i, int use);
    void classifyIngInContext(int i);
    void applyIngCommonSteps(int i);
    void MakeDistributiveA(int i);
    bool isJoinedTimes(int c);
    void MakeA2Preposition(int i) { MakeDistributiveA(i); }
    bool resolvePartitive(int i);
    bool resolveParticleChain(int i);
    bool comparativeLike(int i);
    void resolveSome(int i);
    void ResolveGet(int a);
    void resolveEither(int i);
    void resolveNeither(int i);
    void resolveNationality(int i);

    // ---- readings of "that" (readings/that.cpp) ----
    // Re-decides "that" or "that1".."that8" at a; reading gets the choice (the word's own text when none
    // applies). With probe set nothing in the sentence changes.
    void ResolveThat(int a, bool probe, QString& reading);
    QString ClassifyThat(int a);
    // The reading after a noun (relative or conjunction by the clause's verb), the reading elsewhere, and
    // the renaming and regrouping of the applying call.
    int relativeThatReading(int a);
    int otherThatReading(int a);
    void applyThatReading(int a, const QString& reading);
    // ResolveThat's named rules (first match wins, the trace names the one taken) and the adjustments
    // after them (the last that changed the reading named in adjustment).
    struct TThatQuestion;
    static std::span<const TNamedRule<TThatQuestion, int>> thatRules();
    int adjustThatReading(int a, int r, TCategory prev, TCategory next, QStringView& adjustment);

    // ---- like, left, one, little, the way (readings/small_readings.cpp) ----
    void ResolveLike(int a);
    void ResolveLeft(int a);
    void ResolveOne(int a);
    void ResolveLittle(int a);
    bool ResolveTheWay(int a);
    // Looks word a up again as text and gives it the grammar class.
    void ReadWordAs(int a, const QString& text, TWordClass wordClass);

    // ---- the passes of the step table, in its order ----
    void ResolveMixedReadingClasses();
    void DropVerbReadingInPhrases();
    void ResolveLexicalHomographs();
    void ResolvePrepositionsAndParticiples();
    void JoinNewspaperTitles();
    void ResolveMiscVerbReadings();
    void ResolveNounVerbHomographs();
    void ResolveClassesAfterDeterminers();
    void ResolveVerbsAfterPluralDeterminers();
    // "Hurry, or you will miss the bus": "or" after a request before what will follow if it is not met
    // reads as "otherwise".
    void ReadOrAfterRequestAsOtherwise();
    void ResolveCompassAndTimeModifiers();
    void MarkPersonsAndNames();
    void KeepFirstNameAsWritten(int i);
    void ResolveChiefBeforeName();
    void BuildNounGroups();
    void SplitAppositionGroups();
    void MarkNameParticles();
    void ResolveParticles();
    bool IsStrandedAbout(int a); // chooses the preposition reading of a stranded "about"
    void JoinComparativePrepositionalGroups();
    void ResolveHomographsByAgreement();
    void ResolvePluralAndThirdPersonForms();
    void ResolveRemainingHomographs();
    void DetachVerbsFromNounGroups();
    void MarkOfficials();
    void ResolveLeadAsAdjective();
    void ResolveWhatAsDeterminer();
    void JoinAdjectiveWithOne();
    void MarkAdjectivesAsPeople();
    void MarkPronounCase();
    void MarkInvertedAuxiliaries(); // run first by the auxiliary chains
    bool IsAuxiliaryBeforeSubject(int a);
    void MarkBareInfinitives();
    void AnalyzeAuxiliaryChains();
    void MarkBareTimeGroups();
    void MarkTimeAndAnimalNouns();
    void MarkTimeAndMeasureGroups();
    void MarkWhileIfClauses();
    void AssignSubjectGroups();
    void SetYouPersonFromOptions();
    // The value of a target's option for "you" in this sentence. German "du", the first choice, becomes
    // "Sie" in a sentence of formal address when the run lets the text decide (marking/address_person.cpp).
    int YouChoice(quint8 TTransOptions::*option);
    // The sentence addresses its reader formally: a courtesy title (Mr, Mrs, Dr, Sir ...) or an
    // instruction (an imperative without a personal word: no first name, family word, me, us ...).
    bool IsFormalAddress();
    void SetVerbFormDefaults();
    void JoinBeHavePhrasalVerbs();
    void JoinPhrasalVerbs();
    void ResolvePrepositionReadings();
    void JoinPrepositionalIdioms();
    void ComputeVerbValencies();
    void ClassifyAdjectiveGroups();
    void SetObjectGroupKinds();
    void SetInfinitiveKinds();
    void RenderWantSomebodyTo(); void MakeSubordinateClause(const QString& conjunction, int a, bool infinitiveMode, int v, int s); void BuildSubordinateClause(const QString& conjunction, int a, bool infinitiveMode, int v, int s) { MakeSubordinateClause(conjunction, a, infinitiveMode, v, s); }
    void RenderPretendToAsThatClause(); bool RenderGermanDassClause(int to); void MarkGermanInfinitiveComma(int to);
    void AnalyzeQuestions();
    void SetWordFormCodes();
    void MarkDegreeMoreMost();
    void ResolveQuantifiersAndParticles();
    void ResolveComparatives();
    void JoinTitlesAndNames();
    void ResolveBeforeAfterSince();
    void MarkAdverbsOfConjunctions(); // "long before", "shortly after": the adverb opens the clause
    void ResolveNounVerbByGroups();
    void MarkNegation();
    void ResolveAnyEitherNeitherIf();
    bool negatesBareNounGroup(int i);
    void RenderDatesAndClockTimes();
    void RenderOfPhrases();
    void ExpandParticiplePhrase();
    void RenderGerundsAndParticiples(); void ChooseAmbiguousFormReadings();
    bool renderGoingOnWithWeiter(int verb, int ing); // "kept asking": weiter + the -ing form's verb on "keep"
    bool renderLikingWithGern(int verb, int ing);    // "likes reading": gern + the -ing form's verb on "like"
    bool renderVerbalNoun(int ing);                  // "before cooking": the verb's noun, "Kochen"
    void AnalyzeRelativePronouns();
    void MarkClauseBoundaries();
    void MarkIndirectQuestionStarts();
    void ResolveVerbValency();
    void MarkRelativeClauseBounds();
    void MarkInvertedSubjects();
    void ResolveVerbPersonAgreement();
    void MarkConditionalClauses();
    void ShareVerbFeaturesInCoordination();
    void MarkCountability();
    void InsertPronounBeforeWhat();
    void MarkObjectPronouns();
    void SelectNounTranslations();
    void RenderFemalePredicateNouns();
    void SelectAdjectiveTranslations();
    void SelectVerbTranslations();
    void SelectPrepositionTranslations();
    void JoinPredicativeParticles();
    void RenderBelievedAsParenthesis();
    void RestructurePassives();
    void SelectPhraseTranslations();
    enum { AsOpensNeither, AsOpensCause, AsOpensManner };
    int asClauseKind(int i);
    void ApplyCollocations();
    bool MatchCollocationPattern(int a, TCollocation& collocation, int scope);
    void RenderInfinitiveComplements();
    void SetPredicativeGroupKinds();
    void AssignCoordinatedGroupKinds();
    void AssignGroupCases();
    void agreePredicativeGroup(int i);
    TCase nominalPredicateCase(int i);
    bool groupBeforeIs(int x, const TBaseExprGroup* before);
    void RenderQuantitiesAndAges();
    void KeepReportedSpeechTenses();
    void SetFutureAfterUntil();
    void SetFutureInConditionClauses();
    void MoveNegationFromThink();
    void InsertRelativeSubjects();
    void ChoosePronounForms();
    void TranslateAbout();
    void ApplyLateWordRules();
    void RenderModalPerfectGerman();
    void RenderBeSorryGerman();
    void RenderStandaloneOrdinalsGerman();
    bool opensClauseAlone(int i);
    bool nounBeforeVerb(int n);
    bool adjectiveOfSubject(int n);
    bool isInfinitiveAfterLet(int n);
    bool isHadBetter(int i);
    bool isPlainVerbAfter(int k);
    void rewriteFailToAsNegation();
    void rewriteLeaveToAsLet();
    void rewriteAllOfPronoun();
    void rewriteSoAuxiliarySubject();
    void readHadBetter(int i);
    void SetFrenchArticles();
    void MoveWordBeforeName();
    void ReorderNounModifiers();
    void MovePossessiveAfterOf();
    void OrderNounGroupModifiers();
    void PutAboutAfterReport();
    void RenderNounParticipleCompounds();
    void MoveAgeModifiers();
    void MoveGenitiveModifiersGerman();
    void PlaceAdjectivesAfterNouns();
    void OmitSubjectPronouns();
    void ResolveHyphenatedParts();
    void ChooseVerbAspect();
    void ApplyTargetRules();
    // ---- the target rule sets that ApplyTargetRules runs (late/target_sets*.cpp); each returns for
    // another target ----
    void ApplyPolishTargetRules();
    void ApplyGermanTargetRules();
    void ApplyFrenchTargetRules();
    void ApplyItalianTargetRules();
    void ApplySpanishTargetRules();
    void ApplyPortugueseTargetRules();
    void ApplyHungarianTargetRules();
    void ApplyLatinTargetRules();
    void MarkArticles();
    void MergePassiveAuxiliary();
    // The German rule set's loops, in their order.
    void SetGermanClockTimeGender();
    void SetGermanArticleCodes();
    void MarkGermanPostnominalWords();
    void SetGermanGenitiveNames();
    void SetGermanPrenominalCase();
    void MarkGermanClauseOpeners();
    void SetGermanPurposeUm();
    // The simple past of a question or of a speaker talking of himself or to his hearer is the German
    // perfect ("Wo hast du das Auto geparkt?"); narration keeps the preterite.
    void UseGermanConversationalPerfect();
    // "it" after a preposition is the German pronominal adverb: "auf es" is "darauf", "für es" "dafür".
    void WriteGermanPronominalAdverbs();
    // "from 9 to 5", "from Monday to Friday": the "to" of a span of time or numbers is "bis".
    bool isGermanDayDate(int k);
    void WriteGermanAskAsFragen();
    void WriteGermanWhose();
    void WriteGermanNationalityAdjectives();
    void WriteGermanNegatedInfinitive();
    void WriteGermanSondern();
    void WriteGermanSpanBis();
    // A gerund without an object after a preposition: "ohne zu essen", "vor dem Essen", "nach dem Essen".
    void WriteGermanGerunds();
    void WriteGermanGerundObjects();
    void splitGerundSubject();
    void ApplyGermanPhraseRules();

    // ---- auxiliary chains (verbs/auxiliary_chains.cpp) ----
    // The handlers of the chain walk: each reads the auxiliary at a with its governed verb and answers
    // where the walk goes on (before a only after deleting words).
    // "still" as "trotzdem", "noch" or "immer noch" by what it modifies (late word rules).
    void RenderStillGerman();
    // "all" alone as "alles" (everything) or "alle" (everyone) (late word rules).
    void RenderAllGerman();
    // "otherwise" that links two clauses as "sonst" (late word rules).
    void RenderOtherwiseGerman();
    int AnalyzeModal(int a);
    int AnalyzeWillWould(int a);
    // Whether the "be" at r that "will" governs makes a passive ("will be done": the German present passive).
    bool futurePassiveAfter(int r);
    int AnalyzeHave(int a);
    int AnalyzeDo(int a);
    bool isFeelingIngAdjective(int p, int r);
    int AnalyzeBe(int p);
    // "be to" at r after the be-form p ("You are to leave now", not "The aim is to win").
    bool IsBeToConstruction(int p, int r);
    // The word an auxiliary at a governs: after "not", the inverted subject and (phrases) adverbs and
    // prepositional phrases, and "please".
    int FindGovernedWord(int a, bool phrases);
    // The word after "have" at a that may be its participle; the perfect of a with it (false when r is
    // no participle). JoinPerfectChain is the same from "have" alone.
    int FindParticipleAfterHave(int a);
    bool JoinPerfectParticiple(int a, int r);
    // Governed mark 1, person code 8, tense-form 9.
    void SetGovernedInfinitive(int i);
    // ---- verb forms and late noun-or-verb decisions (verbs/verb_forms.cpp) ----
    // Word i's base form is one of the reporting and perception verbs (the first ten: perception and
    // causative verbs only).
    bool IsReportingVerb(int i);
    bool IsPerceptionVerb(int i);

    // ---- cases from governments (renderings/governments.cpp) ----
    // Word a's noun group (else a itself) gets the target case; a non-empty text goes before it.
    void SetObjectCase(int a, TCase grammaticalCase, const QString& text);
    // v's government for preposition p: p becomes the target preposition (silent when empty), o's case.
    bool ApplyPrepositionGovernment(int v, int p, int o);
    // p's direct government (empty preposition) gives o its case.
    bool ApplyDirectGovernment(int p, int o);
    // The case of object a of the governing word v; true when a direct government applied.
    bool ApplyObjectGovernment(int v, int a);
    // Object a names a person (a person pronoun, a person head, a relative word after a person).
    bool IsPersonObject(int a);
    void AssignGovernedCases();

    // ---- clause links (clauses/clause_links.cpp) ----
    // Word n opens a noun group that a relative clause without a relative word follows ("the man I saw").
    bool IsContactRelativeClause(int n);
    // The same, in a clause opened by no conjunction other than when, where, that, and, or, a comma.
    bool IsContactRelativeClauseStart(int n);
    // Verb v with the noun groups at o1 and o2 after it takes two objects.
    bool IsDoubleObject(int v, int o1, int o2);
    // Word x lies in a noun group that is not prepositional and is not who, what or whom.
    bool IsBareNounNotWho(int x);
    // The clause pass: inserted relative words and conjunctions, complements of help, let, make, find.
    void LinkClausesAndComplements();
    // The contact relative clause after word i's group: true when the word counts as handled.
    bool LinkContactRelativeClause(int i);
    // The verb-complement rules (clauses/clause_complements.cpp), tried in this order on word i; true
    // when one applied. A rule that inserts a word after i moves i on past it.
    bool LinkVerbComplement(int& i);
    bool LinkHelpComplement(int i);
    bool LinkFailComplement(int i);
    bool LinkChanceComplement(int i);
    bool LinkLetComplement(int i);
    bool LinkSucceedComplement(int i);
    bool LinkBareInfinitiveComplement(int i);
    bool LinkAllowedComplement(int i);
    bool LinkReportedClause(int& i);
    bool LinkFindComplement(int i);
    bool LinkWhatClause(int i);
    // The subject group of verb i (kind 7, before the verb's chain partner); null when there is none.
    TBaseExprGroup* SubjectGroupOfVerb(int i);
    // The person code, number and gender a subject group gives its verb, from its head
    // (clauses/subject_agreement.cpp); nothing for a group that is not a subject group.
    void SetSubjectAgreement(int groupIndex);
    void SetSubjectPerson(int groupIndex) { SetSubjectAgreement(groupIndex); }
    // ---- subjects, relative clauses, phrasal verbs, coordination (clauses/subjects.cpp,
    // clauses/relative_clauses.cpp, verbs/phrasal_verbs.cpp, clauses/coordination.cpp) ----
    bool IsVocativeGroup(int a);
    bool IsOpeningVocative(int a);
    bool AddressesSeveral();
    void RenderTrailingParticipleClause(int i);
    static int ImperativePersonFor(int target, int choice);
    void assignSubjectKind(TBaseExprGroup& g);
    bool isVerbAfterSubjectCandidate(int b, int c);
    void resolveVerbPerson(int i);
    bool IsRelativeWord(int i);
    void analyzeRelativePronoun(int& i);
    // ---- noun-verb homographs (tokens/homographs_noun_verb.cpp), ResolveNounVerbHomographs's decisions ----
    void resolveVerbsBeforeTo();
    void resolveVerbsAfterRelativePronouns();
    void resolveMixedNounVerbClasses();
    void resolveBaseFormsAfterDo();
    void resolveOpeningImperative();
    void resolveVerbsAfterModals();
    void resolveClosingEndearment();
    void resolveVerbsAfterSubjectPronouns();
    void traceNounVerbRule(int i, QStringView rule);
    // ---- questions (clauses/questions.cpp) ----
    void analyzeQuestionWord(int a, bool prepositional);
    void setQuestionGroupKind(int a, int c, TBaseExprGroup& questionGroup, bool counted);
    void traceQuestionRule(int word, QStringView rule);
    bool questionAuxiliaryAt(int k);
    bool questionClauseRunsToEnd(int k);
    void addQuestionFeature(int k, TFeature feature);
    int markRelativeClause(int first, int last);
    int markRelativeClauseFrom(int r, int last);
    bool JoinPhrasalVerb(int v, bool objectMode, bool skipAdverbs, bool beHaveMode);
    bool IsParticleCandidate(int v, int b);
    bool AcceptPhrasalVerb(const QString& base, int next);
    bool IsPhraseAccepted(const QString& text);
    void JoinPrepositionalIdiom(int i);
    void ClassifyAdjectiveGroup(int a);
    void shareVerbFeatures(int i);
    static std::optional<TGroupKind> CoordinatedKindWithGroup(TGroupKind kind);
    static std::optional<TGroupKind> CoordinatedKindAcrossPhrase(TGroupKind kind);

protected:
    // Runs the pass of one step (a test sentence records or stops here).
    virtual void runPass(const TEnglishStep& step);

    // The collocation lines of a headword in the pair's collocations dictionary, read in place: the records
    // the dictionary keeps for the headword (null without the dictionary or the headword), which never
    // change; a pass that edits a line copies it.
    std::shared_ptr<const std::vector<TCollocation>> CollocationRecords(const QString& headword);

private:
    // IsFormalAddress, decided once per sentence: -1 not yet, 0 no, 1 yes.
    int m_formalAddress = -1;
    // The collocations dictionary's headwords, asked once for the analysis under way (dropped when it ends).
    std::unique_ptr<TCollocationLookups> m_collocations;
    // The base forms found in no category during the analysis under way (dropped when it ends).
    std::unique_ptr<TNoCategoryMemo> m_noCategories;
    // The "'s" of word i after the word it belongs to (word i is deleted); false when it has none.
    void attachPossessive(int i);
    // Target rule sets: a rule's rendering of word i; the article codes of word i's group; the text's name
    // list holds the source text; a "when" at i opens a past-tense clause ("als").
    void renderWord(int i, const QString& text);
    void setArticleCodes(int i, int code);
    // Word i, an article, can leave its writing to its group (the group's first written word puts the
    // article in front of it): it has a group, it is not the sentence's last word, and no bracketed
    // passage follows it, which would else come before the article ("A (small) house." gave
    // "(klein) Ein Haus.").
    bool articleLeftToGroup(int i);
    bool hasName(const QString& source);
    bool isGermanAlsClause(int i);
    void moveAgoBeforeTimeGroup();
    bool isNounHead(int i);
    int polishTheyGender(int i);
};

} // namespace wf
