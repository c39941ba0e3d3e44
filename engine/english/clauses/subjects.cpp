// Subject groups and the person of every finite verb: which noun group is the subject (or an object, an
// apposition, a vocative) of each verb, the person, number and gender of a subject group, and the person
// code the verb takes from its subject (coordinated subjects, collective nouns, relative pronouns and the
// imperative's person for the chosen form of address).

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_lists.h"

#include <array>
#include <optional>

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

constexpr int PersonGermanSie = 6;
constexpr int PersonSecondPlural = 5;
constexpr int PersonAllForms = 123456;
constexpr int PersonAllButThird = 12456;

const TTagList SubjectsSubjectPronouns{u"<I><you1><thou><he><she><we><they>"};
const TTagList SubjectPronounsBeforeVerb{u"<I><we><he><she><they><you1><thou><it1><it11>"};
const TTagList InvertingAuxiliaries{
    u"<am><ain't><is><are><was><wast><wert><were><has><had><hadst><have><hast><does><doth><doest><dost><did>"
    u"<didst><may><mayest><mayst><might><mightest><mightst><must><can><canst><cannot><could><couldest>"
    u"<couldst><will><willt><would><wouldest><wouldst><shall><shalt><should><shouldest><shouldst><ought>"
    u"<oughtest><oughtst><dare><darest><need><used to>"};
const TTagList HaveBaseForms{u"<have><have1><have2><have3><have4><have5>"};
const TTagList PerceptionCausativeVerbs{u"<see><hear><feel><have1><help><let><dare><dare1><make><watch>"};
const TTagList CollectiveHeads{u"<police><crew><dozen><party>"};

// The digits of a person code in their written order.
QString digitsOf(int code) {
    return code > 0 ? QString::number(code) : QString();
}

// The digits of d that r also holds, in the order of d; 0 when they share none.
int sharedDigits(int d, int r) {
    const unsigned rDigits = PersonNumberDigits(r);
    int result = 0;
    for (QChar c : digitsOf(d)) {
        const int digit = c.digitValue();
        if (digit > 0 && (rDigits & (1u << digit))) result = result * 10 + digit;
    }
    return result;
}

// A pronoun of the list, also with a sentence-start capital.
bool pronounIs(TBaseExprWord* w, const TTagList& list) {
    return w && IsWordInTagList(w->Text, list, true, false);
}

bool holdsDigit(int code, int digit) {
    return (PersonNumberDigits(code) & (1u << digit)) != 0;
}

// The imperative's target person by the form of address chosen for the target; no entry leaves it.
struct ImperativePersons {
    int Target;
    quint8 TTransOptions::*Choice;
    std::array<int, 8> Person; // 0: no entry
};

constexpr std::array<ImperativePersons, 6> ImperativePersonTable = {{
    {TargetPolish, &TTransOptions::EnPronounYouEnPl, {2, 2, 5, 3, 3, 6, 6, 6}},
    {TargetGerman, &TTransOptions::EnPronounYouEnDe, {2, 5, 6, 0, 0, 0, 0, 0}},
    {TargetFrench, &TTransOptions::EnPronounYouEnFr, {2, 5, 0, 0, 0, 0, 0, 0}},
    {TargetItalian, &TTransOptions::EnPronounYouEnIt, {2, 5, 3, 6, 0, 0, 0, 0}},
    {TargetSpanish, &TTransOptions::EnPronounYouEnEs, {2, 5, 5, 3, 6, 0, 0, 0}},
    {TargetPortuguese, &TTransOptions::EnPronounYouEnPt, {2, 5, 6, 0, 0, 0, 0, 0}},
}};

} // namespace

int TExpressionEn::ImperativePersonFor(int target, int choice) {
    for (const ImperativePersons& row : ImperativePersonTable)
        if (row.Target == target) return choice >= 0 && choice < 8 ? row.Person[size_t(choice)] : 0;
    return 0;
}

// ---- vocatives ----

bool TExpressionEn::IsVocativeGroup(int a) {
    if (!IsInBareNounGroup(a)) return false;
    TBaseExprGroup* g = nounGroupOf(a);
    const int first = g->First;
    const int last = g->Last;
    const int n = last - first + 1;
    const bool shape = n == 1 || (n == 2 && textIn(first, u"<my><dear>"_tags)) ||
                       (n == 3 && textIs(first, u"my") && textIn(first + 1, u"<good><dear>"_tags));
    if (!shape) return false;
    const int noun = last;
    if (!(WordHasFeature(noun, FeatPerson) || WordHasFeature(noun, FeatTitle))) return false;
    for (TFeature feature :
         {FeatFirstName, FeatLastName, FeatNameRelated, FeatInitialAfterName, FeatProperName})
        if (WordHasFeature(noun, feature)) return false;
    const int count = GetWords()->GetCount();
    const bool endsSentence = last == count - 1;
    const bool closes = SentenceEndContains(u"."_s) || SentenceEndContains(u"!"_s) || EndsCommaQuote;
    if (textIs(first - 1, u"o") || textIs(first - 1, u"O")) return true;
    if (textIs(first - 1, u",") && endsSentence) return true;
    if (first - 2 == 0 && textIs(1, u",")) {
        const QString opener = wordOf(0)->Text.toLower();
        if ((opener == u"yes"_s || opener == u"oh"_s || opener == u"o"_s) &&
            (textIs(last + 1, u",") || (endsSentence && closes)))
            return true;
        if (textIs(0, u"No") && endsSentence && closes) return true;
    }
    return false;
}

// A name or a word for a person or persons that opens the sentence before a comma and the request addressed
// to it ("John, close the door", "Kids, take your boots off", "Mrs Weber, please sit down"): the one spoken
// to, no subject. An apposition ("John, head of sales, said ...") has no verb's base form behind its comma.
bool TExpressionEn::IsOpeningVocative(int a) {
    if (!IsInBareNounGroup(a)) return false;
    TBaseExprGroup* g = nounGroupOf(a);
    const int first = g->First;
    const int last = g->Last;
    if (first != 0 || last - first > 2 || !textIs(last + 1, u","_s)) return false;
    if (!(WordHasFeature(last, FeatPerson) || WordHasFeature(last, FeatTitle) || textIn(last, AddressWords)))
        return false;
    for (int k = first; k < last; ++k)
        if (categoryOf(k) == CatDeterminer && !textIn(k, u"<my><our>"_tags)) return false;
    int k = last + 2;
    while (textIn(k, u"<please><just><now><first><always><never>"_tags))
        ++k;
    if (!IsValidIndex(k) || IsInNounGroup(k)) return false;
    if (textIs(k, u"let"_s) || (textIs(k, u"do"_s) && textIs(k + 1, u"not"_s))) return true;
    const TWordClass c = wordClassOf(k);
    if (categoryOf(k) != CatVerb || (c != ClassEnVerbBase && c != ClassEnVerbBaseOrPresent)) return false;
    const TExprWordEn* en = EnglishWord(k);
    return !(en && en->AuxiliaryMark != 0);
}

// The sentence opens by addressing several people ("Kids, take your boots off"): "you" and the imperative
// are plural.
bool TExpressionEn::AddressesSeveral() {
    TBaseExprGroup* g = nounGroupOf(0);
    if (!g || g->Kind != KindVocative) return false;
    return wordClassOf(g->Last) == ClassEnNounPlural ||
           textIn(g->Last, u"<guys><folks><everyone><everybody>"_tags);
}

// ---- subject groups ----

void TExpressionEn::AssignSubjectGroups() {
    TBaseExprWords& ws = *GetWords();
    for (int gi = 0; gi < ws.GetGroupCount(); ++gi) {
        TBaseExprGroup* g = ws.GetGroup(gi);
        if (!g || g->GroupType != GroupTypeNoun || g->InKindSet0() || !IsValidIndex(g->First)) continue;
        assignSubjectKind(*g);
    }
    for (int gi = 0; gi < ws.GetGroupCount(); ++gi) {
        TBaseExprGroup* g = ws.GetGroup(gi);
        if (!g || g->GroupType != GroupTypeNoun || !g->InKindSet1() || !IsValidIndex(g->First)) continue;
        const int b = g->First;
        if (textIs(b, u"you2"))
            SetWordText(b, u"you1"_s, false);
        else if (textIs(b, u"it2"))
            SetWordText(b, u"it1"_s, false);
        SetSubjectAgreement(gi);
    }
}

void TExpressionEn::assignSubjectKind(TBaseExprGroup& g) {
    const int b = g.First;
    const int c = g.Last;
    if (InSet(GroupKindSetOf({KindAttribute, KindPostposedAttribute, KindNominalObject, KindVocative,
                              KindTimeAdverbial, KindMeasureAdverbial}),
              g.Kind))
        return;
    if (g.Kind == KindNoFunction && IsVocativeGroup(b)) {
        g.SetKind(KindVocative);
        return;
    }
    if (g.Kind == KindNoFunction && IsOpeningVocative(b)) {
        g.SetKind(KindVocative);
        // The request behind the comma opens a clause of its own.
        if (TBaseExprWord* comma = wordOf(g.Last + 1)) comma->AddFeature(FeatClauseStart);
        return;
    }
    if (IsObjectLikeGroup(b)) return;
    // The participle of a passive right after its "be" is the verb, not a subject behind it ("The books you
    // ordered were sent": the subject is the one before the relative clause).
    if (b == c && WordHasFeature(b, FeatPassiveParticiple) && baseFormIs(b - 1, u"be")) return;
    if (IsPredicativeGroup(b) && wordClassOf(c) != ClassEnIngForm && g.Kind != KindStandaloneAdjectival)
        return;

    if (pronounIs(wordOf(b), SubjectsSubjectPronouns)) {
        g.SetKind(KindSubject);
        return;
    }
    if (HasFiniteVerbBefore(b)) {
        const int e = textIs(b - 1, u"not") ? b - 2 : b - 1;
        const TExprWordEn* en = EnglishWord(e);
        const bool subjectBefore = HasSubjectGroupBefore(e);
        if (en && en->AuxiliaryMark != 0 && IsWordInTagList(en->Text, InvertingAuxiliaries, true, false) &&
            (!subjectBefore || en->InvertedMark != 0)) {
            g.SetKind(KindSubject);
        } else if ((!subjectBefore && textIs(e, u"been") && textIn(e - 1, u"<have><has>"_tags) &&
                    textIs(e - 2, u"there")) ||
                   (baseFormIs(e, u"do") && wordClassOf(e) == ClassNoOutput && en &&
                    en->AuxiliaryMark != 0)) {
            g.SetKind(KindSubject);
        } else if (subjectBefore || !baseFormIn(e, HaveBaseForms)) {
            const bool bareBefore = HasBareNounGroupBefore(e, true);
            const bool finiteClass =
                ClassIn(wordClassOf(e), {ClassEnVerbThirdPerson, ClassEnEdForm, ClassEnPastForm});
            if (!bareBefore && finiteClass) {
                g.SetKind(KindSubject);
                g.IncludeFlag(GFlagSubjectAfterVerb);
            } else if (g.Kind == KindSubject && g.HasFlag(GFlagSubjectAfterVerb) && finiteClass &&
                       bareBefore) {
                g.SetKind(KindNoFunction);
                g.ExcludeFlag(GFlagSubjectAfterVerb);
            } else if (isVerbAfterSubjectCandidate(b, c)) {
                g.SetKind(KindSubject);
                int first = b;
                if (textIn(b - 1, u"<and><or><&>"_tags) && IsInBareNounGroup(b - 2)) {
                    TBaseExprGroup* before = nounGroupOf(b - 2);
                    if (categoryOf(before->First - 1) != CatVerb) {
                        before->SetKind(KindSubject);
                        first = before->First;
                    }
                }
                MarkClauseStart(first);
            }
        } else {
            g.SetKind(wordClassOf(e) != ClassNoOutput && !IsInNounGroup(c + 1) ? KindObject : KindSubject);
        }
        return;
    }
    if (g.Kind == KindFirstObject || g.Kind == KindVerbalObject) return;
    if (!WordHasFeature(b, FeatClauseStart) && HasSubjectGroupBefore(b - 2) && IsInfinitive(b - 1)) return;
    // "To reset the router, ...", "to catch the train": the group right behind a to-infinitive is its object.
    if (!WordHasFeature(b, FeatClauseStart) &&
        (IsInfinitive(b - 1) || wordClassOf(b - 1) == ClassEnVerbBase) && textIn(b - 2, ToList))
        return;
    if (textIs(b - 1, u"and") && IsInPrepositionalGroup(b - 2) && textIs(c + 1, u",") &&
        pronounIs(wordOf(c + 2), SubjectsSubjectPronouns))
        return;
    if (!WordHasFeature(b, FeatClauseStart) && textIs(b - 1, u",") && IsInSubjectGroup(b - 2, false) &&
        textIs(c + 1, u",") && IsFiniteVerb(c + 2)) {
        g.SetKind(KindNoClauseRole);
        return;
    }
    if (IsInBareNounGroup(b - 1) && baseFormIs(GetGroupFirst(b - 1) - 1, u"give")) return;
    g.SetKind(KindSubject);
}

// The word after the group (past adverbs and an emphatic reflexive) is a verb that a subject before it
// explains.
bool TExpressionEn::isVerbAfterSubjectCandidate(int b, int c) {
    int f = SkipAdverbials(c + 1);
    if (GroupKindIs(f, KindPostposedAttribute) && textIn(f, ReflexiveList))
        f = SkipAdverbials(GetGroupLast(f) + 1);
    if (!IsValidIndex(f)) return false;
    TBaseExprWord* w = wordOf(f);
    const TWordClass cls = w->WordClass;
    bool verb = false;
    if (categoryOf(f) == CatVerb || IsVerbReading(f)) {
        const bool finiteClass =
            ClassIn(cls, {ClassEnVerbBase, ClassEnVerbThirdPerson, ClassEnPastForm}) ||
            (ClassIn(cls, {ClassEnVerbBaseOrPresent, ClassEnEdForm}) && EdUseOf(w) == EdUseVerbal);
        verb = finiteClass && DependentFormOf(w) == 0 && w->ProducesOutput != 0 &&
               !w->HasFeature(FeatPerfect) && !w->HasFeature(FeatProgressive);
    }
    if (!verb && textIn(f, AuxiliaryList)) verb = true;
    if (!verb && pronounIs(wordOf(b), SubjectPronounsBeforeVerb) &&
        ClassIn(cls, {ClassEnVerbBaseOrPresent, ClassEnEdForm}) && w->ProducesOutput != 0)
        verb = true;
    if (!verb) return false;
    if (cls == ClassEnVerbBase && baseFormIn(b - 1, PerceptionCausativeVerbs)) return false;
    return true;
}

// ---- the verb's person ----

void TExpressionEn::ResolveVerbPersonAgreement() {
    TBaseExprWords& ws = *GetWords();
    for (int i = 0; i < ws.GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        // 1. The imperative of "you".
        if (w->PersonNumber == PersonSecond && w->FormCode == TenseImperative) {
            int choice = -1;
            for (const ImperativePersons& row : ImperativePersonTable)
                if (row.Target == TargetLanguage) choice = YouChoice(row.Choice);
            int person = ImperativePersonFor(TargetLanguage, choice);
            // Several people addressed take the plural of the familiar form ("Kinder, zieht eure Stiefel
            // aus").
            if (person == PersonSecond && AddressesSeveral()) person = PersonSecondPlural;
            if (person > 0) {
                w->TargetPersonNumber = person;
                // The German polite imperative names its "Sie" after the verb ("Nehmen Sie Platz").
                // "Let's go" speaks for the speakers ("Gehen wir"): no "Sie" there.
                const bool letUs = textIn(i, u"<let><let1>"_tags) && textIs(i + 1, u"us");
                if (TargetLanguage == TargetGerman && person == PersonGermanSie && !letUs)
                    w->AddTextAfter(u" Sie"_s);
            }
            continue;
        }
        if (categoryOf(i) != CatVerb) continue;
        if (w->FormCode == TenseImperative && (w->PersonNumber == 4 || w->PersonNumber == 5)) continue;
        resolveVerbPerson(i);
    }
}

void TExpressionEn::resolveVerbPerson(int i) {
    TBaseExprWord* w = wordOf(i);
    const TExprWordEn* en = EnglishWord(i);
    // 1. The subject.
    int s = FindSubjectBackward(i, true);
    // "Tom, can you help me?": a name or a person word that opens the sentence before a comma is the one
    // spoken to; an auxiliary right behind the comma asks with the subject pronoun after it.
    if (s >= 0 && en && en->AuxiliaryMark != 0) {
        TBaseExprGroup* named = realGroupOf(s);
        if (named && named->First <= 1 && named->Last <= 2 && textIs(named->Last + 1, u",") &&
            named->Last + 2 == i && pronounIs(wordOf(i + 1), SubjectPronounsBeforeVerb))
            s = -1;
    }
    if (s < 0) {
        int n = i + 1;
        if (en && en->AuxiliaryMark != 0 && textIs(n, u"not")) ++n;
        if (TBaseExprGroup* g = realGroupOf(n); g && g->InKindSet1()) s = n;
    }
    TBaseExprGroup* sg = s >= 0 ? realGroupOf(s) : nullptr;
    // 2.-3. The code d of the subject.
    int d = 0;
    int t = 0;
    bool coordinated = false;
    if (!sg) {
        const bool thereBe = baseFormIs(i, u"be") && IsBeAfterThere(i);
        const bool thereVerb =
            (WordHasFeature(i, FeatModalGoverning) || WordHasFeature(i, FeatWillWouldGoverning)) &&
            IsThereWithBe(i - 1);
        if (thereBe || thereVerb) d = PersonUndecidedThird;
    } else {
        d = sg->PersonNumber;
        t = sg->TargetPersonNumber;
        TBaseExprGroup* other = nullptr;
        if (s < i && textIs(sg->Last + 1, u"and") && realGroupOf(sg->Last + 2) &&
            (GroupKindIs(sg->Last + 2, KindNoFunction) || GroupKindIs(sg->Last + 2, KindSubject)))
            other = realGroupOf(sg->Last + 2);
        else if (textIs(sg->First - 1, u"and") && GroupKindIs(sg->First - 2, KindSubject))
            other = realGroupOf(sg->First - 2);
        if (other && (d == PersonThird || d == PersonThirdPlural) &&
            (other->PersonNumber == 0 || other->PersonNumber == PersonThird ||
             other->PersonNumber == PersonThirdPlural) &&
            sg->TargetPersonNumber <= 0 && other->TargetPersonNumber <= 0) {
            coordinated = true;
            if (d == PersonThird) d = PersonUndecidedThird;
        }
        if (!coordinated && d == PersonThird && w->PersonNumber == PersonAllButThird &&
            textIs(sg->First - 1, u"that4")) {
            const int v = SkipAdverbials(sg->First - 2, true);
            if (IsVerbReading(v) && baseFormIn(v, u"<order><demand>"_tags)) {
                // The subjunctive after "demand that": every person stays open.
                w->PersonNumber = PersonAllForms;
                return;
            }
        }
    }
    const bool governed = DependentFormOf(w) != 0;
    int code = w->PersonNumber;
    if (code <= 0 || governed) {
        // 4. A verb without a code of its own.
        code = d > 0 ? d : PersonThird;
        if (textIn(SkipAdverbials(i - 1, true), u"<all2><both2>"_tags)) {
            if (code == PersonFirst) code = PersonFirstPlural;
            if (code == PersonSecond) code = PersonSecondPlural;
        }
        const bool pluralCode =
            code == PersonThird || code == PersonThirdPlural || code == PersonUndecidedThird;
        if (coordinated && pluralCode &&
            ((ClassIn(w->WordClass, {ClassEnNounOrPastForm, ClassEnNounOrEdForm,
                                     ClassEnNounOrFiniteOrParticiple, ClassEnVerbBaseOrPresent, ClassEnEdForm,
                                     ClassEnPastForm, ClassEnFiniteOrParticiple}) &&
              !textIs(i, u"was")) ||
             textIs(i, u"were"))) {
            code = PersonThirdPlural;
        } else if (coordinated && code == PersonUndecidedThird && governed) {
            code = PersonThirdPlural;
        } else if (d == PersonThird && ClassIn(w->WordClass, {ClassEnEdForm, ClassEnPastForm}) &&
                   !textIn(i, u"<were><was>"_tags) && WordHasFeature(s, FeatFirstName) &&
                   textIs(sg->First - 1, u"and") && IsInBareNounGroup(sg->First - 2) &&
                   (GroupKindIs(sg->First - 2, KindNoFunction) || GroupKindIs(sg->First - 2, KindSubject)) &&
                   WordHasFeature(sg->First - 2, FeatFirstName)) {
            code = PersonThirdPlural;
        }
    } else {
        // 5. A verb with the persons its form allows.
        const int r = code;
        const bool pluralD = d == PersonThird || d == PersonThirdPlural || d == PersonUndecidedThird;
        if (pluralD && coordinated && holdsDigit(r, 3) && holdsDigit(r, 6)) {
            code = PersonThirdPlural;
        } else if (d == PersonThird && textIs(i, u"were") && holdsDigit(r, 6) &&
                   textIs(sg->First - 1, u"and") && IsInNounGroup(sg->First - 2) &&
                   !pronounIs(wordOf(s), u"<he><she><it><one>"_tags)) {
            code = PersonThirdPlural;
        } else if (d > 0 && sharedDigits(d, r) > 0) {
            code = sharedDigits(d, r);
        } else if (d == PersonThirdPlural && textIs(i, u"was")) {
            code = PersonThirdPlural;
        } else {
            const QString digits = digitsOf(r);
            const qsizetype six = digits.indexOf(u'6');
            const qsizetype three = digits.indexOf(u'3');
            if (six >= 0 && three > six)
                code = PersonThirdPlural;
            else if (three >= 0)
                code = PersonThird;
            else if (six < 0 && !digits.isEmpty())
                code = digits.at(0).digitValue();
            else
                code = PersonThirdPlural;
        }
    }
    w->PersonNumber = code;
    // 6. The form of address of "you".
    if (code == PersonSecond && t > 0) w->TargetPersonNumber = t;
    // 7. Collective and relative subjects.
    if (sg) {
        int head = GetNounGroupHead(sg->First);
        if (!IsValidIndex(head)) head = s;
        if (code == PersonThirdPlural) {
            if (WordHasFeature(head, FeatPluralNounReading) || baseFormIn(head, CollectiveHeads) ||
                textIn(head, CollectiveHeads))
                w->AddFeature(FeatPersonFromSubjectNumber);
            if (wordClassOf(head) == ClassEnCollectiveNoun) sg->Number = 2;
        } else if (code == PersonUndecidedThird && WordHasFeature(s, FeatRelativePronoun)) {
            if (sg->HasFlag(GFlagChainNumber1))
                w->AddFeature(FeatPersonFromSubjectNumber);
            else if (sg->Number == 2)
                w->PersonNumber = PersonThirdPlural;
            else if (sg->Number == 1)
                w->PersonNumber = PersonThird;
        }
    }
    // 8. The passive auxiliary's person goes to its participle.
    if (w->HasFeature(FeatBeOfPassive)) {
        const int p = FindChainTail(i, true);
        if (p != i && WordHasFeature(p, FeatPassiveParticiple)) wordOf(p)->PersonNumber = w->PersonNumber;
    }
}

} // namespace wf
