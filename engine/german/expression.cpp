// The German sentence: its word list, the core's questions answered the German way, the shared clause
// searches, and the analysis driver with its step table.

#include "engine/german/expression.h"

#include "engine/german/common/sets.h"
#include "engine/sentences/expressions.h"
#include "engine/sentences/sentence_state.h"
#include "foundation/language/case_codes.h"
#include "foundation/settings/trans_settings.h"

#include <array>
#include <optional>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// clang-format off
constexpr std::array<TGermanStep, 80> Steps = {{
        // words/early_passes.cpp
        {1, u"ResolveCapitalization", u"german/words/early_passes.cpp", &TExpressionDe::ResolveCapitalization},
        {2, u"SplitContractedPrepositions", u"german/words/early_passes.cpp", &TExpressionDe::SplitContractedPrepositions},
        {3, u"MarkArticlesAndNumerals", u"german/words/early_passes.cpp", &TExpressionDe::MarkArticlesAndNumerals},
        // words/names.cpp
        {4, u"MarkNameCategories", u"german/words/names.cpp", &TExpressionDe::MarkNameCategories},
        {5, u"MarkPersonNames", u"german/words/names.cpp", &TExpressionDe::MarkPersonNames},
        // words/word_readings.cpp
        {6, u"MarkImmerUmSo", u"german/words/word_readings.cpp", &TExpressionDe::MarkImmerUmSo},
        {7, u"TryShortFormE", u"german/words/word_readings.cpp", &TExpressionDe::TryShortFormE},
        // words/compounds.cpp
        {8, u"SplitCompounds", u"german/words/compounds.cpp", &TExpressionDe::SplitCompounds},
        // words/word_readings.cpp
        {9, u"MarkSuspendedCompounds", u"german/words/word_readings.cpp", &TExpressionDe::MarkSuspendedCompounds},
        {10, u"AdjustWordForms", u"german/words/word_readings.cpp", &TExpressionDe::AdjustWordForms},
        {11, u"MarkWordReadings", u"german/words/word_readings.cpp", &TExpressionDe::MarkWordReadings},
        // verbs/verb_readings.cpp
        {12, u"MarkClauseStarts", u"german/verbs/verb_readings.cpp", &TExpressionDe::MarkClauseStarts},
        {13, u"MarkEsGibt", u"german/verbs/verb_readings.cpp", &TExpressionDe::MarkEsGibt},
        {14, u"ResolveVerbForms", u"german/verbs/verb_readings.cpp", &TExpressionDe::ResolveVerbForms},
        // words/word_readings.cpp
        {15, u"PreferAdjectiveClasses", u"german/words/word_readings.cpp", &TExpressionDe::PreferAdjectiveClasses},
        // groups/noun_groups.cpp
        {16, u"FormNounGroups", u"german/groups/noun_groups.cpp", &TExpressionDe::FormNounGroups},
        // groups/noun_group_repairs.cpp
        {17, u"AdjustNounGroups", u"german/groups/noun_group_repairs.cpp", &TExpressionDe::AdjustNounGroups},
        {18, u"MarkPronominalEin", u"german/groups/noun_group_repairs.cpp", &TExpressionDe::MarkPronominalEin},
        // readings/conjunction_senses.cpp
        {19, u"ChooseDerReadings", u"german/readings/conjunction_senses.cpp", &TExpressionDe::ChooseDerReadings},
        {20, u"SetNounGroupNumbers", u"german/readings/conjunction_senses.cpp", &TExpressionDe::SetNounGroupNumbers},
        // words/names.cpp
        {21, u"UnmarkNamesAfterArticle", u"german/words/names.cpp", &TExpressionDe::UnmarkNamesAfterArticle},
        // verbs/clause_openers.cpp
        {22, u"MarkSubordinateClauses", u"german/verbs/clause_openers.cpp", &TExpressionDe::MarkSubordinateClauses},
        {23, u"MarkDennClauses", u"german/verbs/clause_openers.cpp", &TExpressionDe::MarkDennClauses},
        // verbs/verb_groups.cpp
        {24, u"MarkPerfectParticiples", u"german/verbs/verb_groups.cpp", &TExpressionDe::MarkPerfectParticiples},
        {25, u"FormVerbGroups", u"german/verbs/verb_groups.cpp", &TExpressionDe::FormVerbGroups},
        // verbs/verb_tenses.cpp
        {26, u"ComposeVerbTenses", u"german/verbs/verb_tenses.cpp", &TExpressionDe::ComposeVerbTenses},
        // verbs/participle_readings.cpp
        {27, u"ResolveParticipleOrFinite", u"german/verbs/participle_readings.cpp", &TExpressionDe::ResolveParticipleOrFinite},
        {28, u"JoinCoordinatedParticiples", u"german/verbs/participle_readings.cpp", &TExpressionDe::JoinCoordinatedParticiples},
        {29, u"StoreAlternativeReading", u"german/verbs/participle_readings.cpp", &TExpressionDe::StoreAlternativeReading},
        // readings/preposition_senses.cpp
        {30, u"ChoosePrepositionSenses", u"german/readings/preposition_senses.cpp", &TExpressionDe::ChoosePrepositionSenses},
        // readings/conjunction_senses.cpp
        {31, u"ChooseConjunctionSenses", u"german/readings/conjunction_senses.cpp", &TExpressionDe::ChooseConjunctionSenses},
        {32, u"MarkClauseBoundaries", u"german/readings/conjunction_senses.cpp", &TExpressionDe::MarkClauseBoundaries},
        // verbs/participle_readings.cpp
        {33, u"JoinCoordinatedParticiples", u"german/verbs/participle_readings.cpp", &TExpressionDe::JoinCoordinatedParticiples},
        // readings/conjunction_senses.cpp
        {34, u"CorrectRelativeArticles", u"german/readings/conjunction_senses.cpp", &TExpressionDe::CorrectRelativeArticles},
        // verbs/separable_verbs.cpp
        {35, u"JoinSeparableVerbs", u"german/verbs/separable_verbs.cpp", &TExpressionDe::JoinSeparableVerbs},
        // verbs/reflexives_negation.cpp
        {36, u"MarkZuInfinitiveUses", u"german/verbs/reflexives_negation.cpp", &TExpressionDe::MarkZuInfinitiveUses},
        // groups/group_kinds.cpp
        {37, u"JoinCoordinatedPrepositionalGroups", u"german/groups/group_kinds.cpp", &TExpressionDe::JoinCoordinatedPrepositionalGroups},
        {38, u"InsertPartitivePreposition", u"german/groups/group_kinds.cpp", &TExpressionDe::InsertPartitivePreposition},
        {39, u"SetRelativeDieNumber", u"german/groups/group_kinds.cpp", &TExpressionDe::SetRelativeDieNumber},
        // readings/pronoun_readings.cpp
        {40, u"ChooseIhrReadings", u"german/readings/pronoun_readings.cpp", &TExpressionDe::ChooseIhrReadings},
        // groups/group_kinds.cpp
        {41, u"MarkGenitivePluralGroups", u"german/groups/group_kinds.cpp", &TExpressionDe::MarkGenitivePluralGroups},
        {42, u"AssignSubjectAndObjectKinds", u"german/groups/group_kinds.cpp", &TExpressionDe::AssignSubjectAndObjectKinds},
        // readings/pronoun_readings.cpp
        {43, u"ChooseSieReadings", u"german/readings/pronoun_readings.cpp", &TExpressionDe::ChooseSieReadings},
        // verbs/reflexives_negation.cpp
        {44, u"MarkReflexivePronouns", u"german/verbs/reflexives_negation.cpp", &TExpressionDe::MarkReflexivePronouns},
        // readings/pronoun_readings.cpp
        {45, u"SetPronounGenders", u"german/readings/pronoun_readings.cpp", &TExpressionDe::SetPronounGenders},
        // verbs/reflexives_negation.cpp
        {46, u"RecheckPersonByClauseSubject", u"german/verbs/reflexives_negation.cpp", &TExpressionDe::RecheckPersonByClauseSubject},
        {47, u"ChooseIntransitiveReading", u"german/verbs/reflexives_negation.cpp", &TExpressionDe::ChooseIntransitiveReading},
        {48, u"MarkNegations", u"german/verbs/reflexives_negation.cpp", &TExpressionDe::MarkNegations},
        // verbs/clause_subjects.cpp
        {49, u"LinkCoordinatedClauses", u"german/verbs/clause_subjects.cpp", &TExpressionDe::LinkCoordinatedClauses},
        {50, u"DecideSubjectOrObject", u"german/verbs/clause_subjects.cpp", &TExpressionDe::DecideSubjectOrObject},
        {51, u"MarkFormsOfAddress", u"german/verbs/clause_subjects.cpp", &TExpressionDe::MarkFormsOfAddress},
        {52, u"RenderEsGeben", u"german/verbs/clause_subjects.cpp", &TExpressionDe::RenderEsGeben},
        // verbs/reflexives_negation.cpp
        {53, u"ChooseLexicalReadings", u"german/verbs/reflexives_negation.cpp", &TExpressionDe::ChooseLexicalReadings},
        // readings/collocations.cpp
        {54, u"ApplyCollocations", u"german/readings/collocations.cpp", &TExpressionDe::ApplyCollocations},
        // readings/word_renderings.cpp
        {55, u"ChooseWordRenderings", u"german/readings/word_renderings.cpp", &TExpressionDe::ChooseWordRenderings},
        // order/target_cases.cpp
        {56, u"ApplyPrepositionGovernment", u"german/order/target_cases.cpp", &TExpressionDe::ApplyPrepositionGovernment},
        {57, u"MarkDativeVerbObjects", u"german/order/target_cases.cpp", &TExpressionDe::MarkDativeVerbObjects},
        // readings/word_renderings.cpp
        {58, u"MarkAdjectiveUse", u"german/readings/word_renderings.cpp", &TExpressionDe::MarkAdjectiveUse},
        {59, u"ChooseAdverbRenderings", u"german/readings/word_renderings.cpp", &TExpressionDe::ChooseAdverbRenderings},
        // order/target_cases.cpp
        {60, u"ApplyNumeralGovernment", u"german/order/target_cases.cpp", &TExpressionDe::ApplyNumeralGovernment},
        {61, u"AssignTargetCases", u"german/order/target_cases.cpp", &TExpressionDe::AssignTargetCases},
        // verbs/clause_subjects.cpp
        {62, u"LinkRelativePronouns", u"german/verbs/clause_subjects.cpp", &TExpressionDe::LinkRelativePronouns},
        // order/target_cases.cpp
        {63, u"CopyCaseToLastCoordinate", u"german/order/target_cases.cpp", &TExpressionDe::CopyCaseToLastCoordinate},
        // verbs/clause_subjects.cpp
        {64, u"ChooseSieIhrReadings", u"german/verbs/clause_subjects.cpp", &TExpressionDe::ChooseSieIhrReadings},
        // words/word_readings.cpp
        {65, u"JoinAdjectiveNounEntries", u"german/words/word_readings.cpp", &TExpressionDe::JoinAdjectiveNounEntries},
        // order/target_cases.cpp
        {66, u"AddEnglishDativeTo", u"german/order/target_cases.cpp", &TExpressionDe::AddEnglishDativeTo},
        // order/word_order.cpp
        {67, u"ReorderCompoundParts", u"german/order/word_order.cpp", &TExpressionDe::ReorderCompoundParts},
        // readings/word_renderings.cpp
        {68, u"RenderAlsObConditional", u"german/readings/word_renderings.cpp", &TExpressionDe::RenderAlsObConditional},
        // verbs/clause_subjects.cpp
        {69, u"MarkImpersonalMan", u"german/verbs/clause_subjects.cpp", &TExpressionDe::MarkImpersonalMan},
        // order/word_order.cpp
        {70, u"ReorderFiniteVerb", u"german/order/word_order.cpp", &TExpressionDe::ReorderFiniteVerb},
        {71, u"ReorderVerbComplements", u"german/order/word_order.cpp", &TExpressionDe::ReorderVerbComplements},
        {72, u"FrontZuInfinitives", u"german/order/word_order.cpp", &TExpressionDe::FrontZuInfinitives},
        {73, u"MoveDativePronounAfterVerb", u"german/order/word_order.cpp", &TExpressionDe::MoveDativePronounAfterVerb},
        {74, u"MarkModalWithoutSubject", u"german/order/word_order.cpp", &TExpressionDe::MarkModalWithoutSubject},
        {75, u"JoinSplitGroups", u"german/order/word_order.cpp", &TExpressionDe::JoinSplitGroups},
        // order/final_marks.cpp
        {76, u"FinalizeWordMarks", u"german/order/final_marks.cpp", &TExpressionDe::FinalizeWordMarks},
        // words/word_readings.cpp
        {77, u"MarkImmerUmSo", u"german/words/word_readings.cpp", &TExpressionDe::MarkImmerUmSo},
        // order/final_marks.cpp
        {78, u"MarkPerfectForWerden", u"german/order/final_marks.cpp", &TExpressionDe::MarkPerfectForWerden},
        // analysis_markers.cpp
        {79, u"AddAnalysisMarkers", u"german/analysis_markers.cpp", &TExpressionDe::AddAnalysisMarkers},
        // groups/noun_groups.cpp
        {80, u"SetTargetArticles", u"german/groups/noun_groups.cpp", &TExpressionDe::SetTargetArticles},
}};
// clang-format on

} // namespace

// The span points into the constant table of this file, so it stays valid for the whole run of the
// program and can serve as the default argument of RunAnalysis. The driver reads nothing but the
// table's order: moving a row changes when its pass runs, while the number, name and file of a row
// serve the step trace.
std::span<const TGermanStep> GermanSteps() {
    return Steps;
}

// The owner may be null; the word list then gets a null factory. While the base constructor runs,
// a virtual GetWords() does not yet reach this class, so the list can be attached no earlier than
// in this body. FixedWords owns nothing: it must name the same list as WordList for as long as the
// sentence is in use.
TExpressionDe::TExpressionDe(TExpressions* owner) : TBaseExpression(owner) {
    WordList = std::make_unique<TExprWordsDe>(this, Subset, SourceLanguage, TargetLanguage,
                                              owner ? owner->Factory.get() : nullptr);
    // The list stays for the sentence's whole life: the word tests read it without the virtual call.
    FixedWords = WordList.get();
}

TExpressionDe::~TExpressionDe() {
    // The words go before the base, which they may still reach while they go (asking GetWords()).
    FixedWords = nullptr;
    // reset() sets the pointer to null before it deletes the list, so a word that asks GetWords()
    // while it goes gets null and not a half-destroyed list. Doing this in the destructor's body
    // matters too: GetWords() still resolves to this class here, which it no longer does once the
    // base destructor runs.
    WordList.reset();
}

// ---- the core's questions ----

bool TExpressionDe::IsVerbForm(int i, bool) {
    return WordClassInSet(i, german::VerbFormClasses());
}

bool TExpressionDe::IsInfinitive(int i) {
    return WordClassInSet(i, german::InfinitiveClasses());
}

// Answers four German tokens itself and leaves the others to the base. "{dass}" may have commas
// before it, from word i on, and takes both spellings. "{gen}" and "{dat}" ask for an overlap and
// not for equality: a group passes as soon as one of the two digits is left after the
// intersection, with gender letters ignored.
bool TExpressionDe::MatchTemplateToken(int i, const QString& token) {
    if (token == u"{dass}"_s) return WordInList(SkipWordsInList(i, u"<,>"_s, false), u"<dass><daß>"_tags);
    if (token == u"{gen}"_s) return NounGroupCaseMatches(i, u"26"_s, true, false);
    if (token == u"{dat}"_s) return NounGroupCaseMatches(i, u"37"_s, true, false);
    // The infinitive must stand directly after "zu" here; FindInfinitiveVerb is the looser search,
    // which steps over adverbs in between.
    if (token == u"infzu$"_s) return WordIs(i, u"zu"_s) && WordClassIs(i + 1, ClassDeInfinitiveWithZu);
    return TBaseExpression::MatchTemplateToken(i, token);
}

// The seven codes listed all stand for the whole clause around the anchor, so code 4 and code 17
// give the same range, while code 3 goes to the base. For the listed codes false means that no
// clause was found, shown by a negative first; first and last are not to be used then.
bool TExpressionDe::GetTemplateTokenRange(int anchor, int code, int& first, int& last) {
    switch (code) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 16:
    case 17:
    case 18: GetClauseBounds(anchor, first, last); return first >= 0;
    default: return TBaseExpression::GetTemplateTokenRange(anchor, code, first, last);
    }
}

// Returns the infinitive's index, not that of "zu": with "zu" at 4, an adverb at 5 and an
// infinitive at 6 the answer is 6. One other word in between, such as a noun, ends the search with
// -1.
int TExpressionDe::FindInfinitiveVerb(int i) {
    if (!WordInList(i, u"<zu>"_tags)) return -1;
    const int j = SkipAdverbs(i + 1, false);
    return WordClassInSet(j, german::InfinitiveClasses()) ? j : -1;
}

bool TExpressionDe::IsVerbWord(int i) {
    // The index test is needed because the search answers -1 for an index outside the sentence,
    // and i = -1 would then equal its own result. The search also moves from an auxiliary to its
    // participle: with a marked auxiliary at 2 and its participle at 5, the test holds for 5 and
    // not for 2. A modal keeps its own index, since modal is false here.
    return IsValidIndex(i) && FindClauseVerbComplement(i, german::FiniteVerbClasses(), -1, false) == i;
}

bool TExpressionDe::IsBareAdjective(int i) {
    if (!WordClassInSet(i, german::BareAdjectiveClasses()) || WordHasFeature(i, FeatGermanAdverbialUse))
        return false;
    // An adjective in a group of two or more words is part of that group, so it does not count as
    // standing alone.
    return !IsWordInGroup(i) || IsOneWordNounGroup(i);
}

// Groups of KindSD are left out. The search starts at the clause's first word and not at i, so the
// subject found may also stand after i.
int TExpressionDe::FindSubjectBackward(int i, bool carry) {
    return FindClauseSubjectDe(i, true, carry);
}

// Gives back i itself when that word is not skipped. A walk that reaches the edge ends one place
// outside the sentence, at -1 or at the word count, so a caller must check the result before using
// it as a word. Backwards from 3, with adverbs at 3 and 2, the result is 1.
int TExpressionDe::SkipAdverbs(int i, bool backward) {
    while (IsValidIndex(i) && (WordCategoryIs(i, CatAdverb) || WordHasFeature(i, FeatGermanAdverbialUse)))
        i += backward ? -1 : 1;
    return i;
}

// ---- shared searches ----

int TExpressionDe::FindClauseVerbComplement(int i, const TWordClassSet& classes, int start, bool modal) {
    // Works in two stages: first the clause's leading word of the given classes, then, if that
    // word governs another verb form, a second search for the governed form. An index outside the
    // sentence has no clause and gives -1 at once.
    if (!IsValidIndex(i)) return -1;
    int first = -1, last = -1;
    GetClauseBounds(i, first, last);
    int r = -1;
    // This looks through the clause from its beginning, wherever i stands in it; start has no
    // effect on this stage.
    for (int j = first; j <= last && r < 0; ++j)
        if (WordClassInSet(j, classes)) r = j;
    if (r < 0) return -1;
    // The feature that marks the governed form; left empty, the verb found above is itself the
    // answer. The order of the tests counts, since one word may carry several of the marks:
    // "scheinen" is tried before the modal, and the modal before the auxiliary.
    std::optional<TFeature> wanted;
    if (BaseFormInList(r, u"<scheinen><erscheinen>"_tags))
        wanted = FeatGermanVerbReadingForTransfer;
    else if (WordHasFeature(r, FeatGermanModal)) {
        // Without the modal flag a modal ends the chain with nothing wanted and is returned
        // itself. The inner test must stay inside this branch: joined to the outer condition, it
        // would let a modal that also carries FeatPerfOper fall through to the auxiliary's branch.
        if (modal) wanted = FeatGermanModalInfinitive;
    } else if (WordHasFeature(r, FeatPerfOper))
        wanted = FeatPerfTense;
    if (!wanted) return r;
    // start narrows the second stage, and only when it lies in the clause. For a clause 3..9,
    // start 6 searches 6..9, while -1 or 12 searches all of 3..9.
    const int from = start >= first && start <= last ? start : first;
    // Words marked as opener or infinitive of an "um" construction are passed over, so that such
    // an infinitive is not taken for the form the verb governs.
    const auto scan = [&](TFeature feature) {
        for (int j = from; j <= last; ++j)
            if (WordHasFeature(j, feature) && !WordHasFeature(j, FeatUmOpenerOrUmInfinitive)) return j;
        return -1;
    };
    // When no governed form is found, r keeps the verb of the first stage, so the caller still
    // gets a verb and not -1.
    if (const int j = scan(*wanted); j >= 0) r = j;
    // A modal may govern an infinitive that is itself an auxiliary. With "muss" at 2, "gelesen" at
    // 5 and "haben" at 6, r goes from 2 to 6 and then to 5. The second scan begins at from again
    // and not after r, because the participle stands before its auxiliary.
    if (wanted == FeatGermanModalInfinitive && WordHasFeature(r, FeatPerfOper))
        if (const int j = scan(FeatPerfTense); j >= 0) r = j;
    return r;
}

// Returns the first word that lies in a subject group, which need not be the group's head. With
// carry, the result may lie in an earlier clause than that of i, so callers must not expect it
// within the bounds of their own clause.
int TExpressionDe::FindClauseSubjectDe(int i, bool kindSevenOnly, bool carry) {
    // Through clauses that share the subject of the clause before; each step goes back, so this ends.
    while (IsValidIndex(i)) {
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        // The mark is read from the clause's first word. A marked clause is left without a look at
        // its own groups, and the search goes on from the last word before it. If the marked
        // clause opens the sentence, i becomes -1 and the loop ends with no subject.
        if (carry && WordHasFeature(first, FeatSubjectFromPreviousClause)) {
            i = first - 1;
            continue;
        }
        for (int j = first; j <= last; ++j)
            if (GroupKindIs(j, KindSubject) || (!kindSevenOnly && GroupKindIs(j, KindSD))) return j;
        // An unmarked clause without a subject ends the search; earlier clauses are not tried in
        // its place.
        return -1;
    }
    return -1;
}

bool TExpressionDe::NounGroupCaseMatches(int i, const QString& code, bool dropGenders, bool exact) {
    // This must come before the group is read below, since a word outside a noun group has no case
    // code to compare.
    if (!IsInNounGroup(i)) return false;
    QString x = IntersectCaseCodes(GetWords()->GetWord(i)->GetGroup()->CaseText, code);
    if (dropGenders) {
        // Gender letters go and a repeated character is kept once: "2m2n6" becomes "26". Without
        // the second part, a case given for two genders would be left as "22" and fail the exact
        // comparison.
        QString plain;
        for (QChar ch : x)
            if (ch != u'm' && ch != u'f' && ch != u'n' && !plain.contains(ch)) plain += ch;
        x = plain;
    }
    // An exact match needs the characters in the same order as in code, and a code without gender
    // letters when dropGenders is set, because code itself is not stripped. As x is already an
    // intersection, exact asks that the whole code is left, not that the group allows no other
    // case.
    return exact ? x == code : !x.isEmpty();
}

// ---- the driver ----

namespace {

// A step run by the caller's function or under a step trace. Kept out of the driver's loop, which then
// calls the passes of an ordinary analysis directly.
[[gnu::noinline]] void runStepAsAsked(TExpressionDe& sentence, const TGermanStep& step,
                                      const std::function<void(TExpressionDe&, const TGermanStep&)>& run,
                                      TStepTrace* trace) {
    // The caller's function takes precedence and is called even for a step that has no pass of its
    // own; without that function, such a step does nothing.
    const auto runStep = [&] {
        if (run)
            run(sentence, step);
        else if (step.Run)
            (sentence.*step.Run)();
    };
    if (trace) {
        // The traced object must be made before the pass and finished after it, so that the pass
        // runs between the two.
        TTracedStep traced(*trace, sentence, step.Number, step.Name, u"German analysis", step.File);
        runStep();
        traced.Finish();
    } else {
        runStep();
    }
}

} // namespace

// Runs in four stages: the rule steps, the core's transfer passes, the building of the renderings
// or dictionary forms, and last the base analysis. A stop leaves at once with true and skips the
// rest, the base analysis included; the words then keep whatever the steps so far have changed.
bool TExpressionDe::RunAnalysis(int argument, std::span<const TGermanStep> steps,
                                const std::function<void(TExpressionDe&, const TGermanStep&)>& run) {
    // An empty sentence still gets the base analysis, and counts as completed and not as stopped.
    if (GetWords()->GetCount() == 0) {
        TBaseExpression::Analyze(argument);
        return false;
    }
    const TWorkMode mode = WorkModeOf(Settings());
    // In a non-context mode the German steps are left out, while the transfer passes and the
    // building of renderings below still run.
    if (!IsNonContextMode(mode)) {
        // Fetched once before the loop, so all steps of this run go to the same trace or to none.
        TStepTrace* const trace = ActiveStepTrace();
        for (const TGermanStep& step : steps) {
            if (trace || run) [[unlikely]]
                runStepAsAsked(*this, step, run, trace);
            else if (step.Run)
                (this->*step.Run)();
            // Asked after each step, also after one without a pass, so a stop request waits for
            // one pass at most.
            if (IsTerminated()) return true;
        }
    }
    RunTransferPasses();
    // A nonzero argument or the reduced mode asks for dictionary forms; otherwise the words are
    // rendered in the forms the analysis gave them.
    if (argument != 0 || mode == WorkModeReducedAnalysis) {
        if (BuildDictionaryForms() || IsTerminated()) return true;
        ListCompoundAnalyses();
        // The second test is not redundant: BuildWordTranslations answers false without asking
        // about a stop in the modes where it builds nothing, and a stop during the transfer passes
        // would otherwise go unnoticed here.
        if (IsTerminated()) return true;
    } else if (BuildWordTranslations() || IsTerminated()) {
        return true;
    }
    // Comes last, so the base analysis finds the renderings or dictionary forms already built.
    TBaseExpression::Analyze(argument);
    return false;
}

bool TExpressionDe::BuildWordTranslations() {
    const TWorkMode mode = WorkModeOf(Settings());
    // These modes need no renderings. The function leaves before it touches a word, so the
    // sentence capital stays where it was and no reading is pruned.
    if (mode == WorkModeNoSpacing || mode == WorkModeReducedAnalysis || mode == WorkModeWordCodes)
        return false;
    TExprWordsDe* words = GetWords();
    words->MoveSentenceCapital();
    // Pruning runs over all words before the first rendering is built. If the two were done word
    // by word, a rendering that looks at another word could still meet readings that pruning is
    // about to drop.
    RunTracedPhase(*this, u"German analysis", u"PruneMeanings", u"german/pruning.cpp", [words] {
        for (int i = 0; i < words->GetCount(); ++i)
            if (TBaseExprWord* word = words->WordAt(i); word->Translate) word->PruneMeanings();
    });
    if (IsTerminated()) return true;
    // Heads, adverbs and numerals first: the words that depend on them read their renderings.
    const auto first = [](const TBaseExprWord& word) {
        // The second phase uses the same test negated, so a word marked Translate is built in
        // exactly one of the two, provided building leaves these marks and the category as they
        // are. A group's head noun, "heute" as an adverb and a numeral go first; an adjective that
        // is not the head of its group follows.
        return word.HasFeature(FeatGroupHead) || word.Category == CatAdverb || word.Category == CatNumeral ||
               word.HasFeature(FeatNumeralMark);
    };
    RunTracedPhase(*this, u"German analysis", u"BuildTranslations (heads)", u"words/translation_building.cpp",
                   [&] {
                       for (int i = 0; i < words->GetCount(); ++i)
                           if (TBaseExprWord* word = words->WordAt(i); word->Translate && first(*word))
                               word->BuildTranslations();
                   });
    // A stop is noticed between the phases, not between words: a phase that has begun goes through
    // its whole loop.
    if (IsTerminated()) return true;
    RunTracedPhase(*this, u"German analysis", u"BuildTranslations", u"words/translation_building.cpp", [&] {
        for (int i = 0; i < words->GetCount(); ++i)
            if (TBaseExprWord* word = words->WordAt(i); word->Translate && !first(*word))
                word->BuildTranslations();
    });
    return IsTerminated();
}

// Overwrites the form that the analysis gave each word and then builds the rendering from that
// fixed form. The results of the analysis in these fields are lost, so this takes the place of
// BuildWordTranslations and is not run in addition to it.
bool TExpressionDe::BuildDictionaryForms() {
    TExprWordsDe* words = GetWords();
    words->MoveSentenceCapital();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* word = words->WordAt(i);
        // Counts on each word having a group, also a word that stands alone. Words that share a
        // group set it several times, always to the same values.
        TBaseExprGroup* group = word->GetGroup();
        group->VerbForm = 17;
        word->FormCode = 17;
        group->Case = CaseNominative;
        group->Number = 1;
        // Clears the marks for sentence start and capitals, so that the word's place and spelling
        // in this sentence do not carry over into its dictionary form.
        word->SentenceStart = 0;
        word->CapitalizedMark = 0;
        word->UpperCaseMark = 0;
        // The fields above are reset for all words, but only those marked Translate get a
        // rendering. The reset must come first, because the building is meant to work from the
        // dictionary form.
        if (word->Translate) {
            word->PruneMeanings();
            word->BuildTranslations();
        }
        // Here a stop is noticed after each word, so the words before it are already in dictionary
        // form and the later ones are unchanged.
        if (IsTerminated()) return true;
    }
    return false;
}

} // namespace wf
