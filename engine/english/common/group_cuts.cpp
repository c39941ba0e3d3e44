// Noun-group cuts: moving a group's start and cutting a group in two, with the word list's invariants
// kept at every step.

#include "engine/english/common/group_cuts.h"

#include "engine/engine_codes.h"
#include "engine/english/analysis.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

namespace wf::english {

namespace {

// Shortens, extends or divides noun groups by word index, looking each group up through
// NounGroupAt. The common order is to clear the head mark from words about to leave a group, set
// the new bounds, then name a head if the remaining span has none. The two head scans read the
// group's current First and Last, so whether they run before or after a bounds change decides what
// they report.
bool hasHead(TExpressionEn& s, const TBaseExprGroup* g) {
    for (int w = g->First; w <= g->Last; ++w)
        if (s.WordHasFeature(w, FeatGroupHead)) return true;
    return false;
}

// The head word of group g, or -1 when no word carries the mark.
int headOf(TExpressionEn& s, const TBaseExprGroup* g) {
    for (int w = g->First; w <= g->Last; ++w)
        if (s.WordHasFeature(w, FeatGroupHead)) return w;
    return -1;
}

} // namespace

TBaseExprGroup* NounGroupAt(TExpressionEn& s, int i) {
    if (!s.IsInNounGroup(i)) return nullptr;
    return s.GetWords()->GetWord(i)->GetGroup();
}

bool MoveGroupStart(TExpressionEn& s, int groupWord, int start) {
    TBaseExprWords* words = s.GetWords();
    TBaseExprGroup* g = NounGroupAt(s, groupWord);
    if (!g || !words->IsValidIndex(start)) return false;
    if (start > g->Last) return false;
    if (start > g->First) {
        for (int w = g->First; w < start; ++w)
            words->GetWord(w)->ExcludeFeature(FeatGroupHead);
        g->SetFirst(start);
        if (!hasHead(s, g)) s.SetGroupHead(g->Last, false);
        return true;
    }
    // Moving back: clear the words between start and the old first word of other groups first.
    for (int w = g->First - 1; w >= start; --w) {
        TBaseExprGroup* other = words->GetWord(w)->GetGroup();
        if (!words->IsRealGroup(other) || other == g) continue;
        if (other->First >= start) {
            const int first = other->First;
            words->DeleteGroup(words->IndexOfGroup(other));
            w = first; // the loop steps on before the deleted group
        } else {
            // Asked before the marks are cleared, since afterwards the old head could no longer be
            // found. A group without a head gives -1 and so stays without one.
            const bool headLost = headOf(s, other) >= start;
            for (int k = start; k <= other->Last; ++k)
                words->GetWord(k)->ExcludeFeature(FeatGroupHead);
            other->SetLast(start - 1);
            if (headLost && other->GroupType == GroupTypeNoun) s.SetGroupHead(start - 1, false);
            break;
        }
    }
    // Looked up again by word, because deleting groups may reorder the list and leave the earlier
    // pointer stale.
    g = NounGroupAt(s, groupWord);
    if (!g) return false;
    g->SetFirst(start);
    return true;
}

bool MoveGroupEnd(TExpressionEn& s, int groupWord, int last) {
    TBaseExprWords* words = s.GetWords();
    TBaseExprGroup* g = NounGroupAt(s, groupWord);
    // This only shortens: a last equal to the present end is refused too.
    if (!g || last < g->First || last >= g->Last) return false;
    for (int w = last + 1; w <= g->Last; ++w)
        words->GetWord(w)->ExcludeFeature(FeatGroupHead);
    g->SetLast(last);
    if (!hasHead(s, g)) s.SetGroupHead(last, false);
    return true;
}

int SplitGroupAfter(TExpressionEn& s, int a, int b, int c, bool resetHead) {
    TBaseExprWords* words = s.GetWords();
    TBaseExprGroup* g = NounGroupAt(s, a);
    if (!g || b < g->First || b > g->Last || c <= b || !words->IsValidIndex(c)) return -1;
    // Both values must be read before the marks go and the group shrinks, as the new group's
    // extent and head depend on them.
    const int oldLast = g->Last;
    const int oldHead = headOf(s, g);
    for (int k = b + 1; k <= oldLast; ++k)
        words->GetWord(k)->ExcludeFeature(FeatGroupHead);
    g->SetLast(b);
    s.SetGroupHead(b, resetHead);
    // A group of c's own that lies after the old group is replaced by the new one.
    if (c > oldLast && words->IsRealGroup(words->GetWord(c)->GetGroup())) words->DeleteGroupOfWord(c);
    const int index = words->AddGroup(c, GroupTypeNoun);
    if (index < 0) return -1;
    TBaseExprGroup* fresh = words->GetGroup(index);
    if (c < oldLast) fresh->SetLast(oldLast);
    // For group 2-8 with b 4 and c 6, an old head at 7 is kept, while one at 5 falls in the gap
    // and word 8 becomes head.
    s.SetGroupHead(oldHead > b && oldHead >= c && oldHead <= fresh->Last ? oldHead : fresh->Last, false);
    return c;
}

int SplitGroupBefore(TExpressionEn& s, int a, TGroupKind kind, int c) {
    TBaseExprWords* words = s.GetWords();
    TBaseExprGroup* g = NounGroupAt(s, a);
    if (!g || c >= a || c < g->First) return -1;
    // For group 2-6 with a 5 and c 3, the old group keeps 5-6, the new one takes 3-4 with head 4,
    // and word 2 is in neither.
    for (int k = g->First; k < a; ++k)
        words->GetWord(k)->ExcludeFeature(FeatGroupHead);
    g->SetFirst(a);
    g->SetKind(kind);
    if (!hasHead(s, g)) s.SetGroupHead(g->Last, false);
    const int index = words->AddGroup(c, GroupTypeNoun);
    if (index < 0) return -1;
    TBaseExprGroup* fresh = words->GetGroup(index);
    fresh->SetLast(a - 1);
    s.SetGroupHead(a - 1, false);
    return c;
}

} // namespace wf::english
