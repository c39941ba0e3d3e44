// The noun-or-verb homographs the neighbour tests left open, settled once noun groups exist: from the
// number of a group's head, a subject before the word, coordination, relative "who" and "which", verbs of
// perceiving and saying, and a set of fixed words. The last of the three passes settles every word that is
// still undecided and reruns the first two after each change it makes.

#include "engine/english/analysis.h"
#include "engine/english/groups/noun_groups.h"
#include "engine/english/tokens/homographs.h"
#include "engine/english/word_lists.h"

#include "dictionary/grammar/word_types.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"

#include <algorithm>

namespace wf {

using namespace Qt::StringLiterals;

namespace english {

namespace {

// The values lie on a scale from 0 to 100. This one is the priority RemainingWord gives to a verb
// meaning that must lead while the noun meaning is kept behind it.
constexpr int LikelihoodCertain = 100;
// The middle of the scale, used as a limit: an -ed form whose past tense likelihood is 50 or less
// is not taken for the finite verb in subjectAndObject.
constexpr int LikelihoodOpen = 50;
constexpr int LikelihoodNone = 0;

// The comma is left out on purpose of the rules: where a comma counts as well, they ask isComma
// separately.
const TTagList AgreementCoordinators{u"<and><or><&>"};
const TTagList CoordinatorsComma{u"<and><or><,><&>"};
// Besides the hyphen and the em dash U+2014, this takes U+0097, the code at which Windows-1252
// text has its em dash.
const TTagList DashWords{u"<-><\u0097><\u2014>"};
// The forms of "do" stand here with the modals because both can open a question and leave a base
// verb behind the subject.
const TTagList Modals{
    u"<will><would><shall><should><can><cannot><could><may><might><used to><dare><must><must2><ought><need>"
    u"<canst><couldest><couldst><mayest><mayst><mightest><mightst><shouldest><shouldst><oughtest><oughtst>"
    u"<darest><do><does><doth><doest><dost><did><didst><willt><shalt><wouldest><wouldst>"};
// Past forms spelled like another word: "saw", "rose" and "found" can each be read in a second
// way. RemainingWord prefers the past reading.
const TTagList IrregularPasts{
    u"<spoke><saw><fell><broke><drove><bore><rose><shook><lay><shot><bit><found><slew>"};
const TTagList AgreementPersonalPronouns{
    u"<I><me><we><us><he><him><she><her><they><them><you><you1><you2><thou>"};
// After one of these words a verb stands in its base form, so "to found" is not the past of
// "find". Unlike Modals, the list has the infinitive markers and lacks the forms of "do".
const TTagList InfinitiveOrModal{
    u"<to><in order to><in order not to><as to><so as "
    u"to><will><would><shall><should><can><can't><cannot><could>"
    u"<may><might><dare><must><must2><ought to><used "
    u"to><canst><couldest><couldst><darest><darst><mayest><mayst>"
    u"<mightest><mightst><shalt><shouldest><shouldst><willt><wouldest><wouldst><ought><oughtest><oughtst>"};
const TTagList ToMarkers{u"<to><in order to><in order not to><as to><so as to>"};
// Subjects that can take a plural verb although their own form need not show a plural, as in "the
// police want". ResolveNounVerbAfterNoun accepts them where the head's number proves nothing.
const TTagList SubjectWords{
    u"<all><the rest><a couple><a couple of><sheep><fish><police><some><any><data><group>"};

} // namespace

} // namespace english

using namespace english;

namespace {

// The rules of the three passes over one sentence.
class TAgreementRules {
public:
    // Keeps a reference to the sentence and a bare pointer to its word list, and owns neither. The
    // passes therefore make a rules object for one run and let it go.
    explicit TAgreementRules(TExpressionEn& sentence) : s(sentence), words(sentence.GetWords()) {}

    void AgreementWord(int i);
    void PluralThirdPersonFirst(int b);
    void PluralThirdPersonSecond(int b);
    bool RemainingWord(int i);

    TWordClass cls(int i) { return words ? words->WordClassAt(i) : TWordClass(ClassNotSet); }
    // The second class a word carries beside its current one. Rules read it to learn that a word
    // was open between noun and verb even when the current class has been narrowed.
    TWordClass alt(int i) {
        const TBaseExprWord* x = words ? words->WordAt(i) : nullptr;
        return x ? x->AltWordClass : TWordClass(ClassNotSet);
    }
    // The sentence's own words straight from the list (the placeholder out of range).
    TBaseExprWord* w(int i) { return words->WordOrPlaceholder(i); }
    // Narrows an open class to its noun side, as verbReading does to the verb side. The result
    // goes through setClass, which drops it when it is no usable class.
    TWordClass nounReading(TWordClass c) { return ClassOfReading(c, CatNoun, s.SourceLanguage); }
    TWordClass verbReading(TWordClass c) { return ClassOfReading(c, CatVerb, s.SourceLanguage); }
    // Silently ignores a position outside the sentence and a class at or below ClassNoOutput, so a
    // reading that could not be found does not wipe out the class the word has.
    void setClass(int i, TWordClass c) {
        if (s.IsValidIndex(i) && c > ClassNoOutput) w(i)->SetWordClass(c);
    }
    bool inNominalGroup(int i) { return s.IsInNounGroup(i) && s.IsNominalGroupHead(i, false, false); }
    bool isCoordinator(int i) { return s.WordInList(i, AgreementCoordinators); }
    bool isComma(int i) { return s.WordIs(i, u","_s); }
    TCategory primary(int i) {
        TExprWordEn* en = s.EnglishWord(i);
        return en ? en->GetPrimaryCategory() : CatNone;
    }
    // A negative class code is raised to 0 before the cast; without that, -1 would become 65535 as
    // a quint16 and be looked up as a word type.
    bool admits(int i, TCategory category) {
        return s.IsValidIndex(i) &&
               InSet(WordTypeFeatures(quint16(qMax(ClassCode(cls(i)), 0)), s.SourceLanguage), category);
    }
    // The first finite verb form after i within i's clause; -1 when none.
    int finiteFormInClause(int i) {
        // The search starts behind i, so a word that is itself a finite form does not count as its
        // own predicate.
        const int last = s.GetClauseLast(i);
        for (int k = i + 1; k <= last && s.IsValidIndex(k); ++k)
            if (s.IsFiniteVerbForm(k)) return k;
        return -1;
    }
    // Word i itself is included, which is why the callers pass the position before the word in
    // question. The search goes back to the sentence start across clause bounds; a negative i
    // gives false.
    bool finiteFormBefore(int i) {
        for (int k = i; k >= 0; --k)
            if (s.IsFiniteVerbForm(k)) return true;
        return false;
    }
    bool conjunctionOrCommaBefore(int i) {
        for (int k = i; k >= 0; --k)
            if (isComma(k) || s.WordCategoryIs(k, CatConjunction)) return true;
        return false;
    }
    // Word i's group becomes its own when it has none; else it stays.
    void extendGroupTo(int groupWord, int i) {
        // Appends word i to the group of groupWord, but only when that group ends directly before
        // i. With a gap between them, or with i already in a group, nothing changes, so callers
        // ask IsInNounGroup(i) before they set a head.
        TBaseExprGroup* g = words->GetWord(groupWord)->GetGroup();
        if (!words->IsRealGroup(g) || s.IsInNounGroup(i)) return;
        if (g->Last == i - 1) g->SetLast(i);
    }
    // Only commas and conjunctions stand before word i, or only adverbs before a comma right before it.
    bool opensSentence(int i) {
        // For i = 0 the loop does not run, k is -1 and the answer is true. In "However, plans ..."
        // word 2 passes by the second way: a comma at 1 and nothing but adverbs before it.
        int k = i - 1;
        while (k >= 0 && (isComma(k) || s.WordCategoryIs(k, CatConjunction)))
            --k;
        if (k < 0) return true;
        if (!isComma(i - 1)) return false;
        for (k = i - 2; k >= 0; --k)
            if (!s.WordCategoryIs(k, CatAdverb)) return false;
        return true;
    }
    void subjectAndObject(int i);
    void groupTwoOther(int i);
    // Word b closes its clause: the last word, before "and" and a group that ends the sentence, before
    // a clause start, before a bare group that ends the clause, or before adverbs and phrases that do.
    bool closesClause(int b) {
        // Position b is the word tested and e the one behind it. The tests are tried in turn and
        // any one of them is enough.
        const int e = b + 1;
        const int lastWord = words->GetCount() - 1;
        if (s.IsLastWord(b) || s.IsClauseEnd(b)) return true;
        if (s.WordIs(e, u"and"_s) && s.IsInNounGroup(e + 1) && s.GetGroupLast(e + 1) == lastWord) return true;
        if (s.IsInBareNounGroup(e) && s.IsClauseEnd(s.GetGroupLast(e))) return true;
        // When nothing was skipped, x equals e and the answer is no; without that check, a clause
        // start directly behind b would pass as an adverbial phrase.
        const int x = s.SkipAdverbialPhrases(e, false);
        return x != e && (!s.IsValidIndex(x) || s.WordHasFeature(x, FeatClauseStart));
    }

    TExpressionEn& s;
    TBaseExprWords* words;
};

// ---- ResolveHomographsByAgreement ----

void TAgreementRules::AgreementWord(int i) {
    // Neighbours of i: c, b before it and n, e behind it. At the ends of the sentence they fall
    // outside the list, so the queries used here must accept such positions.
    const int b = i - 1, c = i - 2, n = i + 1, e = i + 2;
    // Group 1.
    if (s.WordIs(i, u"last"_s) && s.WordInList(b, ToMarkers) &&
        (!s.IsInNounGroup(i) || s.IsOneWordNounGroup(i))) {
        // "Last" behind "to" is taken as a verb only if a verb comes before the "to", adverbials
        // and "not" passed over, as in "seems to last". The one-word group is then dissolved,
        // since a verb does not stand in a noun group.
        if (s.IsVerbWord(s.SkipAdverbialsAndNot(b - 1, true))) {
            w(i)->ChooseMeaningOfClass(WordClassSetOf({ClassEnVerbBase}), false);
            s.DeleteOneWordGroup(i);
        }
    } else if (s.WordIs(i, u"reports"_s) && cls(i) == ClassEnPluralNounOrThirdPerson &&
               s.WordIs(n, u"that"_s) && s.IsInBareNounGroup(b) &&
               s.IsAtClauseStart(s.GetGroupFirst(b), CategorySetOf({CatConjunction}), false)) {
        // "The paper reports that ...": the group before the word opens its clause, at most behind
        // a conjunction, so it is the subject and the word its verb.
        setClass(i, ClassEnVerbThirdPerson);
    }
    // Group 2.
    const bool skipGroup2 = (cls(i) == ClassEnNounOrVerb || cls(i) == ClassEnPluralNounOrThirdPerson) &&
                            (cls(n) == ClassEnNounSingular || cls(n) == ClassEnNounPlural) &&
                            s.WordInList(e, english::AuxiliaryList);
    // The exception is an open word before a settled noun and an auxiliary, as in "state laws
    // have": there the word modifies the noun, and the rules of this group would misread the pair
    // as subject and verb.
    if (!skipGroup2) {
        if (cls(i) == ClassEnPluralNounOrThirdPerson && isCoordinator(b) && s.WordCategoryIs(c, CatNoun) &&
            inNominalGroup(c)) {
            // Coordination with a noun, as in "cats and plans are". If a third person verb is
            // found from the first noun, the word might be coordinated with that verb and stays
            // open; its own clause must also have a finite verb without it.
            const int v = s.FindFiniteVerbWord(c, true);
            if ((!s.IsValidIndex(v) ||
                 (cls(v) != ClassEnPluralNounOrThirdPerson && cls(v) != ClassEnVerbThirdPerson)) &&
                s.FindClauseFiniteVerbWord(i) >= 0) {
                setClass(i, ClassEnNounPlural);
                if (!s.IsInNounGroup(i)) {
                    // AddGroup may return a negative number when no group was made; the head is
                    // set only when there is one.
                    const int g = words->AddGroup(i, GroupTypeNoun);
                    if (g >= 0) s.SetGroupHead(i, false);
                }
            }
        } else if (cls(i) == ClassEnNounOrVerb &&
                   (cls(n) == ClassEnNounOrVerb || cls(n) == ClassEnVerbBase) && s.WordInList(b, Modals) &&
                   s.IsQuestionInversion(b) && s.IsInNounGroup(e) &&
                   (s.WordInList(e, AgreementPersonalPronouns) || s.WordCategoryIs(e, CatDeterminer))) {
            // "Can exercise help you": the modal opens a question, and the pronoun or determiner
            // two words on starts an object. So the first open word is the subject and the second
            // the base verb.
            setClass(i, ClassEnNounSingular);
            setClass(n, ClassEnVerbBase);
        } else if (alt(i) == ClassEnNounOrVerb && s.IsAuxiliaryQuestion(i)) {
            s.RemoveFromNounGroup(i);
            // The reading is taken from the alternative class, because the current one may already
            // have been narrowed to the noun. The word leaves its noun group first.
            setClass(i, verbReading(alt(i)));
        } else if (cls(b) == ClassEnNounSingular && alt(b) <= ClassNoOutput &&
                   (alt(i) == ClassEnNounOrVerb || alt(i) == ClassEnPluralNounOrThirdPerson)) {
            // The word before is a singular noun with no second reading, so it can be a subject or
            // the first part of a compound; subjectAndObject looks further back to tell which.
            subjectAndObject(i);
        } else {
            groupTwoOther(i);
        }
    }
    // Group 3.
    if ((cls(i) == ClassEnNounOrVerb || cls(i) == ClassEnPluralNounOrThirdPerson) && s.WordIs(b, u"who"_s)) {
        // The antecedent of "who" is two words back, or three when a comma or dash stands between,
        // as in "the man, who works".
        const int g = (isComma(c) || s.WordInList(c, DashWords)) ? i - 3 : c;
        if (s.IsInNounGroup(g) && s.IsNominalGroupHead(g, false, false)) {
            const int number = w(g)->GetGroup()->Number;
            // Only matching pairs are settled: a plural head (number 2) with the base form, as in
            // "people who work", and a number below 2 with the -s form. A mismatch leaves the word
            // open for later rules.
            if (cls(i) == ClassEnNounOrVerb && number == 2)
                setClass(i, ClassEnVerbBase);
            else if (cls(i) == ClassEnPluralNounOrThirdPerson && number < 2)
                setClass(i, ClassEnVerbThirdPerson);
        }
    } else if (s.WordIs(i, u"show"_s) && cls(i) == ClassEnNounOrVerb &&
               (cls(n) == ClassEnAdjective ||
                ((cls(n) == ClassEnNounVerbOrAdjective || cls(n) == ClassEnAdjectiveOrVerb) &&
                 primary(n) == CatAdjective))) {
        setClass(i, ClassEnVerbBase);
    } else if (cls(i) == ClassEnNounOrVerb && cls(b) == ClassEnNounSingular && w(b)->CapitalizedMark &&
               !s.IsTitle) {
        // A capitalised noun before the word suggests a name with a noun behind it. Titles are
        // excluded, because there a capital is no sign of a name.
        setClass(i, ClassEnNounSingular);
    } else if (cls(i) == ClassEnPluralNounOrThirdPerson && cls(b) == ClassEnNounSingular &&
               s.IsInBareNounGroup(b) && s.WordClassInSet(n, NounModifiers) &&
               !s.HasFiniteVerbBefore(i - 1) && !conjunctionOrCommaBefore(i - 1)) {
        // "The bank plans a ...": with no finite verb, comma or conjunction earlier and a noun
        // modifier behind, the word is the sentence's first verb and the modifier opens its
        // object.
        setClass(i, ClassEnVerbThirdPerson);
    } else if (cls(i) == ClassEnPluralNounOrThirdPerson && opensSentence(i)) {
        // A sentence opening with the word: the predicate verb after it makes it a plural noun.
        const TWordClassSet verbs = WordClassSetOf({ClassEnVerbBase, ClassEnEdForm, ClassEnPastForm});
        // With "of" behind the word the search runs through to the sentence end, past clause
        // starts, since the phrase may push the predicate far away. Either loop ends as soon as
        // the word's class is set.
        if (s.WordIs(n, u"of"_s))
            for (int k = i + 1; s.IsValidIndex(k) && cls(i) == ClassEnPluralNounOrThirdPerson; ++k)
                if (s.WordClassInSet(k, verbs) && s.IsPredicateVerb(k)) setClass(i, ClassEnNounPlural);
        for (int k = i + 1; s.IsValidIndex(k) && cls(i) == ClassEnPluralNounOrThirdPerson; ++k) {
            // Tested before the break below, so a verb that itself starts a clause still counts.
            if (s.WordClassInSet(k, verbs) && s.IsPredicateVerb(k)) setClass(i, ClassEnNounPlural);
            if (s.WordHasFeature(k, FeatClauseStart)) break;
        }
    } else if ((cls(i) == ClassEnNounSingular || cls(i) == ClassEnNounPlural) && !s.IsInNounGroup(i)) {
        s.MakeNounGroup(i);
    }
}

// The rules of the second group for words that do not follow an unambiguous singular noun. At most
// one branch applies, and a word that fits none stays open.
void TAgreementRules::groupTwoOther(int i) {
    const int b = i - 1, c = i - 2, n = i + 1;
    if (cls(i) == ClassEnNounOrVerb && s.WordInList(b, DashWords) &&
        s.WordClassInSet(c, WordClassSetOf({ClassEnNounSingular, ClassEnNounOrModifier, ClassEnAdjective,
                                            ClassEnModifier, ClassEnComparative, ClassEnSuperlative,
                                            ClassEnIngForm, ClassEnEdForm, ClassEnPastParticiple}))) {
        // A noun, adjective or participle joined to the word by a dash makes a compound, so the
        // noun side is taken. Where no alternative class is present, the plain noun-or-verb class
        // serves as the source.
        setClass(i, nounReading(alt(i) > ClassNoOutput ? alt(i) : TWordClass(ClassEnNounOrVerb)));
    } else if (s.WordCategoryIs(i, CatUndecided) && admits(i, CatNoun) && isCoordinator(b) &&
               s.WordCategoryIs(c, CatNoun) && !finiteFormBefore(i - 1)) {
        // Choosing a meaning by category can leave the word's category as it was; setting the same
        // class again brings the category into line with it.
        if (w(i)->ChooseMeaningOfCategory(CatNoun)) setClass(i, cls(i));
    } else if (cls(i) == ClassEnPluralNounOrThirdPerson && cls(n) == ClassEnPluralNounOrThirdPerson) {
        // Two open -s words in a row after a singular subject, as in "The company plans cuts": the
        // first becomes the verb and the second its object.
        const int l = s.FindBareNounGroupStart(b, true);
        if (!s.IsValidIndex(l)) return;
        TBaseExprGroup* g = w(l)->GetGroup();
        const bool endsBefore = g->Last < i && g->Number < 2;
        const bool reaches =
            g->Last >= i && cls(b) != ClassEnNounPlural && cls(b) != ClassEnPluralNounOrThirdPerson;
        if (endsBefore || reaches) {
            // If the noun group has swallowed the word, it is cut back before the word becomes a
            // verb. For "The company plans" in one group ending at 2, the end moves to 1 and
            // "company" becomes the head.
            if (reaches && l <= b) {
                g->SetLast(b);
                s.SetGroupHead(b, false);
            }
            setClass(i, ClassEnVerbThirdPerson);
            setClass(n, ClassEnNounPlural);
        }
    } else if (cls(i) == ClassEnNounOrVerb || cls(i) == ClassEnAdjectiveOrVerb) {
        // Goes back over prepositional groups to the real subject, so that in "people in towns
        // hope" the number is taken from "people" and not from "towns".
        const int l = s.SkipPrepositionalGroups(b, true);
        if (!s.IsInBareNounGroup(l) || cls(s.GetNounGroupHead(l)) != ClassEnNounPlural) return;
        const int m = s.FindPredicateVerb(n + 1, false);
        // A later predicate with a subject of its own shows that this word opens the outer clause:
        // in "people hope prices fall", "prices" stands directly before "fall", so "hope" is a
        // verb.
        if (s.IsValidIndex(m) && m > n && (s.IsInBareNounGroup(m - 1) || s.WordIs(m - 1, u"there"_s)))
            setClass(i, ClassEnVerbBase);
    }
}

// Decides an open word after a singular noun. It is a verb if the noun is the object of a verb of
// perceiving, a noun if a finite verb already governs the phrase, and a noun too if a finite verb
// follows the next prepositional group. Otherwise it stays open.
void TAgreementRules::subjectAndObject(int i) {
    const int b = i - 1, e = i + 2;
    const int groupFirst = s.GetGroupFirst(b);
    int h = groupFirst - 1;
    // Walks left from the noun's group in search of a finite verb. Another bare noun group, a
    // conjunction or a comma ends the search, because a verb beyond it need not govern this
    // phrase.
    while (s.IsValidIndex(h) && !s.IsInBareNounGroup(h) && !s.WordCategoryIs(h, CatConjunction) &&
           !isComma(h)) {
        if (s.WordInList(h, u"<that>"_tags)) {
            // Some readings of "that" end the search; the others are passed over like an ordinary
            // word.
            if (IsWordInTagList(s.ClassifyThat(h), u"<that3><that4><that5>"_tags, false, false)) break;
            --h;
            continue;
        }
        // Passed over are words that are not verbs and verb forms that cannot be the predicate:
        // -ing forms, participles and base forms behind "to".
        if (!s.IsVerbWord(h) || cls(h) == ClassEnIngForm || cls(h) == ClassEnPastParticiple ||
            ((cls(h) == ClassEnVerbBase || cls(h) == ClassEnVerbBaseOrPresent) &&
             s.WordInList(h - 1, ToMarkers))) {
            --h;
            continue;
        }
        if (cls(h) == ClassEnEdForm && s.PastTenseLikelihood(h) <= LikelihoodOpen) {
            --h;
            continue;
        }
        break;
    }
    const int l = s.SkipAdverbialsAndNot(groupFirst - 1, true);
    // "Saw the man work": after such a verb the noun is its object and also the doer of the open
    // word, so this word is a verb. This must come before the next test, which would take the same
    // finite verb as proof of a noun.
    if ((cls(i) == ClassEnNounOrVerb && s.BaseFormIs(l, u"see"_s)) ||
        (cls(i) == ClassEnNounOrVerb && s.WordInList(l, PerceptionVerbs)) ||
        (s.WordCategoryIs(l, CatVerb) && (s.BaseFormIs(l - 1, u"say"_s) || s.BaseFormIs(l - 1, u"tell"_s)))) {
        s.RemoveFromNounGroup(i);
        setClass(i, verbReading(alt(i)));
        return;
    }
    // The walk may also have stopped at a comma, a conjunction, a group or the sentence start, so
    // its result is checked again. A real finite verb makes the open word the end of its object,
    // as in "signed the trade deal".
    if (s.IsValidIndex(h) && s.IsVerbWord(h) && !s.IsInBareNounGroup(h)) {
        setClass(i, nounReading(alt(i)));
        s.MakeNounGroup(i);
        return;
    }
    // "The oil demand in Asia rose": e is "Asia", and behind its group comes the finite verb
    // "rose", so "demand" is the subject noun.
    if (s.IsInPrepositionalGroup(e)) {
        const int after = s.SkipAdverbials(s.GetGroupLast(e) + 1, false);
        if (!s.IsFiniteVerbForm(after)) return;
        // With an undecided word in between, that word might be the verb instead, so nothing is
        // settled yet.
        for (int k = e; k < after; ++k)
            if (s.WordCategoryIs(k, CatUndecided)) return;
        // Joining the noun's group comes first; the head moves to the word only if it really is in
        // a group afterwards.
        extendGroupTo(b, i);
        setClass(i, nounReading(alt(i)));
        if (s.IsInNounGroup(i)) s.SetGroupHead(i, false);
    }
}

// ---- ResolvePluralAndThirdPersonForms ----

void TAgreementRules::PluralThirdPersonFirst(int b) {
    // The letters differ from those in AgreementWord: g, f, d are the three words before b, and e,
    // c the two behind it. The rules are tried from top to bottom and the first that applies
    // usually returns, so moving one changes the outcome of those below.
    const int d = b - 1, e = b + 1, c = b + 2, f = b - 2, g = b - 3;
    const TWordClass k = cls(b);
    if (k == ClassEnPluralNounOrThirdPerson && s.WordInList(b, u"<remains><divides>"_tags)) {
        s.RemoveFromNounGroup(b);
        setClass(b, ClassEnVerbThirdPerson);
        return;
    }
    if (k == ClassEnPluralNounOrThirdPerson && cls(d) == ClassEnNounSingular &&
        (s.WordClassInSet(e, WordClassSetOf({ClassEnAdjective, ClassEnComparative, ClassEnSuperlative})) ||
         s.IsMeasureNoun(e))) {
        // "The soup smells good": an adjective or a noun of measure behind the word is its
        // complement, so the word is a verb.
        setClass(b, ClassEnVerbThirdPerson);
        return;
    }
    if (k == ClassEnPluralNounOrThirdPerson && cls(d) == ClassEnNounSingular && s.IsInNounGroup(d) &&
        s.IsNounEnumeration(s.GetGroupFirst(d) - 1, 3)) {
        // In a list of nouns a further -s word after a singular noun is another member of the
        // list, not a verb.
        setClass(b, ClassEnNounPlural);
        return;
    }
    if (k == ClassEnPluralNounOrThirdPerson && cls(d) == ClassEnNounSingular && s.IsInBareNounGroup(b) &&
        s.IsNounGroupLast(b) && !s.IsFiniteVerbWord(s.GetGroupFirst(b) - 1) && !s.WordIs(e, u"of"_s) &&
        !(isComma(e) && s.WordInList(c, u"<which><who>"_tags))) {
        // Two patterns are passed on to the later rules: a relative clause with "whom" behind the
        // word, and an -ing form before the group, whose object the phrase may be.
        const bool toRule5 =
            (isComma(e) && s.WordIs(c, u"whom"_s)) || cls(s.GetGroupFirst(d) - 1) == ClassEnIngForm;
        if (!toRule5) {
            // A clause of its own follows: the word closes a subject, not a clause of its own.
            if (s.IsValidIndex(e) && s.WordHasFeature(e, FeatClauseStart) && !s.IsLastWord(b)) {
                setClass(b, ClassEnNounPlural);
                return;
            }
            // The group is a possible subject. With no further finite verb in the clause the word
            // has to be the verb, and likewise when the next one is coordinated with it, as in
            // "The company plans and builds". Otherwise the word stays open.
            const int h = finiteFormInClause(b);
            if (h < 0 || (cls(h) == ClassEnVerbThirdPerson && isCoordinator(h - 1)) || s.WordIs(h, u"was"_s))
                setClass(b, ClassEnVerbThirdPerson);
            return;
        }
    }
    if (k == ClassEnPluralNounOrThirdPerson && cls(d) == ClassEnNounSingular && s.IsInBareNounGroup(b) &&
        !s.IsNounGroupLast(b)) {
        TExprWordEn* en = s.EnglishWord(b);
        // Left open here so that the rules below do not settle it either.
        if (en && en->PrefersValency6()) return;
    }
    if (k == ClassEnPluralNounOrThirdPerson && s.IsNounGroupLast(b) && !s.IsNounGroupFirst(b) &&
        cls(d) == ClassEnNounSingular && !finiteFormBefore(d - 1) && !conjunctionOrCommaBefore(d - 1) &&
        (s.WordClassInSet(e, NounModifiers) ||
         (cls(e) == ClassEnNounSingular && w(e)->CapitalizedMark && !w(b)->CapitalizedMark))) {
        // "The bank plans a ...": the word closes its group, nothing before it can be the
        // predicate, and what follows begins an object. A capitalised noun behind a word without a
        // capital counts as such an object too.
        setClass(b, ClassEnVerbThirdPerson);
        return;
    }
    if (k == ClassEnPluralNounOrThirdPerson &&
        (cls(d) == ClassEnNounSingular || cls(d) == ClassEnNounPlural) && s.IsInPrepositionalGroup(d) &&
        s.IsFiniteVerbForm(s.GetGroupFirst(d) - 2) &&
        (s.IsLastWord(b) || (isComma(e) && finiteFormInClause(e) < 0))) {
        // "It depends on oil prices": a prepositional group starts behind its preposition, so two
        // words before its first word stands "depends". The verb is already there, and the open
        // word ends the phrase as a noun.
        setClass(b, ClassEnNounPlural);
        return;
    }
    if (k == ClassEnNounOrVerb && cls(d) == ClassEnNounPlural && s.IsInNounGroup(d) &&
        s.GetGroupFirst(d) == 0 &&
        std::none_of(w(d)->Text.begin(), w(d)->Text.end(), [](QChar ch) { return ch.isUpper(); }) &&
        !s.WordIs(e, u"Ltd."_s) && !(s.WordInList(b, u"<guide><press>"_tags) && s.IsClauseEnd(b))) {
        // The plural group opens the sentence and so is its subject. The word becomes a verb if no
        // finite form follows, or if the next one is a base form joined by "and", as in "The boys
        // play and sing".
        const int r = finiteFormInClause(b);
        if (r < 0 || (cls(r) == ClassEnVerbBase && isCoordinator(r - 1))) setClass(b, ClassEnVerbBase);
        return;
    }
    if (k == ClassEnNounOrVerb && cls(d) == ClassEnNounPlural && s.IsInBareNounGroup(b) &&
        !s.IsNounGroupFirst(b) && (!s.IsNounGroupLast(b) || s.IsInNounGroup(e)) &&
        s.WordInList(b, u"<play><issue>"_tags)) {
        const int r = finiteFormInClause(b + 1);
        if (r < 0 || (cls(r) == ClassEnVerbBase && s.WordCategoryIs(r - 1, CatConjunction)))
            setClass(b, ClassEnVerbBase);
        return;
    }
    // Left open on purpose here: the return keeps the rules below from deciding a word between an
    // adverb and a noun, as in "The boys often play football".
    if (k == ClassEnNounOrVerb && cls(f) == ClassEnNounPlural && s.WordCategoryIs(d, CatAdverb) &&
        (cls(e) == ClassEnNounSingular || cls(e) == ClassEnNounPlural))
        return;
    if ((k == ClassEnNounOrVerb || k == ClassEnPluralNounOrThirdPerson) && s.WordIs(d, u"and"_s)) {
        if (s.WordIs(e, u"of"_s)) {
            setClass(b, nounReading(k));
            return;
        }
        // Looks for an earlier verb of the same form that the word could be joined to. After "eats
        // and", an -s word may be a second verb and stays open; if no such verb exists, the "and"
        // joins nouns.
        bool verbBefore = false;
        for (int x = d - 1; x >= 0 && !verbBefore; --x)
            verbBefore =
                k == ClassEnNounOrVerb
                    ? s.WordClassInSet(
                          x, WordClassSetOf({ClassEnNounOrEdForm, ClassEnNounOrPastParticiple,
                                             ClassEnNounOrFiniteOrParticiple, ClassEnNounOrBaseOrParticiple,
                                             ClassEnVerbBase, ClassEnVerbBaseOrPresent,
                                             ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple}))
                    : cls(x) == ClassEnVerbThirdPerson;
        if (!verbBefore) setClass(b, nounReading(k));
        return;
    }
    if (k == ClassEnNounOrVerb && cls(d) == ClassEnNounSingular && s.IsLastWord(b) &&
        s.WordClassInSet(
            f, WordClassSetOf(
                   {ClassEnNumeral, ClassEnPronounOrNumeral, ClassEnPossessiveDeterminer,
                    ClassEnPossessivePronounOrDeterminer, ClassEnDefiniteArticle, ClassEnIndefiniteArticle,
                    ClassEnFirstPronounOrDeterminer, ClassEnPredeterminer, ClassEnPlainPronounOrDeterminer,
                    ClassEnSecondPredeterminer, ClassEnArticleLikePronounOrDeterminer,
                    ClassEnFirstAdjectiveLikePronounOrDeterminer, ClassEnSingularDeterminer,
                    ClassEnPluralPronoun, ClassEnLastPronounOrDeterminer, ClassEnArticleLikeDeterminer,
                    ClassEnArticleEquivalentDeterminer, ClassEnProperAdjective, ClassEnLastDeterminer})) &&
        cls(g) == ClassEnIngForm && isComma(g - 1)) {
        // Four words behind a comma, as in ", signing a peace deal": the -ing form g, the
        // determiner f, the noun d and the word b. The -ing form is the verb of the phrase, so b
        // ends its object.
        setClass(b, ClassEnNounSingular);
        return;
    }
    // "As follows" is a fixed phrase and keeps its verb. After other uses of "as", with no finite
    // form earlier, the -s word is a noun.
    if (k == ClassEnPluralNounOrThirdPerson && s.WordIs(d, u"as"_s) && !s.WordIs(b, u"follows"_s) &&
        !finiteFormBefore(d - 1))
        setClass(b, ClassEnNounPlural);
}

void TAgreementRules::PluralThirdPersonSecond(int b) {
    // The neighbours are named as in PluralThirdPersonFirst. By now that sweep has passed over the
    // whole sentence, so these rules also see the classes it gave to words further right.
    const int d = b - 1, e = b + 1, f = b - 2;
    const TWordClass k = cls(b);
    if (k == ClassEnPluralNounOrThirdPerson) {
        int l = d;
        // Two back from the group's first word, to pass over the preposition, which stands outside
        // the group; the bare group below needs one step only. Thus "has the oil reserves" leads
        // from "oil" to "has", and "reserves" is the object.
        if (s.IsInPrepositionalGroup(l)) l = s.GetGroupFirst(l) - 2;
        if (s.IsInBareNounGroup(l)) l = s.GetGroupFirst(l) - 1;
        if (s.IsVerbWord(l) && s.BaseFormIs(l, u"have"_s) && s.IsInBareNounGroup(l + 1)) {
            setClass(b, ClassEnNounPlural);
            return;
        }
    }
    if (k == ClassEnNounOrVerb && !s.IsInPrepositionalGroup(b)) {
        int after = e;
        // One prepositional phrase may stand between noun and verb: in "The demand for steel
        // grew", the position checked moves from "for" to "grew", which makes "demand" the
        // subject.
        if (s.WordCategoryIs(e, CatPreposition) && s.IsInPrepositionalGroup(e + 1))
            after = s.GetGroupLast(e + 1) + 1;
        if (cls(after) == ClassEnVerbThirdPerson || cls(after) == ClassEnPastForm) {
            setClass(b, ClassEnNounSingular);
            return;
        }
    }
    if (k == ClassEnNounOrVerb && (s.WordIs(d, u"who"_s) || (s.WordIs(d, u"which"_s) && isComma(f))) &&
        !s.IsAtQuestionStart(d)) {
        // Finds the antecedent by stepping back over prepositional groups until a plural noun
        // turns up. In "men from the north who work", "north" is not plural, so the search goes on
        // to "men", and "work" is a verb.
        int o = isComma(f) ? f - 1 : f;
        while (s.IsValidIndex(o) && s.IsInPrepositionalGroup(o) && cls(o) != ClassEnNounPlural)
            o = s.GetGroupFirst(o) - 2;
        if (cls(o) == ClassEnNounPlural || s.WordInList(o, u"<I><you><we><they>"_tags)) {
            s.RemoveFromNounGroup(b);
            setClass(b, ClassEnVerbBase);
            return;
        }
    }
    if (k == ClassEnNounOrVerb && cls(d) == ClassEnNounSingular && s.IsInPrepositionalGroup(d)) {
        // From the end of a prepositional phrase back to the group it belongs to and on to the
        // verb before that. If that verb is finite and is transitive or a form of "be", the
        // predicate is taken, and the open word ends the phrase as a noun.
        const int t = s.SkipPrepositionalPhrases(d, true, false, false);
        if (s.IsInBareNounGroup(t)) {
            const int u = s.SkipAdverbialsAndNot(s.GetGroupFirst(t) - 1, true);
            if (s.IsFiniteVerbForm(u) && (s.IsTransitiveVerb(u, false) || s.BaseFormIs(u, u"be"_s))) {
                setClass(b, ClassEnNounSingular);
                if (!s.IsInNounGroup(b)) {
                    // The word joins the prepositional group of the noun before it; whether that
                    // worked is asked again before the head is set.
                    extendGroupTo(d, b);
                    if (s.IsInNounGroup(b)) s.SetGroupHead(b, false);
                }
                return;
            }
        }
    }
    // "It is the oil prices": a clause-final class-17 word after a noun, the complement of "be".
    if (k == ClassEnPluralNounOrThirdPerson &&
        s.WordClassInSet(d,
                         WordClassSetOf({ClassEnNounSingular, ClassEnNounOrAdjective, ClassEnNounPlural})) &&
        closesClause(b)) {
        // Looks for the "be" that governs the phrase. In "It is the oil prices", f is "the", its
        // group starts there, and one step back is "is".
        int u = s.SkipPrepositionalPhrases(f, true, false, false);
        bool moved = false;
        if (s.IsInBareNounGroup(u)) {
            u = s.GetGroupFirst(u) - 1;
            // One coordinated group may be passed over, so that "be" is also found before "the
            // taxes and the oil prices".
            if (s.WordIs(u, u"and"_s) && s.IsInBareNounGroup(u - 1)) u = s.GetGroupFirst(u - 1) - 1;
            moved = true;
        } else if (s.WordClassInSet(
                       u, WordClassSetOfRanges({{ClassEnNounOrEdForm, ClassEnNounOrBaseOrParticiple},
                                                {ClassEnEdForm, ClassEnEdForm},
                                                {ClassEnPastParticiple, ClassEnPastParticiple},
                                                {ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple}}))) {
            u = u - 1;
            moved = true;
        }
        // The flag keeps the rule from firing when neither a group nor a participle was stepped
        // over, for then u is not known to stand at the complement's front.
        if (moved && s.BaseFormInList(s.SkipAdverbials(u, true), u"<be><as is>"_tags)) {
            setClass(b, ClassEnNounPlural);
            return;
        }
    }
    if ((k == ClassEnNounOrVerb || k == ClassEnPluralNounOrThirdPerson)) {
        TExprWordEn* en = s.EnglishWord(b);
        if (en && en->HasCode71Subentry()) {
            // The reflexive pronoun tells the subject's number: "herself" goes with the -s form,
            // "themselves" or "yourself" with the base form. In both cases the word leaves its
            // noun group.
            if (k == ClassEnPluralNounOrThirdPerson &&
                s.WordInList(e, u"<himself><herself><itself><oneself>"_tags)) {
                s.RemoveFromNounGroup(b);
                setClass(b, ClassEnVerbThirdPerson);
                return;
            }
            if (k == ClassEnNounOrVerb &&
                s.WordInList(e, u"<myself><yourself><thyself><ourselves><yourselves><themselves>"_tags)) {
                s.RemoveFromNounGroup(b);
                setClass(b, ClassEnVerbBase);
                return;
            }
        }
    }
    // "sold the house with the gardens": a clause-final class-17 word after a prepositional group that
    // follows the object of a finite verb is a plural noun.
    if (k == ClassEnPluralNounOrThirdPerson && s.IsInPrepositionalGroup(d)) {
        // In "sold the firm with oil plants", d is "oil" at 4, so object is 2, "firm". Its group
        // starts at 1, and word 0 is the finite verb "sold".
        const int object = s.GetGroupFirst(d) - 2;
        // One further phrase with "as" or a preposition may follow the word; the clause must then
        // end where that phrase ends.
        int end = b;
        if (s.WordIs(e, u"as"_s) && s.IsInNounGroup(e + 1))
            end = s.GetGroupLast(e + 1);
        else if (s.WordCategoryIs(e, CatPreposition) && s.IsInPrepositionalGroup(e + 1))
            end = s.GetGroupLast(e + 1);
        if (s.IsClauseEnd(end) && s.IsInBareNounGroup(object) &&
            s.IsFiniteVerbWord(s.GetGroupFirst(object) - 1)) {
            setClass(b, ClassEnNounPlural);
            return;
        }
    }
    const bool afterPlural = s.IsInBareNounGroup(d) && cls(s.GetNounGroupHead(d)) == ClassEnNounPlural;
    // "The figures show a rise": the plural group before is the subject and the group behind, even
    // after a comma or "as", the object. The settled noun class is accepted too, so an earlier
    // noun decision can be reversed here.
    if ((k == ClassEnNounSingular || k == ClassEnNounOrVerb) && s.WordIs(b, u"show"_s) && afterPlural &&
        (s.IsNounGroupFirst(e) || (s.WordInList(e, u"<,><as>"_tags) && s.IsNounGroupFirst(e + 1)))) {
        s.RemoveFromNounGroup(b);
        setClass(b, ClassEnVerbBase);
    } else if (k == ClassEnNounOrVerb && s.WordIs(b, u"concern"_s) && s.WordIs(e, u"for"_s)) {
        s.RemoveFromNounGroup(b);
        // "Concern for" is read as the noun; the old group is left, and the noun branch at the end
        // of this chain is not reached for it in the same call.
        setClass(b, ClassEnNounSingular);
    } else if (k == ClassEnPluralNounOrThirdPerson && s.WordIs(b, u"points"_s) &&
               s.WordInList(e, u"<to><at>"_tags) && s.IsInBareNounGroup(d)) {
        s.RemoveFromNounGroup(b);
        setClass(b, ClassEnVerbThirdPerson);
    } else if (k == ClassEnNounOrVerb && s.WordIs(b, u"end"_s) && afterPlural && s.IsNounGroupLast(b)) {
        s.RemoveFromNounGroup(b);
        setClass(b, ClassEnVerbBase);
    } else if ((cls(b) == ClassEnNounSingular || cls(b) == ClassEnNounPlural) && !s.IsInNounGroup(b)) {
        // A noun settled by an earlier rule or pass may still be without a group, and the rules
        // that look for subjects and objects need one.
        s.MakeNounGroup(b);
    }
}

// ---- ResolveRemainingHomographs ----

bool TAgreementRules::RemainingWord(int i) {
    // Gives word i its final class and reports whether that class differs from the one on entry.
    // The caller reruns the two earlier passes on true.
    TExprWordEn* word = s.EnglishWord(i);
    if (!word) return false;
    const TWordClass before = word->WordClass;
    const int b = i - 1, n = i + 1;
    // Taken from the class before the decision, so the mark still tells that the word could have
    // been a verb after it has become a noun.
    word->VerbCapableMark = admits(i, CatVerb) ? 1 : 0;
    // An earlier decision to use the word as a determiner or pronoun outweighs the categories its
    // class would allow.
    if (word->HasFeature(FeatUsedAsDeterminer))
        word->AllowedCategories = CategorySetOf({CatDeterminer});
    else if (word->HasFeature(FeatUsedAsPronoun))
        word->AllowedCategories = CategorySetOf({CatPronoun});
    else
        word->AllowedCategories = WordTypeFeatures(quint16(qMax(ClassCode(before), 0)), s.SourceLanguage);

    // Only undecided words go through the chain, and the first branch that fits decides. The tests
    // for fixed words stand before the general ones, so they win when both would apply.
    if (word->Category == CatUndecided && before != ClassEnPronounOrNumeral) {
        const auto verb = [&] { setClass(i, verbReading(cls(i))); };
        const auto noun = [&] { setClass(i, nounReading(cls(i))); };
        if (s.WordInList(i, IrregularPasts)) {
            word->ChooseMeaningOfClass(WordClassSetOf({ClassEnEdForm, ClassEnPastForm}), false);
            // When the word has neither past class among its meanings, any verb meaning is taken
            // instead.
            if (cls(i) != ClassEnEdForm && cls(i) != ClassEnPastForm) word->ChooseMeaningOfCategory(CatVerb);
        } else if (s.WordIs(i, u"pants"_s)) {
            noun();
        } else if ((cls(i) == ClassEnNounOrVerb || cls(i) == ClassEnNounVerbOrAdjective ||
                    cls(i) == ClassEnAdjectiveOrVerb) &&
                   alt(i) != ClassEnNounOrEdForm && alt(i) != ClassEnNounOrPastParticiple &&
                   alt(i) != ClassEnNounOrFiniteOrParticiple &&
                   (!s.IsInNounGroup(i) || (s.IsInBareNounGroup(i) && s.GetGroupFirst(i) == i)) &&
                   s.IsVerbWord(b) && s.BaseFormInList(b, HaveOrNeedVerbs) && admits(i, CatNoun)) {
            // "I need time", "I need help": the lone word after a verb of having or needing is its object.
            noun();
        } else if (s.WordInList(i, u"<shows><show><thought>"_tags) && s.WordIs(n, u"that"_s) &&
                   !s.HasFiniteVerbBefore(b)) {
            // "The study shows that ...": with no finite verb earlier, the word has to be the
            // predicate that "that" depends on.
            verb();
        } else if (s.WordIs(i, u"cost"_s) && s.WordIs(b, u"that"_s) && cls(i - 2) == ClassEnNounPlural &&
                   !s.HasFiniteVerbBefore(b)) {
            verb();
        } else if (s.WordInList(i, u"<live><lives><wonder><wonders>"_tags) && s.WordIs(b, u"who"_s)) {
            verb();
        } else if (s.WordInList(i, u"<needs><plans>"_tags) &&
                   cls(s.SkipAdverbials(b, true)) == ClassEnNounSingular && s.WordIs(n, u"to"_s) &&
                   s.WordClassInSet(
                       n + 1, WordClassSetOf({ClassEnNounOrEdForm, ClassEnNounOrPastParticiple,
                                              ClassEnNounOrFiniteOrParticiple, ClassEnNounOrBaseOrParticiple,
                                              ClassEnVerbBase, ClassEnVerbBaseOrPresent,
                                              ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple}))) {
            // "The firm plans to build": a singular subject, the -s form, "to" and a word that can
            // be a base verb. The branch after this one is the counterpart for a plural subject
            // and the base form.
            verb();
        } else if (s.WordInList(i, u"<plan><care>"_tags) &&
                   cls(s.SkipAdverbials(b, true)) == ClassEnNounPlural && s.WordIs(n, u"to"_s) &&
                   s.WordClassInSet(
                       n + 1, WordClassSetOf({ClassEnNounOrEdForm, ClassEnNounOrPastParticiple,
                                              ClassEnNounOrFiniteOrParticiple, ClassEnNounOrBaseOrParticiple,
                                              ClassEnVerbBase, ClassEnVerbBaseOrPresent,
                                              ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple}))) {
            verb();
        } else if (s.WordInList(i, u"<force><demand>"_tags) && cls(n) == ClassEnNounPlural &&
                   s.WordInList(n + 1, ToMarkers) && cls(n + 2) == ClassEnVerbBase) {
            // "Force firms to close": a plural object with an infinitive behind it shows the word
            // to be the governing verb.
            setClass(i, ClassEnVerbBase);
        } else if (s.WordIs(i, u"dreams"_s) && s.WordIs(n, u"of"_s) && s.WordHasFeature(b, FeatPerson)) {
            setClass(i, ClassEnVerbThirdPerson);
        } else if (s.WordIs(i, u"cost"_s) && (s.WordHasFeature(n, FeatNumberLike) || s.IsCardinalNumber(n))) {
            setClass(i, ClassEnVerbBaseOrPresent);
        } else if (s.WordInList(i, u"<return><returns>"_tags) &&
                   (s.BaseFormIs(b, u"stock"_s) || s.BaseFormIs(b, u"market"_s) ||
                    s.BaseFormIs(b, u"stock market"_s) || s.BaseFormIs(b, u"bond"_s) ||
                    s.BaseFormIs(b, u"asset"_s))) {
            // "Market returns" and its like are compounds, although a singular noun before an -s
            // form looks like subject and verb.
            noun();
        } else if (s.WordIs(b, u"that"_s) &&
                   ((cls(i) == ClassEnNounOrVerb && cls(i - 2) == ClassEnNounPlural) ||
                    (cls(i) == ClassEnPluralNounOrThirdPerson && cls(i - 2) == ClassEnNounSingular)) &&
                   (s.IsInNounGroup(n) || (s.WordCategoryIs(n, CatPreposition) && s.IsInNounGroup(n + 1))) &&
                   word->GetPrimaryCategory() == CatNoun) {
            // The verb reading leads, the noun reading stays behind it.
            const TWordClass nominal = nounReading(cls(i));
            verb();
            if (word->Meanings.GetCount() > 0) {
                // The leading meaning gets priority 100, and a copy of it with the noun class is
                // added, so the noun reading is still there should the verb reading turn out
                // wrong.
                word->Meanings.GetItem(0).Priority = LikelihoodCertain;
                word->Meanings.Duplicate(0, nominal);
            }
        } else if (!ResolveNounVerbAfterNoun(s, i)) {
            // "Oil and gas prices": an -s word after "and" and a singular noun closes the
            // coordinated compound. If that "and" starts a clause, or the word is "does" or
            // "says", a verb is likely, and the word's own reading decides.
            if (alt(i) == ClassEnPluralNounOrThirdPerson && cls(b) == ClassEnNounSingular &&
                s.WordIs(i - 2, u"and"_s) && !s.WordHasFeature(i - 2, FeatClauseStart) &&
                !s.WordInList(i, u"<does><says>"_tags) && !(isComma(i - 3) && cls(n) == ClassEnIngForm))
                setClass(i, ClassEnNounPlural);
            else
                word->ChooseCategoryReading();
        }
        // A reading chosen by category leaves the word's category behind: it follows the class now.
        if (word->Category == CatUndecided && word->WordClass > ClassNoOutput)
            word->SetWordClass(word->WordClass);
        // Overrides whatever the chain chose for these words. It applies to words that were
        // undecided on entry, not to those settled by earlier passes.
        if (s.WordInList(i, u"<works><sounds><stems><leaves><supports>"_tags))
            setClass(i, ClassEnVerbThirdPerson);
        if (before == ClassEnNounOrVerb && cls(i) == ClassEnBaseOrParticiple) setClass(i, ClassEnVerbBase);
        // Where the alternative class also covers finite forms and participles, the base form is
        // widened to base or present, so the present reading stays possible.
        if (cls(i) == ClassEnVerbBase && alt(i) == ClassEnNounOrFiniteOrParticiple)
            setClass(i, ClassEnVerbBaseOrPresent);
        word->AddFeature(FeatRemainingHomograph);
        // The last noun of a group is its head; as the word has only now become a noun, the head
        // is set again.
        if (word->Category == CatNoun && s.IsNounGroupLast(i)) s.SetGroupHead(i, false);
    }
    // 3. Participles, irregular past forms, "upset".
    if ((alt(i) == ClassEnNounOrEdForm || alt(i) == ClassEnNounOrPastParticiple ||
         alt(i) == ClassEnNounOrFiniteOrParticiple) &&
        cls(i) == ClassEnAdjective)
        setClass(i, ClassEnPastParticiple);
    // Unlike the chain above, this also reaches words that were decided earlier. After "to" or a
    // modal the base form stays, as in "to found"; elsewhere the past reading replaces it.
    if (cls(i) == ClassEnVerbBase && s.WordInList(i, IrregularPasts)) {
        if (s.WordInList(b, InfinitiveOrModal))
            word->ChooseMeaningOfClass(WordClassSetOf({ClassEnVerbBase}), true);
        else
            word->ChooseMeaningOfClass(WordClassSetOf({ClassEnEdForm, ClassEnPastForm}), true);
    }
    if (word->Category == CatNoun && s.WordIs(i, u"upset"_s)) setClass(i, ClassEnAdjective);
    // Only the class is compared: a change of features or meanings alone causes no rerun.
    return word->WordClass != before;
}

} // namespace

// Settles a noun-or-verb word that leans to the verb and follows a singular noun. Returns false,
// with nothing changed, when the word is not of that kind. Otherwise the word is a base verb if a
// subject for one is found to the left, or else a noun with a group, and the result is true.
bool english::ResolveNounVerbAfterNoun(TExpressionEn& s, int a) {
    TAgreementRules r(s);
    TExprWordEn* word = s.EnglishWord(a);
    if (!word || r.cls(a) != ClassEnNounOrVerb || r.alt(a) == ClassEnNounOrFiniteOrParticiple ||
        word->GetPrimaryCategory() != CatVerb || r.cls(a - 1) != ClassEnNounSingular)
        return false;
    bool subject = false;
    // If the word ends the clause and the noun before it, or that noun's group, begins it, the
    // clause is just a phrase such as "oil demand", and the search for a subject is skipped.
    const int groupFirst = s.GetGroupFirst(a - 1);
    const bool noSubject =
        s.IsClauseEnd(a) && (a - 1 == s.GetClauseFirst(a - 1) || groupFirst == s.GetClauseFirst(a - 1));
    if (!noSubject) {
        // For these words the verb is assumed without looking for a subject.
        if (s.WordInList(a, u"<lie><want><turn><wish><hope><win>"_tags)) {
            subject = true;
        } else {
            for (int k = a - 1; k >= 0 && !subject; --k) {
                // A finite verb further left already serves as the predicate, so the search ends
                // without a subject.
                if (s.IsFiniteVerbForm(k)) break;
                TBaseExprWord* w = s.GetWords()->GetWord(k);
                if (s.IsInBareNounGroup(k)) {
                    const bool head = w->HasFeature(FeatGroupHead);
                    // A base verb needs more than a singular subject: a plural head, a guessed
                    // word ending in "s", a cardinal number or one of the listed words will do.
                    subject = (head && w->GetGroup()->Number == 2) ||
                              (head && w->Guessed && w->Text.endsWith(u's')) || s.IsCardinalNumber(k) ||
                              s.WordInList(k, SubjectWords);
                    const int before = s.GetGroupFirst(k) - 1;
                    // Two singular groups joined by "and" also make a plural: in "the bank and the
                    // firm plan", the group of "firm" starts at 3, "and" is at 2, and "bank" at 1
                    // is in a group too.
                    if (!subject && s.WordInList(before, AgreementCoordinators) &&
                        s.IsInBareNounGroup(before - 1))
                        subject = true;
                    // Jumps to the start of the group, and the loop's own step then leaves it; so
                    // a group is judged once, by the word at which it was entered.
                    k = s.GetGroupFirst(k);
                } else if (s.IsInPrepositionalGroup(k)) {
                    k = s.GetGroupFirst(k);
                } else if (!s.IsInNounGroup(k)) {
                    // Outside the groups, a modal or a verb of perceiving also calls for a base
                    // form, as in "should the bank plan".
                    subject = s.WordInList(k, Modals) || s.WordInList(k, PerceptionVerbs);
                }
            }
        }
    }
    if (subject) {
        word->SetWordClass(ClassEnVerbBase);
    } else {
        word->SetWordClass(ClassEnNounSingular);
        // The noun gets its group at once, since the passes that run again afterwards read groups
        // as well as classes.
        s.MakeNounGroup(a);
    }
    return true;
}

void TExpressionEn::ResolveHomographsByAgreement() {
    TAgreementRules r(*this);
    // Goes from left to right and changes the words in place, so each word is judged with the new
    // classes of those before it and the old ones of those behind it.
    for (int i = 0; i < GetWords()->GetCount(); ++i)
        r.AgreementWord(i);
}

// Two full sweeps instead of one with both rule sets: the second set should meet a sentence in
// which the first has already settled what it can.
void TExpressionEn::ResolvePluralAndThirdPersonForms() {
    TAgreementRules r(*this);
    for (int b = 0; b < GetWords()->GetCount(); ++b)
        r.PluralThirdPersonFirst(b);
    for (int b = 0; b < GetWords()->GetCount(); ++b)
        r.PluralThirdPersonSecond(b);
}

// After the walk, the meanings are brought into line with the classes decided by rule, and at last
// the grammar of the chosen readings is applied.
void TExpressionEn::ResolveRemainingHomographs() {
    TAgreementRules r(*this);
    TBaseExprWords* words = GetWords();
    // Each changed word reruns the two passes before the walk goes on, once per word: at most one rerun per
    // word of the walk, so the walk ends.
    for (int i = 0; i < words->GetCount(); ++i) {
        if (r.RemainingWord(i)) {
            // The reruns cover the whole sentence, so words before i may change as well, but the
            // walk does not go back to them.
            ResolveHomographsByAgreement();
            ResolvePluralAndThirdPersonForms();
        }
    }
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        // Words still undecided are left out, for they have no settled category by which to pick a
        // meaning.
        if (!w->HasFeature(FeatClassDecidedByRule) || w->Category == CatUndecided) continue;
        for (int m = 0; m < w->Meanings.GetCount(); ++m) {
            const TWordClass c = w->Meanings.GetItem(m).WordClass;
            if (InSet(WordTypeFeatures(quint16(qMax(ClassCode(c), 0)), SourceLanguage), w->Category)) {
                // The first meaning that admits the word's category is chosen; at index 0 it
                // already leads. If no meaning fits, their order stays as it is.
                if (m > 0) w->SelectMeaning(m, true);
                break;
            }
        }
        if (WordIs(i, u"remains"_s) &&
            WordClassInSet(i - 1, WordClassSetOf({ClassEnDefiniteArticle, ClassEnIndefiniteArticle})))
            w->Meanings.SetPriorityExcept(50, 0, 0);
    }
    // Comes last because the classes and the leading meanings must be final before their grammar
    // is taken over.
    for (int i = 0; i < words->GetCount(); ++i)
        if (TExprWordEn* en = EnglishWord(i)) en->ApplyReadingGrammar();
}

} // namespace wf
