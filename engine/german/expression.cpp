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
        {1, "ResolveCapitalization", &TExpressionDe::ResolveCapitalization},
        {2, "SplitContractedPrepositions", &TExpressionDe::SplitContractedPrepositions},
        {3, "MarkArticlesAndNumerals", &TExpressionDe::MarkArticlesAndNumerals},
        // words/names.cpp
        {4, "MarkNameCategories", &TExpressionDe::MarkNameCategories},
        {5, "MarkPersonNames", &TExpressionDe::MarkPersonNames},
        // words/word_readings.cpp
        {6, "MarkImmerUmSo", &TExpressionDe::MarkImmerUmSo},
        {7, "TryShortFormE", &TExpressionDe::TryShortFormE},
        // words/compounds.cpp
        {8, "SplitCompounds", &TExpressionDe::SplitCompounds},
        // words/word_readings.cpp
        {9, "MarkSuspendedCompounds", &TExpressionDe::MarkSuspendedCompounds},
        {10, "AdjustWordForms", &TExpressionDe::AdjustWordForms},
        {11, "MarkWordReadings", &TExpressionDe::MarkWordReadings},
        // verbs/verb_readings.cpp
        {12, "MarkClauseStarts", &TExpressionDe::MarkClauseStarts},
        {13, "MarkEsGibt", &TExpressionDe::MarkEsGibt},
        {14, "ResolveVerbForms", &TExpressionDe::ResolveVerbForms},
        // words/word_readings.cpp
        {15, "PreferAdjectiveClasses", &TExpressionDe::PreferAdjectiveClasses},
        // groups/noun_groups.cpp
        {16, "FormNounGroups", &TExpressionDe::FormNounGroups},
        // groups/noun_group_repairs.cpp
        {17, "AdjustNounGroups", &TExpressionDe::AdjustNounGroups},
        {18, "MarkPronominalEin", &TExpressionDe::MarkPronominalEin},
        // readings/conjunction_senses.cpp
        {19, "ChooseDerReadings", &TExpressionDe::ChooseDerReadings},
        {20, "SetNounGroupNumbers", &TExpressionDe::SetNounGroupNumbers},
        // words/names.cpp
        {21, "UnmarkNamesAfterArticle", &TExpressionDe::UnmarkNamesAfterArticle},
        // verbs/clause_openers.cpp
        {22, "MarkSubordinateClauses", &TExpressionDe::MarkSubordinateClauses},
        {23, "MarkDennClauses", &TExpressionDe::MarkDennClauses},
        // verbs/verb_groups.cpp
        {24, "MarkPerfectParticiples", &TExpressionDe::MarkPerfectParticiples},
        {25, "FormVerbGroups", &TExpressionDe::FormVerbGroups},
        // verbs/verb_tenses.cpp
        {26, "ComposeVerbTenses", &TExpressionDe::ComposeVerbTenses},
        // verbs/participle_readings.cpp
        {27, "ResolveParticipleOrFinite", &TExpressionDe::ResolveParticipleOrFinite},
        {28, "JoinCoordinatedParticiples", &TExpressionDe::JoinCoordinatedParticiples},
        {29, "StoreAlternativeReading", &TExpressionDe::StoreAlternativeReading},
        // readings/preposition_senses.cpp
        {30, "ChoosePrepositionSenses", &TExpressionDe::ChoosePrepositionSenses},
        // readings/conjunction_senses.cpp
        {31, "ChooseConjunctionSenses", &TExpressionDe::ChooseConjunctionSenses},
        {32, "MarkClauseBoundaries", &TExpressionDe::MarkClauseBoundaries},
        // verbs/participle_readings.cpp
        {33, "JoinCoordinatedParticiples", &TExpressionDe::JoinCoordinatedParticiples},
        // readings/conjunction_senses.cpp
        {34, "CorrectRelativeArticles", &TExpressionDe::CorrectRelativeArticles},
        // verbs/separable_verbs.cpp
        {35, "JoinSeparableVerbs", &TExpressionDe::JoinSeparableVerbs},
        // verbs/reflexives_negation.cpp
        {36, "MarkZuInfinitiveUses", &TExpressionDe::MarkZuInfinitiveUses},
        // groups/group_kinds.cpp
        {37, "JoinCoordinatedPrepositionalGroups", &TExpressionDe::JoinCoordinatedPrepositionalGroups},
        {38, "InsertPartitivePreposition", &TExpressionDe::InsertPartitivePreposition},
        {39, "SetRelativeDieNumber", &TExpressionDe::SetRelativeDieNumber},
        // readings/pronoun_readings.cpp
        {40, "ChooseIhrReadings", &TExpressionDe::ChooseIhrReadings},
        // groups/group_kinds.cpp
        {41, "MarkGenitivePluralGroups", &TExpressionDe::MarkGenitivePluralGroups},
        {42, "AssignSubjectAndObjectKinds", &TExpressionDe::AssignSubjectAndObjectKinds},
        // readings/pronoun_readings.cpp
        {43, "ChooseSieReadings", &TExpressionDe::ChooseSieReadings},
        // verbs/reflexives_negation.cpp
        {44, "MarkReflexivePronouns", &TExpressionDe::MarkReflexivePronouns},
        // readings/pronoun_readings.cpp
        {45, "SetPronounGenders", &TExpressionDe::SetPronounGenders},
        // verbs/reflexives_negation.cpp
        {46, "RecheckPersonByClauseSubject", &TExpressionDe::RecheckPersonByClauseSubject},
        {47, "ChooseIntransitiveReading", &TExpressionDe::ChooseIntransitiveReading},
        {48, "MarkNegations", &TExpressionDe::MarkNegations},
        // verbs/clause_subjects.cpp
        {49, "LinkCoordinatedClauses", &TExpressionDe::LinkCoordinatedClauses},
        {50, "DecideSubjectOrObject", &TExpressionDe::DecideSubjectOrObject},
        {51, "MarkFormsOfAddress", &TExpressionDe::MarkFormsOfAddress},
        {52, "RenderEsGeben", &TExpressionDe::RenderEsGeben},
        // verbs/reflexives_negation.cpp
        {53, "ChooseLexicalReadings", &TExpressionDe::ChooseLexicalReadings},
        // readings/collocations.cpp
        {54, "ApplyCollocations", &TExpressionDe::ApplyCollocations},
        // readings/word_renderings.cpp
        {55, "ChooseWordRenderings", &TExpressionDe::ChooseWordRenderings},
        // order/target_cases.cpp
        {56, "ApplyPrepositionGovernment", &TExpressionDe::ApplyPrepositionGovernment},
        {57, "MarkDativeVerbObjects", &TExpressionDe::MarkDativeVerbObjects},
        // readings/word_renderings.cpp
        {58, "MarkAdjectiveUse", &TExpressionDe::MarkAdjectiveUse},
        {59, "ChooseAdverbRenderings", &TExpressionDe::ChooseAdverbRenderings},
        // order/target_cases.cpp
        {60, "ApplyNumeralGovernment", &TExpressionDe::ApplyNumeralGovernment},
        {61, "AssignTargetCases", &TExpressionDe::AssignTargetCases},
        // verbs/clause_subjects.cpp
        {62, "LinkRelativePronouns", &TExpressionDe::LinkRelativePronouns},
        // order/target_cases.cpp
        {63, "CopyCaseToLastCoordinate", &TExpressionDe::CopyCaseToLastCoordinate},
        // verbs/clause_subjects.cpp
        {64, "ChooseSieIhrReadings", &TExpressionDe::ChooseSieIhrReadings},
        // words/word_readings.cpp
        {65, "JoinAdjectiveNounEntries", &TExpressionDe::JoinAdjectiveNounEntries},
        // order/target_cases.cpp
        {66, "AddEnglishDativeTo", &TExpressionDe::AddEnglishDativeTo},
        // order/word_order.cpp
        {67, "ReorderCompoundParts", &TExpressionDe::ReorderCompoundParts},
        // readings/word_renderings.cpp
        {68, "RenderAlsObConditional", &TExpressionDe::RenderAlsObConditional},
        // verbs/clause_subjects.cpp
        {69, "MarkImpersonalMan", &TExpressionDe::MarkImpersonalMan},
        // order/word_order.cpp
        {70, "ReorderFiniteVerb", &TExpressionDe::ReorderFiniteVerb},
        {71, "ReorderVerbComplements", &TExpressionDe::ReorderVerbComplements},
        {72, "FrontZuInfinitives", &TExpressionDe::FrontZuInfinitives},
        {73, "MoveDativePronounAfterVerb", &TExpressionDe::MoveDativePronounAfterVerb},
        {74, "MarkModalWithoutSubject", &TExpressionDe::MarkModalWithoutSubject},
        {75, "JoinSplitGroups", &TExpressionDe::JoinSplitGroups},
        // order/final_marks.cpp
        {76, "FinalizeWordMarks", &TExpressionDe::FinalizeWordMarks},
        // words/word_readings.cpp
        {77, "MarkImmerUmSo", &TExpressionDe::MarkImmerUmSo},
        // order/final_marks.cpp
        {78, "MarkPerfectForWerden", &TExpressionDe::MarkPerfectForWerden},
        // analysis_markers.cpp
        {79, "AddAnalysisMarkers", &TExpressionDe::AddAnalysisMarkers},
        // groups/noun_groups.cpp
        {80, "SetTargetArticles", &TExpressionDe::SetTargetArticles},
}};
// clang-format on

} // namespace

std::span<const TGermanStep> GermanSteps() {
    return Steps;
}

TExpressionDe::TExpressionDe(TExpressions* owner) : TBaseExpression(owner) {
    WordList = std::make_unique<TExprWordsDe>(this, Subset, SourceLanguage, TargetLanguage,
                                              owner ? owner->Factory.get() : nullptr);
    // The list stays for the sentence's whole life: the word tests read it without the virtual call.
    FixedWords = WordList.get();
}

TExpressionDe::~TExpressionDe() {
    // The words go before the base, which they may still reach while they go (asking GetWords()).
    FixedWords = nullptr;
    WordList.reset();
}

// ---- the core's questions ----

bool TExpressionDe::IsVerbForm(int i, bool) {
    return WordClassInSet(i, german::VerbFormClasses());
}

bool TExpressionDe::IsInfinitive(int i) {
    return WordClassInSet(i, german::InfinitiveClasses());
}

bool TExpressionDe::MatchTemplateToken(int i, const QString& token) {
    if (token == u"{dass}"_s) return WordInList(SkipWordsInList(i, u"<,>"_s, false), u"<dass><daß>"_tags);
    if (token == u"{gen}"_s) return NounGroupCaseMatches(i, u"26"_s, true, false);
    if (token == u"{dat}"_s) return NounGroupCaseMatches(i, u"37"_s, true, false);
    if (token == u"infzu$"_s) return WordIs(i, u"zu"_s) && WordClassIs(i + 1, german::ClassInfinitiveWithZu);
    return TBaseExpression::MatchTemplateToken(i, token);
}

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

int TExpressionDe::FindInfinitiveVerb(int i) {
    if (!WordInList(i, u"<zu>"_tags)) return -1;
    const int j = SkipAdverbs(i + 1, false);
    return WordClassInSet(j, german::InfinitiveClasses()) ? j : -1;
}

bool TExpressionDe::IsVerbWord(int i) {
    return IsValidIndex(i) && FindClauseVerbComplement(i, german::FiniteVerbClasses(), -1, false) == i;
}

bool TExpressionDe::IsBareAdjective(int i) {
    if (!WordClassInSet(i, german::BareAdjectiveClasses()) || WordHasFeature(i, FeatGermanAdverbialUse))
        return false;
    return !IsWordInGroup(i) || IsOneWordNounGroup(i);
}

int TExpressionDe::FindSubjectBackward(int i, bool carry) {
    return FindClauseSubjectDe(i, true, carry);
}

int TExpressionDe::SkipAdverbs(int i, bool backward) {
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
    for (int j = first; j <= last && r < 0; ++j)
        if (WordClassInSet(j, classes)) r = j;
    if (r < 0) return -1;
    std::optional<TFeature> wanted;
    if (BaseFormInList(r, u"<scheinen><erscheinen>"_tags))
        wanted = FeatGermanVerbReading151;
    else if (WordHasFeature(r, FeatGermanModal)) {
        if (modal) wanted = FeatGermanModalInfinitive;
    } else if (WordHasFeature(r, FeatPerfOper))
        wanted = FeatPerfTense;
    if (!wanted) return r;
    const int from = start >= first && start <= last ? start : first;
    const auto scan = [&](TFeature feature) {
        for (int j = from; j <= last; ++j)
            if (WordHasFeature(j, feature) && !WordHasFeature(j, FeatClauseEndOrUmInfinitive)) return j;
        return -1;
    };
    if (const int j = scan(*wanted); j >= 0) r = j;
    if (wanted == FeatGermanModalInfinitive && WordHasFeature(r, FeatPerfOper))
        if (const int j = scan(FeatPerfTense); j >= 0) r = j;
    return r;
}

int TExpressionDe::FindClauseSubjectDe(int i, bool kindSevenOnly, bool carry) {
    // Through clauses that share the subject of the clause before; each step goes back, so this ends.
    while (IsValidIndex(i)) {
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        if (carry && WordHasFeature(first, FeatClauseLinkOrAdverbMove)) {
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
    QString x = IntersectCaseCodes(GetWords()->GetWord(i)->GetGroup()->CaseText, code);
    if (dropGenders) {
        QString plain;
        for (QChar ch : x)
            if (ch != u'm' && ch != u'f' && ch != u'n' && !plain.contains(ch)) plain += ch;
        x = plain;
    }
    return exact ? x == code : !x.isEmpty();
}

// ---- the driver ----

namespace {

// A step run by the caller's function or under a step trace. Kept out of the driver's loop, which then
// calls the passes of an ordinary analysis directly.
[[gnu::noinline]] void runStepAsAsked(TExpressionDe& sentence, const TGermanStep& step,
                                      const std::function<void(TExpressionDe&, const TGermanStep&)>& run,
                                      TStepTrace* trace) {
    const auto runStep = [&] {
        if (run)
            run(sentence, step);
        else if (step.Pass)
            (sentence.*step.Pass)();
    };
    if (trace) {
        TTracedStep traced(*trace, sentence, step.Step, QString::fromUtf8(step.Name), u"German analysis");
        runStep();
        traced.Finish();
    } else {
        runStep();
    }
}

} // namespace

bool TExpressionDe::RunAnalysis(int argument, std::span<const TGermanStep> steps,
                                const std::function<void(TExpressionDe&, const TGermanStep&)>& run) {
    if (GetWords()->GetCount() == 0) {
        TBaseExpression::Analyze(argument);
        return false;
    }
    const int mode = Settings().WorkMode;
    if (!IsNonContextMode(mode)) {
        TStepTrace* const trace = ActiveStepTrace();
        for (const TGermanStep& step : steps) {
            if (trace || run) [[unlikely]]
                runStepAsAsked(*this, step, run, trace);
            else if (step.Pass)
                (this->*step.Pass)();
            if (IsTerminated()) return true;
        }
    }
    RunTransferPasses();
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
    if (mode == WorkModeNoSpacing || mode == WorkModeReducedAnalysis || mode == WorkModeNoSpacing19)
        return false;
    TExprWordsDe* words = GetWords();
    words->MoveSentenceCapital();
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
        TBaseExprGroup* group = word->GetGroup();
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
