// The English sentence's verb tests: finite and non-finite forms, verb chains (an auxiliary or modal head
// with a mark of ChainHeadFeatures and the form it governs with the link of ChainLinkFeatures at the same
// place), and the stepping operations that look for verbs.

#include "engine/english/common/helpers.h"

#include "engine/english/word_lists.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"

#include <array>

namespace wf {

using namespace english;

namespace {

// The marks of a verb chain: the governed link (perfect, progressive, passive, modal, will/would, do) and,
// at the same place, the mark of the auxiliary that governs it.
constexpr int ChainSize = 6;
// Both arrays are read with one index k, so a new pair must go at the same position in each, and
// ChainSize must grow with it. A missing entry would still compile, because std::array fills the
// rest with zeros, and that link would pair with the wrong mark.
constexpr std::array<TFeature, ChainSize> ChainLinkFeatures = {FeatPerfect,           FeatProgressive,
                                                               FeatPassiveParticiple, FeatGovernedByModal,
                                                               FeatGovernedWillWould, FeatGovernedByDo};
constexpr std::array<TFeature, ChainSize> ChainHeadFeatures = {FeatHaveOfPerfect,      FeatBeOfProgressive,
                                                               FeatBeOfPassive,        FeatModalGoverning,
                                                               FeatWillWouldGoverning, FeatAuxiliaryDo};

// ClassEnEdForm is left out because the class alone does not settle whether an -ed form is a verb;
// both users of this test add it back with the condition EdUseVerbal.
bool isFiniteClass(TWordClass c) {
    return c == ClassEnVerbBase || c == ClassEnVerbThirdPerson || c == ClassEnVerbBaseOrPresent ||
           c == ClassEnPastForm;
}

// The verb-reading test of IsVerbReading on the word itself (an auxiliary mark, a finite class, a chain
// link or a verbal -ed form).
bool isVerbReadingOf(const TBaseExprWord* w) {
    // The exact typeid match is what makes the static_cast valid. The word is dereferenced at
    // once, so callers check the index first and pass a real word.
    if (typeid(*w) == typeid(TExprWordEn) && static_cast<const TExprWordEn*>(w)->AuxiliaryMark != 0)
        return true;
    const TWordClass c = w->WordClass;
    if (isFiniteClass(c)) return true;
    // A chain link makes a word a verb reading whatever its class, so a past participle marked
    // FeatPerfect passes here although no finite class covers it.
    for (int k = 0; k < ChainSize; ++k)
        if (w->HasFeature(ChainLinkFeatures[k])) return true;
    return c == ClassEnEdForm && EdUseOf(w) == EdUseVerbal;
}

// The class alone decides here, with no look at FormCode. IsToInfinitive and IsToBeforeInfinitive
// therefore also ask IsInfinitive, which catches words of other classes that already carry an
// infinitive form.
bool isPlainFormClass(TWordClass c) {
    switch (EnClassOf(c)) {
    case ClassEnNounOrEdForm:
    case ClassEnNounOrPastParticiple:
    case ClassEnNounOrFiniteOrParticiple:
    case ClassEnNounOrBaseOrParticiple:
    case ClassEnVerbBase:
    case ClassEnVerbBaseOrPresent:
    case ClassEnFiniteOrParticiple:
    case ClassEnBaseOrParticiple: return true;
    default: return false;
    }
}

// Verb-form classes whose auxiliary is a modal or do/will.
bool takesModalAuxiliary(TWordClass c) {
    switch (EnClassOf(c)) {
    case ClassEnNounOrVerb:
    case ClassEnNounVerbOrAdjective:
    case ClassEnNounModifierOrVerb:
    case ClassEnNounVerbAdjectiveOrModifier:
    case ClassEnNounOrFiniteOrParticiple:
    case ClassEnNounOrBaseOrParticiple:
    case ClassEnAdjectiveOrVerb:
    case ClassEnModifierOrVerb:
    case ClassEnAdjectiveModifierOrVerb:
    case ClassEnVerbBase:
    case ClassEnVerbBaseOrPresent:
    case ClassEnFiniteOrParticiple:
    case ClassEnBaseOrParticiple: return true;
    default: return false;
    }
}

// Verb-form classes whose auxiliary is a form of "have".
bool takesHaveAuxiliary(TWordClass c) {
    switch (EnClassOf(c)) {
    case ClassEnNounOrEdForm:
    case ClassEnNounOrPastParticiple:
    case ClassEnNounOrFiniteOrParticiple:
    case ClassEnNounOrBaseOrParticiple:
    case ClassEnEdForm:
    case ClassEnPastParticiple:
    case ClassEnFiniteOrParticiple:
    case ClassEnBaseOrParticiple: return true;
    default: return false;
    }
}

} // namespace

// ---- verb form tests ----

bool TExpressionEnHelpers::IsVerb(int i) {
    return WordCategoryIs(i, CatVerb);
}

// There are two ways to pass: a marked auxiliary without output that nothing governs, or a finite
// class (or verbal -ed form) whose form code is also finite. The class is not enough for the
// second way, since the form code may already have been set to a non-finite one.
bool TExpressionEnHelpers::IsFiniteVerb(int i) {
    // The word is fetched once; the English-word test only for a word without output.
    TBaseExprWords* words = wordList();
    if (!words || !words->IsValidIndex(i)) return false;
    const TBaseExprWord* w = words->WordOrPlaceholder(i);
    const int dependent = DependentFormOf(w);
    const TWordClass c = w->WordClass;
    if (c == ClassNoOutput && dependent == 0 && typeid(*w) == typeid(TExprWordEn) &&
        static_cast<const TExprWordEn*>(w)->AuxiliaryMark != 0)
        return true;
    if (!(isFiniteClass(c) || (c == ClassEnEdForm && EdUseOf(w) == EdUseVerbal))) return false;
    const int tense = w->FormCode;
    // Codes from TenseFiniteFirst to TenseFiniteLast count even for a dependent form, while
    // TenseFiniteUnlessDependent counts only when DependentFormOf gave 0.
    return (tense >= TenseFiniteFirst && tense <= TenseFiniteLast) ||
           (tense == TenseFiniteUnlessDependent && dependent == 0);
}

// A word is an infinitive by its own codes, or, if it is a passive participle, by those of its
// auxiliary. In "to be written", with the passive chain marked, the question about "written" is
// passed to "be".
bool TExpressionEnHelpers::IsInfinitive(int i) {
    if (!IsValidIndex(i)) return false;
    TBaseExprWord* w = wordOf(i);
    const int tense = w->FormCode;
    if (DependentFormOf(w) == 1 && (tense == TenseInfinitive || tense == TenseInfinitive2) &&
        w->TargetFormCode <= 0)
        return true;
    if (w->HasFeature(FeatPassiveParticiple)) {
        const int p = FindChainPartner(i, true);
        // FindChainPartner returns i itself when it finds no governing word, so p != i means a
        // real partner. That partner lies before i, which guarantees that the recursion ends.
        if (p != i && IsValidIndex(p)) return IsInfinitive(p);
    }
    return false;
}

bool TExpressionEnHelpers::IsVerbOrAuxiliary(int i) {
    if (!IsValidIndex(i)) return false;
    // The list is matched by text before the category is checked, so a listed auxiliary passes
    // even if its category is not CatVerb or its form is an infinitive.
    if (textIn(i, AuxiliaryList)) return true;
    if (categoryOf(i) != CatVerb) return false;
    TBaseExprWord* w = wordOf(i);
    const TWordClass c = w->WordClass;
    if (c == ClassEnIngForm || c == ClassEnPastParticiple || EdUseOf(w) == EdUseAdjectival) return false;
    if (w->FormCode == TenseInfinitive || w->FormCode == TenseInfinitive2) return false;
    // At i = 0 this looks at index -1, which textIn answers with false, so a base form at the
    // start of the sentence is kept.
    if (c == ClassEnVerbBase && textIn(i - 1, ToList)) return false;
    return true;
}

bool TExpressionEnHelpers::IsVerbReading(int i) {
    TBaseExprWords* words = wordList();
    if (!words || !words->IsValidIndex(i)) return false;
    return isVerbReadingOf(words->WordOrPlaceholder(i));
}

// Infinitives are turned away in two ways: a base form directly after "to" by its neighbour's
// text, and the rest by the form codes that IsInfinitive reads. The first also works before those
// codes have been set.
bool TExpressionEnHelpers::IsNonInfinitiveVerb(int i) {
    if (!IsVerbReading(i)) return false;
    if (wordClassOf(i) == ClassEnVerbBase && textIn(i - 1, ToList)) return false;
    return !IsInfinitive(i);
}

// Differs from IsVerbReading in one point: a word of ClassNoOutput is refused here, even if it
// carries an auxiliary mark or a chain link.
bool TExpressionEnHelpers::IsVerbWord(int i) {
    // Asked of every word by several passes: the word is fetched once for both tests.
    TBaseExprWords* words = wordList();
    if (!words || !words->IsValidIndex(i)) return false;
    const TBaseExprWord* w = words->WordOrPlaceholder(i);
    return w->WordClass != ClassNoOutput && isVerbReadingOf(w);
}

bool TExpressionEnHelpers::IsVerbalWord(int i) {
    TBaseExprWords* words = wordList();
    if (!words || !words->IsValidIndex(i)) return false;
    const TBaseExprWord* w = words->WordOrPlaceholder(i);
    if (w->WordClass == ClassNoOutput) return false;
    if (isVerbReadingOf(w)) return true;
    const int ing = IngUseOf(w);
    if (ing == IngUseNominal || ing == IngUseAdverbial) return true;
    // An adjectival -ing form counts as verbal when its group is a postposed attribute; in other
    // groups it is treated as a plain adjective.
    return ing == IngUseAdjectival && GroupKindIs(i, KindPostposedAttribute);
}

bool TExpressionEnHelpers::IsNominalVerbForm(int i) {
    if (!IsValidIndex(i)) return false;
    TBaseExprWord* w = wordOf(i);
    if (IngUseOf(w) == IngUseNominal || w->FormCode == TenseNominal) return true;
    return TargetLanguage == TargetPolish && w->TargetFormCode == TargetFormVerbalNoun;
}

bool TExpressionEnHelpers::IsAdverbialIngForm(int i) {
    return IngFormUseIs(i, IngUseAdverbial);
}

bool TExpressionEnHelpers::ParticipleUseIs(int i, int code) {
    return IsValidIndex(i) && EdUseOf(wordOf(i)) == code;
}

bool TExpressionEnHelpers::IngFormUseIs(int i, int code) {
    return IsValidIndex(i) && IngUseOf(wordOf(i)) == code;
}

// A verb may carry both FeatTransitive and FeatIntransitive. Such a verb passes here and in
// IsIntransitiveVerb when strict is false, and fails in both when strict is true.
bool TExpressionEnHelpers::IsTransitiveVerb(int i, bool strict) {
    if (!IsValidIndex(i) || !WordHasFeature(i, FeatTransitive)) return false;
    return !strict || !WordHasFeature(i, FeatIntransitive);
}

bool TExpressionEnHelpers::IsIntransitiveVerb(int i, bool strict) {
    if (!IsValidIndex(i) || !WordHasFeature(i, FeatIntransitive)) return false;
    return !strict || !WordHasFeature(i, FeatTransitive);
}

bool TExpressionEnHelpers::IsAmbitransitiveVerb(int i) {
    return WordHasFeature(i, FeatTransitive) && WordHasFeature(i, FeatIntransitive);
}

// Here i is the verb and "to" must stand directly before it, so an adverb in between gives false.
// IsToBeforeInfinitive asks the same from the position of "to".
bool TExpressionEnHelpers::IsToInfinitive(int i) {
    if (!IsValidIndex(i)) return false;
    if (!isPlainFormClass(wordClassOf(i)) && !IsInfinitive(i)) return false;
    return textIn(i - 1, ToList);
}

bool TExpressionEnHelpers::IsToBeforeInfinitive(int i) {
    if (!textIs(i, u"to")) return false;
    return (IsValidIndex(i + 1) && isPlainFormClass(wordClassOf(i + 1))) || IsInfinitive(i + 1);
}

// The verb form is at i and the possible auxiliary at j. Their order and distance are not checked,
// so the caller must choose a sensible pair.
bool TExpressionEnHelpers::IsAuxiliaryForVerbForm(int i, int j) {
    if (!IsValidIndex(i) || !IsValidIndex(j)) return false;
    const TWordClass c = wordClassOf(i);
    // Classes of both kinds (13, 14, 56, 57) take the modal rule.
    if (takesModalAuxiliary(c)) return textIn(j, ModalDoWillList);
    // Four classes get this far, as the others in the "have" list were answered by the modal rule:
    // ClassEnNounOrEdForm, ClassEnNounOrPastParticiple, ClassEnEdForm and ClassEnPastParticiple.
    if (takesHaveAuxiliary(c)) return textIn(j, HaveList);
    return false;
}

// The verb's class is tried first and its text second, so that irregular forms such as "is" or
// "were" can agree whatever class they have. Past and -ed forms agree with both numbers. A subject
// class outside the two groups, a pronoun for instance, gives false.
bool TExpressionEnHelpers::VerbAgreesWithSubject(TWordClass subjectClass, TWordClass verbClass,
                                                 QStringView verbText) {
    switch (EnClassOf(subjectClass)) {
    case ClassEnNounSingular:
    case ClassEnNounOrVerb:
    case ClassEnNounVerbOrAdjective:
        if (verbClass == ClassEnVerbThirdPerson || verbClass == ClassEnVerbBaseOrPresent ||
            verbClass == ClassEnEdForm || verbClass == ClassEnPastForm)
            return true;
        return IsWordInTagList(verbText, u"<is><was><wast><wert><has><does><doth><doest><dost>"_tags, false,
                               false);
    case ClassEnNounPlural:
    case ClassEnPluralNounOrThirdPerson:
        if (verbClass == ClassEnVerbBase || verbClass == ClassEnVerbBaseOrPresent ||
            verbClass == ClassEnEdForm || verbClass == ClassEnPastForm)
            return true;
        return IsWordInTagList(
            verbText,
            u"<are><ain't><were><been><have><had><hadst><do><did><didst><will><willt><would><wouldest><"
            u"wouldst>"
            u"<shall><shalt><should><shouldest><shouldst><can><canst><cannot><could><couldest><couldst><may>"
            u"<mayest><mayst><might><mightest><mightst><used to><dare><darest><darest><must><must2><ought>"
            u"<oughtest><oughtst><need>"_tags,
            false, false);
    default: return false;
    }
}

// ---- verb chains ----

bool TExpressionEnHelpers::HasChainHeadFeature(int i) {
    // A word in the middle of a chain can have both a head mark and a link. In "has been written",
    // "been" governs "written" and is itself governed by "has", so this test and
    // HasChainTailFeature do not exclude each other.
    if (!IsValidIndex(i)) return false;
    TBaseExprWord* w = wordOf(i);
    for (int k = 0; k < ChainSize; ++k)
        if (w->HasFeature(ChainHeadFeatures[k])) return true;
    return false;
}

bool TExpressionEnHelpers::HasChainTailFeature(int i) {
    if (!IsValidIndex(i)) return false;
    TBaseExprWord* w = wordOf(i);
    for (int k = 0; k < ChainSize; ++k)
        if (w->HasFeature(ChainLinkFeatures[k])) return true;
    return false;
}

// The order of arguments matters: i is the governed word and j the governing one. The marks must
// meet at the same k, so FeatPassiveParticiple matches FeatBeOfPassive but not FeatHaveOfPerfect.
bool TExpressionEnHelpers::ChainFeaturesMatch(int i, int j) {
    if (!IsValidIndex(i) || !IsValidIndex(j)) return false;
    TBaseExprWord* link = wordOf(i);
    TBaseExprWord* head = wordOf(j);
    for (int k = 0; k < ChainSize; ++k)
        if (link->HasFeature(ChainLinkFeatures[k]) && head->HasFeature(ChainHeadFeatures[k])) return true;
    return false;
}

// Climbs from a governed word to its auxiliary, and on to the head of the chain unless stopAtFirst
// is set. For a fully marked "has been written" at 0 to 2, starting at 2 finds 1, then 0; with
// stopAtFirst the result is 1. A word without a link returns its own index.
int TExpressionEnHelpers::FindChainPartner(int i, bool stopAtFirst) {
    if (!HasChainTailFeature(i)) return i;
    int from = i;
    int found = i;
    while (true) {
        // The search starts below the current word, so each round moves left and the outer loop
        // must end. It does not stop at a clause start.
        int n = from - 1;
        while (n >= 0 && !ChainFeaturesMatch(from, n))
            --n;
        // When a link has no matching auxiliary, the last word reached is returned, which is i
        // itself if the first step already failed.
        if (n < 0) return found;
        found = n;
        if (stopAtFirst || !HasChainTailFeature(n)) return found;
        from = n;
    }
}

// Returns the first word from i onwards that is governed but governs nothing, or -1. The search
// runs to the end of the sentence, not of the clause.
int TExpressionEnHelpers::FindChainTail(int i, bool matching) {
    if (i < 0) return -1;
    const int count = GetWords()->GetCount();
    for (int n = i; n < count; ++n) {
        if (!HasChainTailFeature(n) || HasChainHeadFeature(n)) continue;
        // With matching set, the tail must be linked to i directly. In "has been written" the link
        // of "written" pairs with "been", not with "has", so a matching search from "has" passes
        // over it, while a plain search returns it.
        if (matching && !ChainFeaturesMatch(n, i)) continue;
        return n;
    }
    return -1;
}

int TExpressionEnHelpers::FindChainHeadInClause(int i) {
    int first, last;
    GetClauseBounds(i, first, last);
    if (first < 0) return -1;
    for (int n = first; n <= last; ++n)
        if (HasChainHeadFeature(n)) return n;
    return -1;
}

int TExpressionEnHelpers::FindMainVerbOfChain(int i, bool infinitive) {
    // -1 stays -1, and so does any other index outside the sentence.
    if (!IsValidIndex(i)) return -1;
    // A head is first replaced by its chain's tail, so the infinitive search below starts from the
    // main verb. If no tail is found, i stays where it is.
    if (HasChainHeadFeature(i)) {
        const int tail = FindChainTail(i, false);
        if (IsValidIndex(tail)) i = tail;
    }
    if (infinitive) {
        // "to" is expected right after the verb: in "want to go" at 0 to 2, it is found at 1 and
        // the result is 2 if "go" has an infinitive form code. Otherwise i itself is tried as a
        // phrase such as "be going to".
        int r = FindInfinitiveAfterTo(i + 1);
        if (!IsValidIndex(r)) r = FindInfinitiveAfterBeTo(i);
        if (IsValidIndex(r)) return r;
    }
    return i;
}

int TExpressionEnHelpers::FindClauseMainVerb(int i, bool infinitive) {
    const int c = FindClauseFiniteVerb(i);
    return c < 0 ? -1 : FindMainVerbOfChain(c, infinitive);
}

namespace {

// The infinitive after a marker at i: over adverbials and dependent chained auxiliaries.
template <class Sentence>
int infinitiveAfter(Sentence& s, int i) {
    int r = s.SkipAdverbials(i + 1, false);
    // Passes over the "have" or progressive "be" of a dependent chain to the word at its end.
    // FeatBeOfPassive is not tested, so a passive "be" stays the candidate itself.
    while (s.IsValidIndex(r) &&
           (s.WordHasFeature(r, FeatHaveOfPerfect) || s.WordHasFeature(r, FeatBeOfProgressive)) &&
           english::DependentFormOf(s.GetWords()->GetWord(r)) == 1) {
        const int t = s.FindChainTail(r, false);
        // FindChainTail gives -1 when there is no tail; leaving the loop then keeps r on the
        // auxiliary instead of losing the position.
        if (t <= r) break;
        r = t;
    }
    if (!s.IsValidIndex(r)) return -1;
    const int tense = s.GetWords()->GetWord(r)->FormCode;
    return tense == english::TenseInfinitive || tense == english::TenseInfinitive2 ? r : -1;
}

} // namespace

int TExpressionEnHelpers::FindInfinitiveAfterTo(int i) {
    if (!textIn(i, ToList)) return -1;
    return infinitiveAfter(*this, i);
}

// The whole phrase must be the base form of the single word at i, unlike FindInfinitiveAfterTo,
// where i is the position of "to".
int TExpressionEnHelpers::FindInfinitiveAfterBeTo(int i) {
    if (!baseFormIn(i, u"<be to><be about to><be going to><be able to><be allowed to><be bound to>"_tags))
        return -1;
    return infinitiveAfter(*this, i);
}

// ---- stepping to verbs ----

int TExpressionEnHelpers::FindVerbOrAuxiliary(int i, bool auxiliary, bool backward) {
    // The step is taken only while the next index is valid, so a failed search stops at the edge
    // word, which is not a verb. Callers must test the result again, whereas the StepTo methods
    // below signal failure with an index outside the sentence.
    if (!IsValidIndex(i)) return i;
    while (!(auxiliary ? IsVerbOrAuxiliary(i) : categoryOf(i) == CatVerb) && IsValidIndex(step(i, backward)))
        i = step(i, backward);
    return i;
}

int TExpressionEnHelpers::StepToVerbOrAuxiliary(int i, bool backward) {
    while (IsValidIndex(i) && !IsVerbOrAuxiliary(i))
        i = step(i, backward);
    return i;
}

int TExpressionEnHelpers::StepToVerbReading(int i, bool backward) {
    while (IsValidIndex(i) && !IsVerbReading(i))
        i = step(i, backward);
    return i;
}

int TExpressionEnHelpers::StepToNonInfinitiveVerb(int i, bool backward) {
    while (IsValidIndex(i) && !IsNonInfinitiveVerb(i))
        i = step(i, backward);
    return i;
}

// Looks back first, starting with i itself, and forward only if that fails, so an earlier verb
// wins even when a later one is closer. With a clause from 3 to 8, i = 5 and verbs at 1 and 7, the
// 1 is dropped as outside the clause and 7 is returned.
int TExpressionEnHelpers::FindNearestVerbInClause(int i) {
    int first, last;
    GetClauseBounds(i, first, last);
    if (first < 0) return -1;
    int r = StepToVerbReading(i, true);
    if (r < first) r = -1;
    if (!IsValidIndex(r)) r = StepToVerbReading(i + 1, false);
    return IsValidIndex(r) && r <= last ? r : -1;
}

bool TExpressionEnHelpers::HasVerbBeforeInClause(int i) {
    for (int n = i; IsValidIndex(n); --n) {
        if (IsVerbOrAuxiliary(n)) return true;
        // The stop comes after the verb test, so a verb that is itself the first word of the
        // clause is still found.
        if (n == 0 || WordHasFeature(n, FeatClauseStart)) return false;
    }
    return false;
}

} // namespace wf
