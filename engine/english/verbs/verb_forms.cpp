// Verbs outside the auxiliary chains: bare infinitives (after see, let, make ..., gonna, need and "to"),
// the default tense, aspect and person of every verb still without them (imperatives included), and
// the late noun-or-verb decisions that the noun groups around a word settle.

#include "engine/english/analysis.h"

#include "dictionary/grammar/word_types.h"
#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/groups/noun_groups.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

// The reporting and perception verbs, one list: the first ten are the perception and causative verbs.
const TTagList VerbFormsReportingVerbs{
    u"<see><hear><feel><have1><help><let><let1><dare><dare1><make><watch><say><tell><think><suppose><be "
    u"afraid>"
    u"<hope><believe><be sure><be sorry><mean><notice><forget><know><expect><accept><acknowledge><add>"
    u"<admit><affirm><agree><allege><allow><announce><answer><anticipate><appear><argue><ascertain><assert>"
    u"<asseverate><assume><aver><bellow><bet><boast><calculate><certify><claim><comment><complain><concede>"
    u"<conceive><conclude><confess><confirm><conjecture><contend><counter><decide><declare><decree><deduce>"
    u"<demonstrate><deny><determine><disclose><discover><doubt><dream><emphasize><ensure><envisage>"
    u"<estimate><exclaim><fancy><fear><feign><figure><figure out><find><find out><forecast><foresee>"
    u"<gather><groan><growl><grumble><grunt><guarantee><guess><hint><hold><hypothesize><imagine><imply>"
    u"<indicate><infer><insinuate><insist><intimate><judge><learn><maintain><mention><mumble><mutter><note>"
    u"<object><observe><perceive><point out><postulate><preach><predict><presume><pretend><proclaim>"
    u"<prophesy><prove><quip><reaffirm><realize><reason><recall><reckon><recognize><recollect><regret>"
    u"<reiterate><remark><remember><repeat><reply><report><resolve><retort><reveal><satisfy oneself>"
    u"<scream><seem><sense><shout><signify><specify><state><stipulate><stress><submit><surmise><suspect>"
    u"<swear><testify><theorize><trust><turn out><understand><verify><vow><warrant><whine><whisper>"
    u"<wire back><wisecrack><yell><advocate><ask><beg><command><demand><desire><direct><intend><mandate>"
    u"<ordain><order><petition><prefer><propose><provide><recommend><rule><suggest><urge><grant><promise>"
    u"<show><signal><teach><telegraph><telephone><warn><wire><write><advertise><arrange><cable><charge>"
    u"<confer><dispute><establish><follow><let on><matter><pledge><pray><protest><speculate><transpire>"
    u"<watch out><wish><move><prescribe>"};
// The view is a slice of the list above, up to but not including <say>, so it relies on that list
// being initialized first. A verb inserted before <say> becomes a perception verb as well as a
// reporting verb.
const QStringView VerbFormsPerceptionVerbs =
    VerbFormsReportingVerbs.View().left(VerbFormsReportingVerbs.View().indexOf(u"<say>"_tags));

const TWordClassSet BareVerbClasses = WordClassSetOf({ClassEnVerbBase, ClassEnVerbBaseOrPresent});
// Needed beside IsPerceptionVerb, which looks at the base form alone: the class shows that the
// word is currently read as a verb, so "watch" taken as a noun does not govern what follows it.
const TWordClassSet PerceptionVerbClasses = WordClassSetOf(
    {ClassEnVerbBase, ClassEnVerbThirdPerson, ClassEnVerbBaseOrPresent, ClassEnIngForm, ClassEnEdForm,
     ClassEnPastForm, ClassEnPastParticiple, ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple});

} // namespace

// Compares the base form, so an inflected "saw" counts through "see". The word's current class is
// not looked at; callers test that themselves where it matters.
bool TExpressionEn::IsPerceptionVerb(int i) {
    return baseFormIn(i, VerbFormsPerceptionVerbs);
}

// The perception verbs are the head of this same list, so a word that passes IsPerceptionVerb
// passes here too.
bool TExpressionEn::IsReportingVerb(int i) {
    return baseFormIn(i, VerbFormsReportingVerbs);
}

// ---- bare infinitives ----

void TExpressionEn::MarkBareInfinitives() {
    // The Governed mark set here is read by the two methods below: SetVerbFormDefaults leaves the
    // tense of a governed ClassEnVerbBase word alone, and ResolveNounVerbByGroups does not
    // reconsider a governed word. The marks help them only if this pass has run first.
    TBaseExprWords* words = GetWords();
    // With infinitive false, the word is marked as governed but its FormCode stays as it was; the
    // "to" and "need" cases use this.
    const auto govern = [words](int i, bool infinitive) {
        TBaseExprWord* w = words->GetWord(i);
        w->RuleValue6 = Governed;
        if (infinitive) w->FormCode = TenseInfinitive;
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        // Handles "see him go": the noun group must start right after the verb. Subject pronouns
        // are left out because "I" or "they" after such a verb opens a new clause with its own
        // finite verb.
        if (categoryOf(i) == CatVerb && IsPerceptionVerb(i) && IsInBareNounGroup(i + 1) &&
            !WordInList(i + 1, u"<I><she><he><we><they>"_tags)) {
            const int v = GetGroupLast(i + 1) + 1;
            // This set differs from BareVerbClasses: it also takes a form shared by base and
            // participle, such as "come" in "saw him come", and does not take
            // ClassEnVerbBaseOrPresent.
            if (WordClassInSet(v, WordClassSetOf({ClassEnVerbBase, ClassEnBaseOrParticiple}))) {
                govern(v, true);
                continue;
            }
        }
        if (WordInList(i, u"<gotta><gonna><wanna>"_tags, true) && WordClassInSet(i + 1, BareVerbClasses)) {
            govern(i + 1, true);
            continue;
        }
        if (WordInList(i, ToList, true)) {
            if (WordClassInSet(i + 1, BareVerbClasses)) {
                // The particle gives no output of its own once its verb is found. If neither
                // pattern for "to" matches, it keeps its output.
                words->GetWord(i)->ProducesOutput = 0;
                govern(i + 1, false);
                continue;
            }
            // Exactly one listed entry may stand between "to" and the verb. In "to never give up",
            // with "to" at i, "never" is at i + 1 and "give" at i + 2 is governed.
            if (WordInList(i + 1, u"<now><always><never><sometimes><ever><hardly ever><not>"_tags, true) &&
                WordClassInSet(i + 2, BareVerbClasses)) {
                words->GetWord(i)->ProducesOutput = 0;
                govern(i + 2, false);
                continue;
            }
        }
        if (categoryOf(i) == CatVerb && baseFormIs(i, u"need") && WordClassInSet(i + 1, BareVerbClasses))
            govern(i + 1, false);
    }
}

// ---- default tense, aspect and person ----

void TExpressionEn::SetVerbFormDefaults() {
    // Defaults go into fields that are still 0, so values set by earlier rules survive. Person and
    // past features are tried first, and the first match ends the work on that word; the word
    // class decides for the rest.
    TBaseExprWords* words = GetWords();
    // Back over adverbs, stopping at "please" (itself an adverb).
    const auto skipToPlease = [this](int k) {
        while (categoryOf(k) == CatAdverb && !WordIs(k, u"please"_s, true))
            --k;
        return k;
    };
    for (int i = 0; i < words->GetCount(); ++i) {
        const TExprWordEn* en = EnglishWord(i);
        // A marked auxiliary is handled even when its category is not CatVerb. EnglishWord can
        // give null, hence the test before the mark is read.
        if (!((en && en->AuxiliaryMark) || categoryOf(i) == CatVerb)) continue;
        TBaseExprWord* w = wordOf(i);
        // Tense and aspect are filled independently: a word that already has a tense can still
        // receive the simple aspect.
        const auto fillTense = [w](int tense) {
            if (w->FormCode == 0) w->FormCode = tense;
            if (w->Aspect == 0) w->Aspect = AspectSimple;
        };
        const auto fillPerson = [w](int person) {
            if (w->PersonNumber == 0) w->PersonNumber = person;
        };
        if (w->HasFeature(FeatSecondPerson)) {
            fillTense(TensePresent);
            fillPerson(PersonSecond);
            continue;
        }
        if (w->HasFeature(FeatThirdPerson)) {
            fillTense(TensePresent);
            fillPerson(PersonThird);
            continue;
        }
        if (w->HasFeature(FeatSecondPersonPast) || w->HasFeature(FeatPast)) {
            fillTense(TensePast);
            fillPerson(PersonSecond);
            continue;
        }
        // Asked only by the base forms below.
        const auto afterPlease = [&] { return WordIs(skipToPlease(i - 1), u"please"_s, true); };
        // A subject person code before the verb; until the subject groups carry theirs, a bare noun
        // group before the verb in its clause also counts as a subject.
        const int subjectPerson = GetPrecedingSubjectPerson(i - 1);
        const bool subjectBefore = subjectPerson != 0 || HasBareNounGroupBefore(i - 1, true);
        // "If you have questions, call me", "To change the language, go to Settings": a base form right after
        // the comma of a fronted clause opens the main clause as its imperative.
        const auto afterFrontedClause = [&] {
            // The opening word is looked up at index 0 of the sentence, not at the start of the
            // clause. In "If you have questions, call me" the comma is word 4 and "call" word 5,
            // so i - 1 is the comma and word 0 is "If".
            return WordIs(i - 1, u","_s) &&
                   WordInList(
                       0,
                       u"<when><if><once><whenever><unless><before><after><as soon as><to><in order to>"_tags,
                       true);
        };
        switch (EnClassOf(w->WordClass)) {
        case ClassEnVerbBase: {
            // A governed base form keeps FormCode 0 here and gets just its aspect and person
            // below.
            if (w->FormCode == 0 && w->RuleValue6 < Governed) {
                // "Why wait?" has no subject and would otherwise pass as an imperative. "Why" must
                // open the sentence or its clause.
                const bool why =
                    WordIs(i - 1, u"why"_s, true) && (i - 1 == 0 || GetClauseFirst(i - 1) == i - 1);
                bool imperative = false;
                if (!why) {
                    // The last two tests matter when a subject was found: in "If you have
                    // questions, call me" the words before the comma can supply one, though "call"
                    // has none of its own.
                    imperative = !subjectBefore || afterPlease() || afterFrontedClause();
                    if (!imperative && w->HasFeature(FeatGovernedByDo)) {
                        // Covers "please do call", where afterPlease fails because "do" stands
                        // between. The search goes from the verb to its auxiliary and then back
                        // over adverbs to "please"; a result equal to i counts as no auxiliary.
                        const int aux = FindGoverningAuxiliary(i, true);
                        imperative = aux != i && WordIs(aux, u"do"_s, true) &&
                                     WordIs(skipToPlease(aux - 1), u"please"_s, true);
                    }
                }
                if (why) {
                    w->FormCode = TenseInfinitive;
                } else if (imperative) {
                    w->FormCode = TenseImperative;
                    fillPerson(PersonSecond);
                } else {
                    w->FormCode = TensePresent;
                }
            }
            if (w->Aspect == 0) w->Aspect = AspectSimple;
            // "be" as a base form fits every person, and so does a verb under a past "do" ("he did
            // go"). Other base forms exclude the third person, which would need the -s form. An
            // imperative already has its person by now, so this does not change it.
            const bool all =
                baseFormIs(i, u"be") || (w->HasFeature(FeatGovernedByDo) && w->FormCode == TensePast);
            fillPerson(all ? PersonAll : PersonNotThird);
            break;
        }
        case ClassEnVerbThirdPerson:
            fillTense(TensePresent);
            fillPerson(PersonThird);
            break;
        case ClassEnVerbBaseOrPresent:
            if (subjectBefore && !afterPlease() && !afterFrontedClause()) {
                // "Let" can have a noun group somewhere before it and still be a command. It is
                // taken so when it does not follow a conjunction, carries no auxiliary feature,
                // and the word before it belongs neither to a subject group nor to a bare noun
                // group without a function.
                const bool letImperative =
                    WordIs(i, u"let"_s, true) && !WordInList(i - 1, u"<and><or><&>"_tags) &&
                    !WordHasAnyFeature(
                        i, FeatureSetOf({FeatPerfect, FeatProgressive, FeatPassiveParticiple,
                                         FeatGovernedByModal, FeatGovernedWillWould, FeatGovernedByDo})) &&
                    !IsInSubjectGroup(i - 1, false) &&
                    !(IsInBareNounGroup(i - 1) && GroupKindIs(i - 1, KindNoFunction));
                if (letImperative) {
                    if (w->FormCode == 0) w->FormCode = TenseImperative;
                } else {
                    fillTense(subjectPerson == PersonThird ? TensePast : TensePresent);
                }
            } else if (w->FormCode == 0) {
                w->FormCode = TenseImperative;
                fillPerson(PersonSecond);
            }
            break;
        case ClassEnEdForm:
        // The past form does not show its person, so PersonNumber is left as it is. Classes not
        // listed in this switch get no defaults.
        case ClassEnPastForm: fillTense(TensePast); break;
        default: break;
        }
    }
}

// ---- late noun-or-verb decisions ----

void TExpressionEn::ResolveNounVerbByGroups() {
    // Each pass records at most one decision, as an index in verb or noun, and applies it at the
    // end. Both left at -1 means the current reading stays.
    TBaseExprWords* words = GetWords();
    // A word carrying one of these features is already tied to an auxiliary, so it is a verb and
    // is not reconsidered.
    static const FeatureSet chainFeatures = FeatureSetOf(
        {FeatPerfect, FeatProgressive, FeatGovernedByModal, FeatGovernedWillWould, FeatGovernedByDo});
    // Scans to the end of the sentence, across clause borders. A later finite verb suggests that
    // the doubtful word is not itself the verb.
    const auto finiteVerbAfter = [this, words](int i) {
        for (int k = i + 1; k < words->GetCount(); ++k)
            // "am" after a number is the time of day ("at 10 am"), not a verb.
            if (IsFiniteVerbWord(k) && !(WordIs(k, u"am"_s) && IsCardinalNumeral(k - 1))) return true;
        return false;
    };
    const auto plural = [this](int i) {
        TBaseExprGroup* g = nounGroupOf(i);
        return g && g->Number == GroupNumberPlural;
    };
    // An -s form read as the last noun of a group of nouns that opens its clause with no verb before it,
    // followed by what follows a verb (a preposition, an article, a number, an adverb, "to"): the verb after
    // its subject ("The city tour starts at ten", "The company plans to grow"), not a compound.
    const auto thirdPersonAfterSubject = [this](int i) {
        // In "The company plans to grow", "plans" is word 2, the last of its group, "company"
        // before it is singular, the group starts at 0 with no verb before it, and "to" follows.
        // The caller also requires that no finite verb comes later, which keeps "The city tours
        // start" a compound.
        if (!IsNounGroupLast(i) || !InSameGroup(i - 1, i) || wordClassOf(i - 1) != ClassEnNounSingular)
            return false;
        const int first = GetGroupFirst(i);
        if (HasFiniteVerbBefore(first)) return false;
        // "Of" is a preposition but points to a noun, so it is ruled out before the category test.
        // A word at the end of the sentence stays a noun too.
        if (WordIs(i + 1, u"of"_s, true) || !IsValidIndex(i + 1)) return false;
        return WordIs(i + 1, u"to"_s, true) ||
               WordCategoryInSet(i + 1,
                                 CategorySetOf({CatPreposition, CatDeterminer, CatAdverb, CatNumeral}));
    };
    // Changes to words and groups are made in place, so later words are judged against the
    // decisions already taken to their left.
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        // A noun-or-verb word the noun groups took as a plural noun is looked at again as well.
        const bool pluralGuess =
            w->AltWordClass == ClassEnPluralNounOrThirdPerson && w->WordClass == ClassEnNounPlural;
        if (!(w->HasFeature(FeatRemainingHomograph) || pluralGuess) || w->HasAnyFeature(chainFeatures) ||
            w->RuleValue6 == Governed)
            continue;
        const TWordClass alt = w->AltWordClass;
        const TWordClass cls = w->WordClass;
        int verb = -1;
        int noun = -1;
        if (alt == ClassEnNounOrVerb && cls == ClassEnNounSingular) {
            // The bare form agrees with a plural, as in "the rules which change", so the word
            // before "which" must belong to a plural group. A later finite verb would make this
            // word the subject of the relative clause instead.
            if (WordIs(i - 1, u"which"_s, true) && plural(i - 2) && !finiteVerbAfter(i)) {
                verb = i;
            } else if ((WordClassInSet(i - 1, WordClassSetOf({ClassEnPronoun, ClassEnObjectPronoun,
                                                              ClassEnPossessivePronounOrDeterminer})) ||
                        WordInList(i - 1, u"<her1><you><it><you2><it2>"_tags)) &&
                       IsPerceptionVerb(i - 2) && WordClassInSet(i - 2, PerceptionVerbClasses)) {
                // In "saw her dance", "saw" is at i - 2 and "her" at i - 1, so "dance" is the
                // verb, governed just as in MarkBareInfinitives.
                verb = i;
                w->RuleValue6 = Governed;
            }
        } else if (alt == ClassEnPluralNounOrThirdPerson && cls == ClassEnNounPlural) {
            // No plural test here, because the -s form goes with a singular antecedent: "the rule
            // which changes".
            if (WordIs(i - 1, u"which"_s, true) && !finiteVerbAfter(i))
                verb = i;
            else if (thirdPersonAfterSubject(i) && !finiteVerbAfter(i))
                verb = i;
            else if (!w->HasFeature(FeatRemainingHomograph))
                continue;
        } else if (!w->HasFeature(FeatRemainingHomograph)) {
            continue;
        } else if (!HasRelativeBefore(i)) {
            // f and g are set together: without a bare noun group directly before, g is null and
            // the tests below stop before f - 1 is used.
            const int f = IsInBareNounGroup(i - 1) ? GetGroupFirst(i - 1) : -1;
            TBaseExprGroup* g = f >= 0 ? nounGroupOf(i - 1) : nullptr;
            if (alt == ClassEnNounOrVerb && cls == ClassEnVerbBase && g &&
                wordClassOf(GetNounGroupHead(i - 1)) == ClassEnNounSingular && IsFiniteVerbForm(f - 1) &&
                !IsPerceptionVerb(f - 1) && !plural(i - 1)) {
                // In "He missed the bus stop", "stop" is word 4, the group "the bus" starts at 2
                // and "missed" at 1 is finite, so "stop" is a noun. A perception verb is excluded
                // because "saw the bus stop" can hold a real verb. A predicative group keeps its
                // kind.
                if (g->Kind != KindPredicativeNoun) g->SetKind(KindObject);
                noun = i;
            } else if (alt == ClassEnPluralNounOrThirdPerson && cls == ClassEnVerbThirdPerson && g &&
                       IsFiniteVerbForm(f - 1) && !IsReportingVerb(f - 1) &&
                       !WordInList(f, u"<a><an><one>"_tags, true) && !plural(i - 1)) {
                // Reporting verbs are excluded because a clause can follow them: "He knows the bus
                // stops here". A group opening with "a", "an" or "one" cannot end in a plural
                // noun, so there the -s form stays a verb.
                if (g->Kind != KindPredicativeNoun) g->SetKind(KindObject);
                noun = i;
            } else if (baseFormIs(i, u"be")) {
                // Here the decision falls on a later word x, past the predicative group, not on
                // the form of "be" at i. A conjunction or comma just before x blocks it, since x
                // may then be a second verb.
                const int n = SkipAdverbialsAndNot(i + 1);
                if (IsInNounGroup(n) &&
                    GroupKindInSet(n, GroupKindSetOf({KindPredicative, KindPredicativeNoun}))) {
                    const int x = SkipAdverbialPhrasesAndCommas(GetGroupLast(n) + 1);
                    if (WordClassInSet(x, WordClassSetOf({ClassEnVerbBase, ClassEnVerbThirdPerson})) &&
                        (AltWordClassIs(x, ClassEnNounOrVerb) ||
                         AltWordClassIs(x, ClassEnPluralNounOrThirdPerson)) &&
                        !IsConjunctionOrComma(x - 1) && categoryOf(x - 1) != CatConjunction)
                        noun = x;
                }
            }
        }
        if (noun < 0 && verb < 0 &&
            (alt == ClassEnNounOrVerb || alt == ClassEnNounVerbOrAdjective ||
             alt == ClassEnPluralNounOrThirdPerson) &&
            (cls == ClassEnVerbBase || cls == ClassEnVerbThirdPerson)) {
            // In "The price change in May was small", the group "The price" starts at 0, the
            // phrase "in May" is skipped and "was" is the finite verb, so "change" is a noun. The
            // verb must also agree with the noun reading.
            if (IsInBareNounGroup(i - 1) && GetGroupFirst(i - 1) == 0) {
                const int v = SkipPrepositionalPhrases(i + 1, false, false, false);
                if (IsFiniteVerbWord(v) && NounAgreesWithVerb(alt, wordClassOf(v), wordOf(v)->Text)) noun = i;
            }
            if (noun < 0 && WordInList(i - 1, u"<and><or><&>"_tags)) {
                const int k = SkipPrepositionalGroups(i - 2, true);
                if (IsInBareNounGroup(k)) {
                    // Joined subjects such as "The cost and change worry him": nothing but
                    // conjunctions may precede the first group, and a finite verb must follow. A
                    // group starting at 0 passes without a single loop step.
                    bool onlyConjunctions = true;
                    for (int j = 0; j < GetGroupFirst(k); ++j)
                        if (categoryOf(j) != CatConjunction) onlyConjunctions = false;
                    if (onlyConjunctions && finiteVerbAfter(i)) noun = i;
                }
            }
        }
        if (verb >= 0) {
            TBaseExprWord* v = wordOf(verb);
            // A verb must not stay a member of a noun group, so it is taken out before its reading
            // changes.
            RemoveFromNounGroup(verb);
            // The ambiguous class is copied before the meaning is chosen, so the new class is
            // derived from it whatever that call does to the word.
            const TWordClass a = v->AltWordClass;
            v->ChooseMeaningOfCategory(CatVerb);
            v->SetWordClass(ClassOfReading(a, CatVerb, SourceLanguage));
        }
        if (noun >= 0) {
            TBaseExprWord* n = wordOf(noun);
            const TWordClass a = n->AltWordClass;
            n->ChooseMeaningOfCategory(CatNoun);
            n->SetWordClass(ClassOfReading(a, CatNoun, SourceLanguage));
            // The noun joins the group ending just before it if the state test on that group's
            // last word allows; otherwise it opens its own group. A word already inside a group
            // keeps its place.
            if (IsNounGroupLast(noun - 1) &&
                IsGroupState(NounGroupState(wordClassOf(noun - 1), GroupStateEnd)) && !IsInNounGroup(noun)) {
                // "The bus" from words 2 to 3 grows to 2 to 4, and the head moves to "stop".
                nounGroupOf(noun - 1)->SetLast(noun);
                SetGroupHead(noun, true);
            } else if (!IsInNounGroup(noun)) {
                const int g = words->AddGroup(noun, GroupTypeNoun);
                // A negative index means no group was added, so there is no head to set.
                if (g >= 0) SetGroupHead(noun, false);
            }
        }
    }
}

} // namespace wf
