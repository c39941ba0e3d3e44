// Late passes of the English analysis: the Polish tenses of reported speech, of "until" clauses and of
// conditional clauses, the negation that "don't think" hands to its reported clause, the relative subject
// German and Spanish put before an -ing phrase after a person ("the man sitting in the car"), and the
// Polish verb aspect chosen from the tense, the -ed and -ing uses and the frequency adverbs of the sentence.

#include "engine/english/analysis.h"

#include "dictionary/grammar/case_form_mapping.h"
#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"

#include <optional>

namespace wf {

using namespace english;
using namespace Qt::StringLiterals;

namespace {

// ChooseVerbAspect compares this with a word's FormCode: an -ing word in adjectival or adverbial
// use gets the perfective mark with this code and the imperfective mark with any other.
constexpr int TenseParticipleIng = 34;

constexpr int AspectContinuous = 2;
constexpr int AspectPerfectContinuous = 4;

// Codes the passes below write to TargetFormCode. ChooseVerbAspect reads the present and the 27
// code back as a demand for the imperfective; the future code demands nothing there.
constexpr int PolishFormPresent = 1;
constexpr int PolishFormFuture = 3;
constexpr int PolishFormImperfectiveOther = 27;

const TTagList ThatWords{u"<that><that4>"};
const TTagList RelativePseudoWords{u"<RELAT1><RELAT1co><RELAT1kto><RELAT2>"};
// One of these anywhere in the sentence affects every word in ChooseVerbAspect: adjectival passive
// participles turn imperfective, and the options for past and future no longer give the
// perfective.
const TTagList LateRulesFrequencyAdverbs{
    u"<now><often><seldom><rarely><hardly><ever><always><never><at times><persistently><continually>"
    u"<continuously><sometimes><occasionally><habitually><usually><all day long><all day><all the time>"
    u"<still><to and fro><here and there><everyday><everytime><every time><every moment><every morning>"
    u"<every night><every day><every year>"};
// Base forms whose adjectival passive participle is imperfective when its chain partner is in the
// present, as in "is played"; without such a partner the later, general branches decide.
const TTagList ImperfectiveAfterPresentPartner{u"<watch><sustain><finance><play><broadcast><take>"};

} // namespace

// The scan of a reported clause after word i ("say", "tell", "think"): "that"/"that4" or a word with
// feature 147 opens it, a conjunction, a relative pseudo-word or "once" closes it; the scan ends at the
// first verb word. Answers that verb word with the clause open, else -1; stop is where a closing word
// with stopAtClose ended the scan (-1 when none did).
static int reportedClauseVerb(TExpressionEn& s, int i, bool stopAtClose, int& stop) {
    bool open = false;
    stop = -1;
    TBaseExprWords* words = s.GetWords();
    for (int j = i + 1; j < words->GetCount(); ++j) {
        TBaseExprWord* w = words->GetWord(j);
        if (s.WordInList(j, ThatWords) || w->HasFeature(FeatReportedClauseOpener)) {
            open = true;
            continue;
        }
        if (w->Category == CatConjunction || s.WordInList(j, RelativePseudoWords) ||
            w->Text == u"once") {
            // A caller that stops here learns where to resume. Otherwise the clause only counts as
            // closed, and a later "that" can open it again.
            if (stopAtClose) {
                stop = j;
                return -1;
            }
            open = false;
            continue;
        }
        // The first verb word settles the scan either way. In "he said that he was ill" the answer
        // is "was"; if a verb comes before any opener the answer is -1, and no later clause is
        // searched.
        if (s.IsVerbWord(j)) return open ? j : -1;
    }
    return -1;
}

// Undoes the English tense shift after a past "say" or "tell", since Polish keeps the tense of the
// original statement. "He said that he was ill" gets a present form for "was", and "he said that
// he would come" a future one for "would come". FormCode keeps the English tense; only
// TargetFormCode changes.
void TExpressionEn::KeepReportedSpeechTenses() {
    if (TargetLanguage != TargetPolish) return;
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        if (!IsVerbWord(i) || !baseFormIn(i, u"<say><tell>"_tags)) continue;
        int stop = -1;
        const int j = reportedClauseVerb(*this, i, false, stop);
        if (j < 0 || tenseOf(i) != TensePast) continue;
        TBaseExprWord* w = wordOf(j);
        // A perfect may stand for real anteriority ("said that he had left"), so it keeps its own
        // form.
        if (w->Aspect == AspectPerfect || w->Aspect == AspectPerfectContinuous) continue;
        if (w->FormCode == TensePast)
            w->TargetFormCode = PolishFormPresent;
        else if (w->FormCode == TenseConditional)
            w->TargetFormCode = PolishFormFuture;
    }
}

// English puts the present after "until" where Polish wants the future: "until he comes" gets a
// future form on "comes". The path goes from "until" over adverbial phrases to a subject group,
// then past that group to its verb; if any link is lacking, nothing changes.
void TExpressionEn::SetFutureAfterUntil() {
    if (TargetLanguage != TargetPolish) return;
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        if (!textIn(i, u"<till><until>"_tags)) continue;
        const int b = SkipAdverbialPhrases(i + 1);
        TBaseExprGroup* group = realGroupOf(b);
        if (!group || group->Kind != KindSubject) continue;
        // The word after the subject's whole group, over adverbial phrases, to its chain's tail.
        int c = SkipAdverbialPhrases(group->Last + 1);
        // With a verb chain the form belongs on the tail, so the tests below must look at that
        // word and not at the chain's head.
        if (HasChainHeadFeature(c)) c = FindChainTail(c, true);
        if (!IsVerbWord(c)) continue;
        TBaseExprWord* w = wordOf(c);
        // A target form already set by another rule wins, and only a plain present is turned into
        // a future.
        if (w->TargetFormCode > 0 || w->FormCode != TensePresent || EdUseOf(w) == EdUseAdjectival) continue;
        if (w->Aspect == AspectPerfect || w->Aspect == AspectPerfectContinuous) continue;
        w->TargetFormCode = PolishFormFuture;
    }
}

// Walks the sentence clause by clause. In "if he comes, she will call" the present "comes" takes
// the Polish future because the main verb "will call" is future. Only a clause whose first word is
// "if" or "when" qualifies.
void TExpressionEn::SetFutureInConditionClauses() {
    if (TargetLanguage != TargetPolish) return;
    const int count = GetWords()->GetCount();
    int i = 0;
    while (i < count) {
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        // Bounds that are missing or end before i stop the walk; past this point next is greater
        // than i, so the loop must advance.
        if (first < 0 || last < i) break;
        int next = last + 1;
        if (textIn(first, u"<if><when>"_tags)) {
            const int d = FindClauseMainVerb(first, false);
            int e = -1;
            int nextFirst = -1, nextLast = -1;
            if (next < count) {
                GetClauseBounds(next, nextFirst, nextLast);
                e = FindClauseMainVerb(next, false);
            }
            if (e < 0 && first > 0) e = FindClauseMainVerb(first - 1, false);
            if (d >= first && d <= last && e > last && tenseOf(d) == TensePresent && wordOf(d)->Aspect == 1 &&
                tenseOf(e) == TenseFuture && (wordOf(e)->Aspect == 1 || wordOf(e)->Aspect == AspectContinuous)) {
                wordOf(d)->TargetFormCode = PolishFormFuture;
                // FormCode is still present, which ChooseVerbAspect would answer with the
                // imperfective. With this mark already on the word, that pass leaves it alone.
                wordOf(d)->AddFeature(FeatPerfectiveOfPair);
                // The following clause has served as the main clause, so the walk goes on after
                // it.
                if (nextLast >= next) next = nextLast + 1;
            }
        }
        i = next;
    }
}

void TExpressionEn::MoveNegationFromThink() {
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        if (!baseFormIs(i, u"think") || !IsVerbWord(i)) continue;
        TBaseExprWord* think = wordOf(i);
        const int neg = think->Negation1;
        if (neg <= 0 || neg == 3 || neg == 5 || neg == 6) continue;
        int stop = -1;
        const int j = reportedClauseVerb(*this, i, true, stop);
        // Only a reported verb whose own Negation1 is below zero takes the code, so an existing
        // negation is not overwritten.
        if (j >= 0 && wordOf(j)->Negation1 < 0) {
            wordOf(j)->Negation1 = neg;
            think->Negation2 = 0;
        }
        // The scan met no verb word before the closing word, so jumping there passes over no other
        // "think" that could qualify.
        if (stop >= 0) i = stop;
    }
}

void TExpressionEn::InsertRelativeSubjects() {
    const bool german = TargetLanguage == TargetGerman;
    if (!german && TargetLanguage != TargetSpanish) return;
    TBaseExprWords* words = GetWords();
    // The noun is looked up at i - 1, hence the start at 1. The count is read anew each time
    // because the loop inserts words.
    for (int i = 1; i < words->GetCount(); ++i) {
        TBaseExprWord* ing = wordOf(i);
        if (wordClassOf(i) != ClassEnIngForm || IngUseOf(ing) != IngUseAdjectival) continue;
        if (categoryOf(i - 1) != CatNoun || !WordHasFeature(i - 1, FeatPerson)) continue;
        TBaseExprGroup* next = realGroupOf(i + 1);
        // The -ing form needs an object, or a preposition with a group after it, to be expanded
        // into a clause. In "the man sitting in the car" the words "in" and "the car" meet the
        // second condition.
        const bool object = next && next->Kind == KindVerbalObject;
        const bool place = categoryOf(i + 1) == CatPreposition && realGroupOf(i + 2) && realGroupOf(i + 2)->InKindSet0();
        if (!object && !place) continue;
        int first = -1, last = -1;
        GetClauseBounds(i, first, last);
        int verb = -1;
        // The clause's first finite verb other than the -ing word, as an index from before the
        // insertion. In "the man sitting in the car is my uncle" the -ing word is 2 and the verb
        // 6; once the pronoun is in at 2 they stand at 3 and 7, hence the i + 1 and verb + 1
        // below.
        for (int k = qMax(first, 0); k <= last && verb < 0; ++k)
            if (k != i && IsFiniteVerb(k)) verb = k;
        if (verb >= 0) wordOf(verb)->AddFeature(FeatVerbFieldBreak);
        const int clauseTense = verb >= 0 ? tenseOf(verb) : 0;
        if (!words->InsertWord(i, u"PRON2"_s, QString(), false, false, false)) continue;
        const int g = words->AddGroup(i, GroupTypeNoun);
        // The pronoun gets a noun group of its own as nominative subject, so that the former -ing
        // form has a subject to follow.
        if (TBaseExprGroup* group = words->GetGroup(g)) {
            group->SetKind(KindSubject);
            group->IncludeFlag(GFlagChainGender1);
            group->IncludeFlag(GFlagChainNumber1);
            group->TargetCase = CaseNominative;
        }
        TBaseExprWord* pronoun = wordOf(i);
        pronoun->AddFeature(FeatVerbFieldBreak);
        if (german) pronoun->AddFeature(FeatCommaClauseStart);
        // German: the relative clause is a clause of its own, verb-final, and the main clause goes on at its verb
        // ("Der Mann, der an der Tür steht, ist mein Onkel").
        if (german) {
            pronoun->AddFeature(FeatClauseStart);
            if (verb > i) wordOf(verb + 1)->AddFeature(FeatClauseStart);
        }
        ing = wordOf(i + 1);
        // The new verb follows the main clause's tense: 2 is passed for a past main verb, 1 for
        // any other and also when no finite verb was found.
        ing->TargetFormCode = MapCaseCodeDefault(LanguageEnglish, Owner ? Owner->TargetLanguage : LanguageGerman,
                                                 clauseTense == TensePast ? 2 : 1, 0);
        ing->AddFeature(FeatPersonFromSubjectNumber);
        ing->AddFeature(FeatRenderedAsVerb);
        // In the example i becomes 3, the -ing word's new place, and the loop steps on to 4, so
        // the same word is not expanded twice.
        i += 1; // on after the -ing form
    }
}

// Gives a word at most one of the two aspect marks. It needs Owner to be set, since the options
// come from its settings. A mark that is already there is final, so passes that set one must run
// before this.
void TExpressionEn::ChooseVerbAspect() {
    const TSettingsSnapshot& options = Owner->Settings();
    const int count = GetWords()->GetCount();
    bool frequency = false;
    for (int k = 0; k < count && !frequency; ++k)
        frequency = WordInList(k, LateRulesFrequencyAdverbs);
    for (int i = 0; i < count; ++i) {
        TBaseExprWord* w = wordOf(i);
        if (w->HasFeature(FeatPerfectiveOfPair) || w->HasFeature(FeatImperfectiveOfPair)) continue;
        const int tense = w->FormCode;
        const int aspect = w->Aspect;
        const int ed = EdUseOf(w);
        const int ing = IngUseOf(w);
        const bool pastParticiple = w->HasFeature(FeatPassiveParticiple) && ed == EdUseAdjectival;
        const auto partnerPresent = [&]() {
            const int p = FindChainPartner(i, true);
            return p >= 0 && tenseOf(p) == TensePresent;
        };
        // The first matching branch wins, so order matters: forced target forms come first, then
        // participle uses, then explicit aspect, then tense, and the user's options last. In "he
        // said that he was ill" the present form set on "was" gives the imperfective before its
        // past tense could give the perfective.
        std::optional<TFeature> feature;
        if (w->TargetFormCode == PolishFormPresent || w->TargetFormCode == PolishFormImperfectiveOther)
            feature = FeatImperfectiveOfPair;
        else if (ing == IngUseAdjectival || ing == IngUseAdverbial)
            feature = tense == TenseParticipleIng ? FeatPerfectiveOfPair : FeatImperfectiveOfPair;
        else if (pastParticiple && frequency)
            feature = FeatImperfectiveOfPair;
        else if (pastParticiple && w->HasFeature(FeatNoNominativeSubject))
            feature = FeatImperfectiveOfPair;
        else if (pastParticiple && (aspect == AspectContinuous || aspect == AspectPerfectContinuous))
            feature = FeatImperfectiveOfPair;
        else if (pastParticiple && baseFormIs(i, u"see"))
            feature = FeatImperfectiveOfPair;
        else if (pastParticiple && partnerPresent() && baseFormIn(i, ImperfectiveAfterPresentPartner))
            feature = FeatImperfectiveOfPair;
        else if (ed == EdUseAdjectival)
            feature = FeatPerfectiveOfPair;
        else if (aspect == AspectContinuous || aspect == AspectPerfectContinuous)
            feature = FeatImperfectiveOfPair;
        else if (aspect == AspectPerfect)
            feature = FeatPerfectiveOfPair;
        else if (tense == TensePresent)
            feature = FeatImperfectiveOfPair;
        else if (tense == TenseFiniteUnlessDependent && w->Negation1 <= 0)
            feature = FeatPerfectiveOfPair;
        else if (aspect > 1)
            continue;
        else if (tense == TensePast && options.EnPlPerfectForPast && !frequency &&
                 !(TargetLanguage == TargetPolish && w->Text == u"included"))
            feature = FeatPerfectiveOfPair;
        else if ((tense == TenseFuture || tense == TenseConditional) && options.EnPlPerfectForFuture && !frequency)
            feature = FeatPerfectiveOfPair;
        else if (options.EnPlPerfectForModal && w->HasFeature(FeatGovernedByModal) &&
                 !baseFormIs(i, u"include"))
            feature = FeatPerfectiveOfPair;
        else if (options.EnPlPerfectForInfinitive && (tense == TenseInfinitive || tense == TenseInfinitive2) &&
                 !baseFormIs(i, u"include") && !baseFormIn(i - 2, u"<seem><appear>"_tags))
            feature = FeatPerfectiveOfPair;
        // Without a match the word stays unmarked, as a plain past does when the option for it is
        // off and no later branch applies.
        if (feature) w->AddFeature(*feature);
    }
}

} // namespace wf
