/*
 * Keeps the bounds of a group and the group pointers of its words in step: moving an end also
 * rewrites the pointers of the words it gains or gives up. A kind is handed on to later groups
 * linked by flags. Without an owner, just the group's own fields change.
 */
#include "engine/words/base_expr_group.h"

#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

namespace wf {

TBaseExprGroup::TBaseExprGroup(TBaseExprWords* owner) : Owner(owner) {}

TBaseExprGroup::~TBaseExprGroup() {
    OnChange = nullptr;
}

bool TBaseExprGroup::InKindSet0() const {
    return Kind == KindPrepositional || Kind == KindCoordinatedPrepositional ||
           Kind == KindPolishZebySubject || Kind == KindCoordinatedWithPrepositional;
}

bool TBaseExprGroup::InKindSet1() const {
    return Kind == KindSubject || Kind == KindSubjectSDz || Kind == KindInfinitiveClauseSubject;
}

bool TBaseExprGroup::InKindSet2() const {
    return Kind == KindSE || Kind == KindSD;
}

int TBaseExprGroup::GetIndex() const {
    return Owner ? Owner->IndexOfGroup(this) : -1;
}

// Call this before SetLast on a new group. SetFirst(2) then merely notes the start, as Last is
// still -1, and SetLast(4) claims words 2 to 4. In the other order SetLast would claim words 0 to
// 4, and SetFirst would not release 0 and 1, since it had no earlier First.
void TBaseExprGroup::SetFirst(int i) {
    if (i < 0) return;
    if (Owner) {
        TBaseExprGroup* empty = Owner->GetEmptyGroup();
        if (First >= 0 && First < i) {
            for (int w = First; w < i && w <= Owner->GetCount() - 1; ++w)
                if (Owner->WordAt(w)) Owner->WordAt(w)->SetGroup(empty);
        }
        for (int w = i; w <= Last && w < Owner->GetCount(); ++w)
            if (Owner->WordAt(w)) Owner->WordAt(w)->SetGroup(this);
    }
    First = i;
}

void TBaseExprGroup::SetLast(int i) {
    if (i < 0) return;
    if (Owner) {
        TBaseExprGroup* empty = Owner->GetEmptyGroup();
        if (Last >= 0 && Last > i) {
            for (int w = i + 1; w <= Last && w < Owner->GetCount(); ++w)
                if (Owner->WordAt(w)) Owner->WordAt(w)->SetGroup(empty);
        }
        // The words are taken from whatever group held them, and the bounds of that group are not
        // adjusted here.
        for (int w = std::max(First, 0); w <= i && w < Owner->GetCount(); ++w)
            if (Owner->WordAt(w)) Owner->WordAt(w)->SetGroup(this);
    }
    Last = i;
}

void TBaseExprGroup::SetKind(TGroupKind kind) {
    if (GroupKindCode(kind) >= GroupKindCount) return;
    TBaseExprGroup* group = this;
    // Each step goes to a group that starts after the previous one ends, so the walk ends.
    for (int steps = 0; group && steps <= (Owner ? Owner->GetCount() : 0); ++steps) {
        group->Kind = kind;
        // The handler runs after the kind is stored, and also when the kind is the same as before.
        if (group->OnChange) group->OnChange(group);
        if (!group->HasFlag(GFlagChainContinuesLater) || !group->Owner || group->Last < 0) break;
        TBaseExprGroup* next = nullptr;
        TBaseExprWords* owner = group->Owner;
        // The next link need not be adjacent: groups without GFlagChainContinuesEarlier are passed
        // over and keep their kind. The search only goes forward, so setting the kind of a later
        // link leaves the earlier ones unchanged.
        for (int w = group->Last + 1; w < owner->GetCount(); ++w) {
            TBaseExprGroup* candidate = owner->WordAt(w)->GetGroup();
            if (candidate && candidate != owner->GetEmptyGroup() && candidate != group &&
                candidate->HasFlag(GFlagChainContinuesEarlier)) {
                next = candidate;
                break;
            }
        }
        group = next;
    }
}

// OnChange stays too. A field added to the class needs a line here, or its value would survive in
// the shared empty group.
void TBaseExprGroup::ResetFields() {
    Flags.reset();
    PersonNumber = 0;
    AnalysisSet1.reset();
    TargetPersonNumber = 0;
    VerbForm = 0;
    TargetVerbForm = 0;
    Number = 0;
    TargetNumber = 0;
    RenderedNumber = 0;
    Gender = -1;
    TargetGender = -1;
    RenderedGender = -1;
    CaseText.clear();
    TargetCaseText.clear();
    AnalysisText.clear();
    Case = CaseNone;
    TargetCase = CaseNone;
    AnalysisSet2.reset();
    AnalysisValue = 0;
    ArticleKind = 0;
    DeclensionKind = 0;
    TextsBefore.clear();
    TextsAfter.clear();
    GroupType = GroupTypePlain;
    Kind = KindNoFunction;
    SubKind = 0;
}

} // namespace wf
