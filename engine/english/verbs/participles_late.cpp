// The later rules of the participle-or-finite decision: transitive-only forms and their objects, the
// other verbs (relative words, "by", the position in the clause), and the fallback of the word-specific
// cases ("called", "based on", "devoted to"). With them the two small services the decision hands its
// results to: the adjectival group kind and the perfect chain from a form of "have".

#include "engine/english/analysis.h"
#include "engine/english/verbs/participles.h"

#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"

namespace wf {

using namespace english;

namespace {

// Replaces the initial score of 100 when decideParticipleFallback ends in its default, so a verbal
// use that no rule supported can be told from one that a rule chose.
constexpr int ScoreWeaklyFinite = 10;

// Words that end the backward walk in decideByPosition: a finite verb beyond one of them does not
// count against the -ed form.
const TTagList RelativeStops{
    u"<that3><that5><who><who1><who2><whom><whom1><what><which><which1><which1S><which2>"};
const TTagList MadeUsedList{u"<made><used><reproduced><contained><concluded><issued><declared>"};
const TTagList PeopleNouns{u"<man><woman><boy><girl>"};

// The callers here only store this set in d.removed beside an adjectival decision; these steps do
// not touch the word's own features.
FeatureSet intransitiveAndLinking() {
    FeatureSet set;
    IncludeInSet(set, FeatIntransitive);
    IncludeInSet(set, FeatLinkingVerb);
    return set;
}

} // namespace

// Looks for an object after the form, since a transitive-only verb without one is hardly finite.
// False means that d.q is still 0 and the question stays open.
bool TExpressionEn::decideTransitiveOnly(TParticipleDecision& d) {
    const int i = d.i;
    // The last of a run of coordinated transitive -ed forms ("built and sold").
    int k = i;
    // In "built and sold houses" with "built" at 2, k moves to 4, so the object is looked for from
    // 5 and serves both verbs.
    while (textIn(k + 1, u"<and><or><&>"_tags) &&
           (wordClassOf(k + 2) == ClassEnEdForm || wordClassOf(k + 2) == ClassEnPastForm) &&
           WordHasFeature(k + 2, FeatTransitive) && !IsAdjectivalWord(k + 2))
        k += 2;
    const int x = SkipAdverbialsAndNot(k + 1);
    if (IsInBareNonTimeNounGroup(x) && !IsAdjectivalGroup(x)) {
        // The listed words take a name as well as an object, so a group after them leaves d.q at 0
        // unless it is an object pronoun.
        if (!(textIn(i, CalledNamedRelated) && !textIn(x, ObjectPronouns))) d.decide(EdUseVerbal);
    } else if (textIn(x, ToList) && wordClassOf(x + 1) == ClassEnVerbBase) {
        // "a tool designed to cut" describes the tool; other forms before "to" and a base verb
        // count as verbal.
        const bool designed = IsInBareNounGroup(i - 1) && IsNonPersonGroup(i - 1) && baseFormIs(i, u"design");
        d.decide(designed ? EdUseAdjectival : EdUseVerbal);
    } else if (baseFormIn(i, PerceptionVerbs) && wordClassOf(x) == ClassEnVerbBase) {
        d.decide(EdUseVerbal);
    } else if (IsFiniteVerb(SkipAdverbialPhrases(i + 1))) {
        // Another finite verb right after the form takes the place of the main verb. This looks
        // from i + 1, not from the end of the coordinated run.
        d.decide(EdUseAdjectival);
    } else {
        FindCoordinatedVerbForm(d);
    }
    // Reached with d.q at 0 when no rule above decided. After a relative word the form may be that
    // clause's verb, so a missing object proves nothing there.
    if (d.q == 0 && !HasRelativeWordBefore(i)) {
        const int after = SkipAdverbialsAndNot(i + 1);
        if (!GroupKindIs(after, KindObject) && !GroupKindIs(after, KindStandaloneAdjectival))
            d.decide(EdUseAdjectival);
    }
    return d.q != 0;
}

bool TExpressionEn::decideOtherVerb(TParticipleDecision& d) {
    const int i = d.i;
    // The scan runs to the end of the sentence and does not stop at i, so a finite verb in a later
    // clause counts too.
    auto finiteVerbAfter = [this](int from) {
        for (int k = from + 1; IsValidIndex(k); ++k)
            if (IsFiniteVerb(k)) return true;
        return false;
    };
    const int v = FindWordInList(i, QStringLiteral("<which><when><where><whither>"), true);
    if (textIs(v, u"which") && !finiteVerbAfter(v)) {
        d.decide(EdUseVerbal);
        return true;
    }
    // The group after the word must reach the form with nothing but prepositional phrases between:
    // in "when the man in the hall called" the skip from "in" lands on "called".
    if (textIn(v, u"<when><where><whither>"_tags) && IsInBareNounGroup(v + 1) && !finiteVerbAfter(v) &&
        SkipPrepositionalPhrases(GetGroupLast(v + 1) + 1, false, false, false) >= i) {
        d.decide(EdUseVerbal);
        return true;
    }
    if (textIn(SkipAdverbials(i - 1, true),
               u"<which><which1><which1S><which2><who><who1><who2><what>"_tags)) {
        d.decide(EdUseVerbal);
        return true;
    }
    // "that3" is missing from the list above, so it needs more proof: a second verb form after
    // "and" with a noun group behind it, as in "that built and sold houses".
    if (textIs(i - 1, u"that3") && textIs(i + 1, u"and")) {
        const TWordClass c = wordClassOf(i + 2);
        if ((c == ClassEnNounOrFiniteOrParticiple || c == ClassEnVerbBaseOrPresent || c == ClassEnEdForm ||
             c == ClassEnPastForm || c == ClassEnFiniteOrParticiple) &&
            IsInBareNounGroup(i + 3)) {
            d.decide(EdUseVerbal);
            return true;
        }
    }
    // "called" and "named" come here even with a group after them, because that group may be a
    // name and not an object.
    if (!IsInBareNounGroup(i + 1) || textIn(i, CalledNamed)) {
        if (textIs(SkipAdverbialsAndNot(i + 1), u"by")) {
            d.decide(EdUseAdjectival);
            d.removed = intransitiveAndLinking();
        } else {
            decideByPosition(d);
        }
        return d.q != 0;
    }
    d.decide(EdUseVerbal);
    return true;
}

// The rules run from strongest to weakest, and the first three return at once. The last may leave
// d.q at 0 through FindCoordinatedVerbForm.
void TExpressionEn::decideByPosition(TParticipleDecision& d) {
    const int i = d.i;
    const int aa = SkipAdverbials(i - 1, true);
    int a = i - 1;
    // Stops at the nearest clause boundary or finite verb. With i at 0 the loop does not run and a
    // stays -1.
    while (IsValidIndex(a)) {
        if (IsFiniteVerb(a) || textIn(a, RelativeStops) || categoryOf(a) == CatConjunction || a == 0 ||
            WordHasFeature(a, FeatClauseStart) ||
            (textIs(a, u"as") && textIs(a - 1, u",") && IsInNounGroup(a + 1)))
            break;
        --a;
    }
    const bool pairedPreposition = (textIs(i, u"attached") || textIs(i, u"related")) && textIs(i + 1, u"to");
    // In "In May, prices dropped" aa is "prices" and the comma stands right before its group, so
    // the last branch makes "dropped" verbal.
    if (!textIn(i, CalledNamed) && !pairedPreposition && IsInBareNounGroup(aa) &&
        textIs(GetGroupFirst(aa) - 1, u",")) {
        // After an apposition.
        if (textIs(i, u"aged") || (textIs(i, u"devoted") && textIs(i + 1, u"to")) ||
            (textIs(i, u"billed") && textIs(i + 1, u"for")))
            d.decide(EdUseAdjectival);
        else if (textIn(i, MadeUsedList))
            d.decide(IsPersonGroup(aa) || IsInBareNounGroup(i + 1) ? EdUseVerbal : EdUseAdjectival);
        else
            d.decide(EdUseVerbal);
        return;
    }
    if (IsFiniteVerb(a)) {
        d.decide(EdUseAdjectival);
        d.removed = intransitiveAndLinking();
        return;
    }
    bool finiteBefore = false;
    for (int k = 0; k < i && !finiteBefore; ++k)
        finiteBefore = IsFiniteVerb(k);
    int j = i + 1;
    // With a finite verb already before i, j stays at i + 1 and only the very next word can count.
    // Otherwise the walk goes on, up to the start of the next noun group.
    if (!finiteBefore) {
        while (IsValidIndex(j) && !IsFiniteVerb(j) && !(IsInBareNounGroup(j) && GetGroupFirst(j) == j))
            ++j;
    }
    // "The man arrested yesterday was freed" stops at "was", so "arrested" is adjectival. A
    // conjunction before j would make the two verbs coordinate instead.
    if (IsFiniteVerb(j) && categoryOf(j - 1) != CatConjunction && !textIn(j - 1, CoordinationList)) {
        // A reduced relative clause before the main verb.
        d.decide(EdUseAdjectival);
        d.removed = intransitiveAndLinking();
        return;
    }
    if (categoryOf(i - 1) == CatVerb && IsInPrepositionalGroup(i - 2)) {
        if (WordHasFeature(i, FeatTransitive)) {
            d.decide(EdUseAdjectival);
            d.removed = intransitiveAndLinking();
        } else {
            d.decide(EdUseVerbal);
        }
    } else if (wordClassOf(i + 1) != ClassEnEdForm) {
        if (IsFiniteVerb(SkipAdverbialPhrases(i + 1)))
            d.decide(EdUseAdjectival);
        else
            FindCoordinatedVerbForm(d);
    } else if (WordHasFeature(i + 1, FeatTransitive)) {
        d.decide(EdUseVerbal);
        // The second of two -ed forms is changed at once, not through d, so a test run must skip
        // it.
        if (!d.testOnly) ApplyParticipleUse(i + 1, EdUseAdjectival, FeatureSet());
    } else {
        d.decide(EdUseAdjectival);
    }
}

// Every path sets d.q. The order matters, as the first matching rule returns.
void TExpressionEn::decideParticipleFallback(TParticipleDecision& d) {
    const int i = d.i;
    // The word before the subject group, or before the form itself when no group precedes; below 0
    // the sentence opens there.
    const int l = IsInBareNounGroup(i - 1) ? GetGroupFirst(i - 1) - 1 : i - 1;
    if (l < 0 && (AfterCommaQuote || AfterDoubleHyphen)) {
        d.decide(EdUseVerbal);
        return;
    }
    if (textIs(l, u",") &&
        (TextBeforeContains(i - 1, QStringLiteral("\"")) || TextAfterContains(i - 1, QStringLiteral("\"")) ||
         TextAfterContains(i - 1, QStringLiteral("'")))) {
        d.decide(EdUseVerbal);
        return;
    }
    if (WordIs(i + 1, QStringLiteral("that"), false, true) ||
        (WordIs(i - 1, QStringLiteral("that"), false, true) &&
         (i - 1 == 0 || WordHasFeature(i - 1, FeatClauseStart)))) {
        d.decide(EdUseVerbal);
        return;
    }
    if ((IsAdjectivalGroup(i - 1) && !GroupKindIs(i - 1, KindPostposedAttribute)) ||
        (categoryOf(i + 1) == CatNoun && englishWordOf(i + 2) && englishWordOf(i + 2)->AuxiliaryMark != 0)) {
        d.decide(EdUseAdjectival);
        return;
    }
    // "a man called John", "Mr Smith called ...".
    if (textIn(i, CalledNamed) && IsInBareNounGroup(i - 1)) {
        const int head = GetNounGroupHead(i - 1);
        const int first = GetGroupFirst(i - 1);
        auto named = [this](int k) {
            return WordHasFeature(k, FeatPerson) || WordHasFeature(k, FeatTitle) ||
                   WordHasFeature(k, FeatLastName);
        };
        // Must come before the general rule for "called" below, which would make "Mr Smith called"
        // adjectival.
        if (named(head) || named(first)) {
            if (!IsInNounGroup(i + 1)) {
                d.decide(EdUseVerbal);
            } else if (WordHasFeature(i - 1, FeatTitle) || textIn(i - 1, PeopleNouns)) {
                const int next = GetNounGroupHead(i + 1);
                const bool name = WordHasFeature(next, FeatFirstName) || WordHasFeature(next, FeatLastName);
                // "a man called Peter" is adjectival, "a man called the police" verbal.
                d.decide(name ? EdUseAdjectival : EdUseVerbal);
            } else {
                d.decide(EdUseVerbal);
            }
            return;
        }
    }
    if ((textIn(i, u"<called><named><involved><applied><concerned><referred>"_tags) &&
         !(textIs(i, u"called") && textIs(i + 1, u"for"))) ||
        (textIn(i, u"<supposed><formed>"_tags) && IsToBeforeInfinitive(i + 1))) {
        d.decide(EdUseAdjectival);
        return;
    }
    // The preposition is at i + 1, so its group starts at i + 2.
    const bool prepositionalAfter = IsInPrepositionalGroup(i + 2);
    if (((textIs(i, u"adopted") && textIs(i + 1, u"to")) || (textIs(i, u"based") && textIs(i + 1, u"on"))) &&
        prepositionalAfter && IsNonPersonGroup(i - 1)) {
        d.decide(EdUseAdjectival);
        return;
    }
    if ((((textIn(i, u"<devoted><related><attached>"_tags) && textIs(i + 1, u"to")) ||
          (textIs(i, u"required") && textIs(i + 1, u"of")) ||
          (textIs(i, u"situated") && textIs(i + 1, u"in"))) &&
         prepositionalAfter) ||
        (textIn(i, u"<derived><required><annexed>"_tags) && !IsPersonGroup(i - 1)) ||
        (textIn(i, MadeUsedList) && IsNonPersonGroup(i - 1)) ||
        (textIs(i, u"repeated") && textIs(i - 1, u"times"))) {
        d.decide(EdUseAdjectival);
        return;
    }
    if (textIs(i - 1, u"getting") && !IsInNounGroup(i + 1)) {
        d.decide(EdUseAdjectival);
        return;
    }
    d.decide(EdUseVerbal);
    d.score = ScoreWeaklyFinite;
}

} // namespace wf
