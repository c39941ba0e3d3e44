// Clause boundaries and verb use: where a second finite verb opens a new clause, and whether each verb
// is used as a linking verb, transitively or intransitively (with "lay" read as the past of "lie" when
// nothing follows it as an object).

#include "engine/english/analysis.h"
#include "engine/sentences/sentence_state.h"

#include "engine/engine_codes.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_words.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

const TTagList ClauseBoundariesSubjectPronouns{u"<I><you1><thou><he><she><we><they><it1><it11>"};
// A verb of this list followed by "to" and a base form takes that infinitive as its object.
// hasObjectBeforeVerb also steps from such an infinitive back to the verb of this list before it
// looks for a fronted object.
const TTagList ToInfinitiveVerbs{u"<begin><finish><start><continue><permit><like3>"};
const QString ClauseBoundariesRelativeWords =
    u"<that3><that5><who><who1><who2><whom><whom1><what><which><which1><which1S>"
    u"<which2><RELAT1><RELAT1co><RELAT1kto><RELAT2><what><what kind><what kind of>"
    u"<what size><what time><at what time><what else>"_s;
// Pronouns that are never objects: the subject pronouns before the relative and question words.
const QString NonObjectPronouns =
    u"<I><we><he><she><they><you1><thou><it1><it11>"_s + ClauseBoundariesRelativeWords;
const TTagList DegreeBeforeAdjective{u"<more><quite><so><very><too1>"};
const TTagList LookPredicatives{u"<well><better><cheap><expensive><nice>"};
// A noun group that opens with one of these after a verb is taken as the subject of what follows,
// not as the verb's object.
const TTagList PronounsAfterVerb{u"<I><you1><thou><he><she><it><it1><it11><we><they>"};
// Used negated: a group that tests as adjectival but opens with one of these still counts as an
// object.
const TTagList NotObjectDeterminers{u"<a><an><the first><the First>"};
// Verbs an adjective after which describes the subject ("He felt tired"): the adjective is no object,
// even one that could stand alone for people ("the tired").
const TTagList AdjectiveCopulas{u"<feel><seem><appear><become><grow><remain><stay><sound><smell><taste>"};
const TTagList ObjectClauseConjunctions{u"<that4><CONJ1>"};

// A finite verb with one of these features heads a verb chain; MarkClauseBoundaries jumps from it
// to the chain's tail.
const FeatureSet ChainHeadFeatures =
    FeatureSetOf({FeatHaveOfPerfect, FeatBeOfProgressive, FeatBeOfPassive, FeatModalGoverning,
                  FeatWillWouldGoverning, FeatAuxiliaryDo});
// ResolveVerbValency excludes one of these three pairs from a verb, which leaves at most the third
// use standing.
const FeatureSet TransitiveAndIntransitive = FeatureSetOf({FeatTransitive, FeatIntransitive});
const FeatureSet TransitiveAndLinking = FeatureSetOf({FeatTransitive, FeatLinkingVerb});
const FeatureSet IntransitiveAndLinking = FeatureSetOf({FeatIntransitive, FeatLinkingVerb});
const FeatureSet ClauseStartAndLink = FeatureSetOf({FeatClauseStart, FeatSubjectFromPreviousClause});
const TGroupKindSet TimeOrMeasureKinds = GroupKindSetOf({KindTimeAdverbial, KindMeasureAdverbial});
const TGroupKindSet VerbalObjectKinds =
    GroupKindSetOf({KindAttribute, KindPostposedAttribute, KindVerbalObject, KindNominalObject,
                    KindVerbalPredicative, KindNominalPredicative});
// Tense codes with which "lay" is never the past of "lie".
const FeatureSet LayPresentTenses = CodeSetOf({3, 4, 7, 9, 11});

bool textIs(TExpressionEn& s, int i, const QString& text) {
    return s.WordIs(i, text);
}
bool textIn(TExpressionEn& s, int i, const QString& list) {
    return s.WordInList(i, list);
}
bool textIn(TExpressionEn& s, int i, const TTagList& list) {
    return s.WordInList(i, list);
}
bool baseFormIs(TExpressionEn& s, int i, const QString& text) {
    return s.BaseFormIs(i, text);
}
bool baseFormIn(TExpressionEn& s, int i, const TTagList& list) {
    return s.BaseFormInList(i, list);
}
// An index outside the sentence gives ClassNotSet, so callers can ask about neighbours such as i +
// 2 without checking the bounds first.
TWordClass wordClassOf(TExpressionEn& s, int i) {
    return s.IsValidIndex(i) ? s.GetWords()->GetWord(i)->WordClass : TWordClass(ClassNotSet);
}

// Walks back from the verb i, no further than the previous finite verb p, to the nearest subject
// group and starts the clause there or at a word that introduces it. False means that no subject
// lies between the two verbs and nothing was marked.
bool markClauseBySubjectGroup(TExpressionEn& s, int i, int p) {
    int j = i;
    while (j >= p && j >= 0 && !s.IsInSubjectGroup(j, true))
        --j;
    if (j < p || j < 0) return false;
    const int d = s.GetGroupFirst(j);
    // The noun group after "there is" gets no mark of its own, yet the result is true, so that the
    // caller tries none of its later fallbacks.
    if (s.IsBeAfterThere(d - 1)) return true;
    int mark = d;
    // A relative pronoun that is not itself the subject belongs to the new clause: in "the man
    // whom she saw" the start is "whom", not "she".
    if (s.WordHasFeature(d - 1, FeatRelativePronoun) && !s.IsInSubjectGroup(d - 1, true)) {
        mark = d - 1;
    } else if (s.IsInPrepositionalGroup(d - 1)) {
        // Subtracting 2 steps over the preposition. In "He bought a car and in summer she sold
        // it", "she" is 7 and "summer" 6, so andIndex is 4; "car" at 3 is in a group that follows
        // the verb "bought" at 1, and the clause starts at "and" instead of "she".
        const int andIndex = s.GetGroupFirst(d - 1) - 2;
        if (textIs(s, andIndex, u"and"_s) && s.IsInBareNounGroup(andIndex - 1) &&
            s.IsVerbWord(s.GetGroupFirst(andIndex - 1) - 1))
            mark = andIndex;
    }
    s.MarkClauseStart(mark);
    return true;
}

// Fallback when no group is marked as a subject: the bare noun group before the verb, adverbial
// phrases skipped, is taken for one. The start then moves left to the noun which that group only
// qualifies, so that the noun is not cut off from its attribute.
bool markClauseBeforeNounGroup(TExpressionEn& s, int i) {
    const int k = s.SkipAdverbialPhrases(i - 1, true);
    if (!s.IsInBareNounGroup(k)) return false;
    int e = s.GetGroupFirst(k);
    // "the man known as X": with e at "X", e - 1 is "as", e - 2 "known" and e - 3 "man", so the
    // clause starts at "the".
    if (textIs(s, e - 1, u"as"_s) && s.GroupKindIs(e - 2, KindPostposedAttribute) &&
        (s.IsInBareNounGroup(e - 3) || s.GroupKindIs(e - 3, KindAttribute)))
        e = s.GetGroupFirst(e - 3);
    if (s.GroupKindIs(e, KindAttribute) && s.IsInBareNounGroup(e - 2))
        e = s.GetGroupFirst(e - 2);
    else if (s.GroupKindInSet(e, VerbalObjectKinds) && s.IsInBareNounGroup(e - 1))
        e = s.GetGroupFirst(e - 1);
    s.MarkClauseStart(e);
    return true;
}

// True when an adjective follows directly or after a degree word ("is very old"), or for "look"
// before one of its listed predicatives. "feel cold" is excepted and gives false.
bool isLinkingUse(TExpressionEn& s, int i) {
    const bool beforeAdjective = s.IsAdjectivalGroup(i + 1) ||
                                 (textIn(s, i + 1, DegreeBeforeAdjective) && s.IsAdjectivalGroup(i + 2)) ||
                                 (baseFormIs(s, i, u"look"_s) && textIn(s, i + 1, LookPredicatives));
    return beforeAdjective && !(baseFormIs(s, i, u"feel"_s) && textIs(s, i + 1, u"cold"_s));
}

// Looks for an object put in front of the verb as a relative or question word. In "What did he
// start to say", the search from "say" goes to "start", then to its chain partner "did", and finds
// "what" just before it.
bool hasObjectBeforeVerb(TExpressionEn& s, int i) {
    int n = textIs(s, i - 1, u"to"_s) && baseFormIn(s, i - 2, ToInfinitiveVerbs) ? i - 2 : i;
    if (s.HasChainTailFeature(n)) n = s.FindChainPartner(n, false);
    --n;
    // Another verb on the way ends the search, because a question word beyond it belongs to that
    // verb; verbs of class ClassNoOutput are passed over.
    while (n > 0 && !textIn(s, n, ClauseBoundariesRelativeWords) &&
           (!s.IsVerbWord(n) || wordClassOf(s, n) == ClassNoOutput))
        --n;
    // The word must also have the object's function: "who" in "the man who sleeps" is a subject
    // and gives no object.
    return s.GroupKindIs(n, KindObject) && textIn(s, n, ClauseBoundariesRelativeWords);
}

bool hasFollowingObject(TExpressionEn& s, int i) {
    // c is where an object could begin. Adverbials are not skipped when the next word opens a
    // clause or is "as", since a noun found beyond it would not be this verb's object.
    const int c = s.WordHasFeature(i + 1, FeatClauseStart) || textIn(s, i + 1, u"<as><as1>"_tags)
                      ? i + 1
                      : s.SkipAdverbialsAndNot(i + 1);
    // A clause opened by "that" (written or inserted) or "whether" is the verb's object ("said that ...").
    if (textIn(s, c, ObjectClauseConjunctions)) return true;
    if ((wordClassOf(s, i) == ClassEnPastParticiple && !s.WordHasFeature(i, FeatPerfect)) ||
        (textIs(s, c, u"to"_s) && wordClassOf(s, c + 1) == ClassEnVerbBase &&
         baseFormIn(s, i, ToInfinitiveVerbs)))
        return true;
    // What follows is no object if it is no noun group, an adjectival group, a time or measure, or
    // a pronoun from the list. An adjective that can stand alone ("helped the poor") remains an
    // object unless the verb is one of AdjectiveCopulas.
    const bool nothingAfter =
        !s.IsInNounGroup(c) ||
        ((!s.GroupKindIs(c, KindStandaloneAdjectival) || baseFormIn(s, i, AdjectiveCopulas)) &&
         s.IsAdjectivalGroup(c) && !textIn(s, c, NotObjectDeterminers)) ||
        s.GroupKindInSet(c, TimeOrMeasureKinds) || textIn(s, c, PronounsAfterVerb);
    if (nothingAfter) {
        if (s.VoiceIs(i, 2)) return true;
        const TWordClass cls = wordClassOf(s, i);
        // In a series of coordinated verbs of one form, a middle verb shares the object that comes
        // after the last: in "washed and dried and folded the shirts", "dried" has an object
        // because both neighbours are only transitive.
        auto transitiveOnly = [&](int j) {
            return wordClassOf(s, j) == cls && s.WordHasFeature(j, FeatTransitive) &&
                   !s.WordHasFeature(j, FeatIntransitive);
        };
        if (textIn(s, i - 1, Coordinators) && transitiveOnly(i - 2) && textIn(s, i + 1, Coordinators) &&
            transitiveOnly(i + 2))
            return true;
        if (textIs(s, c, u"nothing but"_s)) return true;
        return hasObjectBeforeVerb(s, i);
    }
    // After these verbs a number or percentage is an amount, not an object: "grew five percent"
    // gives false, "grew roses" true.
    if (baseFormIn(s, i, u"<grow><move>"_tags)) {
        const int h = s.GetNounGroupHead(c);
        return !(s.IsCardinalNumeral(h) || textIn(s, h, u"<percent><%>"_tags));
    }
    return true;
}

} // namespace

// One pass from left to right. p is the last finite verb of the current clause, or -1 while the
// clause has none; a finite verb met while p is set needs a new clause start somewhere between the
// two. The signs are tried in a fixed order, and the first that fits settles the place.
void TExpressionEn::MarkClauseBoundaries() {
    TBaseExprWords* words = GetWords();
    int p = -1;
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsFiniteVerb(i)) {
            // A start marked beforehand closes the previous clause, so the next finite verb counts
            // as the first of its own.
            if (WordHasFeature(i, FeatClauseStart)) p = -1;
            continue;
        }
        if (p < 0) {
            // A relative clause without a pronoun: in "The book he bought", a - 1 is "he" and a -
            // 2 lies in "The book". If that group already opens a clause, "he" opens another.
            const int a = FindChainPartner(i, false);
            if (textIn(a - 1, ClauseBoundariesSubjectPronouns) && IsInBareNounGroup(a - 2) &&
                WordHasFeature(GetGroupFirst(a - 2), FeatClauseStart))
                words->GetWord(a - 1)->AddFeature(FeatClauseStart);
        } else if (WordHasAnyFeature(
                       i, FeatureSetOf({FeatGovernedByModal, FeatGovernedWillWould, FeatGovernedByDo})) &&
                   SkipAdverbialsAndNot(i - 1, true) <= p) {
            // The verb a "will", "would", modal or "do" right before it governs ("would be increased") goes
            // on that verb's clause.
        } else {
            bool found = false;
            // The conjunction nearest the verb wins. Coordinators are left to the next step, which
            // also decides whether the subject carries over.
            for (int j = i; j >= p && j >= 0; --j) {
                if (WordCategoryIs(j, CatConjunction) && !textIn(j, Coordinators)) {
                    words->GetWord(j)->AddFeature(FeatClauseStart);
                    found = true;
                    break;
                }
            }
            // A coordinator right before the verb leaves no room for a subject: "sat" in "He came
            // and sat" takes "He" from the clause before, hence the link feature.
            if (!found && textIn(i - 1, Coordinators)) {
                // "..., or shall we walk?": an auxiliary put before its own subject pronoun opens a question
                // with that subject; the clause takes no subject from the one before.
                const TExprWordEn* verb = EnglishWord(i);
                if (verb && verb->InvertedMark && textIn(i + 1, ClauseBoundariesSubjectPronouns))
                    words->GetWord(i - 1)->AddFeature(FeatClauseStart);
                else
                    words->GetWord(i - 1)->IncludeFeatures(ClauseStartAndLink);
                found = true;
            }
            if (!found && textIs(i - 2, u","_s) && textIs(i - 1, u"so"_s)) {
                words->GetWord(i - 2)->IncludeFeatures(ClauseStartAndLink);
                found = true;
            }
            // Unlike the ", so" case, a request takes no subject from the clause before, so only
            // the start is marked.
            if (!found && textIs(i - 2, u","_s) && textIs(i - 1, u"please"_s)) {
                words->GetWord(i - 2)->AddFeature(FeatClauseStart);
                found = true;
            }
            if (!found) found = markClauseBySubjectGroup(*this, i, p);
            if (!found) found = markClauseBeforeNounGroup(*this, i);
            if (!found && IsThereWithBe(i - 1)) {
                MarkClauseStart(i - 1);
                found = true;
            }
            if (found) {
                const int s = FindClauseStart(i);
                // With "on the grounds that", s is "that" and s - 3 is "on". The start moves
                // there, or "on the grounds" would stay in the preceding clause.
                if (s >= 3 && WordHasFeature(s, FeatClauseStart) && textIs(s - 3, u"on"_s) &&
                    textIs(s - 2, u"the"_s) && textIs(s - 1, u"grounds"_s)) {
                    words->GetWord(s)->ExcludeFeature(FeatClauseStart);
                    words->GetWord(s - 3)->AddFeature(FeatClauseStart);
                }
            } else {
                // No sign was found: the clause starts at the adverbials right before the verb, or
                // at the verb itself if there are none, and takes its subject from the previous
                // clause.
                const int k = SkipAdverbials(i - 1, true);
                if (IsValidIndex(k + 1)) words->GetWord(k + 1)->IncludeFeatures(ClauseStartAndLink);
            }
        }
        p = i;
        // The rest of the chain is jumped over, so that its verbs are not taken for a second
        // finite verb. p stays at the head.
        if (WordHasAnyFeature(i, ChainHeadFeatures)) {
            const int tail = FindChainTail(i, true);
            if (tail > i) i = tail;
        }
    }
    // Must come after the loop, because it takes back starts that the loop may have put on a
    // subject.
    MarkIndirectQuestionStarts();
}

// "I wonder how many people he saw", "Tell me which road we take", "I don't know what time the train leaves":
// a question word with the noun it asks for, after a verb or its object pronoun and before a subject and its
// finite verb, opens an indirect question: the clause starts at the question word, not at the subject.
void TExpressionEn::MarkIndirectQuestionStarts() {
    TBaseExprWords* words = GetWords();
    for (int i = 1; i + 2 < words->GetCount(); ++i) {
        int asked = -1;
        // asked is the index of the noun group asked about: the word after "how many", but the
        // question word itself for "which road", whose group must hold more than that word.
        if (textIn(i, u"<how many><how much>"_tags) && IsInNounGroup(i + 1) && GetGroupFirst(i + 1) == i + 1)
            asked = i + 1;
        else if ((textIn(i, u"<which><which1><which2><what><what1><what2><whose><whose1>"_tags) &&
                  IsInNounGroup(i) && GetGroupFirst(i) == i && GetGroupLast(i) > i) ||
                 (textIs(i, u"what time"_s)))
            asked = i;
        if (asked < 0) continue;
        const int before = i - 1;
        const bool afterVerb = IsVerb(before) || textIs(before, u"not"_s) ||
                               (textIn(before, u"<me><him><her><us><them><you>"_tags) && IsVerb(before - 1));
        if (!afterVerb) continue;
        const int subject = IsInNounGroup(asked) ? GetGroupLast(asked) + 1 : asked + 1;
        if (!IsInNounGroup(subject) || GetGroupFirst(subject) != subject) continue;
        const int verb = SkipAdverbials(GetGroupLast(subject) + 1);
        if (!IsFiniteVerb(verb)) continue;
        words->GetWord(subject)->ExcludeFeature(FeatClauseStart);
        words->GetWord(i)->AddFeature(FeatClauseStart);
        if (TargetLanguage == TargetGerman) words->GetWord(i)->AddFeature(FeatCommaClauseStart);
        if (TracingRules())
            TraceRule(u"MarkIndirectQuestionStarts", *this, i, u"a question word with its noun");
    }
}

// Narrows each verb marked transitive or linking to the use its surroundings show. The linking use
// is settled first, then the object decides between transitive and intransitive. It reads clause
// starts and group functions, so those must be set before.
void TExpressionEn::ResolveVerbValency() {
    TBaseExprWords* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!WordCategoryIs(i, CatVerb) ||
            !(WordHasFeature(i, FeatTransitive) || WordHasFeature(i, FeatLinkingVerb)))
            continue;
        TBaseExprWord* w = words->GetWord(i);
        if (WordHasFeature(i, FeatLinkingVerb)) {
            if (isLinkingUse(*this, i))
                w->ExcludeFeatures(TransitiveAndIntransitive);
            else if (WordHasAnyFeature(i, TransitiveAndIntransitive))
                w->ExcludeFeature(FeatLinkingVerb);
            // A verb whose only use is linking keeps it even without an adjective after it, and
            // needs no search for an object.
            if (WordHasFeature(i, FeatLinkingVerb)) continue;
        }
        bool object = hasFollowingObject(*this, i);
        if (!object && !textIn(i + 1, u"<as><as1>"_tags)) {
            // Second try, past whole adverbial phrases, for an object that hasFollowingObject did
            // not reach. It needs a transitive entry of the verb, and the group must be no time or
            // distance, as "three miles" would be.
            const int d = SkipAdverbialPhrases(i + 1);
            TExprWordEn* verb = EnglishWord(i);
            if (IsInBareNounGroup(d) && !IsAdjectivalGroup(d) && !GroupKindInSet(d, TimeOrMeasureKinds) &&
                !textIn(d, NonObjectPronouns) && verb && verb->HasTransitiveEntry() &&
                !WordClassIs(d - 1, ClassEnIngForm)) {
                const int last = GetGroupLast(d);
                if (!BaseFormInCategory(last, u"time$"_s) && !BaseFormInCategory(last, u"distance$"_s)) {
                    // A group without a function so far becomes the object, which later readers of
                    // the group's kind will see.
                    if (GroupKindIs(d, KindNoFunction)) words->GetWord(d)->GetGroup()->SetKind(KindObject);
                    object = true;
                }
            }
        }
        if (textIs(i, u"lay"_s)) {
            // "He lay on the bed" has no object, so the word is looked up again as the past of
            // "lie". w is fetched anew after each lookup so that the settings go to the word now
            // at i.
            if (!object && !InSet(LayPresentTenses, w->FormCode)) {
                LookUpWordAs(i, u"lie1"_s, u"lay"_s, ClassEnPastForm);
                w = words->GetWord(i);
                w->SetWordClass(ClassEnPastForm);
                w->FormCode = 2;
                continue;
            }
            LookUpWordAs(i, u"lay"_s, u"lay"_s, ClassEnVerbBase);
            w = words->GetWord(i);
            w->SetWordClass(ClassEnVerbBase);
            // With an object, "lay" cannot be a past form, since the past of that verb is "laid".
            if (w->FormCode == 2) w->FormCode = 1;
        } else if (baseFormIs(i, u"care"_s) && textIn(i + 1, u"<more><less>"_tags)) {
            // "more" or "less" after "care" tells the degree and is not an object, so the verb
            // stays intransitive whatever the search found.
            w->ExcludeFeatures(TransitiveAndLinking);
        } else if (object && WordHasFeature(i, FeatTransitive)) {
            w->ExcludeFeatures(IntransitiveAndLinking);
        } else if (WordHasFeature(i, FeatIntransitive)) {
            // Reached without an object or without a transitive use. A verb that is only
            // transitive and has no object matches no branch and keeps its feature.
            w->ExcludeFeatures(TransitiveAndLinking);
        }
    }
}

} // namespace wf
