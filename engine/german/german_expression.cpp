// The German sentence: its word list, the core's questions answered the German way, the shared clause
// searches, and the analysis driver with its step table.

#include "engine/german/german_expression.h"

#include "engine/german/german_sets.h"
#include "engine/sentences/expressions.h"
#include "foundation/language/case_codes.h"
#include "foundation/settings/trans_settings.h"

#include <array>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// clang-format off
constexpr std::array<TGermanStep, 80> Steps = {{
        {1, "ResolveCapitalization", &TExpressionDe::ResolveCapitalization},
        {2, "SplitContractedPrepositions", &TExpressionDe::SplitContractedPrepositions},
        {3, "MarkArticlesAndNumerals", &TExpressionDe::MarkArticlesAndNumerals},
        {4, "MarkNameCategories", &TExpressionDe::MarkNameCategories},
        {5, "MarkPersonNames", &TExpressionDe::MarkPersonNames},
        {6, "MarkImmerUmSo", &TExpressionDe::MarkImmerUmSo},
        {7, "TryShortFormE", &TExpressionDe::TryShortFormE},
        {8, "SplitCompounds", &TExpressionDe::SplitCompounds},
        {9, "MarkSuspendedCompounds", &TExpressionDe::MarkSuspendedCompounds},
        {10, "AdjustWordForms", &TExpressionDe::AdjustWordForms},
        {11, "MarkWordReadings", &TExpressionDe::MarkWordReadings},
        {12, "MarkClauseStarts", &TExpressionDe::MarkClauseStarts},
        {13, "MarkEsGibt", &TExpressionDe::MarkEsGibt},
        {14, "ResolveVerbForms", &TExpressionDe::ResolveVerbForms},
        {15, "PreferAdjectiveClasses", &TExpressionDe::PreferAdjectiveClasses},
        {16, "FormNounGroups", &TExpressionDe::FormNounGroups},
        {17, "AdjustNounGroups", &TExpressionDe::AdjustNounGroups},
        {18, "MarkPronominalEin", &TExpressionDe::MarkPronominalEin},
        {19, "ChooseDerReadings", &TExpressionDe::ChooseDerReadings},
        {20, "SetNounGroupNumbers", &TExpressionDe::SetNounGroupNumbers},
        {21, "UnmarkNamesAfterArticle", &TExpressionDe::UnmarkNamesAfterArticle},
        {22, "MarkSubordinateClauses", &TExpressionDe::MarkSubordinateClauses},
        {23, "MarkDennClauses", &TExpressionDe::MarkDennClauses},
        {24, "MarkPerfectParticiples", &TExpressionDe::MarkPerfectParticiples},
        {25, "FormVerbGroups", &TExpressionDe::FormVerbGroups},
        {26, "ComposeVerbTenses", &TExpressionDe::ComposeVerbTenses},
        {27, "ResolveParticipleOrFinite", &TExpressionDe::ResolveParticipleOrFinite},
        {28, "JoinCoordinatedParticiples", &TExpressionDe::JoinCoordinatedParticiples},
        {29, "StoreAlternativeReading", &TExpressionDe::StoreAlternativeReading},
        {30, "ChoosePrepositionSenses", &TExpressionDe::ChoosePrepositionSenses},
        {31, "ChooseConjunctionSenses", &TExpressionDe::ChooseConjunctionSenses},
        {32, "MarkClauseBoundaries", &TExpressionDe::MarkClauseBoundaries},
        {33, "JoinCoordinatedParticiples", &TExpressionDe::JoinCoordinatedParticiples},
        {34, "CorrectRelativeArticles", &TExpressionDe::CorrectRelativeArticles},
        {35, "JoinSeparableVerbs", &TExpressionDe::JoinSeparableVerbs},
        {36, "MarkZuInfinitiveUses", &TExpressionDe::MarkZuInfinitiveUses},
        {37, "JoinCoordinatedPrepositionalGroups", &TExpressionDe::JoinCoordinatedPrepositionalGroups},
        {38, "InsertPartitivePreposition", &TExpressionDe::InsertPartitivePreposition},
        {39, "SetRelativeDieNumber", &TExpressionDe::SetRelativeDieNumber},
        {40, "ChooseIhrReadings", &TExpressionDe::ChooseIhrReadings},
        {41, "MarkGenitivePluralGroups", &TExpressionDe::MarkGenitivePluralGroups},
        {42, "AssignSubjectAndObjectKinds", &TExpressionDe::AssignSubjectAndObjectKinds},
        {43, "ChooseSieReadings", &TExpressionDe::ChooseSieReadings},
        {44, "MarkReflexivePronouns", &TExpressionDe::MarkReflexivePronouns},
        {45, "SetPronounGenders", &TExpressionDe::SetPronounGenders},
        {46, "RecheckPersonByClauseSubject", &TExpressionDe::RecheckPersonByClauseSubject},
        {47, "ChooseIntransitiveReading", &TExpressionDe::ChooseIntransitiveReading},
        {48, "MarkNegations", &TExpressionDe::MarkNegations},
        {49, "LinkCoordinatedClauses", &TExpressionDe::LinkCoordinatedClauses},
        {50, "DecideSubjectOrObject", &TExpressionDe::DecideSubjectOrObject},
        {51, "MarkFormsOfAddress", &TExpressionDe::MarkFormsOfAddress},
        {52, "RenderEsGeben", &TExpressionDe::RenderEsGeben},
        {53, "ChooseLexicalReadings", &TExpressionDe::ChooseLexicalReadings},
        {54, "ApplyCollocations", &TExpressionDe::ApplyCollocations},
        {55, "ChooseWordRenderings", &TExpressionDe::ChooseWordRenderings},
        {56, "ApplyPrepositionGovernment", &TExpressionDe::ApplyPrepositionGovernment},
        {57, "MarkDativeVerbObjects", &TExpressionDe::MarkDativeVerbObjects},
        {58, "MarkAdjectiveUse", &TExpressionDe::MarkAdjectiveUse},
        {59, "ChooseAdverbRenderings", &TExpressionDe::ChooseAdverbRenderings},
        {60, "ApplyNumeralGovernment", &TExpressionDe::ApplyNumeralGovernment},
        {61, "AssignTargetCases", &TExpressionDe::AssignTargetCases},
        {62, "LinkRelativePronouns", &TExpressionDe::LinkRelativePronouns},
        {63, "CopyCaseToLastCoordinate", &TExpressionDe::CopyCaseToLastCoordinate},
        {64, "ChooseSieIhrReadings", &TExpressionDe::ChooseSieIhrReadings},
        {65, "JoinAdjectiveNounEntries", &TExpressionDe::JoinAdjectiveNounEntries},
        {66, "AddEnglishDativeTo", &TExpressionDe::AddEnglishDativeTo},
        {67, "ReorderCompoundParts", &TExpressionDe::ReorderCompoundParts},
        {68, "RenderAlsObConditional", &TExpressionDe::RenderAlsObConditional},
        {69, "MarkImpersonalMan", &TExpressionDe::MarkImpersonalMan},
        {70, "ReorderFiniteVerb", &TExpressionDe::ReorderFiniteVerb},
        {71, "ReorderVerbComplements", &TExpressionDe::ReorderVerbComplements},
        {72, "FrontZuInfinitives", &TExpressionDe::FrontZuInfinitives},
        {73, "MoveDativePronounAfterVerb", &TExpressionDe::MoveDativePronounAfterVerb},
        {74, "MarkModalWithoutSubject", &TExpressionDe::MarkModalWithoutSubject},
        {75, "JoinSplitGroups", &TExpressionDe::JoinSplitGroups},
        {76, "FinalizeWordMarks", &TExpressionDe::FinalizeWordMarks},
        {77, "MarkImmerUmSo", &TExpressionDe::MarkImmerUmSo},
        {78, "MarkPerfectForWerden", &TExpressionDe::MarkPerfectForWerden},
        {79, "AddAnalysisMarkers", &TExpressionDe::AddAnalysisMarkers},
        {80, "SetTargetArticles", &TExpressionDe::SetTargetArticles},
}};
// clang-format on

} // namespace

// The span views the static table, so it stays valid for the whole run and nothing is copied.
// RunAnalysis follows the order of the rows and does not read Step itself: moving a row changes
// the analysis even if its number stays, so order and numbers have to be changed together.
std::span<const TGermanStep> GermanSteps() {
    return Steps;
}

TExpressionDe::TExpressionDe(TExpressions* owner) : TBaseExpression(owner) {
    // The list is made here and not in the base, because it needs this object as its sentence and
    // WordList is a member of the derived class. A null owner gives the list a null factory
    // instead of being dereferenced.
    WordList = std::make_unique<TExprWordsDe>(this, Subset, SourceLanguage, TargetLanguage,
                                              owner ? owner->Factory.get() : nullptr);
}

TExpressionDe::~TExpressionDe() {
    // The words go before the base, which they may still reach while they go.
    WordList.reset();
}

// ---- the core's questions ----

bool TExpressionDe::IsVerbForm(int i, bool) {
    return WordClassInSet(i, german::VerbFormClasses());
}

bool TExpressionDe::IsInfinitive(int i) {
    return WordClassInSet(i, german::InfinitiveClasses());
}

// The German tokens are tested first; any other token goes on to the core, so a token added here
// hides a core token of the same text.
bool TExpressionDe::MatchTemplateToken(int i, const QString& token) {
    // Commas are stepped over first, so the token can also match from the comma in front of the
    // conjunction. Both spellings count.
    if (token == u"{dass}"_s) return WordInList(SkipWordsInList(i, u"<,>"_s, false), u"<dass><daß>"_s);
    // The exact comparison wants both digits: a group whose code shares only 2 with "26" does not
    // match, one that shares 2 and 6 does, whatever gender letters stand with them.
    if (token == u"{gen}"_s) return NounGroupCaseMatches(i, u"26"_s, true, false);
    if (token == u"{dat}"_s) return NounGroupCaseMatches(i, u"37"_s, true, false);
    // The infinitive has to follow "zu" directly, with no adverb skipped, unlike in
    // FindInfinitiveVerb.
    if (token == u"infzu$"_s) return WordIs(i, u"zu"_s) && WordClassIs(i + 1, german::ClassInfinitiveWithZu);
    return TBaseExpression::MatchTemplateToken(i, token);
}

bool TExpressionDe::GetTemplateTokenRange(int anchor, int code, int& first, int& last) {
    // All the codes listed here get the same answer, the whole clause around the anchor. A
    // negative first means that no clause was found, and the two bounds are then of no use to the
    // caller.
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

int TExpressionDe::FindInfinitiveVerb(int i) {
    if (!WordInList(i, u"<zu>"_s)) return -1;
    // The skip starts behind "zu" and may run past the last word, so the class test below can be
    // asked about an index outside the sentence. With "zu" at 3, an adverb at 4 and an infinitive
    // at 5 the result is 5.
    const int j = SkipAdverbs(i + 1, false);
    return WordClassInSet(j, german::InfinitiveClasses()) ? j : -1;
}

bool TExpressionDe::IsVerbWord(int i) {
    // The index test is needed because the search returns -1 on failure, which would equal an i of
    // -1 and give a false yes. Where the first finite verb carries FeatPerfOper and the clause has
    // a word with FeatPerfTense, the search moves on to that word, so the answer is yes for it and
    // no for the auxiliary.
    return IsValidIndex(i) && FindClauseVerbComplement(i, german::FiniteVerbClasses(), -1, false) == i;
}

bool TExpressionDe::IsBareAdjective(int i) {
    if (!WordClassInSet(i, german::BareAdjectiveClasses()) || WordHasFeature(i, FeatGermanAdverbialUse))
        return false;
    // An adjective that shares its group with other words is an attribute and is refused; one that
    // makes up a noun group alone still counts as bare.
    return !IsWordInGroup(i) || IsOneWordNounGroup(i);
}

int TExpressionDe::FindSubjectBackward(int i, bool carry) {
    // Only KindSubject is accepted here, not KindSD. The clause is scanned from its first word, so
    // the subject found may also stand after i.
    return FindClauseSubjectDe(i, true, carry);
}

int TExpressionDe::SkipAdverbs(int i, bool backward) {
    // An index that is invalid or not on an adverb comes back unchanged. When adverbs reach the
    // edge of the sentence, the result is one step outside it, so callers have to allow for that.
    while (IsValidIndex(i) && (WordCategoryIs(i, CatAdverb) || WordHasFeature(i, FeatGermanAdverbialUse)))
        i += backward ? -1 : 1;
    return i;
}

// ---- shared searches ----

int TExpressionDe::FindClauseVerbComplement(int i, const TWordClassSet& classes, int start, bool modal) {
    if (!IsValidIndex(i)) return -1;
    int first = -1, last = -1;
    GetClauseBounds(i, first, last);
    int r = -1;
    // The loop ends at the first match, so with several verbs in the clause the leftmost one
    // decides what is looked for next.
    for (int j = first; j <= last && r < 0; ++j)
        if (WordClassInSet(j, classes)) r = j;
    if (r < 0) return -1;
    // The order of the tests matters: "scheinen" and "erscheinen" come before the modals, and the
    // modals before the auxiliaries. A modal met with modal false sets no feature and is returned
    // itself, even if it also carries FeatPerfOper.
    int wanted = -1;
    if (BaseFormInList(r, u"<scheinen><erscheinen>"_s))
        wanted = FeatGermanVerbReading151;
    else if (WordHasFeature(r, FeatGermanModal))
        wanted = modal ? FeatGermanModalInfinitive : -1;
    else if (WordHasFeature(r, FeatPerfOper))
        wanted = FeatPerfTense;
    if (wanted < 0) return r;
    // A start outside the clause, such as -1, falls back to the first word. It limits only the
    // search for the governed form; the governing verb above was sought in the whole clause.
    const int from = start >= first && start <= last ? start : first;
    const auto scan = [&](int feature) {
        for (int j = from; j <= last; ++j)
            if (WordHasFeature(j, feature) && !WordHasFeature(j, FeatClauseEndWord)) return j;
        return -1;
    };
    // Without a governed form r stays on the governing verb, so from here on the result is no
    // longer -1.
    if (const int j = scan(wanted); j >= 0) r = j;
    // A second hop for a modal over a perfect infinitive. In "er muss es gemacht haben", counted
    // from 0, r goes from "muss" (1) to "haben" (4) and, if that has FeatPerfOper, on to "gemacht"
    // (3). The scan starts at from again because the participle stands before its auxiliary.
    if (wanted == FeatGermanModalInfinitive && WordHasFeature(r, FeatPerfOper))
        if (const int j = scan(FeatPerfTense); j >= 0) r = j;
    return r;
}

int TExpressionDe::FindClauseSubjectDe(int i, bool kindSevenOnly, bool carry) {
    // Through clauses that share the subject of the clause before; each step goes back, so this ends.
    while (IsValidIndex(i)) {
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        // A linked clause is left without looking at its own words. If it starts at word 0, i
        // becomes -1, the loop ends and the result is -1.
        if (carry && WordHasFeature(first, FeatClauseLink)) {
            i = first - 1;
            continue;
        }
        for (int j = first; j <= last; ++j)
            if (GroupKindIs(j, KindSubject) || (!kindSevenOnly && GroupKindIs(j, KindSD))) return j;
        return -1;
    }
    return -1;
}

bool TExpressionDe::NounGroupCaseMatches(int i, const QString& code, bool dropGenders, bool exact) {
    if (!IsInNounGroup(i)) return false;
    // The group may be read only after the noun group test above. What remains in x is the part of
    // the group's code that the asked code shares.
    QString x = IntersectCaseCodes(GetWords()->GetWord(i)->GetGroup()->CaseText, code);
    if (dropGenders) {
        QString plain;
        // Gender letters go and each digit is kept once, in order of first appearance: "2m2n6"
        // becomes "26". Without this step a lettered code could not equal a plain one.
        for (QChar ch : x)
            if (ch != u'm' && ch != u'f' && ch != u'n' && !plain.contains(ch)) plain += ch;
        x = plain;
    }
    // The exact test compares strings, so the order of the digits counts too; the loose test is
    // content with one shared case.
    return exact ? x == code : !x.isEmpty();
}

// ---- the driver ----

bool TExpressionDe::RunAnalysis(int argument, std::span<const TGermanStep> steps,
                                const std::function<void(TExpressionDe&, const TGermanStep&)>& run) {
    // An empty sentence skips all German work, but the core's Analyze still runs, and the result
    // says that nothing was stopped.
    if (GetWords()->GetCount() == 0) {
        TBaseExpression::Analyze(argument);
        return false;
    }
    const int mode = Settings().WorkMode;
    // Non-context modes leave out the German steps only; the transfer passes and the building of
    // renderings below still run.
    if (!IsNonContextMode(mode)) {
        for (const TGermanStep& step : steps) {
            // A given run takes the place of the pass, so it has to call step.Pass itself if the
            // pass is to happen. Without run, a step with a null Pass does nothing.
            if (run)
                run(*this, step);
            else if (step.Pass)
                (this->*step.Pass)();
            // Stopping here also leaves out the transfer passes, the renderings and the core's
            // Analyze, so the sentence stays half analysed.
            if (IsTerminated()) return true;
        }
    }
    RunTransferPasses();
    // A nonzero argument asks for dictionary forms in whatever mode; the reduced mode gets them
    // even with argument 0.
    if (argument != 0 || mode == WorkModeReducedAnalysis) {
        if (BuildDictionaryForms() || IsTerminated()) return true;
        ListCompoundAnalyses();
        if (IsTerminated()) return true;
    } else if (BuildWordTranslations() || IsTerminated()) {
        return true;
    }
    TBaseExpression::Analyze(argument);
    return false;
}

bool TExpressionDe::BuildWordTranslations() {
    const int mode = Settings().WorkMode;
    // These modes build no renderings. The result is false, not true, so the driver still goes on
    // to the core's Analyze.
    if (mode == WorkModeNoSpacing || mode == WorkModeReducedAnalysis || mode == WorkModeNoSpacing19)
        return false;
    TExprWordsDe* words = GetWords();
    words->MoveSentenceCapital();
    // Pruning finishes for the whole sentence before the first rendering is built, so a word that
    // looks at a neighbour finds its meanings already pruned.
    for (int i = 0; i < words->GetCount(); ++i)
        if (TBaseExprWord* word = words->WordAt(i); word->Translate) word->PruneMeanings();
    if (IsTerminated()) return true;
    // Heads, adverbs and numerals first: the words that depend on them read their renderings.
    const auto first = [](const TBaseExprWord& word) {
        return word.HasFeature(FeatGroupHead) || word.Category == CatAdverb || word.Category == CatNumeral ||
               word.HasFeature(FeatNumeralMark);
    };
    for (int i = 0; i < words->GetCount(); ++i)
        if (TBaseExprWord* word = words->WordAt(i); word->Translate && first(*word))
            word->BuildTranslations();
    if (IsTerminated()) return true;
    // The same predicate, negated, picks the rest, so each translated word is built once as long
    // as the first round leaves the features and categories it tests unchanged.
    for (int i = 0; i < words->GetCount(); ++i)
        if (TBaseExprWord* word = words->WordAt(i); word->Translate && !first(*word))
            word->BuildTranslations();
    return IsTerminated();
}

bool TExpressionDe::BuildDictionaryForms() {
    TExprWordsDe* words = GetWords();
    words->MoveSentenceCapital();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* word = words->WordAt(i);
        // The group is used without a test, so this loop relies on every word having one.
        TBaseExprGroup* group = word->GetGroup();
        // The form, case, number and capital marks that the sentence gave the word are overwritten
        // before BuildTranslations runs, so the rendering does not depend on the word's place in
        // the sentence. Words that are not translated are reset as well.
        group->VerbForm = 17;
        word->FormCode = 17;
        group->Case = 1;
        group->Number = 1;
        word->SentenceStart = 0;
        word->CapitalizedMark = 0;
        word->UpperCaseMark = 0;
        if (word->Translate) {
            word->PruneMeanings();
            word->BuildTranslations();
        }
        if (IsTerminated()) return true;
    }
    return false;
}

} // namespace wf
