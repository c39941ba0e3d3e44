// Predicative and coordinated groups: adjective groups after a noun, before a be-form or after "the";
// "all" and "both" after a pronoun ("we all"); a verb coordinated with an earlier one ("sang and danced")
// takes its tense, aspect, voice and person; a noun group joined by "and", "or" or a comma to an earlier
// group takes the coordinated counterpart of that group's kind.

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"

#include <array>
#include <utility>

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

constexpr int TenseLetImperative = 7;

const TTagList AllBothPronouns{
    u"<I><me><you><you1><you2><thou><thee><it><it1><it11><it2><we><they><her><her2><him><them>"};
const TTagList VerbConnectors{u"<and><or><,><&><nothing but><nor><but><than><no longer than>"};
const TTagList CoordinationModals{
    u"<can><canst><cannot><could><couldest><couldst><may><mayest><mayst><might><mightest><mightst><must><"
    u"must2>"
    u"<should><shouldest><shouldst><ought><oughtest><oughtst><dare><darest><used to><need>"};

// The marks of an auxiliary that governs a verb form (have of the perfect ... auxiliary do), and of the
// form it governs (perfect ... governed by do).
bool hasAnyChainMark(TBaseExprWord* w) {
    for (TFeature f : {FeatHaveOfPerfect, FeatBeOfProgressive, FeatBeOfPassive, FeatModalGoverning,
                       FeatWillWouldGoverning, FeatAuxiliaryDo})
        if (w->HasFeature(f)) return true;
    return false;
}

bool hasAnyGovernedMark(TBaseExprWord* w) {
    for (TFeature f : {FeatPerfect, FeatProgressive, FeatPassiveParticiple, FeatGovernedByModal,
                       FeatGovernedWillWould, FeatGovernedByDo})
        if (w->HasFeature(f)) return true;
    return false;
}

// Verb classes that agree in a coordination: i's class, then the classes of v it agrees with (ClassNotSet
// fills a row).
struct ClassAgreement {
    TWordClass Verb;
    std::array<TWordClass, 5> Earlier;
};

constexpr TWordClass NoClass = ClassNotSet;
constexpr std::array<ClassAgreement, 9> ClassAgreementTable = {{
    {ClassEnVerbBase, {ClassEnVerbBase, ClassEnVerbBaseOrPresent, NoClass, NoClass, NoClass}},
    {ClassEnVerbBaseOrPresent, {ClassEnVerbBase, ClassEnVerbBaseOrPresent, NoClass, NoClass, NoClass}},
    {ClassEnVerbThirdPerson, {ClassEnVerbThirdPerson, NoClass, NoClass, NoClass, NoClass}},
    {ClassEnIngForm, {ClassEnIngForm, NoClass, NoClass, NoClass, NoClass}},
    {ClassEnEdForm, {ClassEnEdForm, ClassEnPastForm, ClassEnPastParticiple, NoClass, NoClass}},
    {ClassEnPastForm, {ClassEnEdForm, ClassEnPastForm, NoClass, NoClass, NoClass}},
    {ClassEnPastParticiple, {ClassEnEdForm, ClassEnPastParticiple, NoClass, NoClass, NoClass}},
    {ClassEnFiniteOrParticiple,
     {ClassEnVerbBase, ClassEnVerbBaseOrPresent, ClassEnEdForm, ClassEnPastForm, ClassEnPastParticiple}},
    {ClassEnBaseOrParticiple,
     {ClassEnVerbBase, ClassEnVerbBaseOrPresent, ClassEnBaseOrParticiple, NoClass, NoClass}},
}};

// The kind of a group coordinated with the group before it, by that group's kind (none: unchanged).
constexpr std::array<std::pair<TGroupKind, TGroupKind>, 14> WithGroupKinds = {{
    {KindPrepositional, KindCoordinatedPrepositional},
    {KindCoordinatedPrepositional, KindCoordinatedPrepositional},
    {KindObject, KindCoordinatedObject},
    {KindCoordinatedObject, KindCoordinatedObject},
    {KindAttribute, KindCoordinatedAttribute},
    {KindCoordinatedAttribute, KindCoordinatedAttribute},
    {KindPredicativeNoun, KindCoordinatedPredicativeNoun},
    {KindCoordinatedPredicativeNoun, KindCoordinatedPredicativeNoun},
    {KindCoordinatedWithPredicativeNoun, KindCoordinatedPredicativeNoun},
    {KindO, KindOD},
    {KindOD, KindOD},
    {KindVerbalObject, KindCoordinatedI},
    {KindCoordinatedI, KindCoordinatedI},
    {KindNominalObject, KindCoordinatedGI},
}};

// The kind of a group coordinated across a prepositional phrase with the group before it (none: unchanged).
constexpr std::array<std::pair<TGroupKind, TGroupKind>, 14> AcrossPhraseKinds = {{
    {KindPrepositional, KindCoordinatedWithPrepositional},
    {KindCoordinatedPrepositional, KindCoordinatedWithPrepositional},
    {KindObject, KindCoordinatedWithObject},
    {KindCoordinatedObject, KindCoordinatedWithObject},
    {KindAttribute, KindCoordinatedWithAttribute},
    {KindCoordinatedAttribute, KindCoordinatedWithAttribute},
    {KindPredicativeNoun, KindCoordinatedWithPredicativeNoun},
    {KindCoordinatedPredicativeNoun, KindCoordinatedWithPredicativeNoun},
    {KindO, KindCoordinatedWithO},
    {KindOD, KindCoordinatedWithO},
    {KindVerbalObject, KindCoordinatedWithI},
    {KindCoordinatedI, KindCoordinatedWithI},
    {KindNominalObject, KindCoordinatedWithGI},
    {KindCoordinatedGI, KindCoordinatedWithGI},
}};

} // namespace

std::optional<TGroupKind> TExpressionEn::CoordinatedKindWithGroup(TGroupKind kind) {
    for (const auto& [from, to] : WithGroupKinds)
        if (from == kind) return to;
    return std::nullopt;
}

std::optional<TGroupKind> TExpressionEn::CoordinatedKindAcrossPhrase(TGroupKind kind) {
    if (kind >= KindCoordinatedWithPrepositional && kind <= KindCoordinatedWithAttribute) return kind;
    for (const auto& [from, to] : AcrossPhraseKinds)
        if (from == kind) return to;
    return std::nullopt;
}

// ---- adjective groups, all and both ----

void TExpressionEn::ClassifyAdjectiveGroups() {
    for (int a = 0; a < GetWords()->GetCount(); ++a)
        ClassifyAdjectiveGroup(a);
}

void TExpressionEn::ClassifyAdjectiveGroup(int a) {
    if (!IsValidIndex(a)) return;
    const int c = a - 1;
    // ("all" and "both" count as adjectival words, but after a pronoun they are the pronoun's own.)
    if (TBaseExprGroup* g = nounGroupOf(a); g && IsPredicativeGroup(a) && !textIn(a, u"<all><both>"_tags)) {
        const int last = g->Last;
        if (wordClassOf(last) == ClassEnIngForm && IngUseOf(wordOf(last)) != IngUseAdjectival) return;
        int p = a - 1;
        while (textIs(p, u","))
            --p;
        const int beforeAdverbs = SkipAdverbials(a - 1, true);
        const int groupBefore = SkipAdverbials(g->First - 1, true);
        if (categoryOf(p) == CatNoun || IngFormUseIs(p, IngUseNominal) ||
            categoryOf(beforeAdverbs) == CatNoun || textIn(c, u"<nothing><anything><something>"_tags)) {
            g->SetKind(KindPostposedAttribute);
        } else if (categoryOf(c) == CatConjunction && textIn(c, u"<when><if><after><before>"_tags) &&
                   textIs(a - 2, u",") && categoryOf(a - 3) == CatNoun) {
            g->IncludeFlag(GFlagChainGender1);
        } else if (!textIs(c, u"the")) {
            const bool onlyAdverbsBefore = !IsValidIndex(groupBefore);
            const int after = last + 1;
            if (onlyAdverbsBefore && baseFormIs(after, u"be") && IsInSubjectGroup(after + 1, false)) {
                g->SetKind(KindPredicative);
                g->IncludeFlag(GFlagChainForward);
            } else if (onlyAdverbsBefore && textIs(after, u"there") && baseFormIs(after + 1, u"be") &&
                       IsInSubjectGroup(after + 2, false)) {
                g->SetKind(KindPredicative);
                g->IncludeFlag(GFlagChainForward);
            } else if ((IsConjunctionOrComma(groupBefore) || categoryOf(groupBefore) == CatConjunction) &&
                       (GroupKindIs(groupBefore - 1, KindPredicativeNoun) ||
                        GroupKindIs(groupBefore - 1, KindPredicative)) &&
                       g->Kind == KindNoFunction) {
                g->IncludeFlag(GFlagChainBack);
            } else if (!g->InKindSet0()) {
                // Standing by itself (after a verb, at a clause start).
                g->SetKind(KindStandaloneAdjectival);
            }
        } else {
            if (!g->InKindSet0()) g->SetKind(KindStandaloneAdjectival);
            if (a == g->Last && textIn(a + 1, CoordinationList) && textIs(a + 2, u"the")) {
                const TWordClass next = wordClassOf(a + 3);
                if (next == ClassEnAdjective || next == ClassEnComparative || next == ClassEnSuperlative ||
                    next == ClassEnPastParticiple)
                    g->IncludeFlag(GFlagChainForward);
            }
        }
    } else if (textIn(a, u"<all><both>"_tags)) {
        const bool afterPronoun = IsWordInTagList(wordOf(c)->Text, AllBothPronouns, true, false);
        const bool afterBeHave =
            (baseFormIn(c, u"<be><have>"_tags)) &&
            IsWordInTagList(wordOf(c - 1)->Text, u"<we><you><you1><they>"_tags, true, false);
        if (IsValidIndex(c) && (afterPronoun || afterBeHave))
            SetWordText(a, textIs(a, u"all") ? u"all2"_s : u"both2"_s, false);
    }
    // The pronoun's own all and both stand after it.
    if (TBaseExprGroup* g = nounGroupOf(a)) {
        if (textIn(a, u"<all2><both2>"_tags) && g->Last == a) {
            g->SetKind(KindPostposedAttribute);
        } else if (textIn(a, u"<all><both>"_tags)) {
            if (IsValidIndex(c) &&
                IsWordInTagList(wordOf(c)->Text, u"<us><you><thou><them>"_tags, true, false))
                g->SetKind(KindPostposedAttribute);
            else if (IsOneWordNounGroup(a) && IsValidIndex(c) && GetNounGroupHead(c) == c &&
                     HasNominalGroupHead(c, false, false) && IsFiniteVerbEn(a + 1))
                g->SetKind(KindPostposedAttribute);
        }
    }
}

// ---- coordinated verbs ----

void TExpressionEn::ShareVerbFeaturesInCoordination() {
    for (int i = 0; i < GetWords()->GetCount(); ++i)
        shareVerbFeatures(i);
}

void TExpressionEn::shareVerbFeatures(int i) {
    if (categoryOf(i) != CatVerb) return;
    TBaseExprWord* w = wordOf(i);
    const bool modal = textIn(i, CoordinationModals);
    if (hasAnyChainMark(w) && !modal) return;
    if (IsThereWithBe(SkipAdverbials(i - 1, true)) || w->HasFeature(FeatSubjectAfterVerb)) return;
    // 1. The connector.
    int connector = SkipAdverbials(i - 1, true);
    if (!textIn(connector, VerbConnectors)) {
        if (textIs(i - 1, u"not") && textIs(i - 2, u"but"))
            connector = i - 2;
        else
            return;
    }
    // "..., or shall I send you a few dates?": a modal before its subject pronoun opens a question of its
    // own.
    if (modal && WordInList(i + 1, u"<I><we><you><he><she><they><it>"_tags, true)) return;
    // 2. The earlier verb.
    int v = connector - 1;
    for (; IsValidIndex(v); --v) {
        TBaseExprWord* x = wordOf(v);
        if (hasAnyChainMark(x) || x->HasFeature(FeatClauseStart)) break;
        if (TBaseExprGroup* g = realGroupOf(v); g && g->InKindSet1()) break;
        if (x->WordClass == ClassEnIngForm) {
            if (w->WordClass == ClassEnIngForm) break;
            if (x->HasFeature(FeatProgressive)) {
                const int aux = FindGoverningAuxiliary(v, true);
                if (IsValidIndex(aux) && aux != v && hasAnyGovernedMark(wordOf(aux))) v = aux;
                break;
            }
            continue;
        }
        if (EdUseOf(x) == EdUseAdjectival) {
            if (EdUseOf(w) == EdUseAdjectival && x->Voice != 0 && w->Voice == 0) {
                w->Voice = x->Voice;
                if (x->Voice == 2 && x->HasFeature(FeatPassiveParticiple))
                    w->AddFeature(FeatPassiveParticiple);
                break;
            }
            continue;
        }
        if (categoryOf(v) == CatVerb) break;
    }
    if (!IsValidIndex(v)) return;
    // "If you have questions, call me", "To reset the router, hold down the button": the imperative after the
    // comma of a fronted clause is the main clause's verb, not the fronted one's partner.
    if (textIs(connector, u",") && w->FormCode == TenseLetImperative &&
        WordInList(0, u"<when><if><once><whenever><unless><before><after><as soon as><to><in order to>"_tags,
                   true))
        return;
    // "The man, who lives here, is old": the verb after the comma that closes a relative clause goes on
    // with the main clause, no partner of the relative clause's verb.
    if (textIs(connector, u",") && w->HasFeature(FeatClauseResumesEarlier)) return;
    // 3. A modal coordinated with the modal before the earlier verb.
    if (modal && !textIn(v, CoordinationModals) && textIn(v - 1, CoordinationModals)) v = v - 1;
    TBaseExprWord* earlier = wordOf(v);
    // 4. Agreement by class.
    bool agree = false;
    for (const ClassAgreement& row : ClassAgreementTable)
        if (row.Verb == w->WordClass)
            for (TWordClass c : row.Earlier)
                if (c == earlier->WordClass) agree = true;
    if (!agree) {
        // 6. Finite forms of different persons open a clause of their own.
        if (IsFiniteVerb(i) && IsFiniteVerb(v) && w->PersonNumber != earlier->PersonNumber)
            w->AddFeature(FeatClauseStart);
        return;
    }
    // 5. The shared tense, aspect, voice and person.
    w->PersonNumber = earlier->PersonNumber;
    if (!(textIs(i, u"let") && w->FormCode == TenseLetImperative))
        w->FormCode = earlier->FormCode == TenseInfinitive2 ? TenseInfinitive : earlier->FormCode;
    w->Aspect = earlier->Aspect;
    w->Voice = earlier->Voice;
    w->RuleValue6 = earlier->RuleValue6;
    // A coordinated imperative addresses the reader as the first does; German repeats the polite "Sie"
    // ("Heizen Sie den Ofen vor und fetten Sie die Form ein").
    if (w->FormCode == TenseLetImperative && earlier->FormCode == TenseLetImperative &&
        earlier->TargetPersonNumber > 0) {
        w->TargetPersonNumber = earlier->TargetPersonNumber;
        if (TargetLanguage == TargetGerman && w->TargetPersonNumber == 6 && !w->WordsAfter.contains(u"Sie"_s))
            w->AddTextAfter(u" Sie"_s);
    }
    if (earlier->Voice == 2 && earlier->HasFeature(FeatPassiveParticiple))
        w->AddFeature(FeatPassiveParticiple);
    if (earlier->HasFeature(FeatPerfect)) {
        w->AddFeature(FeatPerfect);
        w->CategoryMark1 = 0;
    }
    if (earlier->HasFeature(FeatProgressive)) {
        w->AddFeature(FeatProgressive);
        w->CategoryMark2 = 0;
        if (GroupKindIs(i + 1, KindNominalObject))
            if (TBaseExprGroup* g = realGroupOf(i + 1)) g->SetKind(KindObject);
    }
    if (w->HasFeature(FeatClauseStart)) {
        w->ExcludeFeature(FeatClauseStart);
    } else if (categoryOf(i - 1) == CatConjunction && WordHasFeature(i - 1, FeatClauseStart)) {
        wordOf(i - 1)->ExcludeFeature(FeatClauseStart);
    } else if (WordHasFeature(connector, FeatClauseStart)) {
        wordOf(connector)->ExcludeFeature(FeatClauseStart);
    }
    wordOf(connector)->AddFeature(FeatVerbFieldBreak);
}

// ---- coordinated noun groups ----

void TExpressionEn::AssignCoordinatedGroupKinds() {
    TBaseExprWords& ws = *GetWords();
    if (ws.GetGroupCount() < 2) return;
    for (int gi = 1; gi < ws.GetGroupCount(); ++gi) {
        TBaseExprGroup* group = ws.GetGroup(gi);
        if (!group || group->GroupType != GroupTypeNoun || !IsValidIndex(group->First)) continue;
        const int b = group->First;
        if (IngUseOf(wordOf(b)) == IngUseAdverbial) continue;
        const int e = b - 1;
        const int d = b - 2;
        TBaseExprGroup* dg = nounGroupOf(d);
        const bool endsClause =
            !IsValidIndex(group->Last + 1) || WordHasFeature(group->Last + 1, FeatClauseStart);
        const bool joined =
            (!group->InKindSet1() || endsClause) && textIn(e, u"<and><or><,><&><and2>"_tags) && dg &&
            !(textIs(e, u",") && IsPredicativeGroup(b)) && !WordHasFeature(b, FeatClauseStart) &&
            !WordHasFeature(e, FeatClauseStart) &&
            (!HasNominalGroupHead(d, false, false) || HasNominalGroupHead(b, false, false)) &&
            !(textIs(e, u",") && textIs(b, u"about")) && !textIs(GetNounGroupHead(b), u"neither") &&
            !(textIs(group->Last + 1, u"such") && textIs(group->Last + 2, u"as"));
        if (joined) {
            if (textIs(e, u",") && dg->InKindSet0() && dg->GetIndex() == 0) continue;
            if (WordHasFeature(b, FeatRelativePronoun)) continue;
            // The group before d's group (before its preposition when d's group is prepositional).
            const int gw = dg->InKindSet0() ? dg->First - 2 : dg->First - 1;
            TBaseExprGroup* gg = nounGroupOf(gw);
            const bool bothNominal =
                gg && HasNominalGroupHead(d, false, false) && HasNominalGroupHead(gw, false, false);
            bool withG = false;
            if (gg && dg->InKindSet0() && bothNominal) {
                if (textIn(b, u"<a><an>"_tags) && !textIn(dg->First, u"<a><an>"_tags)) withG = true;
                if (textIs(b, u"the") && textIs(gg->First, u"the") && !textIs(dg->First, u"the") &&
                    wordOf(GetNounGroupHead(gw))->Text == wordOf(GetNounGroupHead(b))->Text)
                    withG = true;
            }
            if (WordHasFeature(GetNounGroupHead(d), FeatTimeExpression) &&
                !WordHasFeature(GetNounGroupHead(b), FeatTimeExpression))
                continue;
            if (withG) {
                if (const auto kind = CoordinatedKindAcrossPhrase(gg->Kind)) group->SetKind(*kind);
            } else if (dg->Kind == KindNoFunction || dg->Kind == KindSubject) {
                group->IncludeFlag(GFlagCoordinatedWithNounGroup);
            } else if (const auto kind = CoordinatedKindWithGroup(dg->Kind)) {
                group->SetKind(*kind);
            }
            continue;
        }
        // 2. ", and" after a coordinated prepositional group.
        if (!group->InKindSet1() && textIs(e, u"and") && textIs(d, u",")) {
            TBaseExprGroup* before = nounGroupOf(d - 1);
            if (before && before->InKindSet0() &&
                (before->Kind == KindCoordinatedPrepositional || before->Kind == KindCoordinatedObject ||
                 before->Kind == KindCoordinatedAttribute || before->Kind == KindCoordinatedI)) {
                const int ahead = before->First - 1;
                const int connector = categoryOf(ahead) == CatPreposition ? ahead - 1 : ahead;
                if (textIn(connector, u"<and><,>"_tags)) group->SetKind(before->Kind);
            }
        }
    }
}

} // namespace wf
