// Infinitive kinds and infinitive complements: the plain (9) or purpose-like (11) infinitive code of
// every base-form verb used as an infinitive, with the silent "to"; infinitives after adjectives and
// nouns ("available to buy", "the first to arrive"), the Italian relative subject before an -ing form
// and the cleft "it is X that".

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

constexpr int PersonCodeThirdPlural = 6;

const TTagList BareInfinitiveVerbs{
    u"<help><helps><helping><helped><let><need><dare><darest><darest><dares><dared>"};
const TTagList DareForms{u"<dare><darest><darest><dares><dared>"};
const TTagList PolishPurposeVerbs{
    u"<do><wait><write><manage><turn><work hard><conspire><serve><work><act><tie><tie together><fight><vow>"
    u"<struggle><do one's best><click><click here><destroy><kick><kick off>"};
const TTagList InfinitivesQuestionWords{u"<which><where><when><what><why><how><whether>"};
const TTagList PhaseVerbs{u"<begin><finish><start><continue><commence>"};
const TTagList AimNouns{
    u"<intention><care><purpose><goal><objective><subject><aim><plan><decision><idea><hope>"
    u"<ambition><way><challenge><compromise><message><job><move><approach><step>"};
const TTagList InfinitiveNouns{
    u"<turn><chance><opportunity><right><ability><attempt><failure><need><permission><reason><effort><desire>"
    u"<willingness><refusal><obligation><duty><decision><intention><wish><tendency><courage><patience><"
    u"time>"};
const TTagList TaskNouns{u"<restriction><task><thing><problem><variable><procedure>"};
const TTagList GroupJoiners{u"<and><or><,><&>"};
// Verbs whose object is the doer of the to-infinitive after it ("told me to drink"): a plain
// infinitive, never a purpose.
const TTagList ObjectControlVerbs{u"<tell><ask><advise><order><allow><permit><remind><encourage><persuade>"
                                  u"<invite><teach><warn><force><beg><urge><forbid><instruct><convince>"};

// The Polish "do" + verbal noun on the infinitive v ("nie do" for a negated one, which then no longer
// counts as negated by itself).
void polishVerbalNoun(TExpressionEn& s, int v) {
    TBaseExprWord* w = s.GetWords()->GetWord(v);
    w->TargetFormCode = TargetFormVerbalNoun;
    if (w->Negation1 < 1) {
        w->WordsBefore += u"do "_s;
    } else {
        w->WordsBefore += u"nie do "_s;
        w->Negation2 = 0;
    }
}

bool hasTargetForm(TExpressionEn& s, int i) {
    return s.IsValidIndex(i) && s.GetWords()->GetWord(i)->TargetFormCode > 0;
}

} // namespace

void TExpressionEn::SetInfinitiveKinds() {
    TBaseExprWords* words = GetWords();
    const bool polish = TargetLanguage == TargetPolish;
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordClassIs(i, ClassEnVerbBase) && !WordClassIs(i, ClassEnVerbBaseOrPresent)) continue;
        TBaseExprWord* w = words->GetWord(i);
        if ((WordCategoryIs(i - 1, CatVerb) && WordInList(i - 1, BareInfinitiveVerbs)) ||
            (WordCategoryIs(i - 2, CatVerb) && WordInList(i - 2, DareForms) && WordIs(i - 1, u"not"_s))) {
            w->RuleValue6 = VerbFormPlainInfinitive;
            w->FormCode = TenseInfinitive;
            continue;
        }
        const int a = SkipAdverbials(i - 1, true);
        // "The seller is entitled to charge interest": a verb after a "be" phrase joined with its "to" is the
        // phrase's infinitive ("berechtigt, Zinsen zu verlangen"); a German modal it renders takes it bare.
        if (TargetLanguage == TargetGerman && w->FormCode == 0 && WordCategoryIs(a, CatVerb) &&
            words->GetWord(a)->Text.endsWith(u" to"_s) && words->GetWord(a)->BaseForm.startsWith(u"be "_s)) {
            w->FormCode = TenseInfinitive;
            continue;
        }
        if (!WordInList(a, ToWords)) continue;
        const int b = SkipAdverbials(a - 1, true);
        int m = b;
        while (m >= 0 && !WordCategoryIs(m, CatVerb))
            --m;
        TBaseExprWord* to = words->GetWord(a);
        to->SetWordClass(ClassEnParticle);
        to->ProducesOutput = 0;
        const TExprWordEn* bEn = EnglishWord(b);
        const bool bIsVerb = WordCategoryIs(b, CatVerb);
        if (polish && bIsVerb &&
            ((wordClassOf(b) != ClassNoOutput && BaseFormInList(b, PolishPurposeVerbs)) || VoiceIs(b, 2))) {
            w->FormCode = TenseInfinitive2;
        } else if (TargetLanguage == TargetGerman && bIsVerb && wordClassOf(b) != ClassNoOutput &&
                   BaseFormInList(b, PolishPurposeVerbs)) {
            // The same verbs of doing take a purpose "um ... zu" in German ("arbeitet, um Geld zu
            // verdienen").
            w->FormCode = TenseInfinitive2;
        } else if (IsInNounGroup(b) && GetGroupLast(b) == b && m == GetGroupFirst(b) - 1 &&
                   BaseFormInList(m, ObjectControlVerbs)) {
            w->FormCode = TenseInfinitive;
        } else if (BaseFormInList(m, u"<help><be in a position>"_tags)) {
            w->FormCode = TenseInfinitive;
        } else if (WordClassIs(b, ClassEnIngForm) && WordCategoryIs(b - 1, CatPreposition) &&
                   w->FormCode != TenseInfinitive &&
                   !(TargetLanguage >= TargetFrench && TargetLanguage <= TargetPortuguese)) {
            w->FormCode = TenseInfinitive2;
        } else if (bIsVerb || (bEn && bEn->AuxiliaryMark != 0) || WordInList(b, u"<how><like>"_tags) ||
                   (IsAdjectivalWord(b) && WordInList(b - 1, u"<is>"_tags) &&
                    WordInList(b - 2, u"<it><it1>"_tags)) ||
                   (WordIs(b - 2, u"whether"_s) && WordIs(b - 1, u"or"_s) && WordIs(b, u"not"_s)) ||
                   WordInList(b, InfinitivesQuestionWords) ||
                   (TargetLanguage == TargetGerman && WordInList(a - 1, InfinitivesQuestionWords))) {
            w->FormCode = TenseInfinitive;
        } else if (TargetLanguage == TargetGerman && IsAdjectivalWord(b) &&
                   !WordInList(b - 1, u"<too><so>"_tags) &&
                   (BaseFormInList(b - 1, u"<be><become><seem><appear><remain><feel>"_tags) ||
                    WordInList(b - 1, u"<not><be><am><is><are><was><were><been><being>"_tags))) {
            // "We were unable to reach you", "She was ready to leave": the infinitive after a predicative
            // adjective completes it ("..., Sie zu erreichen"), no purpose; "too hot to eat" keeps "um".
            w->FormCode = TenseInfinitive;
        } else if (TargetLanguage == TargetGerman && (!IsInNounGroup(b) || GetGroupLast(b) == b) &&
                   BaseFormInList(b, InfinitiveNouns)) {
            // "your turn to choose", "no chance to win", "the right to vote": a noun that takes an
            // infinitive is completed by it (", den Film zu wählen"), no purpose.
            w->FormCode = TenseInfinitive;
        } else if (WordIs(b, u"glad"_s)) {
            w->FormCode = TenseInfinitive;
            if (polish) {
                w->TargetFormCode = TargetFormVerbalNoun;
                w->RuleValue2 = CaseGenitive;
                w->TargetNumber = 1;
                w->RuleValue7 = 1;
                w->WordsBefore += u"z "_s;
            }
        } else if (WordIs(a, u"as to"_s)) {
            w->FormCode = TenseInfinitive;
            if (polish) w->WordsBefore += u"jak "_s;
        } else if (w->FormCode != TenseInfinitive) {
            w->FormCode = TenseInfinitive2;
        }
        if (bIsVerb && BaseFormInList(b, PhaseVerbs)) w->AddFeature(FeatImperfectiveOfPair);
        // "I don't know how to open it", "She asked what to bring": the question word right before "to",
        // after a verb or its object, opens a clause of its own in German, after a comma, with the "zu"
        // infinitive last ("..., wie es zu öffnen"); the verb before keeps its "nicht".
        const int q = a - 1;
        if (TargetLanguage == TargetGerman && q > 0 && WordInList(q, InfinitivesQuestionWords) &&
            !WordIs(q - 1, u","_s) && (WordCategoryIs(q - 1, CatVerb) || IsInNounGroup(q - 1)))
            words->GetWord(q)->AddFeature(FeatClauseStart);
    }
}

void TExpressionEn::RenderInfinitiveComplements() {
    TBaseExprWords* words = GetWords();
    const bool polish = TargetLanguage == TargetPolish;
    const int count = words->GetCount(); // taken once: an inserted word pushes the last one out of reach
    auto genitive = [&](int c) {
        if (IsValidIndex(c)) words->GetWord(c)->RuleValue2 = CaseGenitive;
    };
    for (int i = 0; i < count && i < words->GetCount(); ++i) {
        const int n = i + 1;
        if (WordInList(i, u"<available><acceptable><affordable>"_tags) &&
            (GroupKindIs(i, KindPredicative) || GroupKindIs(i, KindPostposedAttribute))) {
            const int c = SkipAdverbialPhrases(n) + 1;
            if (IsToInfinitive(c) && !hasTargetForm(*this, c) && polish) {
                polishVerbalNoun(*this, c);
                genitive(c);
            }
        } else if (WordIs(i, u"ability"_s) && IsInNounGroup(i) && GetGroupLast(i) == i) {
            const int c = i + 2;
            if (IsToInfinitive(c) && !hasTargetForm(*this, c) && polish) {
                words->GetWord(c)->TargetFormCode = TargetFormVerbalNoun;
                genitive(c);
            }
        } else if (BaseFormInList(i, TaskNouns) && IsInNounGroup(i) && GetGroupLast(i) == i &&
                   WordIs(i + 1, u"to"_s) && WordIs(i + 2, u"be"_s) &&
                   EdUseOf(wordOf(i + 3)) == EdUseAdjectival && !hasTargetForm(*this, i + 2) &&
                   !hasTargetForm(*this, i + 3)) {
            if (polish) {
                words->GetWord(i + 2)->ProducesOutput = 0;
                polishVerbalNoun(*this, i + 3);
                genitive(i + 3);
            }
        } else if (IsInNounGroup(i) && IsOrdinal(i)) {
            const int c = GetGroupLast(i) + 2;
            if (IsToInfinitive(c) && !hasTargetForm(*this, c) && polish) {
                polishVerbalNoun(*this, c);
                genitive(c);
            }
        } else if (GroupKindIs(i, KindSubject) && BaseFormInList(i, AimNouns) && BaseFormIs(n, u"be"_s) &&
                   IsToInfinitive(i + 3)) {
            if (polish) words->GetWord(i)->GetGroup()->TargetCase = CaseInstrumental;
        } else if (BaseFormIs(i, u"have1"_s) && IsVerbWord(i) && IsInNounGroup(n) &&
                   !IsInPrepositionalGroup(n) && !WordHasFeature(n, FeatClauseStart)) {
            int g = GetGroupLast(n) + 1;
            if (GroupKindIs(g, KindPostposedAttribute)) g = GetGroupLast(g) + 1;
            ++g;
            if (IsToInfinitive(g) && BaseFormIs(g, u"say"_s) && !hasTargetForm(*this, g) && polish) {
                polishVerbalNoun(*this, g);
                genitive(g);
                words->GetWord(g)->ReplaceTranslations(u"powiedzieć *9 $to:3"_s, false);
            }
        } else if (TargetLanguage == TargetItalian && IsOneWordNounGroup(i) &&
                   IngUseOf(wordOf(i)) == IngUseAdjectival && IsInNounGroup(i - 1) && IsInNounGroup(n) &&
                   !WordIs(i - 1, u"RELAT1"_s)) {
            TBaseExprWord* w = words->GetWord(i);
            w->TargetFormCode = 1;
            w->AddFeature(FeatPersonFromSubjectNumber);
            if (words->InsertWord(i, u"RELAT1"_s, QString(), false, false, false)) {
                const int g = words->AddGroup(i, GroupTypeNoun);
                if (g >= 0) {
                    words->GetGroup(g)->SetKind(KindSubject);
                    words->GetGroup(g)->IncludeFlag(GFlagChainBack);
                }
            }
        } else if (WordIs(i, u"it1"_s) && WordIs(n, u"is"_s) && IsInNounGroup(i + 2) &&
                   !IsInPrepositionalGroup(i + 2)) {
            const int c = i + 2;
            TBaseExprGroup* group = words->GetWord(c)->GetGroup();
            // "It is ten", "It is half past six": a clock time or a bare number keeps "ist"; "It is five
            // dogs" is plural ("Es sind fünf Hunde").
            const bool bareNumber = IsCardinalNumeral(GetGroupLast(c));
            if (group->Number == 2 && (group->TargetNumber == 0 || group->TargetNumber == 2) && !bareNumber)
                words->GetWord(n)->PersonNumber = PersonCodeThirdPlural;
            int e = GetGroupLast(c) + 1;
            while (WordInList(e, GroupJoiners) && IsInNounGroup(e + 1))
                e = GetGroupLast(e + 1) + 1;
            if (WordIs(e, u"that"_s, false, true)) {
                TBaseExprWord* it = words->GetWord(i);
                if (TargetLanguage == TargetGerman)
                    it->ReplaceTranslations(u"es *60"_s, true);
                else if (TargetLanguage == TargetFrench)
                    it->ReplaceTranslations(u"ce *9"_s, true);
                else if (TargetLanguage == TargetItalian || TargetLanguage == TargetSpanish ||
                         TargetLanguage == TargetPortuguese)
                    it->ProducesOutput = 0;
            }
        }
    }
}

} // namespace wf
