// The noun-or-verb decisions from the neighbouring words: mixed noun-verb classes, plural nouns against
// third-person verbs, nouns against past forms, and the few fixed decisions after plural determiners.

#include "engine/english/analysis.h"
#include "engine/english/tokens/homographs.h"
#include "engine/english/word_lists.h"

#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_words.h"

#include <algorithm>

namespace wf {

using namespace Qt::StringLiterals;

namespace english {

// Decides from the neighbouring words whether an English form that can be noun or verb is the one
// or the other, and writes the answer into the word's class in place. ResolveNounVerbHomographs
// runs the passes in a fixed order over one sentence; TNounVerbContext supplies the yes-or-no
// tests for one position and three resolvers that first narrow the participle mixes. A word is
// judged with its left neighbours already decided and its right ones mostly still mixed. Adjective
// classes lent to some words at the start are taken back at the end.
// ResolveVerbsAfterPluralDeterminers is a separate step with fixed decisions.
TWordClass NounReadingOf(TWordClass mixedClass) {
    switch (EnClassOf(mixedClass)) {
    case ClassEnNounOrVerb: return ClassEnNounSingular;
    case ClassEnNounVerbOrAdjective: return ClassEnNounOrAdjective;
    case ClassEnNounModifierOrVerb: return ClassEnNounOrModifier;
    case ClassEnNounVerbAdjectiveOrModifier: return ClassEnNounAdjectiveOrModifier;
    // These last three mixes hold no noun reading, so a word judged to stand in a noun's context
    // leaves here as an adjective or modifier. Callers must not take the result for a noun.
    case ClassEnAdjectiveOrVerb: return ClassEnAdjective;
    case ClassEnModifierOrVerb: return ClassEnModifier;
    case ClassEnAdjectiveModifierOrVerb: return ClassEnAdjectiveOrModifier;
    default: return mixedClass;
    }
}

// The seven classes are the same seven that NounReadingOf has a case for. A class added here
// without a case there would come back unchanged, and a word judged a noun by
// resolveMixedNounVerbClasses would stay mixed.
const TWordClassSet MixedNounVerbClasses =
    WordClassSetOf({ClassEnNounOrVerb, ClassEnNounVerbOrAdjective, ClassEnNounModifierOrVerb,
                    ClassEnNounVerbAdjectiveOrModifier, ClassEnAdjectiveOrVerb, ClassEnModifierOrVerb,
                    ClassEnAdjectiveModifierOrVerb});
// One of these right before a word is enough by itself for HasNominalLeftContext and for
// IsAdjectivePosition; neither test looks at anything else once it has matched.
const TWordClassSet ArticleClassesA =
    WordClassSetOf({ClassEnPossessiveDeterminer, ClassEnPossessivePronounOrDeterminer, ClassEnDefiniteArticle,
                    ClassEnIndefiniteArticle, ClassEnArticleLikePronounOrDeterminer,
                    ClassEnFirstAdjectiveLikePronounOrDeterminer, ClassEnLastPronounOrDeterminer,
                    ClassEnArticleLikeDeterminer, ClassEnArticleEquivalentDeterminer});
// Holds the unmixed modifier classes. A word before that may also be a noun, verb or adverb is
// left out on purpose of the tests: HasNominalLeftContext accepts it just when its primary
// category is the adjective.
const TWordClassSet ModifierClassesB = WordClassSetOf(
    {ClassEnAdjective, ClassEnModifier, ClassEnAdjectiveOrModifier, ClassEnComparative, ClassEnSuperlative});
// The preposition classes are in this set, so an infinitive marker such as "to" can match it too.
// HasNominalLeftContext therefore checks for the markers after a hit, or "to work" would count as
// a noun's context.
const TWordClassSet PreNounClassesC = WordClassSetOf(
    {ClassEnNeuterNominal, ClassEnPluralNominalGenitive, ClassEnGenitiveNoun, ClassEnGenitivePlural,
     ClassEnNumeral, ClassEnPronounOrNumeral, ClassEnPreposition, ClassEnConjunctionOrPreposition});
// Read mostly on the word after a homograph, where it shows an object and so a verb before it. It
// differs from DeterminerLikeE in two classes: it has the plural pronoun and lacks the
// subject-or-object pronoun, which HasVerbalContext and IsThirdPersonVerbContext test apart
// because such a pronoun may open a clause of its own.
const TWordClassSet DeterminerLikeD = WordClassSetOf(
    {ClassEnNumeral, ClassEnPronounOrNumeral, ClassEnPronoun, ClassEnObjectPronoun,
     ClassEnPossessiveDeterminer, ClassEnPossessivePronounOrDeterminer, ClassEnSingularPronounOrDeterminer,
     ClassEnQuantityPronounOrDeterminer, ClassEnDefiniteArticle, ClassEnIndefiniteArticle,
     ClassEnArticleLikePronounOrDeterminer, ClassEnFirstAdjectiveLikePronounOrDeterminer,
     ClassEnPluralPronoun, ClassEnLastPronounOrDeterminer, ClassEnArticleLikeDeterminer,
     ClassEnArticleEquivalentDeterminer});
// The counterpart of DeterminerLikeD for past forms and cut forms. The subject-or-object pronoun
// is a member here, so "it" or "you" of that class after the word counts as its object without a
// further look.
const TWordClassSet DeterminerLikeE =
    WordClassSetOf({ClassEnNumeral, ClassEnPronounOrNumeral, ClassEnPronoun, ClassEnSubjectOrObjectPronoun,
                    ClassEnObjectPronoun, ClassEnPossessiveDeterminer, ClassEnPossessivePronounOrDeterminer,
                    ClassEnSingularPronounOrDeterminer, ClassEnQuantityPronounOrDeterminer,
                    ClassEnDefiniteArticle, ClassEnIndefiniteArticle, ClassEnArticleLikePronounOrDeterminer,
                    ClassEnFirstAdjectiveLikePronounOrDeterminer, ClassEnLastPronounOrDeterminer,
                    ClassEnArticleLikeDeterminer, ClassEnArticleEquivalentDeterminer});
// The mixed set plus the cut and participle mixes and the plain base forms. It guards the rules
// about "let", "help" and the other verb openers: just a word that could be a bare verb can be the
// one they govern.
const TWordClassSet VerbCapableV = WordClassSetOf(
    {ClassEnNounOrVerb, ClassEnNounVerbOrAdjective, ClassEnNounModifierOrVerb,
     ClassEnNounVerbAdjectiveOrModifier, ClassEnNounOrFiniteOrParticiple, ClassEnNounOrBaseOrParticiple,
     ClassEnAdjectiveOrVerb, ClassEnModifierOrVerb, ClassEnAdjectiveModifierOrVerb, ClassEnVerbBase,
     ClassEnVerbBaseOrPresent, ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple});
// Auxiliaries can carry these classes too, so the tests that use the set on a neighbour also ask
// isAuxiliary. Without that, a "did" beside a word would be taken for the main verb of the clause.
const TWordClassSet FiniteMainVerbsF =
    WordClassSetOf({ClassEnVerbBase, ClassEnVerbThirdPerson, ClassEnPastForm});
// The ranges include both ends and rest on the order of the class enumeration. A class inserted
// between two ends becomes a member without any change here, so a new enumerator has to be checked
// against this set and ContentClassesK.
const TWordClassSet NominalN =
    WordClassSetOfRanges({{ClassEnNounSingular, ClassEnNounModifierOrVerb},
                          {ClassEnNounAdjectiveOrModifier, ClassEnPluralNounOrThirdPerson},
                          {ClassEnAdjective, ClassEnSuperlative},
                          {ClassEnPluralNominal, ClassEnPluralNominalGenitive},
                          {ClassEnGenitiveNoun, ClassEnGenitivePlural},
                          {ClassEnNumeral, ClassEnPronoun},
                          {ClassEnFirstPronoun, ClassEnLastDeterminer}});
// ResolveNounOrCutForm searches for these classes starting from the word before a cut form. A hit
// means that something with content precedes, so the form does not open a request and the base
// form is not chosen on the strength of a following determiner.
const TWordClassSet ContentClassesK =
    WordClassSetOfRanges({{ClassEnNounSingular, ClassEnNounModifierOrVerb},
                          {ClassEnNounAdjectiveOrModifier, ClassEnPluralNounOrThirdPerson},
                          {ClassEnAdjective, ClassEnAdjective},
                          {ClassEnAdjectiveOrVerb, ClassEnSuperlative},
                          {ClassEnVerbBase, ClassEnVerbThirdPerson},
                          {ClassEnVerbBaseOrPresent, ClassEnVerbBaseOrPresent},
                          {ClassEnIngForm, ClassEnIngForm},
                          {ClassEnEdForm, ClassEnPastParticiple},
                          {ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple},
                          {ClassEnPluralNominal, ClassEnPluralNominalGenitive},
                          {ClassEnGenitiveNoun, ClassEnGenitivePlural},
                          {ClassEnPronounOrNumeral, ClassEnPronoun},
                          {ClassEnFirstPronoun, ClassEnObjectPronoun},
                          {ClassEnPossessivePronounOrDeterminer, ClassEnPronounOrDeterminer},
                          {ClassEnFirstPronounOrDeterminer, ClassEnLastPronounOrDeterminer},
                          {ClassEnProperAdjective, ClassEnLastDeterminer}});

// The entries with a digit are word texts of their own and do not match plain "you" or "it". Those
// two are missing here because they may be objects as well; IsVerbAfterYouOrIt handles them by
// looking at what stands before the pronoun.
const QString SubjectPronouns = u"<I><we><he><she><they><you1><thou><it1><it11>"_s;
const QString InfinitiveMarkers = u"<to><in order to><in order not to><as to><so as to>"_s;
// The base forms "be" and "do" are not in the list. ResolveNounOrCutForm asks for "be" separately,
// and the forms of "do" belong to ModalGovernors, since they call for a base form and not for a
// participle.
const TTagList BeHaveForms{
    u"<am><is><are><was><wast><wert><were><being><been><have><hast><has><had><hadst><having><ain't>"};

} // namespace english

using namespace english;

namespace {

// HasNominalLeftContext looks for these right after the word: what stands before an auxiliary is
// likely its subject, as "work" in "The work is hard".
const TTagList HomographsNounVerbQuestionAuxiliaries{
    u"<do><does><doth><doest><dost><did><didst><am><is><are><was><wast><wert><were><have><hast><has><had>"
    u"<hadst><will><willt><would><wouldest><wouldst><shall><shalt><should><shouldest><shouldst><must><can>"
    u"<canst><cannot><could><couldest><couldst><may><mayest><mayst><might><mightest><mightst><ought>"
    u"<oughtest><oughtst><dare><darest><ain't>"};
// Words that take a bare base form after them. The forms of "be" and "have" are kept out, because
// a participle follows those and the resolvers would otherwise choose the base form after "has".
const TTagList ModalGovernors{
    u"<do><does><doth><doest><dost><did><didst><will><willt><would><wouldest><wouldst><shall><shalt><should>"
    u"<shouldest><shouldst><must><can><canst><cannot><could><couldest><couldst><may><mayest><mayst><might>"
    u"<mightest><mightst><ought><oughtest><oughtst><dare><darest><wanna><gonna>"};
// Subjects that ask for an -s form. IsThirdPersonVerbContext accepts them right before the word or
// with one adverb between.
const TTagList ThirdPersonSubjects{
    u"<he><she><it><this><one><nobody><anybody><somebody><everybody><no one><noone><anyone><any one>"
    u"<someone><some one><everyone><nothing><anything><something>"};
// These count as a neighbouring finite verb while their category is still undecided. Several, such
// as "saw" or "found", have other readings, so the list is not consulted once a category has been
// chosen.
const TTagList IrregularPastForms{
    u"<spoke><saw><fell><broke><drove><bore><rose><shook><lay><shot><bit><found><slew>"};
// Compared with base forms, so "helped" and "lets" match as well. A bare verb may follow these,
// which is why a verb of this list before a word speaks for a verb and not against a second one.
const TTagList VerbOpeners{u"<gotta><gonna><wanna><help><let><need>"};
const TTagList ModalNounsAfterDeterminer{
    u"<can><canst><cannot><may><mayest><mayst><might><mightest><mightst><need><must><like>"};
const TTagList HomographsNounVerbDeterminers{u"<a><the><no><my><your><thy><his><her><its><our><their>"};

const TWordClassSet ArticleClasses = WordClassSetOf({ClassEnDefiniteArticle, ClassEnIndefiniteArticle});
const TWordClassSet PastFormClasses = WordClassSetOf({ClassEnEdForm, ClassEnPastParticiple});
const TWordClassSet HomographsNounVerbNounClasses = WordClassSetOf({ClassEnNounSingular, ClassEnNounPlural});

const TTagList HomographsNounVerbDoForms{u"<do><does><did>"};
const TTagList Demonstratives{u"<this><that><these><those>"};
const TTagList HomographsNounVerbQuestionOpeners{
    u"<what><why><how><when><where><how much><how many><how often><how long>"};

// The word before an opening "do" lets it open the question: a question word, or the comma after what
// stands before the question ("Excuse me, does this bus stop here?").
bool opensQuestionAfter(TExpressionEn& s, int k) {
    return s.WordInList(k, HomographsNounVerbQuestionOpeners, true) || s.WordIs(k, u","_s);
}

// A noun with a reading as the verb's base form too ("cost": cost, cost, cost).
bool hasBareVerbReading(const TBaseExprWord* w) {
    // Reads the dictionary meanings and not the current class, so a word that an earlier step
    // narrowed to a noun can still be reopened. The finite-or-participle class counts because
    // verbs like "cut" have their base form in it.
    const TWordClassSet classes = w->Meanings.GetWordClasses(false, false);
    return InSet(classes, ClassEnVerbBase) || InSet(classes, ClassEnFiniteOrParticiple);
}

// "You need to return the book", "I want to answer", "We have to change trains": a noun with a verb
// reading right after the "to" of a verb, adjective or noun that takes a to-infinitive (or after its "not")
// is that infinitive; no place or goal follows these.
bool isInfinitiveAfterWantingTo(TExpressionEn& s, int a) {
    // In "She decided not to answer" the word at 4 has "to" at 3; the step back to 2 finds "not"
    // and goes on to "decided" at 1, which is in the second list. In "She drove to work" the word
    // at 1 is in neither list, and the answer is no.
    int t = a - 1;
    if (!s.WordIs(t, u"to"_s)) return false;
    int g = t - 1;
    if (s.WordIs(g, u"not"_s)) --g;
    // The inflected forms of the second list are compared by their text, so they match whatever
    // base form the word carries at this moment.
    return s.BaseFormInList(g,
                            u"<want><need><have><ought><try><hope><decide><forget><remember><refuse>"
                            u"<promise><manage><fail><intend><wish><able><unable><willing><afraid>"_tags) ||
           s.WordInList(g, u"<has><had><having><needs><wants><wanted><needed><tried><decided><managed>"_tags);
}

// "Does this work?", "How much do these cost?": a demonstrative right behind the "do" that opens a
// question is the subject by itself, and the homograph after it is the verb the question asks about
// when no noun or other homograph follows it.
bool isVerbAfterDemonstrativeSubject(TExpressionEn& s, int a) {
    // In "Does this work?" the word at 2 has "this" at 1 and "does" at 0, and no noun or homograph
    // follows, so it is the verb. In "Does this train stop?" the word after "train" is itself a
    // homograph: "train" is refused here, stays open for a noun, and "stop" is left to
    // isVerbAfterDoAndSubjectNoun.
    const int d = a - 1;
    const int aux = d - 1;
    if (!s.WordInList(d, Demonstratives) || !s.WordInList(aux, HomographsNounVerbDoForms, true)) return false;
    // A "do" at the start of the sentence needs no opener before it. Further in, it must follow a
    // question word or a comma; otherwise it may be a main verb, with the demonstrative as its
    // object.
    if (aux > 0 && !opensQuestionAfter(s, aux - 1)) return false;
    if (!s.SentenceEndContains(u"?"_s)) return false;
    const int n = a + 1;
    return !s.IsValidIndex(n) || !(s.WordCategoryIs(n, CatNoun) || s.WordCategoryIs(n, CatUndecided) ||
                                   s.WordClassInSet(n, MixedNounVerbClasses));
}

// "Are they clean?", "Isn't she ready?", "Were we wrong?": after a form of "be" and the subject pronoun
// behind it, a word with an adjective reading is that adjective; a verb there would need its -ing form or
// participle. "you" and "it" have their own rule.
bool isAdjectiveAfterBeAndPronoun(TExpressionEn& s, int a) {
    // Just the four mixes that hold both an adjective and a verb reading qualify. A plain
    // noun-or-verb word after "are they" is left to the other rules.
    if (!s.WordClassInSet(
            a, WordClassSetOf({ClassEnAdjectiveOrVerb, ClassEnNounVerbOrAdjective,
                               ClassEnAdjectiveModifierOrVerb, ClassEnNounVerbAdjectiveOrModifier})))
        return false;
    // Both steps go left over adverbials and "not", so "Were they not really ready?" reaches
    // "they" and from there "were". The contracted negatives are listed as well, for sentences in
    // which they are one word.
    const int p = s.SkipAdverbialsAndNot(a - 1, true);
    if (!s.WordInList(p, u"<I><he><she><we><they>"_tags, true)) return false;
    const int be = s.SkipAdverbialsAndNot(p - 1, true);
    return s.WordInList(be, u"<am><is><are><was><were><isn't><aren't><wasn't><weren't>"_tags, true);
}

// "The meeting starts at nine": an -s form right after determiner + -ing noun is the verb of the
// sentence when nothing after it could be one ("the swimming pools are" keeps its noun).
bool isVerbAfterIngNoun(TExpressionEn& s, int a) {
    // "The meeting starts at nine" has "starts" at 2, the -ing form at 1 and "the" at 0. Neither
    // "at" nor "nine" could be a verb, so "starts" is one. In "The swimming pools are open" the
    // later verb takes the role and "pools" stays free to be a noun.
    if (!s.WordClassIs(a - 1, ClassEnIngForm) || !s.WordInList(a - 2, HomographsNounVerbDeterminers))
        return false;
    // The determiner has to open the sentence or follow a coordinator or conjunction. Elsewhere
    // the group may be the object of an earlier verb, and its -s form then is more likely the noun
    // at its end.
    if (a - 2 > 0 && !s.WordInList(a - 3, Coordinators) && !s.WordCategoryIs(a - 3, CatConjunction))
        return false;
    const TWordClassSet verbCapable =
        WordClassSetOf({ClassEnNounOrPastForm, ClassEnPluralNounOrThirdPerson, ClassEnVerbBase,
                        ClassEnVerbThirdPerson, ClassEnEdForm, ClassEnPastForm});
    // The scan runs to the end of the sentence and does not stop at a comma, so a verb in a later
    // clause also blocks this rule. isVerbAfterSubjectNoun is less strict there.
    for (int k = a + 1; s.IsValidIndex(k); ++k)
        if (s.WordClassInSet(k, verbCapable) || s.WordClassInSet(k, MixedNounVerbClasses)) return false;
    return true;
}

// "The shop closes at eight", "The meeting takes place on Monday", "That makes sense": an -s form right after
// determiner + singular noun, or after "this" or "that", at the start of a clause is the clause's verb when
// no later word reads as one. A word after a determiner or a preposition, or a noun-verb homograph right
// after this verb, is its object or part of a group, not a verb ("takes place"); "the swimming pools are"
// keeps its noun.
bool isVerbAfterSubjectNoun(TExpressionEn& s, int a) {
    // Four shapes of subject are accepted: a demonstrative alone, a bare singular noun, a bare
    // -ing form, or a determiner with its noun. The first three are one word long; the shape found
    // fixes where the subject begins, and the later checks work from that position.
    const int n = a - 1;
    // "That makes sense", "This takes time": the demonstrative alone is the subject.
    const bool demonstrative = s.WordInList(n, u"<this><that>"_tags);
    // "At sea level, water boils at 100 degrees": a bare singular noun that opens the clause.
    const bool bareNoun =
        !demonstrative && (s.WordClassIs(n, ClassEnNounSingular) || s.WordClassIs(n, ClassEnNounOrVerb)) &&
        (n == 0 || s.WordIs(n - 1, u","_s)) && !s.WordInList(n, HomographsNounVerbDeterminers);
    // "Smoking damages the lungs", "Cooking takes time": a bare -ing form that opens the clause is its
    // subject when no auxiliary follows ("Swimming pools are open" keeps its noun).
    bool gerund = !demonstrative && !bareNoun && s.WordClassIs(n, ClassEnIngForm) &&
                  (n == 0 || s.WordIs(n - 1, u","_s));
    // In "Swimming pools are open" the scan behind "pools" meets "are", so "swimming" is no
    // subject of its own. The determiner shape then fails too, as no determiner stands two words
    // back, and the answer is no. A comma ends the scan, since an auxiliary behind it belongs to
    // another clause.
    for (int k = a + 1; gerund && s.IsValidIndex(k) && !s.WordIs(k, u","_s); ++k)
        gerund = !s.WordInList(k, AuxiliaryList);
    // The first word of the subject: the word before the -s form for a one-word subject, otherwise
    // the determiner two back. In "The shop closes at eight" it is 0, with "shop" at 1 and
    // "closes" at 2.
    const int d = demonstrative || bareNoun || gerund ? n : a - 2;
    if (!demonstrative && !bareNoun && !gerund &&
        (!(s.WordClassInSet(n, WordClassSetOf({ClassEnNounSingular, ClassEnIngForm})) ||
           s.WordCategoryIs(n, CatNoun)) ||
         !s.WordInList(d, HomographsNounVerbDeterminers)))
        return false;
    // What precedes the subject must end a clause or join two of them. After a verb or a
    // preposition the same words could be an object, and the -s form would then be part of that
    // noun group.
    if (d > 0 && !s.WordInList(d - 1, Coordinators) && !s.WordCategoryIs(d - 1, CatConjunction) &&
        !s.WordIs(d - 1, u","_s))
        return false;
    const TWordClassSet verbCapable =
        WordClassSetOf({ClassEnNounOrPastForm, ClassEnPluralNounOrThirdPerson, ClassEnVerbBase,
                        ClassEnVerbThirdPerson, ClassEnEdForm, ClassEnPastForm});
    for (int k = a + 1; s.IsValidIndex(k); ++k) {
        // A verb of the next clause is no rival ("The shop closes at eight, so we'd better hurry").
        if (s.WordIs(k, u","_s) || s.WordIs(k, u";"_s)) break;
        const bool mixed = s.WordClassInSet(k, MixedNounVerbClasses);
        if (!s.WordClassInSet(k, verbCapable) && !mixed) continue;
        // A word that could be a verb is no rival when a determiner, an article or a preposition
        // stands right before it, as "lungs" in "Smoking damages the lungs". A mixed word right
        // after the -s form is passed over as its likely object, as "place" in "takes place";
        // further right the same mixed word would refuse the verb.
        const bool nominal = s.WordInList(k - 1, HomographsNounVerbDeterminers) ||
                             s.WordClassInSet(k - 1, ArticleClasses) ||
                             s.WordCategoryIs(k - 1, CatPreposition);
        if (nominal || (mixed && k == a + 1)) continue;
        return false;
    }
    return true;
}

// "Does this train stop at Cologne?", "Do the children like it?": after the "do" that opens a question and
// its subject (determiner and noun), the homograph is the verb the question asks about.
bool isVerbAfterDoAndSubjectNoun(TExpressionEn& s, int a) {
    const int n = a - 1;
    const int d = a - 2;
    const int aux = a - 3;
    // In "Does this train stop at Cologne?" the word at 3 has the noun "train" at 2, "this" at 1
    // and "does" at 0. The category of "train" must already be the noun, which holds because the
    // pass goes from left to right and has decided it before it reaches "stop".
    if (!s.WordInList(aux, HomographsNounVerbDoForms, true) || !s.WordCategoryIs(n, CatNoun)) return false;
    if (!s.WordInList(d, HomographsNounVerbDeterminers) && !s.WordInList(d, Demonstratives)) return false;
    if (aux > 0 && !opensQuestionAfter(s, aux - 1)) return false;
    return s.SentenceEndContains(u"?"_s);
}

// The trace names the rule by which a class resolver of the noun-verb pass gave word a its class (the
// resolver's first rule that fits).
void traceResolverRule(TExpressionEn& s, QStringView resolver, int a, QStringView rule) {
    if (TracingRules()) TraceRule(resolver, s, a, rule);
}

} // namespace

bool TNounVerbContext::isBeHave(int i) {
    return s.WordInList(i, BeHaveForms);
}
bool TNounVerbContext::isAuxiliary(int i) {
    return s.WordInList(i, AuxiliaryList);
}
bool TNounVerbContext::isVerbGovernor(int i) {
    // Wider than isModalGovernor by the infinitive markers. Where a modal is meant and a "to" must
    // not count, as in the patterns with "later" and "though", the narrower test is the right one.
    return s.WordInList(i, InfinitiveMarkers) || s.WordInList(i, ModalGovernors);
}
bool TNounVerbContext::isModalGovernor(int i) {
    return s.WordInList(i, ModalGovernors);
}
bool TNounVerbContext::isCoordinator(int i) {
    return s.WordInList(i, Coordinators);
}
int TNounVerbContext::before(int a) {
    return s.SkipAdverbials(a - 1, true);
}
int TNounVerbContext::beforeAndNot(int a) {
    return s.SkipAdverbialsAndNot(a - 1, true);
}

// Collects the signs that the word heads or continues a noun group; the first that fits answers
// yes. For mixed classes a yes forbids the verb, and for -s and past forms it leads to the noun
// before the verb tests are asked. Most signs lie to the left, but an auxiliary or a coordinator
// on the right is used too.
bool TNounVerbContext::HasNominalLeftContext(int a) {
    const int b = a - 1, c = a + 1;
    if (s.WordHasFeature(a, FeatPrefixSplitPart)) return true;
    if (s.WordClassInSet(b, ArticleClassesA) || s.WordHasFeature(b, FeatNumberOfItem)) return true;
    if (s.WordClassInSet(b, PreNounClassesC) || s.WordHasFeature(b, FeatNumberOfItem)) {
        // An infinitive marker falls through to the tests below instead of answering no, so a sign
        // further on can still make the word a noun. "earth" is the one word accepted right after
        // a marker here, provided that no nominal word follows it.
        if (!s.WordInList(b, InfinitiveMarkers)) return true;
        if (s.WordIs(a, u"earth"_s) && !s.WordClassInSet(c, NominalN)) return true;
    }
    TExprWordEn* bw = s.EnglishWord(b);
    // Gathers the signs of a modifier right before the word, plus two wider ones: an -s form with
    // an article, singular determiner or proper adjective two words back, and a word between
    // "first" and "the".
    const bool modifierBefore =
        s.WordClassInSet(b, ModifierClassesB) ||
        (s.WordClassInSet(b, WordClassSetOf({ClassEnNounOrAdjective, ClassEnNounVerbOrAdjective,
                                             ClassEnAdjectiveOrVerb, ClassEnAdjectiveOrAdverb})) &&
         bw && bw->GetPrimaryCategory() == CatAdjective) ||
        s.WordHasFeature(b, FeatUnitAfterNumber) ||
        (s.WordClassInSet(a - 2, WordClassSetOf({ClassEnSingularPronounOrDeterminer, ClassEnIndefiniteArticle,
                                                 ClassEnProperAdjective})) &&
         s.WordClassIs(a, ClassEnPluralNounOrThirdPerson)) ||
        (s.WordIs(b, u"first"_s) && s.WordIs(c, u"the"_s));
    if (modifierBefore) {
        // "remains" and "divides" are likely verbs when the word before can be a noun and a noun
        // modifier follows. That merely cancels the modifier sign; the tests after it may still
        // answer yes.
        const bool remainsAfterAdjective = s.WordInList(a, u"<remains><divides>"_tags) &&
                                           s.AltWordClassIs(b, ClassEnNounOrAdjective) &&
                                           s.WordClassInSet(c, NounModifiers);
        if (!remainsAfterAdjective) return true;
    }
    if (isBeHave(b)) return true;
    // A subject pronoun before the word cancels this sign, because the pronoun and not the word
    // would then be the subject of the clause.
    if (s.WordInList(c, HomographsNounVerbQuestionAuxiliaries) && !s.WordInList(b, SubjectPronouns))
        return true;
    // The same question as before, now across adverbs and "not". The direct test on the word
    // before comes first because the skipping may move past that word.
    if (isBeHave(beforeAndNot(a))) return true;
    if (s.WordClassInSet(before(a), ArticleClasses)) return true;
    // A list of nouns: in "bread, butter and milk" the word at 2 has a noun at 0, the comma at 1,
    // the coordinator at 3 and a noun at 4. Both outer words must already be plain singular or
    // plural nouns; a mixed class on either side fails.
    return s.WordClassInSet(a - 2, HomographsNounVerbNounClasses) && s.WordIs(b, u","_s) &&
           isCoordinator(c) && s.WordClassInSet(a + 2, HomographsNounVerbNounClasses);
}

// A clause that has its finite main verb right beside the word leaves no room for a second one, so
// a yes speaks for the noun. In resolveMixedNounVerbClasses a preceding "to" or modal outweighs
// this test.
bool TNounVerbContext::IsBesideFiniteVerb(int a) {
    const int b = a - 1, c = a + 1;
    // These three readily stand beside another verb, as in "help carry", so a verbal neighbour
    // says nothing about them.
    if (s.BaseFormInList(a, u"<help><let><need>"_tags)) return false;
    if (s.WordClassInSet(a, VerbCapableV) && s.WordCategoryIs(b, CatVerb) && s.BaseFormInList(b, VerbOpeners))
        return false;
    // Looks left over adverbs and "not" and right over adverbials. Auxiliaries are passed over
    // because they go together with a main verb, which may be this very word.
    for (const int p : {beforeAndNot(a), s.SkipAdverbialsAndNot(c, false)})
        if (s.WordClassInSet(p, FiniteMainVerbsF) && !isAuxiliary(p)) return true;
    return s.WordCategoryIs(c, CatUndecided) && s.WordInList(c, IrregularPastForms);
}

// Stops the infinitive reading where "to" is a preposition. It applies to fixed words, so an
// ordinary homograph after "to" gets a no and remains open for the verb.
bool TNounVerbContext::IsNounAfterTo(int a) {
    const int b = a - 1, c = a + 1;
    if (!s.WordIs(b, u"to"_s)) return false;
    if (s.WordInList(a, u"<police><auto><school><earth><Earth><war>"_tags)) return true;
    if (s.WordIs(a, u"thin"_s) && s.WordClassInSet(c, NominalN) &&
        !s.WordClassInSet(c, WordClassSetOf({ClassEnModifier, ClassEnModifierOrVerb, ClassEnNumeral,
                                             ClassEnPronounOrNumeral, ClassEnPronoun})))
        return true;
    // With an opener of a noun group behind it, as in "to power the motor", the word has an object
    // and is the verb; without one it is taken for the noun.
    if (s.WordInList(a, u"<power><oil>"_tags) && !s.WordClassInSet(c, NounGroupOpeners)) return true;
    // "go to work" has "go" two words before "work" and gives the noun; "want to work" does not
    // match and keeps the verb. The base form is compared, so "went to work" is covered too.
    return s.WordIs(a, u"work"_s) && s.BaseFormInList(a - 2, u"<come><return><go><way>"_tags);
}

bool TNounVerbContext::IsCoordinatedAdjective(int a) {
    if (!s.WordClassInSet(a,
                          WordClassSetOf({ClassEnNounOrAdjective, ClassEnNounVerbOrAdjective,
                                          ClassEnNounAdjectiveOrModifier, ClassEnNounVerbAdjectiveOrModifier,
                                          ClassEnAdjectiveOrVerb, ClassEnAdjectiveOrModifier,
                                          ClassEnAdjectiveModifierOrVerb, ClassEnAdjectiveOrAdverb})))
        return false;
    if (!isCoordinator(a - 1) || !isCoordinator(a + 1)) return false;
    // The walk over the coordinators can leave the sentence at either end. The index is checked
    // before the word pointer is used, so the order of the conditions has to stay as it is.
    const auto adjectival = [&](int i) {
        TBaseExprWord* w = s.GetWords()->GetWord(i);
        return s.IsValidIndex(i) &&
               (s.WordClassInSet(i, WordClassSetOf({ClassEnAdjective, ClassEnComparative, ClassEnSuperlative,
                                                    ClassEnPastParticiple})) ||
                w->CategoryMark1 == 1 || w->CategoryMark2 == 1);
    };
    // Runs of coordinators are skipped as a whole on each side, and the words behind them must
    // both be adjectival. One adjective is not enough, since "and" may also join the word to
    // something else.
    int left = a - 1, right = a + 1;
    while (isCoordinator(left))
        --left;
    while (isCoordinator(right))
        ++right;
    return adjectival(left) && adjectival(right);
}

// Tells whether an adjective may stand here. ResolveNounVerbHomographs asks it for words that are
// adjective or adverb and lends them the adjective class on a yes, so a wrong yes also shifts the
// decision for the word after.
bool TNounVerbContext::IsAdjectivePosition(int a) {
    const int b = a - 1;
    TExprWordEn* bw = s.EnglishWord(b);
    if (s.WordClassInSet(b, ArticleClassesA)) return true;
    // Prepositions and nominal classes before the word count, but infinitive markers do not: after
    // "to" an adverb before the verb is as likely as an adjective.
    if ((s.WordClassInSet(b, ModifierClassesB) ||
         s.WordClassInSet(b, WordClassSetOfRanges({{ClassEnNeuterNominal, ClassEnLastNominalClass},
                                                   {ClassEnNumeral, ClassEnPronounOrNumeral},
                                                   {ClassEnPreposition, ClassEnPreposition}}))) &&
        !s.WordInList(b, InfinitiveMarkers))
        return true;
    if (s.WordClassIs(b, ClassEnNounOrAdjective) && bw && bw->GetPrimaryCategory() == CatAdjective)
        return true;
    // After a main verb the adjective can open the object or complete the verb. An auxiliary is
    // excluded here, while the forms of "be" and "have" are accepted by the next test.
    if (s.WordClassInSet(b, FiniteMainVerbsF) && !isAuxiliary(b)) return true;
    if (isBeHave(b)) return true;
    if (s.WordInList(b, u"<this><one><another>"_tags)) return true;
    return s.WordClassIs(b, ClassEnSingularDeterminer);
}

// Answers yes for a participle on either side, not just for one that follows. Because a participle
// can also follow a verb, resolveMixedNounVerbClasses uses a yes against the verb just when
// nothing verbal was found for the word.
bool TNounVerbContext::IsBeforeParticiple(int a) {
    const int b = a - 1, c = a + 1;
    if (s.WordInList(a, u"<remains><divides>"_tags)) return false;
    if (s.WordClassInSet(b, WordClassSetOf({ClassEnIngForm, ClassEnEdForm, ClassEnPastParticiple})))
        return true;
    // After a noun these verbs can be followed by a participle themselves, as in "The doors remain
    // closed", so the participle behind them does not make them nouns.
    if (s.WordClassInSet(b, HomographsNounVerbNounClasses) &&
        s.BaseFormInList(a, u"<stand><lie><sit><remain>"_tags))
        return false;
    return s.WordClassInSet(c, PastFormClasses);
}

bool TNounVerbContext::FollowsSingularDeterminer(int a) {
    const int b = a - 1;
    if (s.WordInList(b, u"<this><one><another>"_tags) || s.WordClassIs(b, ClassEnSingularDeterminer))
        return true;
    // The second way to a yes is a quantity: a cardinal number two words back and a word of the
    // category measurekitchen$ right before, after which the thing measured is named.
    return s.IsCardinalNumber(a - 2) && s.BaseFormInCategory(b, u"measurekitchen$"_s);
}

bool TNounVerbContext::FollowsInfinitiveMarker(int a) {
    const int b = a - 1, c = a + 1;
    // Three patterns count: a marker or modal before the word across adverbs and "not", a modal
    // followed by "later", and a modal followed by "though" between commas. In "It may, though,
    // work" the word is at 5, the commas at 4 and 2, and the modal at 1, which is a - 4.
    bool result = isVerbGovernor(beforeAndNot(a)) || (s.WordIs(b, u"later"_s) && isModalGovernor(a - 2)) ||
                  (s.WordIs(a - 3, u","_s) && s.WordIs(a - 2, u"though"_s) && s.WordIs(b, u","_s) &&
                   isModalGovernor(a - 4));
    // In "Can work help us?" the modal at 0 stands right before "work", but "help" at 2 is also a
    // homograph and "us" at 3 its object. "work" is then the subject and the modal governs "help",
    // so the answer is taken back. With no such pair behind the word, the modal keeps governing
    // it.
    if (result && isModalGovernor(b) && s.IsQuestionInversion(b) &&
        s.WordClassInSet(
            c, WordClassSetOf({ClassEnNounOrVerb, ClassEnNounVerbOrAdjective, ClassEnNounModifierOrVerb,
                               ClassEnNounVerbAdjectiveOrModifier, ClassEnAdjectiveOrVerb,
                               ClassEnModifierOrVerb, ClassEnAdjectiveModifierOrVerb})) &&
        (s.WordInList(a + 2, u"<I><me><we><us><he><him><she><her><they><them><you><you1><you2><thou>"_tags) ||
         s.WordCategoryIs(a + 2, CatDeterminer)))
        result = false;
    return result;
}

// Collects the signs for a verb; the first that fits answers yes. A no does not mean noun:
// resolveMixedNounVerbClasses leaves a word mixed if nothing speaks against the verb and nothing
// here speaks for it.
bool TNounVerbContext::HasVerbalContext(int a) {
    const int b = a - 1, c = a + 1;
    if (s.WordInList(b, InfinitiveMarkers)) return true;
    if (s.WordInList(before(a), u"<I><we><they><you1><thou><all2><both2>"_tags)) return true;
    if (isCoordinator(b) && s.WordClassIs(a - 2, ClassEnVerbBase)) return true;
    if (s.WordIs(beforeAndNot(a), u"please"_s)) return true;
    // A determiner or pronoun after the word is taken for the start of its object. Numbers are
    // excepted, because they may count or label something: in "page 12" the 12 belongs to the
    // noun.
    if (s.WordClassInSet(c, DeterminerLikeD) &&
        !(s.WordHasFeature(c, FeatNumberLike) || s.WordHasFeature(b, FeatNumberLike) ||
          s.WordIs(c, u"whose"_s) ||
          (s.WordInList(a, u"<channel><number><book><volume><chapter><page>"_tags) && s.IsCardinalNumber(c))))
        return true;
    // "help you" has an object and gives the verb. In "work you can" an auxiliary follows the
    // pronoun, so the pronoun is the subject of a clause of its own and says nothing about the
    // word before it.
    if (s.WordClassIs(c, ClassEnSubjectOrObjectPronoun) && !isAuxiliary(s.SkipAdverbials(a + 2, false)))
        return true;
    if (s.WordClassInSet(c, WordClassSetOf({ClassEnAdjective, ClassEnComparative, ClassEnSuperlative})) &&
        s.AltWordClassIs(c, ClassNoOutput)) {
        TBaseExprWord* w = s.GetWords()->GetWord(a);
        if (s.IsValidIndex(a) && w->CompareCategories(CatVerb, CatAdjective) < 0) return true;
    }
    if (s.WordClassInSet(a, VerbCapableV) && s.WordCategoryIs(b, CatVerb) &&
        s.BaseFormInList(b, VerbOpeners)) {
        // "need" takes a noun as easily as a verb, so after it just "worry" and "concern" are
        // accepted, and not with "that" before the "need". After the other openers the word is the
        // verb.
        if (!s.BaseFormIs(b, u"need"_s)) return true;
        if (!s.WordIs(a - 2, u"that"_s) && s.WordInList(a, u"<worry><concern>"_tags)) return true;
    }
    const QString modals =
        u"<did><didst><will><willt><shall><shalt><would><wouldest><wouldst><should><shouldest><shouldst><can>"
        u"<canst><cannot><could><couldest><couldst><may><mayest><mayst><might><mightest><mightst><must>"_s;
    // In "Do you work" the pronoun stands right before the word and the auxiliary two back. One
    // "not" between them is stepped over, so the auxiliary is then looked for three back.
    int q = a - 2;
    if (s.WordIs(q, u"not"_s)) --q;
    // "do" is paired with this group of pronouns and "does" with the next, while "did" and the
    // modals fit both. An auxiliary of the other person gives no answer.
    if (s.WordInList(b, u"<I><you><thou><we><they>"_tags) &&
        (s.WordInList(q, modals) || s.WordIs(q, u"do"_s)))
        return true;
    if (s.WordInList(b, u"<he><she><it>"_tags) &&
        (s.WordInList(q, modals) || s.WordInList(q, u"<does><doth><doest><dost>"_tags)))
        return true;
    // The word stands between something that can be a pronoun and something nominal. Read as a
    // verb it links the two as subject and object, which is what this last test accepts.
    return s.WordClassIs(b, ClassEnPronounOrDeterminer) &&
           s.WordClassInSet(c, WordClassSetOf({ClassEnNounSingular,
                                               ClassEnNounPlural,
                                               ClassEnCollectiveNoun,
                                               ClassEnAdjective,
                                               ClassEnComparative,
                                               ClassEnSuperlative,
                                               ClassEnPluralNominal,
                                               ClassEnNeuterNominal,
                                               ClassEnPluralNominalGenitive,
                                               ClassEnGenitiveNoun,
                                               ClassEnGenitivePlural,
                                               ClassEnNumeral,
                                               ClassEnPronounOrNumeral,
                                               ClassEnPronoun,
                                               ClassEnFirstPronoun,
                                               ClassEnSubjectOrObjectPronoun,
                                               ClassEnObjectPronoun,
                                               ClassEnPossessiveDeterminer,
                                               ClassEnPossessivePronounOrDeterminer,
                                               ClassEnAdjectivalPronoun,
                                               ClassEnGroupClosingAdjectivalPronoun,
                                               ClassEnStandalonePronoun,
                                               ClassEnSingularPronounOrDeterminer,
                                               ClassEnQuantityPronounOrDeterminer,
                                               ClassEnDeterminingPronoun,
                                               ClassEnGroupClosingPronoun,
                                               ClassEnGroupClosingPronounOrDeterminer,
                                               ClassEnLastGroupClosingPronoun,
                                               ClassEnPronounOrDeterminer,
                                               ClassEnDefiniteArticle,
                                               ClassEnIndefiniteArticle,
                                               ClassEnFirstPronounOrDeterminer,
                                               ClassEnPredeterminer,
                                               ClassEnPlainPronounOrDeterminer,
                                               ClassEnSecondPredeterminer,
                                               ClassEnArticleLikePronounOrDeterminer,
                                               ClassEnFirstAdjectiveLikePronounOrDeterminer,
                                               ClassEnSingularDeterminer,
                                               ClassEnPluralPronoun,
                                               ClassEnLastPronounOrDeterminer,
                                               ClassEnArticleLikeDeterminer,
                                               ClassEnArticleEquivalentDeterminer,
                                               ClassEnProperAdjective,
                                               ClassEnLastDeterminer}));
}

// Asked after the rules for "he", "she" and a subject noun have passed. A yes gives the plural
// even if IsThirdPersonVerbContext would agree as well, because that test comes later.
bool TNounVerbContext::IsPluralNounContext(int a) {
    const int b = a - 1;
    if (s.WordHasFeature(a, FeatPrefixSplitPart)) return true;
    // An infinitive has no -s, so after "to" an -s form can be nothing but the noun. This is the
    // reverse of the mixed classes, for which the same marker speaks for the verb.
    if (s.WordInList(b, InfinitiveMarkers) || s.WordInList(b, u"<these><those>"_tags) ||
        s.WordClassIs(b, ClassEnPluralPronoun))
        return true;
    if (s.WordClassInSet(b, WordClassSetOf({ClassEnPredeterminer, ClassEnSecondPredeterminer})) &&
        !s.WordInList(a - 2, u"<it><it1><it11>"_tags))
        return true;
    // In "gave you flowers" the verb stands two words back, which makes "you" its object and not
    // the subject of the -s form.
    if (s.WordInList(b, u"<you><you2><thee>"_tags) && s.WordCategoryIs(a - 2, CatVerb)) return true;
    if (s.WordIs(a - 2, u"such"_s) && s.WordIs(b, u"as"_s)) return true;
    return s.WordIs(a - 2, u"a"_s) && s.WordIs(b, u"couple"_s) && s.WordIs(a + 1, u"of"_s);
}

bool TNounVerbContext::IsThirdPersonVerbContext(int a) {
    const int b = a - 1, c = a + 1;
    bool result = false;
    // The left side is asked first, and a match there ends the search. The look across an adverb
    // covers exactly one, unlike the helper before(), which skips several.
    if (s.WordInList(b, ThirdPersonSubjects) ||
        (s.WordCategoryIs(b, CatAdverb) && s.WordInList(a - 2, ThirdPersonSubjects)) ||
        s.WordClassIs(b, ClassEnSingularDeterminer) ||
        (isCoordinator(b) && s.WordClassIs(a - 2, ClassEnVerbThirdPerson)))
        result = true;
    else if (s.WordClassInSet(c, DeterminerLikeD))
        result = !(s.WordHasFeature(c, FeatNumberLike) || s.WordHasFeature(b, FeatNumberLike) ||
                   (s.WordIs(c, u"such"_s) && s.WordIs(a + 2, u"as"_s)));
    else if (s.WordClassIs(c, ClassEnSubjectOrObjectPronoun) && !isAuxiliary(a + 2)) {
        // A pronoun after the -s form is its object unless it starts a clause of its own. In "the
        // clothes you buy" the base form after "you", if its primary category is the verb, makes
        // "you" a subject and gives no.
        TExprWordEn* w = s.EnglishWord(a + 2);
        result = !(w && s.WordClassIs(a + 2, ClassEnVerbBase) && w->GetPrimaryCategory() == CatVerb);
    }
    // After "that" the -s form is the verb if a noun follows as its object. The rule comes last
    // because without such a noun "that" settles nothing.
    if (!result && s.WordIs(b, u"that"_s))
        result = s.WordClassInSet(
            c, WordClassSetOf({ClassEnNounSingular, ClassEnNounPlural, ClassEnCollectiveNoun,
                               ClassEnPluralNominal, ClassEnNeuterNominal, ClassEnPluralNominalGenitive,
                               ClassEnGenitiveNoun, ClassEnGenitivePlural}));
    return result;
}

bool TNounVerbContext::IsNounContextForPastForm(int a) {
    const int b = a - 1;
    if (s.WordInList(b, InfinitiveMarkers) || s.WordInList(b, u"<this><these><those>"_tags) ||
        s.WordClassInSet(b, WordClassSetOf({ClassEnSingularDeterminer, ClassEnPluralPronoun})))
        return true;
    // A form that opens a clause lacks a subject before it and so is taken for a noun. The same
    // holds right after an adverb, a conjunction, "when" or "where" at the start of the clause.
    if (s.WordHasFeature(a, FeatClauseStart)) return true;
    return s.WordHasFeature(b, FeatClauseStart) &&
           (s.WordCategoryIs(b, CatAdverb) || s.WordCategoryIs(b, CatConjunction) ||
            s.WordInList(b, u"<when><where>"_tags));
}

bool TNounVerbContext::IsVerbContextForPastForm(int a) {
    const int b = a - 1, c = a + 1;
    if (isVerbGovernor(beforeAndNot(a)) || s.WordInList(b, InfinitiveMarkers)) return true;
    // Put the other way round, the result is yes with a subject pronoun before the word, or with a
    // determiner or pronoun after it and no number on either side. "They quickly shut" passes by
    // the pronoun, "shut the door" by the article; "shut" with neither fails.
    const bool pronounBefore = s.WordInList(before(a), u"<I><we><they><it><you1><thou><he><she>"_tags);
    return !(!pronounBefore && (!s.WordClassInSet(c, DeterminerLikeE) ||
                                s.WordHasFeature(c, FeatNumberLike) || s.WordHasFeature(b, FeatNumberLike)));
}

bool TNounVerbContext::IsVerbAfterYouOrIt(int a) {
    const int p = beforeAndNot(a);
    // The two pronouns accept different classes. "you" goes with base forms, so all the
    // noun-or-verb mixes count, but the plural or third-person class does not.
    const bool you =
        s.WordInList(p, u"<you><thou>"_tags) &&
        s.WordClassInSet(
            a, WordClassSetOf({ClassEnNounOrVerb, ClassEnNounVerbOrAdjective, ClassEnNounModifierOrVerb,
                               ClassEnNounVerbAdjectiveOrModifier, ClassEnNounOrPastForm, ClassEnNounOrEdForm,
                               ClassEnNounOrFiniteOrParticiple, ClassEnNounOrBaseOrParticiple,
                               ClassEnAdjectiveOrVerb, ClassEnModifierOrVerb, ClassEnAdjectiveModifierOrVerb,
                               ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple}));
    // "it" goes with -s, past and cut forms, not with a base form. The look at AltWordClass is
    // needed because ResolveNounOrCutForm may already have turned a cut form into the plain
    // noun-or-verb class, which by itself would not qualify here.
    const bool it =
        s.WordIs(p, u"it"_s) &&
        (s.WordClassInSet(a, WordClassSetOf({ClassEnNounOrPastForm, ClassEnNounOrEdForm,
                                             ClassEnNounOrFiniteOrParticiple, ClassEnPluralNounOrThirdPerson,
                                             ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple})) ||
         s.AltWordClassIs(a, ClassEnNounOrFiniteOrParticiple));
    if (!you && !it) return false;
    // "Are you ready?", "Is it clean?": after a form of "be" before its subject the word with an adjective
    // reading is that adjective; a verb there would need its -ing form or participle.
    if (s.WordInList(p - 1, u"<am><is><are><was><were><isn't><aren't><wasn't><weren't>"_tags, true) &&
        s.WordClassInSet(
            a, WordClassSetOf({ClassEnAdjectiveOrVerb, ClassEnNounVerbOrAdjective,
                               ClassEnAdjectiveModifierOrVerb, ClassEnNounVerbAdjectiveOrModifier})))
        return false;
    // A main verb before the pronoun makes it an object, as in "told you", and the word after it
    // is then open. An auxiliary there is the start of a question, as in "do you", and the word is
    // still the verb.
    return !s.WordCategoryIs(p - 1, CatVerb) || isAuxiliary(p - 1);
}

// Called for the noun-or-ed-form class and by ResolveNounOrCutForm. If no participle or infinitive
// is found, it leaves one of two mixed classes, and resolveMixedNounVerbClasses goes on to decide
// that class within the same step of its loop.
void TNounVerbContext::ResolveNounOrPastForm(int a) {
    TBaseExprWord* w = s.GetWords()->GetWord(a);
    const auto fired = [&](QStringView rule) { traceResolverRule(s, u"ResolveNounOrPastForm", a, rule); };
    // "by" must stand right before the word, while the form of "be" or "have" may lie behind
    // adverbs and "not". This test comes first because after such a form the participle wins over
    // every reading below.
    if (s.WordIs(a - 1, u"by"_s) || isBeHave(beforeAndNot(a))) {
        w->SetWordClass(ClassEnPastParticiple);
        fired(u"after 'by' or a form of 'be' or 'have': the past participle");
    } else if (s.WordInList(beforeAndNot(a), InfinitiveMarkers) &&
               s.WordInList(a + 1,
                            u"<the><a><an><my><your><his><her><its><our><their><this><that><these><those><it>"
                            u"<them><him><me><us><all><every>"_tags)) {
        // "to reset the router": the base form after the infinitive marker, before its object
        w->SetWordClass(ClassEnVerbBase);
        fired(u"after 'to' and before its object: the base form");
    } else if (w->AltWordClass == ClassEnNounOrFiniteOrParticiple) {
        w->SetWordClass(ClassEnNounOrVerb);
        fired(u"a noun or cut form in no verb's context: noun or verb, for the later rules");
    } else {
        w->SetWordClass(ClassEnNounOrPastForm);
        fired(u"in no participle's context: noun or past form, for the later rules");
    }
}

void TNounVerbContext::ResolveNounOrBaseParticiple(int a) {
    TBaseExprWord* w = s.GetWords()->GetWord(a);
    const auto fired = [&](QStringView rule) {
        traceResolverRule(s, u"ResolveNounOrBaseParticiple", a, rule);
    };
    // A second way back to the auxiliary, for words that can stand between it and the participle.
    // In "have both read" the step over "both" reaches "have" and gives the participle.
    int p = a - 1;
    while (s.WordInList(p, u"<since><all><both><either><only just>"_tags))
        --p;
    if (s.WordIs(a - 1, u"by"_s) || isBeHave(beforeAndNot(a)) || isBeHave(p)) {
        w->SetWordClass(ClassEnPastParticiple);
        fired(u"after 'by' or a form of 'be' or 'have': the past participle");
    } else if (w->WordClass == ClassEnBaseOrParticiple) {
        w->SetWordClass(ClassEnVerbBase);
        fired(u"a base form or participle after no 'be' or 'have': the base form");
    } else {
        w->SetWordClass(ClassEnNounOrVerb);
        fired(u"a noun, base form or participle after no 'be' or 'have': noun or verb, for the later rules");
    }
}

// The tests are ordered by how much they prove: a participle after "be" or "have", a base form
// after a marker or modal, then the request, then "cut off". A class without a noun reading that
// meets none of them is left as it is.
void TNounVerbContext::ResolveNounOrCutForm(int a) {
    TBaseExprWord* w = s.GetWords()->GetWord(a);
    const auto fired = [&](QStringView rule) { traceResolverRule(s, u"ResolveNounOrCutForm", a, rule); };
    const int b = a - 1, c = a + 1;
    const int p = beforeAndNot(a);
    // "be" is asked for by itself because BeHaveForms does not contain it; without that, "will be
    // cut" would miss the participle.
    if (s.WordIs(b, u"by"_s) || isBeHave(p) || s.WordIs(p, u"be"_s)) {
        w->SetWordClass(ClassEnPastParticiple);
        fired(u"after 'by' or a form of 'be' or 'have': the past participle");
    } else if (isVerbGovernor(p)) {
        w->SetWordClass(ClassEnVerbBase);
        // "Cut the onions" has nothing before the form and an article after it, so it is the base
        // form of a request. With a content word found before it, the same form may be a past and
        // is left to the later tests.
        fired(u"after a word that governs a verb: the base form");
    } else if (s.FindWordClassInSet(b, ContentClassesK, true, false) < 0 &&
               s.WordClassInSet(c, DeterminerLikeE) && !s.WordHasFeature(c, FeatNumberLike) &&
               !s.WordHasFeature(b, FeatNumberLike)) {
        w->SetWordClass(ClassEnVerbBase);
        fired(u"no content word before it and a determiner after it: the base form");
    } else if (s.WordIs(a, u"cut"_s) && s.WordIs(c, u"off"_s)) {
        w->SetWordClass(ClassEnFiniteOrParticiple);
        fired(u"'cut off': a finite form or participle");
    } else if (w->WordClass == ClassEnNounOrFiniteOrParticiple) {
        fired(u"a noun or cut form in no verb's context: decided as a noun or past form");
        ResolveNounOrPastForm(a);
    }
}

// The position in this list is the link to the test: CallTest uses the index found here in its own
// table. A new test has to be entered at the same place in both, or a name would run its
// neighbour's test.
QStringList TNounVerbContext::TestNames() {
    return {u"HasNominalLeftContext"_s,     u"IsBesideFiniteVerb"_s,       u"IsNounAfterTo"_s,
            u"IsCoordinatedAdjective"_s,    u"IsAdjectivePosition"_s,      u"IsBeforeParticiple"_s,
            u"FollowsSingularDeterminer"_s, u"FollowsInfinitiveMarker"_s,  u"HasVerbalContext"_s,
            u"IsPluralNounContext"_s,       u"IsThirdPersonVerbContext"_s, u"IsNounContextForPastForm"_s,
            u"IsVerbContextForPastForm"_s,  u"IsVerbAfterYouOrIt"_s};
}

int TNounVerbContext::CallTest(const QString& name, int a) {
    using Test = bool (TNounVerbContext::*)(int);
    static const Test tests[] = {&TNounVerbContext::HasNominalLeftContext,
                                 &TNounVerbContext::IsBesideFiniteVerb,
                                 &TNounVerbContext::IsNounAfterTo,
                                 &TNounVerbContext::IsCoordinatedAdjective,
                                 &TNounVerbContext::IsAdjectivePosition,
                                 &TNounVerbContext::IsBeforeParticiple,
                                 &TNounVerbContext::FollowsSingularDeterminer,
                                 &TNounVerbContext::FollowsInfinitiveMarker,
                                 &TNounVerbContext::HasVerbalContext,
                                 &TNounVerbContext::IsPluralNounContext,
                                 &TNounVerbContext::IsThirdPersonVerbContext,
                                 &TNounVerbContext::IsNounContextForPastForm,
                                 &TNounVerbContext::IsVerbContextForPastForm,
                                 &TNounVerbContext::IsVerbAfterYouOrIt};
    // indexOf gives -1 for a name that is not listed, and the condition returns it before the
    // table is read. A listed name yields 0 or 1.
    const int k = int(TestNames().indexOf(name));
    return k < 0 ? -1 : int((this->*tests[k])(a));
}

// The trace names the rule that gave a word its class (the first that fits).
void TExpressionEn::traceNounVerbRule(int i, QStringView rule) {
    if (TracingRules()) TraceRule(u"ResolveNounVerbHomographs", *this, i, rule);
}

// The decisions one after another: each later one sees the classes the earlier ones chose.
void TExpressionEn::ResolveNounVerbHomographs() {
    // These two passes look for the class that is still plural noun or third person. They have to
    // run before the mixed classes are resolved, since that step may turn the same words into
    // plurals.
    resolveVerbsBeforeTo();
    resolveVerbsAfterRelativePronouns();
    TBaseExprWords* words = GetWords();
    TNounVerbContext t(*this);
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordEn* w = EnglishWord(i);
        // The lent adjective class belongs to ModifierClassesB, so a homograph right after such a
        // word finds a nominal left context. With the adjective-or-adverb class it would do so
        // just when the word's primary category is the adjective.
        if (w && w->WordClass == ClassEnAdjectiveOrAdverb && t.IsAdjectivePosition(i)) {
            // The adjective class steers the neighbours' tests only: the word's own class comes back at
            // the end, even when no earlier pass saved it.
            w->AltWordClass = ClassEnAdjectiveOrAdverb;
            w->SetWordClass(ClassEnAdjective);
            w->ProvisionalMark = 1;
        }
    }
    resolveMixedNounVerbClasses();
    // From here on the passes correct what the resolution above has chosen, such as a past form
    // after "did you". They test for plain classes like the singular noun, which many words have
    // received just now.
    resolveBaseFormsAfterDo();
    resolveOpeningImperative();
    resolveVerbsAfterModals();
    resolveClosingEndearment();
    resolveVerbsAfterSubjectPronouns();
    // Gives back the class kept in AltWordClass and clears the mark. A pass in between that
    // settles a marked word for good must write its class to AltWordClass as well, as
    // resolveOpeningImperative does, or this loop undoes the decision.
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordEn* w = EnglishWord(i);
        if (w && w->ProvisionalMark) {
            w->SetWordClass(w->AltWordClass);
            w->ProvisionalMark = 0;
        }
    }
}

void TExpressionEn::resolveVerbsBeforeTo() {
    TBaseExprWords* words = GetWords();
    // "The company plans to cut jobs", "The club hopes to win": after a determiner and a noun, a plural noun
    // or third-person verb before "to" and a verb's base form is the verb, its noun the subject (no
    // compound).
    for (int i = 2; i + 2 < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (w->WordClass != ClassEnPluralNounOrThirdPerson || !WordIs(i + 1, u"to"_s) ||
            !WordInList(
                i, u"<plans><hopes><wants><needs><aims><intends><expects><promises><decides><agrees><tries>"
                   u"<refuses><threatens><seeks><vows><fails><offers><prepares><continues><starts><begins>"
                   u"<wishes><claims><plots><pledges><struggles><attempts>"_tags))
            continue;
        // So does one right after the comma that closes a relative clause set in after the subject ("The
        // firm, which owns three hotels, plans to build a fourth").
        if (WordIs(i - 1, u","_s)) {
            // Walks back to the comma that opens the relative clause. In "The firm, which owns
            // three hotels, plans to build a fourth" the verb is at 8 and the closing comma at 7;
            // the walk starts at 6 and stops at 2, with "which" at 3 and the noun "firm" at 1.
            int j = i - 2;
            while (j > 1 && !WordIs(j, u","_s))
                --j;
            // The walk also stops at 1 when it finds no comma, hence the test for more than 1. The
            // noun test covers the classes from the singular to the collective noun and depends on
            // their order in the enumeration.
            if (j > 1 && WordInList(j + 1, u"<which><who><that>"_tags) &&
                words->GetWord(j - 1)->WordClass >= ClassEnNounSingular &&
                words->GetWord(j - 1)->WordClass <= ClassEnCollectiveNoun) {
                w->SetWordClass(ClassEnVerbThirdPerson);
                traceNounVerbRule(i, u"an -s form before 'to' after a relative clause set in: the verb");
                continue;
            }
        }
        if (!WordInList(i - 2, u"<the><a><an><our><your><my><his><her><its><their><this><that>"_tags))
            continue;
        TBaseExprWord* noun = words->GetWord(i - 1);
        if (!(noun->WordClass == ClassEnNounSingular || noun->WordClass == ClassEnNounOrAdjective ||
              noun->WordClass == ClassEnNounOrVerb))
            continue;
        // The word after "to" has not been resolved yet, so its dictionary readings are asked
        // along with its class. Without any verb reading, "to" is a preposition and the -s form
        // may well be the plural noun.
        const TWordClassSet next = words->GetWord(i + 2)->Meanings.GetWordClasses(false, false);
        if (!InSet(next, ClassEnVerbBase) && !InSet(next, ClassEnFiniteOrParticiple) &&
            (next & MixedNounVerbClasses).none() && words->GetWord(i + 2)->WordClass != ClassEnVerbBase)
            continue;
        w->SetWordClass(ClassEnVerbThirdPerson);
        // Settling the noun as well keeps the later passes from reading a noun-or-verb subject,
        // such as "plan", as a second verb beside this one.
        if (noun->WordClass != ClassEnNounSingular) noun->SetWordClass(ClassEnNounSingular);
        traceNounVerbRule(i, u"determiner + noun + -s form + 'to' + verb: the verb, its noun the subject");
    }
}

void TExpressionEn::resolveVerbsAfterRelativePronouns() {
    TBaseExprWords* words = GetWords();
    // "The firm, which runs two hotels", "the plastic that ends up in the sea": an -s form right after a
    // relative pronoun that follows its noun (or the comma after it) is the verb of the relative clause;
    // "that" is no determiner of a plural.
    for (int i = 2; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (w->WordClass != ClassEnPluralNounOrThirdPerson) continue;
        const TWordClass before = words->GetWord(i - 2)->WordClass;
        if (!WordInList(i - 1, u"<which><who><that>"_tags)) continue;
        const bool noun = before >= ClassEnNounSingular && before <= ClassEnCollectiveNoun;
        // In "The firm, which runs two hotels" the verb is at 4, "which" at 3 and the comma at 2.
        // After a comma "that" is refused, because it may open a new statement there instead of a
        // relative clause; right after the noun all three pronouns are accepted.
        if (noun || (WordIs(i - 2, u","_s) && !WordIs(i - 1, u"that"_s))) {
            w->SetWordClass(ClassEnVerbThirdPerson);
            traceNounVerbRule(i, u"an -s form after a relative pronoun after its noun: the verb");
        }
    }
}

// The words whose class is still a mix of noun and verb (or noun and past form, plural and third person,
// -ed form and participle), each decided from its neighbours.
void TExpressionEn::resolveMixedNounVerbClasses() {
    TBaseExprWords* words = GetWords();
    TNounVerbContext t(*this);
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        // The participle mixes are narrowed first, and the class is read again below. A word can
        // therefore leave the switch as noun or verb and be fully decided in the same round.
        switch (EnClassOf(w->WordClass)) {
        case ClassEnNounOrEdForm: t.ResolveNounOrPastForm(i); break;
        case ClassEnNounOrBaseOrParticiple:
        case ClassEnBaseOrParticiple: t.ResolveNounOrBaseParticiple(i); break;
        case ClassEnNounOrFiniteOrParticiple:
        case ClassEnFiniteOrParticiple: t.ResolveNounOrCutForm(i); break;
        default: break;
        }
        const TWordClass c = w->WordClass;
        const bool mixed = InSet(MixedNounVerbClasses, c);
        // The rules from here on form one chain, and the first that fits ends it. The narrow
        // patterns with a known subject come before the general tests for mixed classes, which
        // could otherwise choose the noun because of a neighbour on the right.
        if ((mixed || c == ClassEnNounOrPastForm || c == ClassEnPluralNounOrThirdPerson) &&
            t.IsVerbAfterYouOrIt(i)) {
            traceNounVerbRule(i, u"after 'you' or 'it': the verb");
            // A cut form keeps the wider class of base or present, since the two look alike. For
            // the others the new class follows from the mix: -s form to third person, past mix to
            // past, the rest to the base form.
            if (w->AltWordClass == ClassEnNounOrFiniteOrParticiple)
                w->SetWordClass(ClassEnVerbBaseOrPresent);
            else
                w->SetWordClass(c == ClassEnPluralNounOrThirdPerson ? ClassEnVerbThirdPerson
                                : c == ClassEnNounOrPastForm        ? ClassEnPastForm
                                                                    : ClassEnVerbBase);
        } else if (mixed && isAdjectiveAfterBeAndPronoun(*this, i)) {
            w->SetWordClass(ClassEnAdjective);
            w->AddFeature(FeatClassDecidedByRule);
            traceNounVerbRule(i, u"after a be-form and a subject pronoun: the adjective");
        } else if ((mixed || (c == ClassEnNounSingular && hasBareVerbReading(w))) &&
                   (isVerbAfterDemonstrativeSubject(*this, i) || isVerbAfterDoAndSubjectNoun(*this, i))) {
            traceNounVerbRule(i, u"after a demonstrative subject or 'do' and a subject noun: the verb");
            w->SetWordClass(w->AltWordClass == ClassEnNounOrFiniteOrParticiple ? ClassEnVerbBaseOrPresent
                                                                               : ClassEnVerbBase);
        } else if (c == ClassEnNounSingular && hasBareVerbReading(w) &&
                   isInfinitiveAfterWantingTo(*this, i)) {
            traceNounVerbRule(
                i, u"noun with a verb reading after the 'to' of 'need', 'want' or the like: the verb");
            w->SetWordClass(ClassEnVerbBase);
        } else if (mixed) {
            const bool governed = t.FollowsInfinitiveMarker(i);
            // Four tests can forbid the verb outright: nominal left context, singular determiner,
            // coordinated adjective, noun after "to". A finite verb beside the word or a
            // participle next to it loses against a governing "to" or modal. For "the work" the
            // article alone makes this false, and the word becomes a noun.
            const bool verbal = !t.HasNominalLeftContext(i) && !t.FollowsSingularDeterminer(i) &&
                                !t.IsCoordinatedAdjective(i) && !t.IsNounAfterTo(i) &&
                                (governed || !t.IsBesideFiniteVerb(i)) &&
                                (governed || t.HasVerbalContext(i) || !t.IsBeforeParticiple(i));
            if (!verbal) {
                w->SetWordClass(NounReadingOf(c));
                traceNounVerbRule(i, u"noun or verb in a noun's context: the noun");
            } else if (governed || t.HasVerbalContext(i)) {
                w->SetWordClass(w->AltWordClass == ClassEnNounOrFiniteOrParticiple ? ClassEnVerbBaseOrPresent
                                                                                   : ClassEnVerbBase);
                traceNounVerbRule(i, governed ? u"noun or verb after 'to' or a modal: the verb"
                                              : u"noun or verb in a verb's context: the verb");
            }
        } else if (c == ClassEnPluralNounOrThirdPerson) {
            // An auxiliary right after a subject pronoun is the verb, whatever follows ("He does not
            // know": "does" is no plural of "doe").
            if (WordInList(i, AuxiliaryList) &&
                (WordInList(i - 1, SubjectPronouns) || WordInList(i - 1, ThirdPersonSubjects))) {
                w->SetWordClass(ClassEnVerbThirdPerson);
                traceNounVerbRule(i, u"an auxiliary's -s form after a subject pronoun: the verb");
            }
            // Nor is any -s form after "he" or "she" a plural ("He lives near": "near" may read as a verb).
            else if (WordInList(i - 1, u"<he><she>"_tags) || isVerbAfterSubjectNoun(*this, i)) {
                w->SetWordClass(ClassEnVerbThirdPerson);
                traceNounVerbRule(i, u"an -s form after 'he', 'she' or a subject noun: the verb");
                // Its subject is the noun ("Water boils").
                if (TBaseExprWord* subject = words->GetWord(i - 1);
                    subject && subject->WordClass == ClassEnNounOrVerb)
                    subject->SetWordClass(ClassEnNounSingular);
            } else if (t.HasNominalLeftContext(i) || t.IsBesideFiniteVerb(i) || t.IsPluralNounContext(i)) {
                w->SetWordClass(ClassEnNounPlural);
                traceNounVerbRule(i, u"an -s form in a noun's context: the plural noun");
            } else if (t.IsThirdPersonVerbContext(i) || isVerbAfterIngNoun(*this, i)) {
                w->SetWordClass(ClassEnVerbThirdPerson);
                traceNounVerbRule(i, u"an -s form in a verb's context: the third person");
            } else if (t.IsBeforeParticiple(i)) {
                w->SetWordClass(ClassEnNounPlural);
                traceNounVerbRule(i, u"an -s form before a participle: the plural noun");
            }
        } else if (c == ClassEnNounOrPastForm) {
            // Needed for the participle test alone: a participle beside the word speaks for the
            // noun just when no verb context is found. The other three signs win even against a
            // verb context.
            const bool verbContext = t.IsVerbContextForPastForm(i);
            if (t.HasNominalLeftContext(i) || t.IsBesideFiniteVerb(i) || t.IsNounContextForPastForm(i) ||
                (t.IsBeforeParticiple(i) && !verbContext)) {
                traceNounVerbRule(i, u"noun or past form in a noun's context: the noun");
                // The noun that results depends on the class the word started with. A pure
                // noun-or-past mix gives the singular noun; the -ed and cut mixes can also serve
                // as adjectives and become noun or adjective. With any other original class the
                // word stays as it is.
                if (w->AltWordClass == ClassEnNounOrPastForm)
                    w->SetWordClass(ClassEnNounSingular);
                else if (w->AltWordClass == ClassEnNounOrEdForm ||
                         w->AltWordClass == ClassEnNounOrFiniteOrParticiple)
                    w->SetWordClass(ClassEnNounOrAdjective);
            } else if (verbContext) {
                traceNounVerbRule(i, u"noun or past form in a verb's context: the verb");
                // The same split for the verb: the past mixes become the past form, while a cut
                // form, whose present looks the same, becomes base or present.
                if (w->AltWordClass == ClassEnNounOrPastForm || w->AltWordClass == ClassEnNounOrEdForm)
                    w->SetWordClass(ClassEnPastForm);
                else if (w->AltWordClass == ClassEnNounOrFiniteOrParticiple)
                    w->SetWordClass(ClassEnVerbBaseOrPresent);
            }
        } else if (c == ClassEnNounOrFiniteOrParticiple && WordInList(i, ModalNounsAfterDeterminer) &&
                   WordInList(i - 1, HomographsNounVerbDeterminers)) {
            SetWordText(i, WordIs(i, u"like"_s) ? u"like4"_s : w->Text + u"1"_s, false);
            traceNounVerbRule(i, u"a modal's noun after a determiner: its noun reading");
        } else if (c == ClassEnEdForm) {
            const int p = SkipAdverbials(i - 1, true);
            if (!WordCategoryIs(p, CatDeterminer)) continue;
            const int q = p - 1;
            // "all" and "both" may follow a subject. In "They all called" the word before "all" is
            // a pronoun, so "called" remains the past form. After a preposition they open a noun
            // group, and the -ed form in it is the participle.
            if (WordInList(p, u"<all><both><all2><both2>"_tags)) {
                if (!WordInList(q, u"<I><you1><thou><he><she><we><they><it1><it11><who><which><it>"_tags) &&
                    !WordIs(i, u"had"_s) &&
                    (WordCategoryIs(q, CatPreposition) ||
                     (WordIs(q, u","_s) &&
                      (WordIs(i + 1, u"and"_s) || WordCategoryIs(i + 1, CatPreposition)))))
                    w->SetWordClass(ClassEnPastParticiple);
            } else if (!WordInList(p, u"<each><another><one><some>"_tags) &&
                       !(WordIs(p, u"many"_s) && words->GetWord(p)->SentenceStart) &&
                       !(WordHasFeature(p, FeatNumberLike) &&
                         (BaseFormInCategory(q, u"monthname$"_s) || WordIs(i, u"had"_s)))) {
                w->SetWordClass(ClassEnPastParticiple);
            }
            if (w->WordClass == ClassEnPastParticiple)
                traceNounVerbRule(i, u"an -ed form after a determiner: the participle");
            // In "a baked and salted fish" the second form at 3 has "and" before it and no
            // determiner, so its own turn would leave it a past form. It is settled here together
            // with the first, from the article at 0.
            if (w->WordClass == ClassEnPastParticiple && WordInList(i - 1, u"<a><an>"_tags) &&
                WordIs(i + 1, u"and"_s) && WordClassIs(i + 2, ClassEnEdForm))
                words->GetWord(i + 2)->SetWordClass(ClassEnPastParticiple);
        }
    }
}

void TExpressionEn::resolveBaseFormsAfterDo() {
    TBaseExprWords* words = GetWords();
    // "Where did you put my keys?": after "do" and its subject pronoun a verb whose past is its base form
    // is the base form the question asks with.
    for (int i = 2; i < words->GetCount(); ++i) {
        // In "Where did you put my keys?" the verb is at 3, "you" at 2 and "did" at 1. A "not"
        // right before the pronoun moves the search for "did" one word further left.
        const int d = WordIs(i - 2, u"not"_s) ? i - 3 : i - 2;
        const TExprWordEn* e = EnglishWord(i);
        if (e &&
            WordClassInSet(i, WordClassSetOf({ClassEnNounSingular, ClassEnNounOrVerb, ClassEnNounOrPastForm,
                                              ClassEnEdForm, ClassEnPastForm})) &&
            WordInList(d, HomographsNounVerbDoForms) &&
            WordInList(i - 1, u"<I><you><we><they><he><she><it>"_tags) &&
            (e->AltWordClass == ClassEnNounOrEdForm || e->AltWordClass == ClassEnNounOrFiniteOrParticiple ||
             hasBareVerbReading(e))) {
            words->GetWord(i)->SetWordClass(ClassEnVerbBase);
            traceNounVerbRule(i, u"after 'do' and a subject pronoun: the base form");
        }
    }
}

void TExpressionEn::resolveOpeningImperative() {
    TBaseExprWords* words = GetWords();
    // "Check your connection", "Tap the three dots", "Cut the onions": a noun or -ed homograph that opens the
    // sentence (or follows "please") right before an article, a possessive or an object pronoun is the
    // imperative's verb.
    // The same after "never", "always" or "just", and after the "do not" of a negated imperative
    // ("Don't put the pan in the oven", "Never set the alarm"): a word whose past is its base form
    // ("put", "let", "set", "cut") is the imperative's base form there, not a past.
    {
        int k = 0;
        while (k < words->GetCount() &&
               WordInList(k, u"<please><kindly><now><then><first><never><always><just>"_tags, true))
            ++k;
        // Must be computed before k moves past "do not", as it looks at those words. For "Don't
        // put the pan in the oven", read as "do", "not", "put", it is true at k = 0, and k then
        // becomes 2. For "Never set the alarm" k is 1 and the word before it gives the answer.
        const bool negated = (WordIs(k, u"do"_s, true) && WordIs(k + 1, u"not"_s)) ||
                             (k > 0 && WordInList(k - 1, u"<never><always>"_tags, true));
        if (WordIs(k, u"do"_s, true) && WordIs(k + 1, u"not"_s)) k += 2;
        // No word is left when the sentence consists of openers alone; the null pointer then makes
        // the condition below fail.
        TBaseExprWord* w = k < words->GetCount() ? words->GetWord(k) : nullptr;
        const bool objectNext = WordInList(k + 1,
                                           u"<the><a><an><your><my><his><her><our><their><its><this><that>"
                                           u"<these><those><all><some><it><them><me><us><him><yourself>"
                                           u"<anything><anyone><anybody><any>"_tags,
                                           true);
        const TWordClassSet pastLike =
            WordClassSetOf({ClassEnNounOrAdjective, ClassEnNounOrPastForm, ClassEnNounOrEdForm,
                            ClassEnNounOrFiniteOrParticiple, ClassEnNounOrBaseOrParticiple, ClassEnPastForm,
                            ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple});
        // Recognises a verb whose past equals its base form: the word's text is its own base form
        // and yet it has an -ed or past reading. An ordinary past such as "opened" has a different
        // base form and is refused.
        const auto sameFormVerb = [](const TBaseExprWord* v) {
            const TWordClassSet classes = v->Meanings.GetWordClasses(false, false);
            return v->BaseForm == v->Text &&
                   (InSet(classes, ClassEnEdForm) || InSet(classes, ClassEnPastForm));
        };
        // An object behind the word or a negation before it is required, since a noun at the start
        // of a sentence is often just the subject. With a negation the object may be missing. The
        // word must also show by its readings that its base form looks like this.
        if (w && (objectNext || negated) &&
            (((w->WordClass == ClassEnNounSingular || w->WordClass == ClassEnEdForm) &&
              (hasBareVerbReading(w) || (w->WordClass == ClassEnEdForm && w->BaseForm == w->Text))) ||
             (InSet(pastLike, w->WordClass) && (hasBareVerbReading(w) || sameFormVerb(w))))) {
            // The meaning is chosen before the class is set, so that the word's entry is a verb
            // and not a noun with a verb's class. The cut class is admitted for verbs that have
            // their base form there.
            w->ChooseMeaningOfClass(WordClassSetOf({ClassEnVerbBase, ClassEnFiniteOrParticiple}), false);
            w->SetWordClass(ClassEnVerbBase);
            // For a word with the lent adjective class, the loop at the end of
            // ResolveNounVerbHomographs writes AltWordClass back. Storing the verb there lets this
            // decision survive it.
            if (TExprWordEn* e = EnglishWord(k); e && e->ProvisionalMark) e->AltWordClass = ClassEnVerbBase;
            traceNounVerbRule(k, u"opening a request before its object: the imperative's verb");
        }
    }
}

void TExpressionEn::resolveVerbsAfterModals() {
    TBaseExprWords* words = GetWords();
    // "Salt can lead to high blood pressure", "You must record it": right after a modal (or its "not") that
    // no article or possessive makes a noun, a noun with a bare verb reading is the verb the modal governs.
    for (int i = 1; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (w->WordClass != ClassEnNounSingular || !hasBareVerbReading(w)) continue;
        // In "Salt can lead to high blood pressure" the noun is at 2 and the modal at 1; with
        // "not" between them the modal is looked for one word further left.
        const int m = WordIs(i - 1, u"not"_s, true) ? i - 2 : i - 1;
        if (!WordInList(m, u"<can><could><may><might><must><should><would><will><shall><cannot>"_tags, true))
            continue;
        // A determiner or possessive before the modal word makes that word a noun, as in "the
        // can", and what follows it is no governed verb.
        if (WordInList(m - 1, HomographsNounVerbDeterminers, true) || WordInList(m - 1, Possessives, true) ||
            WordInList(m - 1, u"<the><a><an><this><that>"_tags, true))
            continue;
        // Not a noun that the modal word's own noun reading would join ("a can opener").
        if (WordIs(i + 1, u"of"_s, true)) continue;
        w->ChooseMeaningOfClass(WordClassSetOf({ClassEnVerbBase, ClassEnFiniteOrParticiple}), false);
        w->SetWordClass(ClassEnVerbBase);
        traceNounVerbRule(i, u"a noun with a bare verb reading after a modal: the verb");
    }
}

void TExpressionEn::resolveClosingEndearment() {
    TBaseExprWords* words = GetWords();
    // "Don't forget your umbrella, darling": an endearment after the last comma is the one spoken to, a noun.
    {
        const int count = words->GetCount();
        const auto toNoun = [&](int k) {
            TBaseExprWord* w = words->GetWord(k);
            if (w->Category != CatNoun && w->HasMeaningOfCategory(CatNoun))
                w->ChooseMeaningOfCategory(CatNoun);
        };
        // The endearment must be the last word and the comma the one before it. In "Don't forget
        // your umbrella, darling", read with "do" and "not" apart, the count is 7, the comma at 5
        // and "darling" at 6. At least three words are needed, so that something stands before the
        // comma.
        if (count >= 3 && WordIs(count - 2, u","_s) &&
            WordInList(count - 1,
                       u"<darling><dear><honey><sweetheart><sweetie><love><mate><buddy><mum><mom><dad>"_tags,
                       true)) {
            toNoun(count - 1);
            traceNounVerbRule(count - 1, u"an endearment after the last comma: the noun");
        }
    }
}

void TExpressionEn::resolveVerbsAfterSubjectPronouns() {
    TBaseExprWords* words = GetWords();
    // "I look forward to it", "She looks after her brother": right after a subject pronoun that opens its
    // clause, a noun with a verb reading of the pronoun's person is the verb; an -s noun after "he" or "she"
    // ("looks") is looked up again by its stem for that reading.
    for (int i = 1; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (!InSet(HomographsNounVerbNounClasses, w->WordClass)) continue;
        const int p = i - 1;
        // The pronoun has to open the sentence or follow a coordinator or conjunction. Further
        // inside a clause it does not prove that the next word is its verb.
        const bool opens = p == 0 || WordInList(p - 1, Coordinators) || WordCategoryIs(p - 1, CatConjunction);
        if (!opens || WordIs(i + 1, u"of"_s) || WordInList(i + 1, HomographsNounVerbDeterminers)) continue;
        if (WordInList(p, u"<I><we><they>"_tags)) {
            // An -s form does not agree with these pronouns and is skipped.
            // ChooseMeaningOfCategory is both question and action here: where it succeeds the verb
            // meaning is already chosen, and the class still needs setting if it is not the base
            // form.
            if (!w->Text.endsWith(u's') && w->ChooseMeaningOfCategory(CatVerb) &&
                w->WordClass != ClassEnVerbBase) {
                w->SetWordClass(ClassEnVerbBase);
                traceNounVerbRule(i, u"after 'I', 'we' or 'they' opening the clause: the verb");
            }
        } else if (WordInList(p, u"<he><she>"_tags) && w->Text.size() > 3 && w->Text.endsWith(u's')) {
            const QString text = w->Text;
            bool verb = false;
            // Two stems are tried in turn. "looks" gives "look" at once; "watches" gives "watche"
            // first and then "watch", because of its "es". An empty second entry stands for a word
            // without that ending and is skipped.
            for (const QString& stem :
                 {text.chopped(1), text.endsWith(u"es"_s) ? text.chopped(2) : QString()}) {
                if (stem.isEmpty() || !LookUpWordAs(i, stem, text, ClassNotSet)) continue;
                if (w->ChooseMeaningOfCategory(CatVerb)) {
                    w->SetWordClass(ClassEnVerbThirdPerson);
                    traceNounVerbRule(
                        i, u"an -s noun after 'he' or 'she' opening the clause: the verb of its stem");
                    verb = true;
                    break;
                }
            }
            // The attempts above look the word up under its stem. If none of them led to a verb,
            // the lookup under the full text brings back the entry of the -s form itself.
            if (!verb) LookUpWordAs(i, text, text, ClassNotSet);
        }
    }
}

void TExpressionEn::ResolveVerbsAfterPluralDeterminers() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        // In "These work" the determiner is the subject by itself and the homograph its verb.
        // "major" is excepted and keeps its mixed class after "these".
        if (InSet(MixedNounVerbClasses, w->WordClass) &&
            (WordInList(i - 1, u"<these><those>"_tags) || WordClassIs(i - 1, ClassEnPluralPronoun)) &&
            !WordIs(i, u"major"_s))
            w->SetWordClass(ClassEnVerbBase);
        // A chain of its own that sees the class set just before: "point" after "these" is already
        // a base form and no longer matches here. The words are decided by fixed neighbours, such
        // as "point" by a following "to".
        if (WordIs(i, u"upset"_s) && w->WordClass == ClassEnNounSingular)
            w->SetWordClass(ClassEnAdjective);
        else if (WordIs(i, u"point"_s) && w->WordClass == ClassEnNounOrVerb && WordIs(i + 1, u"to"_s))
            w->SetWordClass(ClassEnVerbBase);
        else if (WordIs(i, u"grapple"_s) && w->WordClass == ClassEnNounOrVerb && WordIs(i + 1, u"with"_s))
            w->SetWordClass(ClassEnVerbBase);
        else if (WordIs(i, u"source"_s) && WordClassIs(i - 1, ClassEnNounPlural) &&
                 WordClassInSet(
                     i + 1,
                     WordClassSetOf({ClassEnNumeral, ClassEnPronounOrNumeral, ClassEnPossessiveDeterminer,
                                     ClassEnPossessivePronounOrDeterminer, ClassEnDefiniteArticle,
                                     ClassEnIndefiniteArticle, ClassEnFirstPronounOrDeterminer,
                                     ClassEnPredeterminer, ClassEnPlainPronounOrDeterminer,
                                     ClassEnSecondPredeterminer, ClassEnArticleLikePronounOrDeterminer,
                                     ClassEnFirstAdjectiveLikePronounOrDeterminer, ClassEnSingularDeterminer,
                                     ClassEnPluralPronoun, ClassEnLastPronounOrDeterminer,
                                     ClassEnArticleLikeDeterminer, ClassEnArticleEquivalentDeterminer,
                                     ClassEnProperAdjective, ClassEnLastDeterminer})))
            w->SetWordClass(ClassEnVerbBase);
    }
    // Comes after the loop because it reads the class of the sentence's opening verb, which the
    // loop may have changed.
    ReadOrAfterRequestAsOtherwise();
}

// "Hurry, or you will miss the bus", "Don't touch it, or it will break": "or" after the comma that closes a
// request, before a subject and "will" or a modal, names what follows if the request is not met. It reads
// as "otherwise" (German "sonst" with the verb before the subject). "Call me or write" (no subject) and a
// question keep "or".
void TExpressionEn::ReadOrAfterRequestAsOtherwise() {
    TBaseExprWords* words = GetWords();
    const int count = words->GetCount();
    // Five words are the least the pattern needs: verb, comma, "or", subject and modal. A question
    // is left alone, since its "or" offers a choice.
    if (count < 5 || WordIs(count - 1, u"?"_s)) return;
    // The request: its verb opens the sentence, after "please", "just" or a "do not" at most.
    int v = 0;
    while (v < count && WordInList(v, u"<please><just><do><not><n't><never><always>"_tags, true))
        ++v;
    if (v >= count) return;
    TBaseExprWord* verb = words->GetWord(v);
    const TWordClassSet readings = verb->Meanings.GetWordClasses(false, false);
    // The class alone is not enough, as the opening verb may have been decided otherwise; a
    // base-form or noun-or-verb reading in the dictionary is accepted too, and "be" by its text.
    const bool request = verb->WordClass == ClassEnVerbBase || verb->WordClass == ClassEnNounOrVerb ||
                         WordIs(v, u"be"_s, true) || InSet(readings, ClassEnVerbBase) ||
                         InSet(readings, ClassEnNounOrVerb);
    if (!request) return;
    // The earliest place for "or" is v + 2, with the comma at v + 1. The upper bound leaves room
    // for a subject and one more word: in "Hurry, or you will miss the bus" these are at 3 and 4,
    // with "or" at 2.
    for (int i = v + 2; i + 2 < count; ++i) {
        if (!WordIs(i, u"or"_s) || !WordIs(i - 1, u","_s)) continue;
        // A clause of its own follows: a subject (a pronoun, or a group a determiner opens) and within a few
        // words "will" or a modal.
        const bool pronoun =
            WordInList(i + 1, u"<you><we><they><he><she><it><I><everything><everyone>"_tags, true);
        const bool determiner = WordInList(
            i + 1, u"<the><your><my><our><his><her><their><its><this><that><these><those>"_tags, true);
        // The first "or" after a comma decides for the whole sentence. If no subject follows it,
        // the search ends and a later "or" is not tried.
        if (!pronoun && !determiner) return;
        // After a pronoun the modal must come at once. A group with a determiner gets up to four
        // words from i + 2 on, cut at the end of the sentence: in "Hurry, or the bus will leave"
        // the scan runs from 4 to 6 and finds "will" at 5. A comma ends it early.
        const int last = pronoun ? i + 2 : std::min(i + 5, count - 1);
        bool modal = false;
        for (int k = i + 2; k <= last && !modal && !WordIs(k, u","_s); ++k)
            modal = WordInList(k, u"<will><'ll><won't><would><'d><can><could><may><might><must><shall>"_tags,
                               true);
        if (modal) SetWordText(i, u"otherwise"_s, false);
        return;
    }
}

} // namespace wf
