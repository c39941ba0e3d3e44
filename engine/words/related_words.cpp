// The searches of word generation for the words a word agrees with: the related words along flagged
// group chains, and the subject group of its clause (or of an earlier clause that shares it).

#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/word_generation.h"
#include "engine/words/word_sentence.h"

namespace wf {

namespace {

// Word k of the list: a word in it straight from the list, anything else (the placeholder) as GetWord
// gives it. The generation helpers ask for many words per word generated.
Q_ALWAYS_INLINE TBaseExprWord* relatedWordOf(TBaseExprWords& list, int k) {
    if (TBaseExprWord* w = list.WordAt(k)) return w;
    return list.GetWord(k);
}

struct TChainStep {
    TGroupFlag flag;
    int steps;
    bool backward;
};

// The end of the first chain that applies from word from; -1 when none does. A chain applies only from a
// real group with its flag (FindChainEnd answers -1 at once otherwise): the group's flags are tested here
// first, once for all the chains, as most groups carry none of them.
int firstChainEnd(TBaseExprWords& list, int from, int type, std::initializer_list<TChainStep> chains) {
    const TBaseExprGroup* group = list.IsValidIndex(from) ? relatedWordOf(list, from)->AssignedGroup() : nullptr;
    if (!list.IsRealGroup(group)) return -1;
    for (const TChainStep& c : chains) {
        if (!group->HasFlag(c.flag)) continue;
        const int end = FindChainEnd(list, from, type, c.flag, c.steps, c.backward);
        if (list.IsValidIndex(end)) return end;
    }
    return -1;
}

// Moves word to the end of the first chain that applies from it.
void follow(TBaseExprWords& list, int& word, int type, std::initializer_list<TChainStep> chains) {
    if (!list.IsValidIndex(word)) return;
    const int end = firstChainEnd(list, word, type, chains);
    if (list.IsValidIndex(end)) word = end;
}

bool hasAnyFeature(const TBaseExprWord* w, TFeature from, TFeature to) {
    for (int f = FeatureCode(from); f <= FeatureCode(to); ++f)
        if (w->HasFeature(FeatureFromCode(f))) return true;
    return false;
}

// Every flag a chain of FindRelatedWords starts from: a word whose group has none of them starts none.
const TGroupFlagSet& relatedChainFlags() {
    static const TGroupFlagSet flags = [] {
        TGroupFlagSet set;
        for (const TGroupFlag flag :
             {GFlagChainTwoBack, GFlagChainBack, GFlagChainForward, GFlagChainGender1, GFlagChainGender2,
              GFlagChainNumber1, GFlagChainNumber2, GFlagChainCaseTwoBack, GFlagChainCase1, GFlagChainCase2,
              GFlagVerbChainPersonForm1, GFlagVerbChainPersonForm2, GFlagVerbChainPerson1,
              GFlagVerbChainPerson2, GFlagVerbChainForm1, GFlagVerbChainForm2})
            IncludeInSet(set, flag);
        return set;
    }();
    return flags;
}

bool mayStartChain(TBaseExprWords& list, int k) {
    const TBaseExprWord* w = list.WordAt(k);
    const TBaseExprGroup* group = w ? w->AssignedGroup() : nullptr;
    return list.IsRealGroup(group) && group->HasAnyFlag(relatedChainFlags());
}

} // namespace

TRelatedWords FindRelatedWords(TBaseExprWords& list, int i, int depth) {
    TRelatedWords r;
    TWordSentence* sentence = list.Expression;
    if (!sentence || !list.IsValidIndex(i)) return r;
    TBaseExprWord* w = relatedWordOf(list, i);
    TBaseExprGroup* group = w->GetGroup();
    if (list.IsRealGroup(group)) {
        const int start = sentence->FindChainedGroup(i);
        r = {start, start, start, start, start};
        // The chains below start from word i's group (shared and verb) or from the start's (the follows);
        // most groups carry none of their flags, and then every value stays the start.
        if (mayStartChain(list, i) || mayStartChain(list, start)) {
            const int shared = firstChainEnd(
                list, i, GroupTypeNoun,
                {{GFlagChainTwoBack, 2, true}, {GFlagChainBack, 1, true}, {GFlagChainForward, 1, false}});
            if (list.IsValidIndex(shared)) {
                r.GenderWord = r.NumberWord = shared;
                if (!group->HasFlag(GFlagCaseNotFromChain)) r.CaseWord = shared;
            }
            follow(list, r.GenderWord, GroupTypeNoun,
                   {{GFlagChainGender1, 1, true}, {GFlagChainGender2, 1, false}});
            follow(list, r.NumberWord, GroupTypeNoun,
                   {{GFlagChainNumber1, 1, true}, {GFlagChainNumber2, 1, false}});
            follow(list, r.CaseWord, GroupTypeNoun,
                   {{GFlagChainCaseTwoBack, 2, true}, {GFlagChainCase1, 1, true}, {GFlagChainCase2, 1, false}});
            const int verb =
                firstChainEnd(list, i, GroupTypeVerb,
                              {{GFlagVerbChainPersonForm1, 1, true}, {GFlagVerbChainPersonForm2, 1, false}});
            if (list.IsValidIndex(verb)) r.PersonWord = r.VerbFormWord = verb;
            follow(list, r.PersonWord, GroupTypeVerb,
                   {{GFlagVerbChainPerson1, 1, true}, {GFlagVerbChainPerson2, 1, false}});
            follow(list, r.VerbFormWord, GroupTypeVerb,
                   {{GFlagVerbChainForm1, 1, true}, {GFlagVerbChainForm2, 1, false}});
        }
    }
    if (depth != 1 || !hasAnyFeature(w, FeatRelatedGenderCaseNumberBack, FeatRelatedNumberForward)) return r;
    // Odd features search backward, even ones forward; each pair names the values it replaces.
    const int first = FeatureCode(FeatRelatedGenderCaseNumberBack);
    for (int f = first; f <= FeatureCode(FeatRelatedNumberForward); ++f) {
        if (!w->HasFeature(FeatureFromCode(f))) continue;
        const bool backward = (f - first) % 2 == 0;
        TGroupTypeSet nouns;
        nouns.set(GroupTypeNoun);
        const int from = sentence->FindGroupByKind(i, nouns, TGroupKindSet(), backward, false, true);
        if (!list.IsValidIndex(from)) continue;
        const TRelatedWords other = FindRelatedWords(list, from, 2);
        const int pair = (f - first) / 2;
        if (pair == 0 || pair == 1) r.GenderWord = other.GenderWord;
        if (pair == 0 || pair == 2) r.CaseWord = other.CaseWord;
        if (pair == 0 || pair == 3) r.NumberWord = other.NumberWord;
    }
    return r;
}

TAgreementSubject FindAgreementSubject(TBaseExprWords& list, int i) {
    TAgreementSubject s;
    TWordSentence* sentence = list.Expression;
    if (!sentence || !list.IsValidIndex(i)) return s;
    TBaseExprWord* w = relatedWordOf(list, i);
    TBaseExprGroup* own = w->GetGroup();
    const bool ownReal = list.IsRealGroup(own);
    const int count = list.GetCount();
    const bool nounGroupsToo =
        w->HasFeature(FeatSubjectSearchForward) || w->HasFeature(FeatAgreesWithNounGroup);
    const auto gives = [&](int k) {
        const TBaseExprGroup* g = relatedWordOf(list, k)->AssignedGroup();
        if (!list.IsRealGroup(g)) return false;
        return g->InKindSet1() || (nounGroupsToo && g->GroupType == GroupTypeNoun);
    };
    const auto clauseStart = [&](int k) { return relatedWordOf(list, k)->HasFeature(FeatClauseStart); };
    // From a clause's first word, the first subject group before the next clause; -1 when none.
    const auto subjectFrom = [&](int first) {
        for (int k = first; k < count; ++k) {
            if (k > first && clauseStart(k)) break;
            if (gives(k)) return k;
        }
        return -1;
    };

    const bool forward = (ownReal && own->HasFlag(GFlagSubjectSearchForward)) ||
                         w->HasFeature(FeatSubjectAfterVerb) || w->HasFeature(FeatSubjectSearchForward);
    int start = i;
    if (ownReal && own->HasFlag(GFlagSubjectBeforeClause)) start = sentence->GetClauseFirst(i) - 1;
    int reached = -1;
    // Whether the word reached gives the subject, as the search found it.
    bool reachedGives = false;
    if (forward) {
        for (int k = std::max(start, 0); k < count; ++k) {
            if (k > start && clauseStart(k)) break;
            reached = k;
            if ((reachedGives = gives(k))) break;
        }
    } else {
        for (int k = std::min(start, count - 1); k >= 0; --k) {
            reached = k;
            if ((reachedGives = gives(k)) || clauseStart(k)) break;
        }
    }
    if (!list.IsValidIndex(reached)) return s;

    const auto sharesSubject = [&](int k) {
        TBaseExprWord* x = relatedWordOf(list, k);
        return x->HasFeature(FeatSubjectFromPreviousClause) || x->HasFeature(FeatClauseResumesEarlier) ||
               x->HasFeature(FeatSharedSubject);
    };
    if (sharesSubject(reached)) {
        int first = sentence->GetClauseFirst(reached);
        // Each pass moves to an earlier clause, so the word count bounds the walk.
        for (int guard = count; guard > 0 && first > 0 && sharesSubject(first); --guard) {
            TBaseExprWord* x = relatedWordOf(list, first);
            const int previous = sentence->GetClauseFirst(first - 1);
            const TBaseExprWord* p = relatedWordOf(list, previous);
            const bool skipOne =
                x->HasFeature(FeatClauseResumesEarlier) ||
                (x->HasFeature(FeatSharedSubject) &&
                 (p->HasFeature(FeatRelativeClauseStart) || p->HasFeature(FeatClauseCoordination2)));
            first = skipOne && previous > 0 ? sentence->GetClauseFirst(previous - 1) : previous;
        }
        const int found = subjectFrom(first);
        // A word subjectFrom finds gives the subject.
        if (list.IsValidIndex(found)) {
            reached = found;
            reachedGives = true;
        }
    }
    if (!reachedGives) return s;
    s.Head = sentence->GetNounGroupHead(reached);
    const TRelatedWords related = FindRelatedWords(list, s.Head);
    s.GenderWord = related.GenderWord;
    s.NumberWord = related.NumberWord;
    return s;
}

} // namespace wf
