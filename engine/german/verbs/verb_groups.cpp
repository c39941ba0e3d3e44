// Verb groups and finite verb forms: the reading of a participle-like form right before "gewesen",
// "gehabt" or a form of werden/haben/bleiben, then a verb group of its own for every verb form no earlier
// pass grouped, with the tense and person-number its class and (where the form is open) the subject
// pronoun of its clause give. Forms that can be an infinitive are settled here too.

#include "engine/german/expression.h"

#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"

#include <algorithm>
#include <array>

namespace wf {

using namespace Qt::StringLiterals;
using namespace german;

namespace {

const TTagList IchPronouns{u"<Ich><ich>"};
const TTagList ErPronouns{u"<er><man>"};
const TTagList WirPronoun{u"<wir>"};

struct TTensePerson {
    TDeClass WordClass;
    int Tense, Person;
};

// The classes whose tense and person-number the class alone gives.
constexpr TTensePerson TenseOfClass[] = {
    {ClassDePresentFirstSingular, TensePresent, 1},
    {ClassDePresentSecondSingular, TensePresent, 2},
    {ClassDeThirdSingularOnly, TensePresent, 3},
    {ClassDeThirdOrIhr, TensePresent, 3},
    {ClassDePluralAsInfinitive, TensePresent, 6},
    {ClassDePresentIhr, TensePresent, 5},
    {ClassDePastDu, TensePast, 2},
    {ClassDePastIhr, TensePast, 5},
    {ClassDePresentSubjunctiveOnlyDu, TenseSubjunctivePresent, 2},
    {ClassDePresentSubjunctiveOnlyIhr, TenseSubjunctivePresent, 5},
    {ClassDePastSubjunctiveDu, TensePastOrSubjunctivePast, 2},
    {ClassDePastSubjunctiveIhr, TensePastOrSubjunctivePast, 5},
    {ClassDePastSubjunctiveOnlyDu, TenseSubjunctivePast, 2},
    {ClassDePastSubjunctiveOnlyIhr, TenseSubjunctivePast, 5},
    {ClassDeImperativeSingular, TenseImperative, 2},
    {ClassDePastParticiple, TensePastParticiple, 0},
};

} // namespace

void TExpressionDe::SetTenseFromVerbClass(int i) {
    if (!IsValidIndex(i)) return;
    TExprWordDe* word = GetWords()->GetWord(i);
    for (const TTensePerson& row : TenseOfClass)
        if (word->WordClass == row.WordClass) {
            word->FormCode = row.Tense;
            word->PersonNumber = row.Person;
            return;
        }
}

void TExpressionDe::SetSingularTense(int i, int person) {
    if (!IsValidIndex(i)) return;
    TExprWordDe* word = GetWords()->GetWord(i);
    word->PersonNumber = person;
    switch (DeClassOf(word->WordClass)) {
    case ClassDeFirstSingularOrSubjunctive:
        word->FormCode = person == 1 ? TensePresent : TenseSubjunctivePresent;
        break;
    case ClassDeFirstOrThirdSingular: word->FormCode = TensePresent; break;
    case ClassDePastSingular: word->FormCode = TensePast; break;
    case ClassDePastSubjunctiveSingular: word->FormCode = TensePastOrSubjunctivePast; break;
    case ClassDePastSubjunctiveOnlySingular: word->FormCode = TenseSubjunctivePast; break;
    case ClassDePresentSubjunctiveOnlySingular: word->FormCode = TenseSubjunctivePresent; break;
    default: break;
    }
}

void TExpressionDe::SetPluralTense(int i, int person) {
    if (!IsValidIndex(i)) return;
    TExprWordDe* word = GetWords()->GetWord(i);
    word->PersonNumber = person;
    switch (DeClassOf(word->WordClass)) {
    case ClassDePluralPresent: word->FormCode = TensePresent; break;
    case ClassDePastPlural: word->FormCode = TensePast; break;
    case ClassDePresentSubjunctiveOnlyPlural: word->FormCode = TenseSubjunctivePresent; break;
    case ClassDePastSubjunctivePlural: word->FormCode = TensePastOrSubjunctivePast; break;
    case ClassDePastSubjunctiveOnlyPlural: word->FormCode = TenseSubjunctivePast; break;
    default: break;
    }
}

void TExpressionDe::MarkPerfectParticiples() {
    TExprWordsDe* words = GetWords();
    static const TWordClassSet beforeAuxiliary =
        DeClassSetOf({ClassDeParticipleOrTForm, ClassDeParticipleOrIhr, ClassDeParticipleOrPastPlural,
                      ClassDeParticipleOrPastSubjunctive});
    // The participle of a verb without "ge-" ("erkältet", "beeilt", "rasiert") spelt like its third person:
    // where the dictionary gives only the finite form, at the end of a clause that a form of "haben"
    // opens it may be the participle too ("Ich habe mich erkältet"); the context decides later.
    static const TTagList habenForms{u"<habe><hast><hat><haben><habt><hatte><hattest><hatten><hattet><hätte>"
                                     u"<hättest><hätten><hättet>"};
    for (int i = 2; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        if (word->WordClass != ClassDeThirdSingularOnly && word->WordClass != ClassDeThirdOrIhr) continue;
        const QString base = word->BaseForm;
        if (!word->Text.endsWith(u't') || !base.endsWith(u"en"_s)) continue;
        static constexpr std::array<QStringView, 8> inseparablePrefixes = {u"be",   u"emp", u"ent", u"er",
                                                                          u"ge",   u"miss", u"ver", u"zer"};
        const bool unprefixed =
            base.endsWith(u"ieren"_s) || std::any_of(inseparablePrefixes.begin(), inseparablePrefixes.end(),
                                                     [&base](QStringView prefix) { return base.startsWith(prefix); });
        if (!unprefixed) continue;
        const QString stem = base.chopped(2);
        if (LowerText(word->Text, LanguageGerman) != stem + u't' && LowerText(word->Text, LanguageGerman) != stem + u"et"_s)
            continue;
        if (IsValidIndex(i + 1) && !WordInList(i + 1, u"<.><!><?><,><;><und><oder>"_tags)) continue;
        int haben = -1;
        for (int k = i - 1; k >= 0 && !WordInList(k, u"<,><;><und><oder>"_tags) && haben < 0; --k)
            if (WordInList(k, habenForms, true)) haben = k;
        if (haben < 0) continue;
        word->SetWordClass(ClassDeParticipleOrIhr);
    }
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        if (WordIs(i, u"gewesen"_s) && WordClassInSet(i - 1, ParticipleLike8())) {
            TExprWordDe* participle = words->GetWord(i - 1);
            participle->SetWordClass(ClassDeStatePassiveParticiple);
            participle->Voice = VoiceStatePassive;
            word->Voice = VoiceAuxiliary;
        } else if (WordIs(i, u"gehabt"_s) && WordClassInSet(i - 1, ParticipleLike8())) {
            TExprWordDe* participle = words->GetWord(i - 1);
            participle->SetWordClass(ClassDePastParticiple);
            participle->AddFeature(FeatParticipleBeforeGehabt);
            word->SetWordClass(ClassNoOutput);
        } else if (WordInList(i, u"<werden><haben><bleiben>"_tags) && WordClassInSet(i - 1, beforeAuxiliary)) {
            words->GetWord(i - 1)->SetWordClass(ClassDePastParticiple);
        }
    }
}

// ---- FormVerbGroups ----

bool TExpressionDe::ModalInfinitiveFollows(int a) {
    static const TWordClassSet infinitives = german::InfinitiveLike();
    for (int i = a + 1; IsValidIndex(i); ++i) {
        if (WordClassInSet(i, infinitives) &&
            (WordInList(i + 1, ModalList()) || BaseFormInList(i + 1, ModalList())))
            return true;
        if (WordClassInSet(i, VerbForms()) || WordHasFeature(i, FeatClauseStart)) return false;
    }
    return false;
}

namespace {

// True when word k, before or between the infinitives of an instruction, makes the sentence a statement: a
// relative or subordinate clause, a finite verb, a nominative subject, "sie" or "haben". A comma right
// behind an infinitive only separates the steps of the instruction ("Den Deckel abnehmen, den Filter
// reinigen"). A plural noun group before a verb that takes an object, other than persons, is that verb's
// object ("Schrauben lösen" loosen the screws, but "Kinder spielen", "Preise steigen").
bool blocksInstruction(TExpressionDe& s, int k, int verb, bool heading) {
    static const TWordClassSet infinitives =
        DeClassSetOf({ClassDeInfinitive, ClassDeInfinitiveOrParticiple, ClassDeDependentInfinitive});
    if (s.WordHasFeature(k, FeatRelativeClauseStart) || s.WordHasFeature(k, FeatClauseCoordination2))
        return true;
    if (s.WordCategoryIs(k, CatConjunction) && !s.WordInList(k, u"<und><oder>"_tags)) return true;
    if (s.IsInNounGroup(k) && !s.IsInPrepositionalGroup(k) &&
        s.NounGroupCaseMatches(k, u"5"_s, true, false) &&
        !(heading && s.NounGroupCaseMatches(k, u"48"_s, true, false))) {
        const int head = s.GetNounGroupHead(k);
        const bool bareObject = s.IsValidIndex(head) && s.NounGroupCaseMatches(k, u"8"_s, true, false) &&
                                s.IsTransitiveVerbEntry(verb) && s.WordCategoryIs(head, CatNoun) &&
                                !s.WordHasFeature(head, FeatPerson) &&
                                !s.BaseFormInKnownCategory(head, TExpressionDe::KnownHuman) &&
                                !s.WordInKnownCategory(head, TExpressionDe::KnownHuman);
        if (!bareObject) return true;
    }
    if (s.WordIs(k, u","_s) && s.WordClassInSet(k - 1, infinitives)) return false;
    if (s.WordInList(k, u"<sie><,><haben>"_tags, true, true)) return true;
    return s.WordClassInSet(k, FiniteForms());
}

// The sentence-final test of an infinitive: true when nothing before a (no subject, finite verb, clause
// mark or plural nominative) makes it a finite plural: the sentence is an instruction. Its steps may be
// joined by "und", "oder" or commas, each ending in its infinitive.
bool isInstruction(TExpressionDe& s, int a) {
    static const TWordClassSet infinitives = DeClassSetOf({ClassDeInfinitive, ClassDeInfinitiveOrParticiple});
    // A heading (no stop at its end) ending in the infinitive is an instruction even where its noun could
    // be the subject: "Caches flushen", "Die Einstellungen speichern".
    const bool heading = !s.SentenceEndContains(u"."_s) && !s.SentenceEndContains(u"!"_s) &&
                         !s.SentenceEndContains(u"?"_s) && !s.SentenceEndContains(u":"_s) &&
                         !s.SentenceEndContains(u";"_s);
    int b = a;
    for (int guard = 0; !s.IsLastWord(b) && guard < s.GetWords()->GetCount(); ++guard) {
        // An infinitive that governs the one before it ("abkühlen lassen").
        if (s.WordClassInSet(b + 1, infinitives)) {
            ++b;
            continue;
        }
        if (!s.WordInList(b + 1, u"<und><oder><,>"_tags)) return false;
        const int next = s.FindWordClassInSet(b + 2, infinitives, false, false);
        if (!s.IsValidIndex(next) || next <= b + 1) return false;
        for (int k = b + 1; k < next; ++k)
            if (k != b + 1 && blocksInstruction(s, k, next, heading)) return false;
        b = next;
    }
    for (int k = 0; k < a; ++k)
        if (blocksInstruction(s, k, a, heading)) return false;
    return true;
}

} // namespace

void TExpressionDe::ResolveInfinitiveForm(int a) {
    TExprWordsDe* words = GetWords();
    TExprWordDe* word = words->GetWord(a);
    static const TWordClassSet beforeModal = german::InfinitiveLikePlus();
    const bool modal = BaseFormInList(a, ModalList());
    // 1. "zu" + infinitive.
    if (WordIs(a - 1, u"zu"_s)) {
        words->GetWord(a - 1)->SetWordClass(ClassNoOutput);
        word->SetWordClass(ClassDeInfinitiveWithZu);
        word->FormCode = TenseZuInfinitive;
        return;
    }
    // 2-3. A modal infinitive after an infinitive, with haben (perfect) or werden in the clause.
    if (modal && WordClassInSet(a - 1, beforeModal) && HabenInClause(a - 1, a)) {
        word->SetWordClass(ClassDeDependentInfinitive);
        word->FormCode = TenseModalInfinitive;
        return;
    }
    if (modal && WordClassInSet(a - 1, beforeModal) && WerdenInClause(a - 1, a)) {
        words->GetWord(a - 1)->SetWordClass(ClassDeInfinitiveBeforeModal);
        word->SetWordClass(ClassDeDependentInfinitive);
        word->FormCode = TenseModalInfinitive;
        return;
    }
    // 4. ", so" + plural verb + nominative subject; the same right behind the comma that closes a clause
    // ending in its verb ("Wenn Sie wollen, können Sie ...": the main clause's finite verb, not an
    // infinitive of the verb before the comma).
    const bool afterClause = WordIs(a - 1, u","_s) && WordClassInSet(a - 2, VerbForms()) &&
                             WordInList(a + 1, u"<Sie><wir><sie>"_tags, false);
    if ((WordsAre(a - 2, {u","_s, u"so"_s}) || afterClause) && IsInNounGroup(a + 1) &&
        NounGroupCaseMatches(a + 1, u"15"_s, true, false)) {
        word->PersonNumber = WordIs(a + 1, u"wir"_s) ? 4 : 6;
        word->FormCode = TensePresent;
        return;
    }
    // 5. After a modal.
    if (FollowsModalVerb(a)) {
        word->SetWordClass(ClassDeDependentInfinitive);
        word->FormCode = TenseInfinitive;
        word->AddFeature(FeatGermanModalInfinitive);
        return;
    }
    // 6-7. The infinitive-like form with werden or bleiben/liegen.
    if (word->WordClass == ClassDeInfinitiveOrParticiple && WerdenInClause(a, a)) return;
    if (word->WordClass == ClassDeInfinitiveOrParticiple &&
        FindVerbWithBaseFormNear(a, VerbForms(), true, u"<bleiben><liegen>"_s) >= 0) {
        word->SetWordClass(ClassDePastParticiple);
        return;
    }
    // 8. After a verb that takes a bare infinitive.
    if (FollowsInfinitiveVerb(a)) {
        word->SetWordClass(ClassDeDependentInfinitive);
        word->FormCode = TenseInfinitive;
        return;
    }
    // 9. Before such a verb.
    if (WordHasFeature(a + 1, FeatBzuLabel) ||
        (WordIs(a + 1, u"zu"_s) && WordHasFeature(a + 2, FeatBzuLabel))) {
        const QString modalsAndWerden = ModalsProper() + u"<werden>"_s;
        // A modal, lassen or werden before another of them stays a dependent infinitive.
        const bool modalChain =
            (WordInList(a, ModalsProper()) && WordIs(a + 1, u"werden"_s)) ||
            (WordIs(a, u"lassen"_s) && WordInList(a + 1, modalsAndWerden)) ||
            (WordIs(a, u"werden"_s) &&
             WordClassInSet(a - 1, DeClassSetOf({ClassDeDependentInfinitive, ClassDeInfinitiveOrParticiple,
                                                 ClassDePastParticiple, ClassDeWerdenPassiveParticiple,
                                                 ClassDeStatePassiveParticiple})) &&
             WordInList(a + 1, modalsAndWerden + u"<lassen>"_s));
        TWordClass wordClass = ClassDeDependentInfinitive;
        if (BaseFormIs(a, u"haben"_s) && ModalInfinitiveFollows(a)) {
            wordClass = ClassDePluralPresent;
        } else if (modalChain) {
            wordClass = ClassDeDependentInfinitive;
        } else if (WordInList(a + 1, u"<machen><finden>"_tags) && !ClauseStartHasFeature(a, true, true)) {
            wordClass = ClassDePluralPresent;
        } else if (WordHasFeature(a + 1, FeatGermanModal)) {
            word->AddFeature(FeatGermanModalInfinitive);
        }
        word->SetWordClass(wordClass);
        if (wordClass == ClassDeDependentInfinitive) word->FormCode = TenseInfinitive;
        return;
    }
    // 10. Before a participle or a late verb-form class that takes a bare infinitive.
    if (WordClassInSet(a + 1, ClassRanges({{ClassDeInfinitiveWithZu, ClassDeLastPresentParticipleClass},
                                           {ClassDePastParticipleE, ClassDeLastVerbClass}})) &&
        WordHasFeature(a + 1, FeatBzuLabel)) {
        word->SetWordClass(ClassDeDependentInfinitive);
        word->FormCode = TenseInfinitive;
        return;
    }
    // 11. "sein".
    if (WordIs(a, u"sein"_s)) {
        word->FormCode = TenseInfinitive;
        return;
    }
    // 12. "wir" as subject.
    if (PronounIsSubjectOf(a, WirPronoun, WirForms())) {
        word->PersonNumber = 4;
        word->FormCode = TensePresent;
        return;
    }
    // 13. Before a finite form.
    if (WordClassInSet(a + 1, FiniteNotParticipleLike())) {
        word->FormCode = TenseInfinitive;
        return;
    }
    // 14. Coordinated with an earlier infinitive.
    if (IsAndOrComma(a - 1) &&
        WordClassInSet(
            a - 2, DeClassSetOf({ClassDeDependentInfinitive, ClassDeInfinitive, ClassDeInfinitiveWithZu})) &&
        (words->GetWord(a - 2)->FormCode == TenseInfinitive ||
         words->GetWord(a - 2)->FormCode == TenseZuInfinitive)) {
        word->FormCode = TenseInfinitive;
        return;
    }
    // 15. A singular subject pronoun.
    if (PronounIsSubjectOf(a, IchPronouns, IchForms()) || PronounIsSubjectOf(a, DuPronoun(), DuForms()) ||
        PronounIsSubjectOf(a, ErPronouns, ErForms())) {
        word->FormCode = TenseInfinitive;
        return;
    }
    // 16. The infinitive ending an instruction, else the plural present.
    if (isInstruction(*this, a)) {
        word->SetWordClass(ClassDeDependentInfinitive);
        for (int g = 0; g < words->GetGroupCount(); ++g) {
            TExprGroupDe* group = words->GetGroup(g);
            if (!group || group->GroupType != GroupTypeNoun || group->IsPrepositionalKind()) continue;
            if (!IsValidIndex(group->First) || !NounGroupCaseMatches(group->First, u"48"_s, true, false))
                continue;
            group->SetKind(KindObject);
        }
        return;
    }
    word->PersonNumber = 6;
    word->FormCode = TensePresent;
}

void TExpressionDe::FormVerbGroups() {
    TExprWordsDe* words = GetWords();
    static const TWordClassSet grouped =
        ClassRanges({{ClassDeInfinitiveBeforeModal, ClassDeImperativeSingular},
                     {ClassDePastParticiple, ClassDePastParticiple}});
    static const TWordClassSet byClass = DeClassSetOf(
        {ClassDePresentFirstSingular, ClassDePresentSecondSingular, ClassDeThirdSingularOnly,
         ClassDePresentIhr, ClassDePastDu, ClassDePastIhr, ClassDePresentSubjunctiveOnlyDu,
         ClassDePresentSubjunctiveOnlyIhr, ClassDePastSubjunctiveDu, ClassDePastSubjunctiveIhr,
         ClassDePastSubjunctiveOnlyDu, ClassDePastSubjunctiveOnlyIhr, ClassDeImperativeSingular});
    const TWordClassSet& singular = FirstOrThirdSingularForms();
    const TWordClassSet& plural = FirstOrThirdPluralForms();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordClassInSet(i, grouped) || IsWordInGroup(i)) continue;
        words->AddGroup(i, GroupTypeVerb);
        TExprWordDe* word = words->GetWord(i);
        if (word->WordClass == ClassDeInfinitive || word->WordClass == ClassDeInfinitiveOrParticiple)
            ResolveInfinitiveForm(i);
        const TWordClass k = word->WordClass;
        if (InSet(byClass, k)) {
            SetTenseFromVerbClass(i);
        } else if (k == ClassDeFirstSingularOrImperative || k == ClassDePresentSubjunctiveOrImperative) {
            if (PronounIsSubjectOf(i, IchPronouns, IchForms())) {
                word->FormCode =
                    k == ClassDeFirstSingularOrImperative ? TensePresent : TenseSubjunctivePresent;
                word->PersonNumber = 1;
            } else if (WordHasFeature(i, FeatClauseStart)) {
                word->FormCode = TenseImperative;
                word->PersonNumber = 2;
            } else {
                word->FormCode = TenseSubjunctivePresent;
                word->PersonNumber = 3;
            }
        } else if (k == ClassDeThirdSingular) {
            SetThirdPersonPresent(i);
        } else if (InSet(singular, k)) {
            SetSingularTense(i, PronounIsSubjectOf(i, IchPronouns, IchForms()) ? 1 : 3);
        } else if (InSet(plural, k)) {
            SetPluralTense(i, PronounIsSubjectOf(i, WirPronoun, WirForms()) ? 4 : 6);
        } else if (InSet(IchForms(), k) && PronounIsSubjectOf(i, IchPronouns, IchForms())) {
            word->PersonNumber = 1;
        } else if (InSet(DuForms(), k) && PronounIsSubjectOf(i, DuPronoun(), DuForms())) {
            word->PersonNumber = 2;
        } else if (InSet(ErForms(), k) && PronounIsSubjectOf(i, ErPronouns, ErForms())) {
            word->PersonNumber = 3;
        } else if (InSet(WirForms(), k) && PronounIsSubjectOf(i, WirPronoun, WirForms())) {
            word->PersonNumber = 4;
        }
    }
}

} // namespace wf
