// The chain search of word generation: where a chain of groups linked by a flag ends.

#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/word_generation.h"
#include "engine/words/word_sentence.h"

namespace wf {

namespace {

// Word k of the list: a word in it straight from the list, anything else (the placeholder) as GetWord
// gives it. The generation helpers ask for many words per word generated.
Q_ALWAYS_INLINE TBaseExprWord* chainWordOf(TBaseExprWords& list, int k) {
    if (TBaseExprWord* w = list.WordAt(k)) return w;
    return list.GetWord(k);
}

struct TContinuation {
    TGroupFlag from;
    TGroupFlag into;
    int steps;
};
// A chain on one flag that ends at a group with the other continues on it (backward).
constexpr TContinuation Continuations[] = {{GFlagChainBack, GFlagChainTwoBack, 2},
                                           {GFlagChainTwoBack, GFlagChainBack, 1},
                                           {GFlagChainCase1, GFlagChainCaseTwoBack, 2},
                                           {GFlagChainCaseTwoBack, GFlagChainCase1, 1}};

} // namespace

int FindChainEnd(TBaseExprWords& list, int i, int type, TGroupFlag flag, int steps, bool backward) {
    TWordSentence* sentence = list.Expression;
    if (!sentence || !list.IsValidIndex(i)) return -1;
    auto groupOf = [&](int w) { return chainWordOf(list, w)->GetGroup(); };
    if (!list.IsRealGroup(groupOf(i)) || !groupOf(i)->HasFlag(flag)) return -1;
    TGroupTypeSet types;
    if (type >= 0 && type < int(types.size())) types.set(size_t(type));
    int current = i;
    // Every pass moves to another group, so the word count bounds the walk.
    for (int guard = list.GetCount(); guard > 0; --guard) {
        TBaseExprGroup* group = groupOf(current);
        if (!list.IsRealGroup(group) || !(group->HasFlag(flag) || group->HasFlag(GFlagChainWalkThrough)))
            break;
        int from = backward ? group->First : group->Last;
        bool found = true;
        for (int s = 0; s < steps; ++s) {
            const int next = sentence->FindGroupByKind(from, types, TGroupKindSet(), backward, false, true);
            if (!list.IsValidIndex(next)) {
                found = false;
                break;
            }
            from = next;
        }
        if (!found || from == current) break;
        current = from;
    }
    current = sentence->GetNounGroupHead(sentence->FindChainedGroup(current));
    if (current != i) {
        for (const TContinuation& c : Continuations) {
            TBaseExprGroup* end = groupOf(current);
            if (flag == c.from && list.IsRealGroup(end) && end->HasFlag(c.into)) {
                const int further = FindChainEnd(list, current, type, c.into, c.steps, true);
                if (list.IsValidIndex(further)) current = further;
                break;
            }
        }
    }
    return current;
}

} // namespace wf
