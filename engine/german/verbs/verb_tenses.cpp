// Composite tenses, passive and future: each auxiliary (haben, sein, werden, worden, geworden) is joined
// to the participle or infinitive it forms a tense or voice with. The auxiliary usually falls silent; the
// participle or infinitive carries the composite tense in its verb group, the auxiliary's person-number,
// and the voice and aspect codes from which the target verb is generated.

#include "engine/german/expression.h"

#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace german;

namespace {

// The würde forms are listed here as well as in ConditionalForms, so one branch of
// ComposeWerdenTense takes both sets and then uses ConditionalForms to tell them apart. The past
// forms stay in their own list because they can only give a passive there, not a future.
const TTagList WerdenForms{u"<werde><wirst><werdest><wird><werdet><werden><würde><würdest><würden><würdet>"};
const TTagList ConditionalForms{u"<würde><würdest><würden><würdet>"};
const TTagList PastWerdenForms{u"<ward><wurde><wurdest><wurden><wurdet>"};
// After a coordinated infinitive, "zu" plus one of these verbs ends the list that
// ComposeWerdenTense is walking.
const TTagList ListEndingModals{u"<wollen><wollen1><sollen><dürfen><können><müssen><mögen><lassen>"};

// The composite tense a haben (withInfinitive) or sein auxiliary of the tense gives; 0 when unchanged.
int perfectTenseOf(int auxiliaryTense, bool withInfinitive) {
    // "hat" in TensePresent gives TensePerfect and "hatte" in TensePast gives TensePluperfect; an
    // imperative counts as present. Only the haben caller passes withInfinitive as true, because
    // ComposeSeinTense sets the perfect infinitive itself.
    switch (auxiliaryTense) {
    case TensePresent:
    case TenseImperative: return TensePerfect;
    case TensePast: return TensePluperfect;
    case TenseSubjunctivePresent: return TenseSubjunctivePerfect;
    case TenseSubjunctivePast: return TenseSubjunctivePluperfect;
    case TenseInfinitive: return withInfinitive ? TensePerfectInfinitive : 0;
    default: return 0;
    }
}

// The future perfect by the tense of the finite werden; 0 when unchanged.
int futurePerfectOf(int werdenTense) {
    // For "wird gelesen haben" the werden is in TensePresent, so the result is TenseFuturePerfect.
    // Callers test for 0 and then leave the group's tense as it was.
    switch (werdenTense) {
    case TensePresent: return TenseFuturePerfect;
    case TenseSubjunctivePresent: return TenseSubjunctiveFuturePerfect;
    case TenseSubjunctivePast: return TenseConditionalPerfect;
    default: return 0;
    }
}

} // namespace

namespace {

// An index out of range and a word without a real group both give nullptr, so the tense helpers
// below can be called with a neighbour's index that may not exist.
TBaseExprGroup* verbGroupOf(TExpressionDe& s, int i) {
    if (!s.IsValidIndex(i)) return nullptr;
    TBaseExprGroup* group = s.GetWords()->WordAt(i)->GetGroup();
    return s.GetWords()->IsRealGroup(group) ? group : nullptr;
}

// The composite tense of word i's group; a word outside any group keeps none.
void setCompositeTense(TExpressionDe& s, int i, int tense) {
    // The tense is stored on the group, not on the word: words in one group share a single value,
    // and the last write wins.
    if (TBaseExprGroup* group = verbGroupOf(s, i)) group->VerbForm = tense;
}

// A result of 0 means either that there is no group or that no tense has been set yet.
int compositeTense(TExpressionDe& s, int i) {
    TBaseExprGroup* group = verbGroupOf(s, i);
    return group ? group->VerbForm : 0;
}

// This clears only the output flag and leaves the word class alone. Where later class tests must
// stop seeing the word as a verb, the code sets ClassNoOutput instead.
void silence(TExpressionDe& s, int i) {
    if (s.IsValidIndex(i)) s.GetWords()->WordAt(i)->ProducesOutput = 0;
}

TExprWordDe* wordAt(TExpressionDe& s, int i) {
    return s.GetWords()->GetWord(i);
}

} // namespace

// Marks b as the carrier of the composite tense. If the auxiliary was itself the carrier from an
// earlier link, the mark moves on to b; otherwise the auxiliary becomes the operator. Linking x to
// y and then y to z leaves x with FeatPerfOper, z with FeatPerfTense and y with neither, so the
// order of the calls matters.
void TExpressionDe::LinkAuxiliary(int a, int b) {
    if (!IsValidIndex(a) || !IsValidIndex(b)) return;
    TExprWordDe* auxiliary = wordAt(*this, a);
    wordAt(*this, b)->AddFeature(FeatPerfTense);
    if (auxiliary->HasFeature(FeatPerfTense))
        auxiliary->ExcludeFeature(FeatPerfTense);
    else
        auxiliary->AddFeature(FeatPerfOper);
}

void TExpressionDe::SetHabenCompositeTense(int a, int b) {
    if (!IsValidIndex(a) || !IsValidIndex(b)) return;
    if (const int tense = perfectTenseOf(wordAt(*this, a)->FormCode, true))
        setCompositeTense(*this, b, tense);
    // The agreement is copied even when no composite tense was found. The auxiliary usually falls
    // silent, so the target has to carry its person and number.
    wordAt(*this, b)->PersonNumber = wordAt(*this, a)->PersonNumber;
}

void TExpressionDe::SetSeinCompositeTense(int a, int b) {
    if (!IsValidIndex(a) || !IsValidIndex(b)) return;
    // With false, a sein in TenseInfinitive leaves b's tense unchanged.
    if (const int tense = perfectTenseOf(wordAt(*this, a)->FormCode, false))
        setCompositeTense(*this, b, tense);
    wordAt(*this, b)->PersonNumber = wordAt(*this, a)->PersonNumber;
}

void TExpressionDe::SetFutureTense(int a, int b) {
    if (!IsValidIndex(a) || !IsValidIndex(b)) return;
    LinkAuxiliary(a, b);
    silence(*this, a);
    // Tenses other than the three tested below leave the group's tense alone, but the link, the
    // silencing and the copied person-number still apply.
    const int tense = wordAt(*this, a)->FormCode;
    if (tense == TensePresent || tense == TenseImperative)
        setCompositeTense(*this, b, TenseFuture);
    else if (tense == TenseSubjunctivePresent)
        setCompositeTense(*this, b, TenseSubjunctiveFuture);
    wordAt(*this, b)->PersonNumber = wordAt(*this, a)->PersonNumber;
}

// Searches forward from a, up to the end of its clause. A miss does not give a fixed value: the
// result is the word count when a clause starts right after a, and otherwise the clause's last
// index, which may be a itself. Callers must therefore test the class of the returned word again
// before using it.
int TExpressionDe::FindNextVerbFormInClause(int a) {
    TExprWordsDe* words = GetWords();
    if (WordHasFeature(a + 1, FeatClauseStart)) return words->GetCount();
    static const TWordClassSet forms =
        ClassRanges({{ClassDeDependentInfinitive, ClassDePresentSubjunctiveOrImperative},
                     {ClassDeImperativeSingular, ClassDeImperativeSingular},
                     {ClassDePastParticiple, ClassDePastParticiple}});
    int first = -1, last = -1;
    GetClauseBounds(a, first, last);
    for (int k = a + 1; k <= last; ++k)
        if (WordClassInSet(k, forms)) return k;
    return last;
}

// Gives the finite reading of a form that could be a participle or a finite verb. "vergessen", for
// example, is infinitive, participle and plural present alike, so ClassDeInfinitiveOrParticiple
// maps to the plural present. ClassNotSet covers both a bad index and a class without such a
// double reading.
TWordClass TExpressionDe::FiniteClassOfParticiple(int i) {
    if (!IsValidIndex(i)) return ClassNotSet;
    switch (DeClassOf(wordAt(*this, i)->WordClass)) {
    case ClassDeParticipleOrTForm: return ClassDeTForm;
    case ClassDeParticipleOrIhr: return ClassDeThirdOrIhr;
    case ClassDeInfinitiveOrParticiple: return ClassDePluralPresent;
    case ClassDeParticipleOrPastPlural: return ClassDePastPlural;
    case ClassDeParticipleOrPastSubjunctive: return ClassDePastSubjunctivePlural;
    default: return ClassNotSet;
    }
}

void TExpressionDe::ComposeHabenTense(int a) {
    // Steps over a "gehabt" that has already been put out of use, so the words before it are
    // examined. With haben at 5 and such a "gehabt" at 4, c is 4 and the participle is looked for
    // at 3.
    const int c = WordClassIs(a - 1, ClassNoOutput) && WordIs(a - 1, u"gehabt"_s) ? a - 1 : a;
    int d;
    // The words before haben are tried first, for verb-final order as in "gelesen hat". Only when
    // neither pattern fits does the search go forward, as in "hat gelesen".
    if (WordClassInSet(c - 1, ParticipleLike6()))
        d = c - 1;
    else if (WordClassInSet(c - 2, InfinitiveLikePlus()) && WordClassInSet(c - 1, InfinitiveLike()) &&
             BaseFormInList(c - 1, ModalList()))
        d = c - 2;
    else
        d = FindNextVerbFormInClause(a);
    if (WordClassInSet(d, InfinitiveLikePlus()) && WordClassInSet(d + 1, InfinitiveLike()) &&
        BaseFormInList(d + 1, ModalList())) {
        // The replacement infinitive: "hat kommen wollen".
        const int e = d + 1;
        // The roles are split here: the main infinitive d receives the perfect mark, while the
        // modal e receives the composite tense and person-number. In "hat kommen wollen", "wollen"
        // gets TensePerfect and is classed as a past participle despite its infinitive form, and
        // "kommen" becomes its dependent infinitive.
        LinkAuxiliary(a, d);
        wordAt(*this, e)->AddFeature(FeatPerfModal);
        SetHabenCompositeTense(a, e);
        wordAt(*this, d)->SetWordClass(ClassDeDependentInfinitive);
        wordAt(*this, e)->SetWordClass(ClassDePastParticiple);
    } else if (WordClassInSet(d, ParticipleLike6()) && !IsUndVerbTSich(d)) {
        LinkAuxiliary(a, d);
        SetHabenCompositeTense(a, d);
        wordAt(*this, d)->SetWordClass(ClassDePastParticiple);
    } else if (WordIs(a - 1, u"zu"_s) && WordClassInSet(a - 2, ParticipleLike8())) {
        // "gelesen zu haben": the participle stands two words back. The tense is set directly
        // because SetHabenCompositeTense would give the perfect infinitive without "zu".
        LinkAuxiliary(a, a - 2);
        setCompositeTense(*this, a - 2, TensePerfectZuInfinitive);
        wordAt(*this, a - 2)->SetWordClass(ClassDePastParticiple);
        silence(*this, a - 1);
    } else {
        // No participle was found, so haben keeps its output and stays a verb in its own right.
        return;
    }
    silence(*this, a);
}

// The index a must be valid, as it is used without a check. ComposeWerdenTense also calls this for
// "wird ... sein" and then reads the participle's composite tense to learn whether a perfect was
// formed.
void TExpressionDe::ComposeSeinTense(int a) {
    TExprWordDe* sein = wordAt(*this, a);
    if (sein->WordClass == ClassDeDependentInfinitive || sein->WordClass == ClassDeInfinitive) {
        int p = -1;
        bool zu = false;
        if (WordClassInSet(a - 1, ParticipleLike8())) {
            p = a - 1;
        } else if (WordIs(a - 1, u"zu"_s) && WordClassInSet(a - 2, ParticipleLike8())) {
            p = a - 2;
            zu = true;
        }
        if (p < 0) return;
        TExprWordDe* participle = wordAt(*this, p);
        // This test separates the two readings of sein with a participle. When it holds, sein
        // forms the perfect, as in "gekommen sein", and falls silent; otherwise the phrase is a
        // state passive and sein keeps its output.
        if (VerbCodeEndsInSO(p)) {
            LinkAuxiliary(a, p);
            setCompositeTense(*this, p, zu ? TensePerfectZuInfinitive : TensePerfectInfinitive);
            participle->Aspect = AspectPerfectWithSein;
            participle->SetWordClass(ClassDePastParticiple);
            if (zu) silence(*this, a - 1);
            silence(*this, a);
        } else {
            // The state passive: "gebaut (zu) sein".
            sein->FormCode = zu ? TensePerfectInfinitive : TenseInfinitive;
            participle->SetWordClass(ClassDeStatePassiveParticiple);
            participle->Voice = VoiceStatePassive;
            sein->Voice = VoiceAuxiliary;
        }
        return;
    }
    if (!WordClassInSet(a, ClassRanges({{ClassDePresentFirstSingular, ClassDeImperativeSingular}}))) return;
    // A participle directly before sein wins, as in "gekommen ist"; otherwise the search goes
    // forward, as in "ist gekommen". The class is tested again on the next line because the search
    // can return a word that is no verb form.
    const int c = WordClassInSet(a - 1, ParticipleLike8()) ? a - 1 : FindNextVerbFormInClause(a);
    if (!WordClassInSet(c, ParticipleLike8()) || IsUndVerbTSich(c)) return;
    TExprWordDe* participle = wordAt(*this, c);
    if (VerbCodeEndsInSO(c)) {
        LinkAuxiliary(a, c);
        SetSeinCompositeTense(a, c);
        participle->SetWordClass(ClassDePastParticiple);
        participle->Aspect = AspectPerfectWithSein;
        silence(*this, a);
    } else {
        // "ist gebaut": sein is neither linked nor silenced here, so it still carries the tense
        // and person itself, and the participle's group is marked only as a past participle.
        participle->SetWordClass(ClassDeStatePassiveParticiple);
        participle->Voice = VoiceStatePassive;
        setCompositeTense(*this, c, TensePastParticiple);
        sein->Voice = VoiceAuxiliary;
    }
}

namespace {

// The passive of werden a with participle c.
void linkPassive(TExpressionDe& s, int a, int c) {
    // Unlike the future, the passive leaves werden audible. Its reading becomes the entry
    // "werden1", while werden as a full verb takes "werden2".
    s.LinkAuxiliary(a, c);
    s.ReplaceReadingByEntry(a, u"werden1"_s);
    TExprWordDe* participle = s.GetWords()->GetWord(c);
    participle->SetWordClass(ClassDeWerdenPassiveParticiple);
    participle->Voice = VoicePassive;
    s.GetWords()->GetWord(a)->Voice = VoiceAuxiliary;
}

// a's group takes a's tense as its composite tense when it has none yet.
void keepOwnTense(TExpressionDe& s, int a) {
    if (compositeTense(s, a) == 0) setCompositeTense(s, a, s.GetWords()->WordAt(a)->FormCode);
}

} // namespace

void TExpressionDe::ComposeWerdenTense(int a) {
    TExprWordsDe* words = GetWords();
    TExprWordDe* werden = words->GetWord(a);
    // 1. "worden" after a participle: the passive.
    if (WordIs(a, u"worden"_s)) {
        if (!WordClassInSet(a - 1, ParticipleLike8())) return;
        TExprWordDe* participle = words->GetWord(a - 1);
        // The perfect mark is moved by hand. LinkAuxiliary would mark the participle in every case
        // and would make "worden" an operator when it carried no mark.
        if (werden->HasFeature(FeatPerfTense)) {
            werden->ExcludeFeature(FeatPerfTense);
            participle->AddFeature(FeatPerfTense);
        }
        ReplaceReadingByEntry(a, u"werden1"_s);
        participle->SetWordClass(ClassDeWerdenPassiveParticiple);
        participle->Voice = VoicePassive;
        werden->Voice = VoiceAuxiliary;
        // In "gebaut worden sein", "worden" takes over the perfect infinitive and "sein" is taken
        // out by its class, so it is not composed again as an auxiliary of its own.
        if (WordIs(a + 1, u"sein"_s)) {
            participle->Voice = VoicePassive;
            werden->FormCode = TensePerfectInfinitive;
            words->GetWord(a + 1)->SetWordClass(ClassNoOutput);
        } else if (WordIs(a + 1, u"zu"_s) && WordIs(a + 2, u"sein"_s)) {
            werden->FormCode = TensePerfectZuInfinitive;
            words->GetWord(a + 1)->SetWordClass(ClassNoOutput);
            words->GetWord(a + 2)->SetWordClass(ClassNoOutput);
        } else {
            werden->SetWordClass(ClassDePastParticiple);
        }
        return;
    }
    // 2. "geworden": werden as a full verb.
    if (WordIs(a, u"geworden"_s)) {
        ReplaceReadingByEntry(a, u"werden2"_s);
        return;
    }
    // 3. The finite forms of werden and würde.
    if (WordInList(a, WerdenForms)) {
        const bool conditional = WordInList(a, ConditionalForms);
        // Looks for the main verb before werden, skipping "zu" and an infinitive auxiliary. With
        // "gelesen zu haben" at 0 to 2 and werden at 3, c starts at 2 and then moves to 0.
        int c = WordIs(a - 1, u"zu"_s) ? a - 2 : a - 1;
        if (WordIs(c - 1, u"zu"_s) && WordIs(c, u"haben"_s) && WordClassInSet(c - 2, ParticipleLike6()))
            c = c - 2;
        else if (WordInList(c, u"<haben><sein><werden>"_tags) && WordClassInSet(c - 1, ParticipleOrInfinitive()))
            c = c - 1;
        if (!WordClassInSet(c, ParticipleOrInfinitive())) c = FindNextVerbFormInClause(a);
        // After a forward search, c moves from the main verb to the auxiliary behind it. In "wird
        // gelesen haben" at 0 to 2, c goes from 1 to 2, so the tests below find "haben" at c and
        // the participle at c - 1.
        if (c > a && WordClassInSet(c, ParticipleOrInfinitive()) &&
            WordInList(c + 1, u"<haben><sein><werden><worden>"_tags) && !WordClassIs(c + 1, ClassNoOutput))
            c = c + 1;
        // The participle word takes the perfect infinitive as its form, while its group takes the
        // finite future perfect. Both are needed, as the auxiliaries around it are dropped.
        const auto futurePerfect = [&](int participle) {
            LinkAuxiliary(a, participle);
            silence(*this, a);
            TExprWordDe* p = words->GetWord(participle);
            p->FormCode = TensePerfectInfinitive;
            if (const int tense = futurePerfectOf(werden->FormCode))
                setCompositeTense(*this, participle, tense);
            p->PersonNumber = werden->PersonNumber;
        };
        // The verb form required at c - 1 keeps "wird Zeit haben" out of the future perfect; it
        // falls through to the plain future below.
        const auto infinitiveTest = [&](const QString& text) {
            return WordIs(c, text) && WordClassInSet(c, InfinitiveLike()) &&
                   words->GetWord(c)->FormCode == TenseInfinitive &&
                   WordClassInSet(c - 1, ParticipleOrInfinitive());
        };
        if (infinitiveTest(u"haben"_s)) {
            // Futur II with haben: "wird gelesen haben".
            futurePerfect(c - 1);
            words->GetWord(c)->SetWordClass(ClassNoOutput);
        } else if (infinitiveTest(u"sein"_s)) {
            // Futur II with sein ("wird gekommen sein"), else the future of sein.
            ComposeSeinTense(c);
            // "wird gekommen sein" has just received TensePerfectInfinitive from ComposeSeinTense,
            // so the participle takes the future perfect. For a state passive such as "wird gebaut
            // sein" that tense is not set, and "sein" itself takes the future.
            if (compositeTense(*this, c - 1) == TensePerfectInfinitive) {
                futurePerfect(c - 1);
                words->GetWord(c)->SetWordClass(ClassNoOutput);
            } else {
                SetFutureTense(a, c);
            }
        } else if (WordIs(c, u"worden"_s) && WordIs(c + 1, u"sein"_s)) {
            // The passive perfect infinitive: "wird gebaut worden sein".
            silence(*this, a);
            TExprWordDe* worden = words->GetWord(c);
            worden->FormCode = TensePerfectInfinitive;
            if (const int tense = futurePerfectOf(werden->FormCode)) setCompositeTense(*this, c, tense);
            worden->PersonNumber = werden->PersonNumber;
            words->GetWord(c + 1)->SetWordClass(ClassNoOutput);
        } else if (WordClassInSet(c, ParticipleLike5())) {
            if (!conditional && WordIs(c + 1, u"zu"_s) && WordIs(c + 2, u"haben"_s)) {
                LinkAuxiliary(a, c);
                words->GetWord(c)->FormCode = TensePerfectZuInfinitive;
            } else {
                linkPassive(*this, a, c);
                keepOwnTense(*this, a);
            }
        } else if ((conditional && WordClassInSet(c, InfinitiveLikePlus())) ||
                   WordClassInSet(c, InfinitiveLike())) {
            // The conditional or the future, over a list of coordinated infinitives.
            if (conditional) {
                // The conditional links and silences werden once before the loop and links each
                // further infinitive as it is found. In the future, SetFutureTense does both for
                // every item.
                LinkAuxiliary(a, c);
                silence(*this, a);
            }
            // In "wird lesen und schreiben" at 0 to 3, c is 1, the conjunction is at 2 and the
            // search from 3 finds "schreiben", so both infinitives get the tense. The next index
            // must be greater than c, which guarantees that the loop ends.
            while (true) {
                if (conditional) {
                    setCompositeTense(*this, c, TenseConditional);
                    words->GetWord(c)->PersonNumber = werden->PersonNumber;
                } else {
                    SetFutureTense(a, c);
                }
                if (!IsAndOrComma(c + 1)) break;
                const int next = FindWordClassInSet(
                    c + 2, ClassRanges({{ClassDeInfinitiveBeforeModal, ClassDeInfinitiveWithZu}}), false,
                    false);
                if (!IsValidIndex(next) || next <= c || !WordClassInSet(next, InfinitiveLike())) break;
                if (WordIs(next + 1, u"zu"_s) && WordInList(next + 2, ListEndingModals)) break;
                if (conditional) LinkAuxiliary(a, next);
                c = next;
            }
        } else if (WordClassIs(c, ClassDeInfinitiveOrParticiple)) {
            LinkAuxiliary(a, c);
            // An agent between them ("werden durch Kontakt übertragen", "wird von ihr vergessen") makes
            // a form that is infinitive and participle alike the passive's participle.
            bool agent = false;
            for (int k = a + 1; k < c && !agent; ++k)
                agent = WordInList(k, u"<durch><von><vom>"_tags) && WordCategoryIs(k, CatPreposition) &&
                        IsInNounGroup(k + 1);
            // Without an agent, the form is read as an infinitive only if the verb is not
            // transitive or VerbCodeEndsInSO holds for it. Any other transitive verb is read as
            // passive even with no agent named.
            if (!agent && (!IsTransitiveVerbEntry(c) || VerbCodeEndsInSO(c))) {
                SetFutureTense(a, c);
            } else {
                ReplaceReadingByEntry(a, u"werden1"_s);
                TExprWordDe* participle = words->GetWord(c);
                participle->SetWordClass(ClassDeWerdenPassiveParticiple);
                participle->Voice = VoicePassive;
                werden->Voice = VoiceAuxiliary;
                setCompositeTense(*this, a, werden->FormCode);
            }
        }
        return;
    }
    // 4. The past of werden: the passive.
    if (WordInList(a, PastWerdenForms)) {
        const int c = WordClassInSet(a - 1, ParticipleLike6()) ? a - 1 : FindNextVerbFormInClause(a);
        if (WordClassInSet(c, ParticipleLike6())) {
            linkPassive(*this, a, c);
            // This overwrites any composite tense the group already has, whereas keepOwnTense
            // fills in only a missing one.
            setCompositeTense(*this, a, werden->FormCode);
        }
        return;
    }
    // 5. Other forms: a participle before is passive, else werden is a full verb.
    if (WordClassInSet(a, ClassRanges({{ClassDePolishInfinitiveUse, ClassDeLastPastParticipleClass}}))) {
        // Only the word directly before counts here; there is no forward search as with the finite
        // forms.
        if (WordClassInSet(a - 1, ParticipleLike6()))
            linkPassive(*this, a, a - 1);
        else
            ReplaceReadingByEntry(a, u"werden2"_s);
    }
}

void TExpressionDe::ComposeVerbTenses() {
    TExprWordsDe* words = GetWords();
    static const TWordClassSet auxiliaryClasses =
        ClassRanges({{ClassDeDependentInfinitive, ClassDeInfinitiveWithZu}});
    static const TWordClassSet werdenClasses =
        ClassRanges({{ClassDeDependentInfinitive, ClassDeLastPastParticipleClass}});
    // "worden" is settled before the other auxiliaries. In "ist gebaut worden" this pass makes
    // "gebaut" the passive participle and "worden" a past participle, a class that the forward
    // search from "ist" accepts.
    for (int i = 0; i < words->GetCount(); ++i)
        if (WordIs(i, u"worden"_s)) ComposeWerdenTense(i);
    for (int i = 0; i < words->GetCount(); ++i) {
        // Base form and class are read at the moment of the visit, so changes made by words
        // further left count. An auxiliary already given ClassNoOutput is thereby passed over.
        if (BaseFormIs(i, u"haben"_s) && WordClassInSet(i, auxiliaryClasses))
            ComposeHabenTense(i);
        else if (BaseFormInList(i, u"<sein><sein1>"_tags) && WordClassInSet(i, auxiliaryClasses))
            ComposeSeinTense(i);
        else if (BaseFormIs(i, u"werden"_s) && WordClassInSet(i, werdenClasses))
            ComposeWerdenTense(i);
    }
    // This has to run last, because the steps above copy the auxiliary's person-number onto the
    // infinitives, and the test relies on the final values.
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordDe* word = words->GetWord(i);
        if (word->WordClass == ClassDeInfinitive && (word->PersonNumber == 4 || word->PersonNumber == 6) &&
            word->FormCode == TensePresent)
            word->SetWordClass(ClassDePluralAsInfinitive);
    }
}

} // namespace wf
