// Auxiliary chains: every modal, will/would, have, do and be is read with the verb it governs. The
// governed verb takes the chain's tense, aspect, voice and person; the auxiliary itself usually falls
// silent (class 0), and the pairs of features 48-53 on the auxiliary and 42-47 on its verb let later
// passes find one from the other. Fixed auxiliaries ("be going to", "be about", "be to", "used to")
// become one word with the readings of their own entry.

#include "engine/english/analysis.h"

#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

// The handlers' lists, in the order the walk tries them.
const TTagList ModalWords{
    u"<can><canst><cannot><could><couldest><couldst><may><mayest><mayst><might><mightest><mightst><must>"
    u"<must2><should><shouldest><shouldst><ought><oughtest><oughtst><dare><darest><darest><used to><need>"
    u"<used>"};
const TTagList WillWouldWords{u"<will><willt><shall><shalt><would><wouldest><wouldst>"};
const TTagList HaveWords{u"<have><has><had><hadst><had4><having><hast>"};
constexpr int DoImperative = 7; // the imperative's tense code
const TTagList DoWords{u"<do><does><doth><doest><dost><did><didst>"};
const TTagList BeWords{u"<be><am><is><are><was><wast><wert><were><been><being><ain't>"};

// Modals that govern a bare verb (all but "used to").
const TTagList GoverningModals{
    u"<can><canst><cannot><might><mightest><mightst><may><mayest><mayst><must><must2><should><shouldest>"
    u"<shouldst><could><couldest><couldst><dare><darest><darest><need><ought><oughtest><oughtst>"};
// Modals before a perfect "have".
const TTagList PerfectModals{u"<can><canst><cannot><could><couldest><couldst><might><mightest><mightst>"
                             u"<may><mayest><mayst><must><must2><should><shouldest><shouldst>"};
const TTagList OughtWords{u"<ought><oughtest><oughtst>"};
const TTagList PastModals{u"<could><couldest><couldst><might><mightest><mightst>"};
const TTagList MightWords{u"<might><mightest><mightst>"};
const TTagList WouldShouldWords{u"<would><wouldest><wouldst><should><shouldest><shouldst>"};
const TTagList AuxiliaryChainsWouldWords{u"<would><wouldest><wouldst>"};

// Nouns whose "is to" is a copula with an infinitive ("the aim is to win"), not "be to".
const TTagList BeToNounHeads{
    u"<intention><care><purpose><goal><objective><subject><aim><plan><decision><idea><hope><ambition><way>"
    u"<challenge><compromise><message><job><move><approach><step>"};
const TTagList BeToBlockingModals{u"<will><would><shall><should><can><cannot><could><may><might><used to>"
                                  u"<dare><must><must2><ought><need><to>"};
const TTagList SubjectPronounsAfterWho{u"<I><you1><thou><he><she><we><they><it1><it11><you><it><you2><it2>"};

constexpr int VoicePassiveAuxiliary = 3;

// Participles that after "be" describe how the subject is, not what is done to it.
const QString StateParticiples = QStringLiteral(
    "<tired><bored><exhausted><interested><worried><excited><surprised><pleased><delighted><disappointed>"
    "<scared><frightened><ashamed><confused><amazed><annoyed><satisfied><married>"
    "<puzzled><embarrassed><relieved><astonished>");
// Participles that after a finite "be" name the state something is in, not a process: in every tense ("The
// roads were covered in ice": waren vereist), and in the present only where the past tells of an event as
// well ("The shop is closed": ist geschlossen; "The door was closed": wurde geschlossen).
const QString StateParticiplesAnyTense =
    QStringLiteral("<covered><packed><crowded><located><situated><tilted><blocked><divorced><engaged><soaked>"
                   "<dressed><stuck><equipped><made of>");
const QString StateParticiplesPresent = QStringLiteral(
    "<closed><locked><finished><done><broken><damaged><connected><disconnected><unplugged><included>"
    "<reserved><booked><allowed><forbidden><prohibited><filled><sold out><switched off>"
    "<switched on><turned off><turned on>");
constexpr int AspectProgressive = 2;
constexpr int AspectPerfectProgressive = 4;
constexpr int TensePastModal = 6;
constexpr int TensePerfectParticipleAfterHaving = 34;
constexpr int PersonGovernedVerb = 7;
constexpr int PersonInfinitive = 8;
constexpr int PolishFormPerfectModal = 2;

const TWordClassSet ModalGovernedClasses = WordClassSetOf(
    {ClassEnNounOrVerb, ClassEnNounVerbOrAdjective, ClassEnNounModifierOrVerb, ClassEnNounOrBaseOrParticiple,
     ClassEnVerbBase, ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple});
const TWordClassSet ChainGovernedClasses =
    WordClassSetOf({ClassEnNounOrVerb, ClassEnNounVerbOrAdjective, ClassEnNounModifierOrVerb,
                    ClassEnNounOrFiniteOrParticiple, ClassEnNounOrBaseOrParticiple, ClassEnVerbBase,
                    ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple});

} // namespace

// ---- the walk ----

void TExpressionEn::AnalyzeAuxiliaryChains() {
    MarkInvertedAuxiliaries();
    TBaseExprWords* words = GetWords();
    int i = 0;
    // Every handler moves on, or steps back only after deleting words: the guard is a safety net.
    for (int guard = 8 * words->GetCount() + 8; guard > 0 && i < words->GetCount(); --guard) {
        const int count = words->GetCount();
        const TExprWordEn* w = EnglishWord(i);
        int next = i + 1;
        if ((w && w->AuxiliaryMark) || categoryOf(i) == CatVerb || WordIs(i, u"being"_s, true)) {
            if (WordInList(i, ModalWords, true))
                next = AnalyzeModal(i);
            else if (WordInList(i, WillWouldWords, true))
                next = AnalyzeWillWould(i);
            else if (WordInList(i, HaveWords, true))
                next = AnalyzeHave(i);
            else if (WordInList(i, DoWords, true))
                next = AnalyzeDo(i);
            else if (WordInList(i, BeWords, true))
                next = AnalyzeBe(i);
        }
        if (next <= i && words->GetCount() >= count) next = i + 1;
        i = qMax(next, 0);
    }
}

// ---- governed verbs ----

void TExpressionEn::SetGovernedInfinitive(int i) {
    if (!IsValidIndex(i)) return;
    TBaseExprWord* w = wordOf(i);
    w->RuleValue6 = Governed;
    w->PersonNumber = PersonInfinitive;
    w->FormCode = TenseInfinitive;
}

int TExpressionEn::FindGovernedWord(int a, bool phrases) {
    int r = a + 1;
    if (WordIs(r, u"not"_s, true)) ++r;
    r = SkipInvertedSubject(a, r);
    if (phrases) r = SkipAdverbialPhrases(r);
    if (WordIs(r, u"please"_s, true)) ++r;
    return r;
}

// ---- modals ----

int TExpressionEn::AnalyzeModal(int a) {
    TExprWordEn* modal = EnglishWord(a);
    if (!modal) return a + 1;
    // The trace names the reading the modal took (the first that fits).
    const auto fired = [&](QStringView rule) {
        if (TracingRules()) TraceRule(u"AnalyzeModal", *this, a, rule);
    };
    if (WordIs(a, u"must"_s, true) && WordIs(a + 1, u"not"_s, true)) {
        SetWordText(a, u"must2"_s, true);
        modal = EnglishWord(a);
    }
    if (WordIs(a, u"cannot"_s, true)) modal->Negation1 = NegationFused;
    if (WordInList(a, MightWords, true) && WordIs(a + 1, u"not"_s, true)) {
        modal->Negation1 = NegationMightNot;
        wordOf(a + 1)->SetWordClass(ClassEnParticle);
        wordOf(a + 1)->ProducesOutput = 0;
    }
    const auto defaults = [this, a]() {
        TBaseExprWord* m = wordOf(a);
        if (m->PersonNumber == 0) m->PersonNumber = PersonAll;
        // German advice is the subjunctive "sollte" ("You should rest": Du solltest dich ausruhen).
        // An inverted "should" opening a statement is a condition ("Should you have questions, ...": Sollten
        // Sie Fragen haben, ...); in a question it asks ("Should I stay?": Soll ich bleiben?).
        const auto conditionShould = [this, a]() {
            if (a != 0 || GetWords()->TextAfter.contains(u'?')) return false;
            for (int k = a + 1; k < GetWords()->GetCount(); ++k)
                if (WordIs(k, u","_s)) return true;
            return false;
        };
        if (WordInList(a, PastModals, true) ||
            (TargetLanguage == TargetGerman && WordInList(a, u"<should><shouldest><shouldst>"_tags, true) &&
             (!(EnglishWord(a) && EnglishWord(a)->InvertedMark) || conditionShould())))
            m->FormCode = TensePastModal;
        else if (m->FormCode == 0)
            m->FormCode = TensePresent;
        if (m->Aspect == 0) m->Aspect = AspectSimple;
    };
    // A plain "used" ("I used a knife") is no modal: it takes the defaults only once joined with "to".
    if (!WordIs(a, u"used"_s, true)) defaults();
    const int afterNot = WordIs(a + 1, u"not"_s, true) ? a + 2 : a + 1;

    if (WordInList(a, GoverningModals, true)) {
        const bool ought = WordInList(a, OughtWords, true);
        const int r = FindGovernedWord(a, !ought);
        if (WordInList(a, u"<should><shouldest><shouldst>"_tags, true) && WordIs(r, u"like"_s, true)) {
            fired(u"'should like' read as 'would like'");
            return AnalyzeWillWould(a);
        }
        if (ought) {
            const int v = r + 1;
            if (WordIs(r, u"to"_s, true) && wordClassOf(v) == ClassEnVerbBase) {
                SetGovernedInfinitive(v);
                wordOf(v)->AddFeature(FeatGovernedByModal);
                modal->AddFeature(FeatModalGoverning);
                fired(u"'ought to' governs the verb after 'to'");
                return v;
            }
            fired(u"'ought' without 'to' and a verb governs nothing");
            return afterNot;
        }
        if (!IsValidIndex(r)) {
            fired(u"a modal at the end governs nothing");
            return afterNot;
        }
        TBaseExprWord* verb = wordOf(r);
        // "must have gone": the perfect "have" keeps its own tense (8) and is governed like a bare verb.
        const bool perfectHave = WordInList(a, PerfectModals, true) && baseFormIs(r, u"have") &&
                                 WordClassInSet(r + 1, ParticipleClasses);
        if (perfectHave) {
            verb->FormCode = TenseModal;
            if (TargetLanguage == TargetPolish) modal->TargetFormCode = PolishFormPerfectModal;
        }
        if (WordClassInSet(r, ModalGovernedClasses)) {
            verb->SetWordClass(ClassEnVerbBase);
            verb->PersonNumber = PersonGovernedVerb;
            if (!perfectHave) verb->FormCode = TenseInfinitive;
            verb->RuleValue6 = Governed;
            modal->AddFeature(FeatModalGoverning);
            verb->AddFeature(FeatGovernedByModal);
            fired(perfectHave ? u"a modal governs the perfect 'have' after it"
                              : u"a modal governs the bare verb after it");
        } else {
            fired(u"no verb after the modal: it governs nothing");
        }
        return afterNot;
    }

    if (WordIs(a, u"used"_s, true)) {
        const int r = a + 1;
        if (WordIs(r, u"to"_s, true) && IsInBareNounGroup(a - 1) && modal->Voice == 0) {
            // German tells a past habit with "früher" and the verb's own past ("I used to play tennis": Ich
            // spielte früher Tennis): "used" writes nothing, "to" is the adverb.
            if (TargetLanguage == TargetGerman && IsValidIndex(r + 1) &&
                wordClassOf(r + 1) == ClassEnVerbBase && !WordIs(a - 1, u"not"_s, true) &&
                !WordIs(r + 1, u"like"_s, true)) {
                modal->SetWordClass(ClassNoOutput);
                modal->ProducesOutput = 0;
                SetWordText(r, u"formerly"_s, false);
                TBaseExprWord* to = wordOf(r);
                to->SetWordClass(ClassEnAdverb);
                to->Category = CatAdverb;
                to->ReplaceTranslations(u"früher *69"_s, false);
                to->ProducesOutput = 1;
                to->AddFeature(FeatRenderingFixedByRule);
                TBaseExprWord* verb = wordOf(r + 1);
                verb->FormCode = TensePast;
                verb->Aspect = AspectSimple;
                fired(u"'used to' + verb: German 'früher' and the verb's past");
                return r + 1;
            }
            modal->AuxiliaryMark = 1;
            SetWordText(a, u"used to"_s, true);
            modal = EnglishWord(a);
            defaults();
            modal->FormCode = TensePast;
            modal->Aspect = AspectSimple;
            wordOf(r)->SetWordClass(ClassNoOutput);
            if (IsValidIndex(r + 1)) {
                SetGovernedInfinitive(r + 1);
                wordOf(r + 1)->AddFeature(FeatImperfectiveOfPair);
                wordOf(r + 1)->AddFeature(FeatGovernedByModal);
            }
            modal->AddFeature(FeatModalGoverning);
            fired(u"'used to' + verb: a past habit");
            return r + 1;
        }
        modal->AuxiliaryMark = 0;
        modal->InvertedMark = 0;
        fired(u"'used' without 'to' is no modal");
        return a + 1;
    }
    return afterNot;
}

// ---- will, would, shall ----

// "be" at r with a past participle after it (over adverbs): the passive "will" governs.
bool TExpressionEn::futurePassiveAfter(int r) {
    if (!WordIs(r, u"be"_s, true)) return false;
    const int p = SkipAdverbials(r + 1);
    return WordClassInSet(p, ParticipleClasses) && !WordInList(p + 1, u"<to>"_tags, true);
}

int TExpressionEn::AnalyzeWillWould(int a) {
    if (!IsValidIndex(a)) return a + 1;
    // The trace names the reading the auxiliary took (the first that fits) and the tense it gave its verb.
    const auto fired = [&](QStringView rule) {
        if (TracingRules()) TraceRule(u"AnalyzeWillWould", *this, a, rule);
    };
    // "Shall I open the window?", "What shall we do?": "shall" before "I" or "we" in a question offers or
    // asks what to do: German "sollen" ("Soll ich das Fenster öffnen?"), as the "should" of a question.
    if (TargetLanguage == TargetGerman && WordIs(a, u"shall"_s, true) &&
        WordInList(a + 1, u"<I><we>"_tags, true) && GetWords()->TextAfter.contains(u'?')) {
        SetWordText(a, WordIs(a, u"Shall"_s) ? u"Should"_s : u"should"_s, true);
        fired(u"'shall I/we' in a question: the modal 'should'");
        return AnalyzeModal(a);
    }
    DeleteOneWordGroup(a);
    TBaseExprWord* aux = wordOf(a);
    aux->PersonNumber = PersonAll;
    const int r = FindGovernedWord(a, true);
    if (WordInList(r, u"<lay><cost>"_tags, true)) wordOf(r)->SetWordClass(ClassEnVerbBase);
    if (WordInList(a, WouldShouldWords, true) && WordIs(r, u"like"_s, true)) {
        aux->SetWordClass(ClassNoOutput);
        SetWordText(r, u"like3"_s, false);
        TBaseExprWord* like = wordOf(r);
        like->SetWordClass(ClassEnVerbBase);
        like->FormCode = TenseConditional;
        like->PersonNumber = PersonAll;
        like->AddFeature(FeatGovernedWillWould);
        aux->AddFeature(FeatWillWouldGoverning);
        fired(u"'would like': the conditional of 'like'");
    } else if (WordClassInSet(r, ChainGovernedClasses)) {
        TBaseExprWord* verb = wordOf(r);
        verb->SetWordClass(ClassEnVerbBase);
        aux->SetWordClass(ClassNoOutput);
        verb->FormCode = WordInList(a, AuxiliaryChainsWouldWords, true) ? TenseConditional : TenseFuture;
        QStringView rule = verb->FormCode == TenseConditional ? u"'would' + verb: the conditional"
                                                              : u"'will' or 'shall' + verb: the future";
        // The "shall" of rules and contracts after a subject other than the speaker states what holds: the
        // German present ("The tenant shall pay the rent": Der Mieter zahlt die Miete); "I shall", "we shall"
        // and the inverted "shall" of a question stay.
        if (WordInList(a, u"<shall>"_tags, true) && a > 0 && !WordInList(a - 1, u"<I><we><i>"_tags, true) &&
            !(EnglishWord(a) && EnglishWord(a)->InvertedMark) && !WordHasFeature(a, FeatClauseStart)) {
            verb->FormCode = TensePresent;
            rule = u"'shall' of a rule after a subject not the speaker: the present";
        }
        // German tells a future passive as the present passive ("The results will be published next month":
        // Die Ergebnisse werden nächsten Monat veröffentlicht), not with "werden ... werden".
        if (TargetLanguage == TargetGerman && WordInList(a, u"<will><'ll>"_tags, true) &&
            futurePassiveAfter(r)) {
            verb->FormCode = TensePresent;
            rule = u"'will be' + participle: the German present passive";
        }
        verb->RuleValue6 = Governed;
        verb->PersonNumber = PersonAll;
        verb->AddFeature(FeatGovernedWillWould);
        aux->AddFeature(FeatWillWouldGoverning);
        fired(rule);
    } else {
        // No governed verb ("It will."): the auxiliary stands for the verb itself.
        if (!WordInList(a, u"<shalt><willt><wouldest><wouldst>"_tags, true)) {
            SetWordText(a, aux->Text.toLower() + u'1', true);
            aux = wordOf(a);
        }
        aux->FormCode =
            WordInList(a, u"<would1><wouldest><wouldst>"_tags, true) ? TenseConditional : TenseFuture;
        fired(u"no verb after it: the auxiliary stands for the verb");
    }
    return a + 1;
}

// ---- have ----

int TExpressionEn::FindParticipleAfterHave(int a) {
    int r = a + 1;
    if (WordIs(r, u"not"_s, true)) ++r;
    if (!WordClassInSet(r, ParticipleClasses)) r = SkipInvertedSubject(a, r);
    while (WordInList(r, u"<all><both><either><only just>"_tags, true))
        ++r;
    const TBaseExprWord* have = wordOf(a);
    if (!(WordIs(r, u"have"_s, true) && have->RuleValue6 == Governed)) r = SkipAdverbialsAndNot(r);
    if (WordIs(r, u"since"_s, true) && WordClassInSet(r + 1, ParticipleClasses)) ++r;
    return r;
}

bool TExpressionEn::JoinPerfectParticiple(int a, int r) {
    if (!IsValidIndex(a) || !IsValidIndex(r) || WordIs(a, u"had4"_s, true)) return false;
    if (!WordClassInSet(r, ParticipleClasses) && !WordInList(r, u"<had><hadst>"_tags, true)) return false;
    TBaseExprWord* have = wordOf(a);
    TBaseExprWord* part = wordOf(r);
    have->SetWordClass(ClassNoOutput);
    have->AddFeature(FeatHaveOfPerfect);
    part->SetWordClass(ClassEnPastParticiple);
    part->CategoryMark1 = 0;
    part->AddFeature(FeatPerfect);
    const bool having = WordIs(a, u"having"_s, true);
    if (having) part->AddFeature(FeatParticipleAfterHaving);

    if (part->HasFeature(FeatParticipleAfterHaving)) {
        // "having" and its participle form one noun group.
        TBaseExprWords* words = GetWords();
        TBaseExprGroup* own = nounGroupOf(a);
        TBaseExprGroup* partGroup = nounGroupOf(r);
        if (own && own->First == a && own->Last == a) {
            if (partGroup) {
                DeleteOneWordGroup(a);
                if (TBaseExprGroup* g = nounGroupOf(r)) g->SetFirst(a);
            } else {
                own->SetLast(r);
            }
        } else if (own && own->Last == a && own->First < a) {
            if (partGroup) {
                own->SetLast(a - 1);
                partGroup->SetFirst(a);
            } else {
                own->SetLast(r);
            }
        } else if (!own) {
            if (partGroup) {
                partGroup->SetFirst(a);
            } else {
                const int g = words->AddGroup(a, GroupTypeNoun);
                if (g >= 0) {
                    words->GetGroup(g)->SetLast(r);
                    SetGroupHead(r, false);
                }
            }
        }
    } else if (IsInNounGroup(r)) {
        RemoveFromNounGroup(r);
    }

    if (WordIs(a, u"have"_s, true) && have->RuleValue6 == Governed) {
        part->Aspect = AspectPerfect;
        const int tense = have->FormCode;
        part->FormCode = tense == TenseFuture || tense == TenseConditional || tense == TenseInfinitive
                             ? tense
                             : TenseInfinitive;
        part->PersonNumber =
            tense == TenseFuture || tense == TenseConditional ? have->PersonNumber : PersonGovernedVerb;
        part->RuleValue6 = Governed;
    } else if (WordIs(a, u"have"_s, true)) {
        part->PersonNumber = PersonNotThird;
        part->FormCode = TensePresent;
        part->Aspect = AspectPerfect;
    } else if (WordIs(a, u"has"_s, true)) {
        part->PersonNumber = PersonThird;
        part->FormCode = TensePresent;
        part->Aspect = AspectPerfect;
    } else if (WordIs(a, u"hast"_s, true)) {
        part->PersonNumber = 25;
        part->FormCode = TensePresent;
        part->Aspect = AspectPerfect;
    } else if (WordInList(a, u"<had><hadst>"_tags, true)) {
        part->FormCode = TensePast;
        part->Aspect = AspectPerfect;
    } else if (having) {
        part->FormCode = TensePerfectParticipleAfterHaving;
        part->Aspect = AspectPerfect;
    }
    // The participle "had" keeps its readings under its own name.
    if (WordInList(r, u"<had><hadst>"_tags, true)) part->Text = u"had4"_s;
    return true;
}

void TExpressionEn::JoinPerfectChain(int a) {
    if (!IsValidIndex(a)) return;
    JoinPerfectParticiple(a, FindParticipleAfterHave(a));
}

int TExpressionEn::AnalyzeHave(int a) {
    if (!IsValidIndex(a)) return a + 1;
    // "has gone", "has already gone": the lexicon's adverb "gone" (weg) after "have" is the participle of
    // "go".
    for (int k = a + 1; IsValidIndex(k) && k <= a + 3; ++k) {
        if (WordIs(k, u"gone"_s, true)) {
            if (!WordClassInSet(k, ParticipleClasses))
                LookUpWordAs(k, u"go"_s, wordOf(k)->Text, ClassEnPastParticiple);
            break;
        }
        // "have run", "has hit": a verb whose participle is its base form, read as the base form after
        // "have".
        if (WordInList(k,
                       u"<run><hit><cost><hurt><let><set><shut><spread><quit><burst><bet><split><upset>"
                       u"<overcome><overrun><broadcast><forecast>"_tags,
                       true) &&
            !WordClassInSet(k, ParticipleClasses) && !(IsValidIndex(k + 1) && WordIs(k + 1, u"of"_s, true))) {
            LookUpWordAs(k, wordOf(k)->Text.toLower(), wordOf(k)->Text, ClassEnPastParticiple);
            break;
        }
        if (categoryOf(k) != CatAdverb && !WordIs(k, u"not"_s, true) &&
            !(k == a + 1 && categoryOf(k) == CatPronoun))
            break;
    }
    const int r = FindParticipleAfterHave(a);
    if (JoinPerfectParticiple(a, r)) {
        if (TracingRules()) TraceRule(u"AnalyzeHave", *this, a, u"a participle after it: the perfect");
        return r;
    }

    // Possessive "have" (1), "have to" (2) and causative "have sth done" (3).
    int variant = 1;
    if (WordIs(r, u"to"_s, true) && wordClassOf(r + 1) == ClassEnVerbBase) {
        variant = 2;
        SetGovernedInfinitive(r + 1);
    } else if (IsInNounGroup(r)) {
        const int after = GetGroupLast(r) + 1;
        if ((wordClassOf(after) == ClassEnEdForm || wordClassOf(after) == ClassEnPastParticiple) &&
            !WordInList(after, u"<called><named><left><based>"_tags, true))
            variant = 3;
    }
    if (TracingRules())
        TraceRule(u"AnalyzeHave", *this, a,
                  variant == 2   ? u"'have to' + verb: must"
                  : variant == 3 ? u"'have' + noun group + participle: the causative"
                                 : u"no participle, no 'to': possessive 'have'");
    TBaseExprWord* have = wordOf(a);
    LookUpWordAs(a, u"have"_s + QString::number(variant), have->Text, ClassNotSet);
    have = wordOf(a);
    const int tense = have->FormCode;
    if (WordIs(a, u"have"_s, true) && have->RuleValue6 == Governed) {
        if (!(tense == TensePast || tense == TenseFuture || tense == TenseConditional ||
              tense == TenseInfinitive))
            have->FormCode = TensePresent;
    } else if (WordIs(a, u"has"_s, true)) {
        have->PersonNumber = PersonThird;
        have->FormCode = TensePresent;
    } else if (WordInList(a, u"<had><hadst>"_tags, true)) {
        have->FormCode = TensePast;
    } else if (WordIs(a, u"hast"_s, true)) {
        have->PersonNumber = 25;
        have->FormCode = TensePresent;
    } else if (WordIs(a, u"have"_s, true) && !have->HasFeature(FeatGovernedByDo)) {
        have->PersonNumber = PersonNotThird;
        have->FormCode = TensePresent;
    }
    if (variant == 2) return r + 1;
    // German has something done with "lassen" and the bare infinitive at the clause end ("Wir ließen das Auto
    // reparieren"), not the participle.
    if (variant == 3 && TargetLanguage == TargetGerman) {
        const int after = GetGroupLast(r) + 1;
        if (IsValidIndex(after) && wordOf(after)->HasMeaningOfCategory(CatVerb)) {
            wordOf(after)->SetWordClass(ClassEnVerbBase);
            SetGovernedInfinitive(after);
            if (TracingRules())
                TraceRule(u"AnalyzeHave", *this, after,
                          u"the causative's participle: the German bare infinitive");
        }
    }
    if (IsInNounGroup(r)) return GetGroupLast(r) + 1;
    return qMax(r, a + 1);
}

// ---- do ----

int TExpressionEn::AnalyzeDo(int a) {
    if (!IsValidIndex(a)) return a + 1;
    // The trace names the form "do" gave its verb.
    const auto fired = [&](QStringView rule) {
        if (TracingRules()) TraceRule(u"AnalyzeDo", *this, a, rule);
    };
    if (WordInList(a - 1, ToList)) return a + 1;
    int r = a + 1;
    if (WordIs(r, u"not"_s, true)) ++r;
    r = SkipAdverbials(SkipInvertedSubject(a, r));
    if (WordIs(r, u"like"_s, true)) LookUpWordAs(r, u"like1"_s, wordOf(r)->Text, ClassEnVerbBase);
    // A verb whose past has the spelling of its base ("cost", "put", "cut") is the base after "do".
    // The earlier passes may have read it as the past form only or left it noun or past form.
    if ((wordClassOf(r) == ClassEnEdForm || wordClassOf(r) == ClassEnPastForm ||
         wordClassOf(r) == ClassEnNounOrEdForm) &&
        wordOf(r)->BaseForm == wordOf(r)->Text &&
        !wordOf(r)->ChooseMeaningOfClass(WordClassSetOf({ClassEnVerbBase}), false)) {
        // Without a reading of the base form of its own, the past readings become the base form.
        wordOf(r)->ReplaceMeaningClass(WordClassSetOf({ClassEnEdForm, ClassEnPastForm}), ClassEnVerbBase,
                                       false);
        wordOf(r)->SetWordClass(ClassEnVerbBase);
        if (TracingRules())
            TraceRule(u"AnalyzeDo", *this, r, u"a past spelled as its base after 'do': the base");
    }
    if (!WordClassInSet(r, ChainGovernedClasses)) return a + 1;
    TBaseExprWord* aux = wordOf(a);
    TBaseExprWord* verb = wordOf(r);
    aux->SetWordClass(ClassNoOutput);
    aux->AddFeature(FeatAuxiliaryDo);
    // The noun reading of "do" may have grouped it; as the auxiliary it is no subject of the verb.
    if (IsInNounGroup(a)) RemoveFromNounGroup(a);
    verb->AddFeature(FeatGovernedByDo);
    if (WordIs(a, u"do"_s, true)) {
        // "do" makes the verb a present in every case; the person code is given only to a verb that does
        // not carry it in its own form, a base form takes its person from the subject ("Ich weiß nicht").
        verb->FormCode = TensePresent;
        if (verb->WordClass != ClassEnVerbBase) verb->PersonNumber = PersonNotThird;
        verb->Aspect = AspectSimple;
        // "(Please) do not open the device": a "do (not)" without a subject that opens its clause is the
        // negated imperative.
        int k = a - 1;
        while (k >= 0 && (categoryOf(k) == CatAdverb || WordIs(k, u"please"_s, true)))
            --k;
        const bool opensClause = k < 0 || WordInList(k, u"<,><;><:>"_tags);
        const bool subjectless = r == a + 1 || (r == a + 2 && WordIs(a + 1, u"not"_s, true)) ||
                                 (WordIs(a + 1, u"not"_s, true) && SkipInvertedSubject(a, a + 2) == a + 2);
        if (opensClause && subjectless && verb->WordClass == ClassEnVerbBase &&
            !SentenceEndContains(u"?"_s)) {
            verb->FormCode = DoImperative;
            verb->PersonNumber = PersonSecond;
            fired(u"'do (not)' opening a clause without a subject: the imperative");
        } else {
            fired(u"'do' + verb: the present");
        }
    } else if (WordInList(a, u"<does><doth><doest><dost>"_tags, true)) {
        verb->FormCode = TensePresent;
        verb->Aspect = AspectSimple;
        verb->PersonNumber = PersonThird;
        fired(u"'does' + verb: the third person present");
    } else {
        verb->FormCode = TensePast;
        verb->Aspect = AspectSimple;
        fired(u"'did' + verb: the past");
    }
    return a + 1;
}

// ---- be ----

bool TExpressionEn::IsBeToConstruction(int p, int r) {
    const int h = r + 1;
    if (!WordIs(r, u"to"_s, true) || wordClassOf(h) != ClassEnVerbBase) return false;
    // "Are you to leave?": the subject between the be-form and "to" only in such a question.
    if (IsInBareNounGroup(r - 1) &&
        !(SentenceEndContains(u"?"_s) && (IsAtQuestionStart(p) || IsAtQuestionStart(p - 1))))
        return false;
    const int k = SkipAdverbialPhrases(p - 1, true);
    if (IsInNounGroup(k) && baseFormIn(GetNounGroupHead(k), BeToNounHeads)) return false;
    if (WordInList(r - 1, u"<right><enough>"_tags, true)) return false;
    if (WordIs(r - 1, u"not"_s, true) && r - 1 > p) return false;
    if (WordInList(p - 1, u"<who><what>"_tags, true) && WordInList(p + 1, SubjectPronounsAfterWho))
        return false;
    if (WordIs(p - 1, u"another way"_s, true) || WordIs(p + 1, u"enough"_s, true)) return false;
    if (WordInList(p - 1, BeToBlockingModals, true)) return false;
    int first = 0;
    while (IsValidIndex(first) && !IsInNounGroup(first))
        ++first;
    if (!IsValidIndex(first)) return true;
    const int h0 = GetNounGroupHead(first);
    if (first < p) {
        if (baseFormIs(h0, u"thing") && (IsSuperlativeWord(h0 - 1) || IsOrdinalEn(h0 - 1))) return false;
        if (baseFormIs(h0, u"way") && IsInfinitiveAfterTo(h0 + 2)) return false;
    }
    const int subject = FindClauseSubject(h0, false);
    if (subject >= 0 && baseFormIs(GetNounGroupHead(subject), u"philosophy")) return false;
    return true;
}

// The -ing word r after the "be" at p names how something makes one feel ("boring", "exciting", "tiring") and
// ends its clause, or a degree word stands before it ("very interesting").
bool TExpressionEn::isFeelingIngAdjective(int p, int r) {
    static const QString FeelingVerbs =
        u"<bore><excite><interest><amaze><astonish><tire><exhaust><relax><surprise><disappoint><annoy><worry>"
        u"<frighten><terrify><confuse><embarrass><shock><depress><fascinate><satisfy><thrill><charm><"
        u"convince>"
        u"<frustrate><irritate><overwhelm><puzzle><refresh><reassure><alarm><disturb><entertain><inspire>"
        u"<intrigue><challenge><excite><amuse><encourage><threaten><insult><humiliate><disgust><terrify>"_s;
    bool degree = false;
    for (int k = p + 1; k < r; ++k)
        degree = degree || WordInList(k,
                                      u"<very><really><so><too><quite><extremely><rather><pretty><incredibly>"
                                      u"<absolutely><a bit><a little><terribly><awfully><fairly>"_tags,
                                      true);
    const int n = r + 1;
    const bool ends = !IsValidIndex(n) ||
                      WordInList(n, u"<.><!><?><,><;><:><and><but><or><because><for><to>"_tags, true) ||
                      (categoryOf(n) == CatAdverb &&
                       (!IsValidIndex(n + 1) || WordInList(n + 1, u"<.><!><?><,>"_tags, true)));
    // "so boring that ...": the degree word's clause follows.
    if (!ends && !(degree && WordIs(n, u"that"_s, true))) return false;
    return degree || BaseFormInList(r, FeelingVerbs);
}

int TExpressionEn::AnalyzeBe(int p) {
    if (!IsValidIndex(p)) return p + 1;
    TBaseExprWords* words = GetWords();
    TBaseExprWord* be = wordOf(p);
    if (WordIs(p, u"been"_s, true) && be->Aspect != AspectPerfect) return p + 1;

    int r = p + 1;
    if (WordIs(r, u"not"_s, true)) ++r;
    if (WordIs(p, u"being"_s, true) || !(wordClassOf(r) == ClassEnIngForm || WordIs(r, u"being"_s, true)))
        r = SkipInvertedSubject(p, r);
    while (WordInList(r, u"<all><both><neither>"_tags, true))
        ++r;
    while (IsValidIndex(r)) {
        if (WordInList(r, u"<about><out>"_tags, true) || wordOf(r)->Text.startsWith(u"too "_s)) break;
        if (WordInList(r, u"<more><most>"_tags, true) && categoryOf(r + 1) == CatAdverb)
            r += 2;
        else if (categoryOf(r) == CatAdverb)
            ++r;
        else
            break;
    }

    struct PersonRow {
        QStringView text;
        int person;
    };
    static constexpr PersonRow persons[] = {{u"am", 1},        {u"is", 3},   {u"are", 2456},
                                            {u"were", 245613}, {u"was", 31}, {u"ain't", 312456}};
    const QString lower = be->Text.toLower();
    for (const PersonRow& row : persons)
        if (lower == row.text) be->PersonNumber = row.person;
    if (WordInList(p, u"<am><ain't><is><are>"_tags, true))
        be->FormCode = TensePresent;
    else if (WordInList(p, u"<was><wast><wert><were>"_tags, true))
        be->FormCode = TensePast;
    if (WordIs(p, u"ain't"_s, true)) be->Negation1 = NegationFused;
    // The trace names the reading the be-form took (the first that fits).
    const auto fired = [&](QStringView rule) {
        if (TracingRules()) TraceRule(u"AnalyzeBe", *this, p, rule);
    };

    const int h = r + 1;
    const int g = r + 2;
    const auto setFixedText = [&](const QString& suffix, const QString& entry) {
        if (be->Aspect == 0) be->Aspect = AspectSimple;
        const QString joined = be->Text + suffix;
        LookUpWordAs(p, entry, joined, ClassNotSet);
        be = wordOf(p);
        be->Text = joined;
    };
    const auto addGoingToPreposition = [&](int verb) {
        QString text;
        if (TargetLanguage == TargetItalian)
            text = u"per "_s;
        else if (TargetLanguage == TargetSpanish || TargetLanguage == TargetPortuguese)
            text = u"a "_s;
        if (text.isEmpty() || !IsValidIndex(verb)) return;
        wordOf(verb)->RuleList1.append(text);
        wordOf(verb)->AddFeature(FeatPrepositionInRuleList);
    };

    // 1. "is going to", "was able to", "are allowed to", "is bound to", "is due to", "is set to" (what is
    // planned or expected: sollen).
    // "I'm going to bed": "go to bed" is a verb phrase of the dictionary, not the future of "bed".
    const auto goToPhrase = [&]() {
        if (!WordIs(r, u"going"_s, true) || !IsValidIndex(g) || !Subset || !Subset->MainDictionary)
            return false;
        if (IsValidIndex(g + 1) && !WordCategoryIs(g + 1, CatAdverb) &&
            !WordInList(g + 1, u"<.><!><?><,>"_tags))
            return false;
        int index = -1;
        return Subset->MainDictionary->FindWord(u"go to "_s + wordOf(g)->Text.toLower(), index) && index >= 0;
    };
    if (WordInList(r, u"<going><able><allowed><bound><due><set>"_tags, true) && WordIs(h, u"to"_s, true) &&
        wordClassOf(g) == ClassEnVerbBase && !goToPhrase()) {
        const QString middle = wordOf(r)->Text.toLower();
        wordOf(g)->FormCode = TenseInfinitive;
        setFixedText(u" "_s + middle + u" to"_s, u"be "_s + middle + u" to"_s);
        if (middle == u"going") addGoingToPreposition(g);
        // "was going to" tells what was planned then, not a future: German "wollte" for what a person meant
        // to do ("Ich wollte dich anrufen"), "sollte" for what was to happen ("Das Haus sollte verkauft
        // werden").
        if (middle == u"going" && TargetLanguage == TargetGerman && be->FormCode == TensePast) {
            const bool person = (WordInList(p - 1, u"<I><we><you><he><she><they>"_tags, true) ||
                                 WordHasFeature(p - 1, FeatPerson)) &&
                                !WordIs(g, u"be"_s, true);
            be->ReplaceTranslations(person ? u"wollen *50"_s : u"sollen *50"_s, true);
            fired(person ? u"1b 'was going to' of a person: wollen"_s : u"1b 'was going to': sollen"_s);
        }
        fired(u"1 'is going/able/allowed/bound/due/set to' + verb: one fixed auxiliary");
        words->DeleteWord(h);
        words->DeleteWord(r);
        return r - 2;
    }
    // 2. "is gonna".
    if (WordIs(r, u"gonna"_s, true) && wordClassOf(h) == ClassEnVerbBase) {
        wordOf(h)->FormCode = TenseInfinitive;
        setFixedText(u" gonna"_s, u"be going to"_s);
        addGoingToPreposition(h);
        fired(u"2 'is gonna' + verb: 'be going to'");
        words->DeleteWord(r);
        return r - 1;
    }
    // 3a. An -ing word of feeling with nothing after it is the adjective ("The film was boring": langweilig,
    // "It was very interesting"), when the dictionary has that adjective.
    if (!WordIs(p, u"being"_s, true) && wordClassOf(r) == ClassEnIngForm && isFeelingIngAdjective(p, r)) {
        TBaseExprWord* ing = wordOf(r);
        if (ing->ChooseMeaningOfCategory(CatAdjective)) {
            ing->SetWordClass(ClassEnAdjective);
            ing->Category = CatAdjective;
            fired(u"3a an -ing word of feeling ending the clause: the adjective");
            return p + 1;
        }
    }
    // 3. Progressive.
    if (!WordIs(p, u"being"_s, true) && (wordClassOf(r) == ClassEnIngForm || WordIs(r, u"being"_s, true))) {
        TBaseExprWord* ing = wordOf(r);
        ing->Aspect = WordIs(p, u"been"_s, true) ? AspectPerfectProgressive : AspectProgressive;
        be->SetWordClass(ClassNoOutput);
        be->AddFeature(FeatBeOfProgressive);
        ing->FormCode = be->FormCode;
        ing->PersonNumber = be->PersonNumber;
        ing->AddFeature(FeatProgressive);
        if (IsInNounGroup(r)) RemoveFromNounGroup(r);
        fired(u"3 an -ing form after it: the progressive");
        return p + 1;
    }
    // 4. Passive. A participle that names a state of the subject ("You are tired", "She is married")
    // is an adjective after "be" unless an agent follows ("was tired by the walk").
    const bool finiteBe = WordInList(p, u"<is><are><am><'s><'re><'m><was><were>"_tags, true);
    const bool presentBe = finiteBe && !WordInList(p, u"<was><were>"_tags, true);
    const bool stateAdjective = (WordInList(r, StateParticiples, true) ||
                                 (finiteBe && WordInList(r, StateParticiplesAnyTense, true)) ||
                                 (presentBe && WordInList(r, StateParticiplesPresent, true))) &&
                                !WordIs(h, u"by"_s, true);
    // In a question the subject stands between "be" and the state ("Are you tired?"): the adjective is chosen
    // here, as the later passes that find it right after "be" do not see it.
    bool subjectBetween = false;
    for (int k = p + 1; k < r && !subjectBetween; ++k)
        subjectBetween = IsInNounGroup(k);
    if (stateAdjective && subjectBetween) {
        TBaseExprWord* state = wordOf(r);
        if (categoryOf(r) != CatAdjective && state->ChooseMeaningOfCategory(CatAdjective)) {
            state->SetWordClass(ClassEnAdjective);
            state->Category = CatAdjective;
            if (!IsInNounGroup(r)) words->AddGroup(r, GroupTypeNoun);
            if (TBaseExprGroup* g = nounGroupOf(r)) g->SetKind(KindPredicative);
            fired(u"4 a participle of state after the subject of a question: the adjective");
        }
    }
    if (WordClassInSet(r, ParticipleClasses) && !stateAdjective) {
        TBaseExprWord* part = wordOf(r);
        part->SetWordClass(ClassEnPastParticiple);
        part->Voice = VoicePassiveParticiple;
        part->AddFeature(FeatPassiveParticiple);
        be->Voice = VoicePassiveAuxiliary;
        be->AddFeature(FeatBeOfPassive);
        part->FormCode = be->FormCode;
        part->Aspect = be->Aspect;
        part->PersonNumber = be->PersonNumber;
        if (TBaseExprGroup* group = nounGroupOf(r); group && group->Last != r) {
            if (group->First == r)
                group->SetFirst(h);
            else
                RemoveFromNounGroup(r);
        }
        if (!IsInNounGroup(r)) {
            const int added = words->AddGroup(r, GroupTypeNoun);
            if (added >= 0) SetGroupHead(r, false);
        }
        if (IsInNounGroup(r) && IsPredicativeGroup(r)) nounGroupOf(r)->SetKind(KindPredicative);
        fired(u"4 a participle after it: the passive");
        return p + 1;
    }
    // 5. "is about to".
    if (WordIs(r, u"about"_s, true) && WordIs(h, u"to"_s, true) &&
        (IsClauseEnd(h) || !IsValidIndex(g) || wordClassOf(g) == ClassEnVerbBase)) {
        if (wordClassOf(g) == ClassEnVerbBase)
            wordOf(g)->FormCode = TenseInfinitive;
        else
            wordOf(h)->ProducesOutput = 0;
        setFixedText(u" about"_s, u"be about"_s);
        fired(u"5 'is about to'");
        words->DeleteWord(r);
        return p + 1;
    }
    // 6. "You are to leave".
    if (IsBeToConstruction(p, r)) {
        wordOf(h)->FormCode = TenseInfinitive;
        setFixedText(u" to"_s, u"be to"_s);
        fired(u"6 'is to' + verb: what is to be done");
        words->DeleteWord(r);
        return p + 1;
    }
    // 7. A noun group after the be-form.
    if (IsInNounGroup(r) && !IsInPrepositionalGroup(r)) {
        nounGroupOf(r)->SetKind(IsPredicativeGroup(r) ? KindPredicative : KindPredicativeNoun);
        fired(u"7 a noun group after it: the predicative");
    }
    return p + 1;
}

} // namespace wf
