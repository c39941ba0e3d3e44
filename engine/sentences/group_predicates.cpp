// The group questions of the rule passes (membership, bounds, kinds, flags, grammatical values), the
// searches that walk group by group, the group edits and the base behaviour of the language tests the
// sentence classes supply or replace. A word outside any group points to the word list's empty group,
// whose answers are those of a fresh group; an index outside the sentence answers false.
#include "engine/sentences/base_expression.h"

#include "dictionary/grammar/closed_word_lists.h"
#include "dictionary/grammar/word_types.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

namespace wf {

namespace {

// The class flag bits of a grammar class.
constexpr quint8 ParticipleFlags = WordTypePresentParticiple | WordTypePastParticiple;

// Turns the word's class into the WordType bits that the participle and noun tests mask. A class
// below ClassNoOutput gives no bits. The qMin keeps a large code from wrapping when it is narrowed
// to quint16: 65536 is looked up as 65535, not as 0.
quint8 classFlags(const TBaseExprWord* word, int language) {
    if (word->WordClass < ClassNoOutput) return 0;
    return WordTypeFlags(quint16(qMin(ClassCode(word->WordClass), 0xFFFF)), quint8(language));
}

// The real group of word i, else null (IsWordInGroup): the group a word in one points to is handed out
// as it is (GetGroup resets only the empty group), so it is read without a call. Written into each
// question: the rule passes ask them word by word, and the call cost as much as the reading.
[[gnu::always_inline]] inline const TBaseExprGroup* realGroupAt(TBaseExprWords* words, int i) {
    const TBaseExprWord* word = words ? words->WordAt(i) : nullptr;
    if (!word) return nullptr;
    const TBaseExprGroup* group = word->AssignedGroup();
    return words->IsRealGroup(group) ? group : nullptr;
}

} // namespace

// ---- membership and bounds ----

bool TBaseExpression::IsValidGroupIndex(int g) {
    TBaseExprWords* words = wordList();
    return words && g >= 0 && g < words->GetGroupCount();
}

bool TBaseExpression::IsInVerbGroup(int i) {
    const TBaseExprGroup* group = realGroupAt(wordList(), i);
    return group && group->GroupType == GroupTypeVerb;
}

bool TBaseExpression::IsInNounGroup(int i) {
    const TBaseExprGroup* group = realGroupAt(wordList(), i);
    return group && group->GroupType == GroupTypeNoun;
}

// IsInNounGroup has to come first: it proves that i is valid and its group real, and only then can
// the unchecked WordAt(i)->GetGroup() chain run.
bool TBaseExpression::IsInBareNounGroup(int i) {
    return IsInNounGroup(i) && !wordList()->WordAt(i)->GetGroup()->InKindSet0();
}

bool TBaseExpression::IsInBareNonTimeNounGroup(int i) {
    return IsInBareNounGroup(i) && wordList()->WordAt(i)->GetGroup()->Kind != KindTimeAdverbial;
}

// A prepositional group is a noun group whose kind lies in set 0, so a word of a noun group passes
// exactly one of this test and IsInBareNounGroup.
bool TBaseExpression::IsInPrepositionalGroup(int i) {
    const TBaseExprGroup* group = realGroupAt(wordList(), i);
    if (!group) return false;
    return group->GroupType == GroupTypeNoun && group->InKindSet0();
}

// A plain preposition counts only when the next word is in a prepositional group. With
// allowLocution, a locution passes whatever follows it.
bool TBaseExpression::IsPrepositionBeforeGroup(int i, bool allowLocution) {
    if (WordCategoryIs(i, CatPreposition) && IsInPrepositionalGroup(i + 1)) return true;
    return allowLocution && WordCategoryIs(i, CatPrepositionalLocution);
}

bool TBaseExpression::IsNounGroupHead(int i) {
    return IsInNounGroup(i) && WordHasFeature(i, FeatGroupHead);
}

// An ungrouped word is its own bound, so i comes back unchanged even with before set. For a group
// of words 3 to 5 the result is 3, or 2 with before; a group that starts the sentence gives -1
// with before.
int TBaseExpression::GetGroupFirst(int i, bool before) {
    const TBaseExprGroup* group = realGroupAt(wordList(), i);
    if (!group) return i;
    return group->First - (before ? 1 : 0);
}

// For a group of words 3 to 5 the result is 5, or 6 with after, which equals the word count when
// the group ends the sentence. An ungrouped i gives i and not i + 1, so a loop that advances by
// this call alone would stand still there.
int TBaseExpression::GetGroupLast(int i, bool after) {
    const TBaseExprGroup* group = realGroupAt(wordList(), i);
    if (!group) return i;
    return group->Last + (after ? 1 : 0);
}

bool TBaseExpression::IsGroupFirst(int i) {
    const TBaseExprGroup* group = realGroupAt(wordList(), i);
    return group && group->First == i;
}

bool TBaseExpression::IsGroupLast(int i) {
    const TBaseExprGroup* group = realGroupAt(wordList(), i);
    return group && group->Last == i;
}

bool TBaseExpression::IsOneWordGroup(int i) {
    const TBaseExprGroup* group = realGroupAt(wordList(), i);
    if (!group) return false;
    return group->First == group->Last;
}

bool TBaseExpression::IsNounGroupFirst(int i) {
    const TBaseExprGroup* group = realGroupAt(wordList(), i);
    if (!group) return false;
    return group->GroupType == GroupTypeNoun && group->First == i;
}

bool TBaseExpression::IsNounGroupLast(int i) {
    const TBaseExprGroup* group = realGroupAt(wordList(), i);
    if (!group) return false;
    return group->GroupType == GroupTypeNoun && group->Last == i;
}

bool TBaseExpression::IsOneWordNounGroup(int i) {
    const TBaseExprGroup* group = realGroupAt(wordList(), i);
    if (!group) return false;
    return group->GroupType == GroupTypeNoun && group->First == group->Last;
}

bool TBaseExpression::IsVerbGroupFirst(int i) {
    return IsInVerbGroup(i) && IsGroupFirst(i);
}

bool TBaseExpression::IsVerbGroupLast(int i) {
    return IsInVerbGroup(i) && IsGroupLast(i);
}

bool TBaseExpression::IsOneWordVerbGroup(int i) {
    return IsInVerbGroup(i) && IsOneWordGroup(i);
}

// With strict only kind set 1 passes; without it set 2 is admitted as well. FindClauseSubject
// hands its own strict straight through to this test.
bool TBaseExpression::IsInSubjectGroup(int i, bool strict) {
    if (!IsInNounGroup(i)) return false;
    const TBaseExprGroup* group = wordList()->WordAt(i)->GetGroup();
    return strict ? group->InKindSet1() : group->InKindSet1or2();
}

// ---- kinds and flags ----

bool TBaseExpression::GroupKindIs(int i, TGroupKind kind) {
    const TBaseExprGroup* group = realGroupAt(wordList(), i);
    return group && group->Kind == kind;
}

bool TBaseExpression::GroupKindInSet(int i, const TGroupKindSet& set) {
    const TBaseExprGroup* group = realGroupAt(wordList(), i);
    return group && InSet(set, group->Kind);
}

// SubKind is compared on its own, without the kind it belongs to. A caller that means a variant of
// one particular kind has to ask GroupKindIs too.
bool TBaseExpression::GroupKindVariantIs(int i, int variant) {
    const TBaseExprGroup* group = realGroupAt(wordList(), i);
    return group && group->SubKind == variant;
}

bool TBaseExpression::GroupHasFlag(int i, TGroupFlag flag) {
    const TBaseExprGroup* group = realGroupAt(wordList(), i);
    return group && group->HasFlag(flag);
}

// The mask leaves the wanted flags that the group lacks, so none() means all of them are present;
// extra flags on the group do not matter. An empty set is true for any grouped word but still
// false for an ungrouped one.
bool TBaseExpression::GroupHasFlags(int i, const TGroupFlagSet& set) {
    return IsWordInGroup(i) && (set & ~wordList()->WordAt(i)->GetGroup()->Flags).none();
}

// The same test as GroupHasFlags, but g counts groups, not words.
bool TBaseExpression::GroupIndexHasFlags(int g, const TGroupFlagSet& set) {
    return IsValidGroupIndex(g) && (set & ~GetWords()->GetGroup(g)->Flags).none();
}

// ---- grammatical values ----

bool TBaseExpression::NounGroupCaseIn(int i, const QString& letters, bool firstOnly) {
    if (!IsInNounGroup(i)) return false;
    const QString& caseText = wordList()->WordAt(i)->GetGroup()->CaseText;
    if (caseText.isEmpty()) return false;
    if (firstOnly) return letters.contains(caseText.front());
    for (QChar c : caseText)
        if (letters.contains(c)) return true;
    return false;
}

bool TBaseExpression::NounGroupCaseCodeIn(int i, const FeatureSet& set) {
    return IsInNounGroup(i) && InSet(set, CaseCode(wordList()->WordAt(i)->GetGroup()->Case));
}

// A TargetCase above CaseNone takes precedence over Case; until one is set, this gives the same
// answer as NounGroupCaseCodeIn.
bool TBaseExpression::NounGroupEffectiveCaseIn(int i, const FeatureSet& set) {
    if (!IsInNounGroup(i)) return false;
    const TBaseExprGroup* group = wordList()->WordAt(i)->GetGroup();
    return InSet(set, CaseCode(group->TargetCase > CaseNone ? group->TargetCase : group->Case));
}

// The value tests from here to VoiceIs read the word's own fields, not its group's, so they need
// only a valid index and also work on ungrouped words.
bool TBaseExpression::PersonNumberMatches(int i, int code) {
    return IsValidIndex(i) && PersonNumbersShareDigit(wordList()->WordAt(i)->PersonNumber, code);
}

bool TBaseExpression::TenseIs(int i, int code) {
    return IsValidIndex(i) && wordList()->WordAt(i)->FormCode == code;
}

bool TBaseExpression::TenseInSet(int i, const FeatureSet& set) {
    return IsValidIndex(i) && InSet(set, wordList()->WordAt(i)->FormCode);
}

bool TBaseExpression::VerbAspectInSet(int i, const FeatureSet& set) {
    return IsValidIndex(i) && InSet(set, wordList()->WordAt(i)->Aspect);
}

bool TBaseExpression::VoiceIs(int i, int code) {
    return IsValidIndex(i) && wordList()->WordAt(i)->Voice == code;
}

// ---- searches by group ----

int TBaseExpression::FindGroupByKind(int i, const TGroupTypeSet& types, const TGroupKindSet& kinds,
                                     bool backward, bool withinClause, bool skipOwnGroup) {
    // Walks in one direction and returns the first word of the first matching group, whichever way
    // it walks: a match on words 3 to 5 entered backward at 5 still gives 3. An empty types or
    // kinds set leaves that condition out.
    TBaseExprWords* words = wordList();
    if (!words) return -1;
    int low = 0, high = words->GetCount() - 1;
    if (withinClause) GetClauseBounds(i, low, high);
    // The next index beyond a group in the walking direction: for words 3 to 5 it is 2 backward
    // and 6 forward. Jumping by whole groups tests each group once rather than once per word.
    const auto past = [&](const TBaseExprGroup* group) {
        return backward ? group->First - 1 : group->Last + 1;
    };
    int c = i;
    if (skipOwnGroup && IsWordInGroup(i)) c = past(words->WordAt(i)->GetGroup());
    while (IsValidIndex(c)) {
        const TBaseExprGroup* group = words->WordAt(c)->GetGroup();
        // Ungrouped words are passed one at a time, because the shared empty group has no bounds
        // that describe them.
        if (!words->IsRealGroup(group)) {
            c += backward ? -1 : 1;
            continue;
        }
        // The size comparison must precede test(), which throws for a position outside the bitset.
        // A type beyond the set thus counts as not wanted.
        if (types.any() && !(group->GroupType < types.size() && types.test(group->GroupType))) {
            c = past(group);
            continue;
        }
        if (kinds.none() || InSet(kinds, group->Kind)) {
            c = group->First;
            break;
        }
        c = past(group);
    }
    // The clause limits are applied only to the result, not during the walk: if the first match
    // lies outside the clause the answer is -1. A walk that ran off either end of the sentence, or
    // a negative low, ends as -1 here too.
    return low >= 0 && c >= low && c <= high ? c : -1;
}

int TBaseExpression::FindGroupByKindNearby(int i, const TGroupTypeSet& types, const TGroupKindSet& kinds,
                                           bool forwardFirst, bool skipOwnGroup) {
    // Both searches keep to the clause of i, and the second runs only when the first finds
    // nothing. With matches at 2 and 7 in the clause and i at 5, forwardFirst false gives 2 and
    // true gives 7.
    const int r = FindGroupByKind(i, types, kinds, !forwardFirst, true, skipOwnGroup);
    return r >= 0 ? r : FindGroupByKind(i, types, kinds, forwardFirst, true, skipOwnGroup);
}

// Follows one link of a chain forward and returns i itself when there is none, so callers
// recognise a miss by an unchanged index, not by -1.
int TBaseExpression::FindChainedGroup(int i) {
    if (!GroupHasFlag(i, GFlagChainContinuesLater)) return i;
    TBaseExprWords* words = wordList();
    const int count = words->GetCount();
    int j = GetGroupLast(i) + 1;
    while (j < count && !GroupHasFlag(j, GFlagChainContinuesLater) &&
           !GroupHasFlag(j, GFlagChainContinuesEarlier))
        ++j;
    // The walk stops at a group with either flag, but only the earlier flag makes it the partner.
    // A group that merely opens another chain therefore ends the search with i, while a middle
    // link carrying both flags is accepted.
    return j < count && GroupHasFlag(j, GFlagChainContinuesEarlier) ? j : i;
}

// Tests i first. When no noun group lies that way, a valid i ends up as -1 backward or the word
// count forward, so the result needs an index check before use.
int TBaseExpression::FindNounGroupWord(int i, bool backward) {
    const int step = backward ? -1 : 1;
    while (IsValidIndex(i) && !IsInNounGroup(i))
        i += step;
    return i;
}

// Looks back from i - 1 first, then from i to the clause end; the forward flag on the word or its
// group swaps the two halves. The result is the nearest matching word, so going back it is the
// last word of the subject group, not its first.
int TBaseExpression::FindClauseSubject(int i, bool strict) {
    int first, last;
    GetClauseBounds(i, first, last);
    if (first < 0) return -1;
    const auto forward = [&]() {
        for (int k = i; k <= last; ++k)
            if (IsInSubjectGroup(k, strict)) return k;
        return -1;
    };
    const bool forwardFirst =
        WordHasFeature(i, FeatSubjectSearchForward) || GroupHasFlag(i, GFlagSubjectSearchForward);
    int r = forwardFirst ? forward() : -1;
    if (r < 0)
        for (int k = i - 1; k >= first; --k)
            if (IsInSubjectGroup(k, strict)) {
                r = k;
                break;
            }
    // With forwardFirst the forward half has already failed by now, and running it again could not
    // find more.
    if (r >= 0 || forwardFirst) return r;
    return forward();
}

// Like FindNounGroupWord, this tests i first and on a miss returns the index just outside the
// sentence.
int TBaseExpression::FindFiniteVerb(int i, bool backward) {
    const int step = backward ? -1 : 1;
    while (IsValidIndex(i) && !IsFiniteVerb(i))
        i += step;
    return i;
}

int TBaseExpression::FindClauseFiniteVerb(int i) {
    int first, last;
    GetClauseBounds(i, first, last);
    if (first < 0) return -1;
    int r = FindFiniteVerb(i, true);
    // FindFiniteVerb ignores clauses, so a verb before this clause must be dropped to let the
    // forward search run. In a clause of words 4 to 9 with i at 6 and verbs at 2 and 8, the first
    // call gives 2, r becomes -1 and the second call gives 8.
    if (r < first) r = -1;
    if (!IsValidIndex(r)) r = FindFiniteVerb(i + 1, false);
    return IsValidIndex(r) && r <= last ? r : -1;
}

// ---- group edits ----

void TBaseExpression::SetGroupHead(int i) {
    if (!IsWordInGroup(i)) return;
    TBaseExprWords* words = wordList();
    const TBaseExprGroup* group = words->WordAt(i)->GetGroup();
    for (int w = group->First; w <= group->Last; ++w)
        words->GetWord(w)->ExcludeFeature(FeatGroupHead);
    words->WordAt(i)->AddFeature(FeatGroupHead);
}

void TBaseExpression::SetGroupSecondHead(int i) {
    if (!IsWordInGroup(i)) return;
    TBaseExprWords* words = wordList();
    const TBaseExprGroup* group = words->WordAt(i)->GetGroup();
    for (int w = group->First; w <= group->Last; ++w)
        words->GetWord(w)->ExcludeFeature(FeatSecondGroupHead);
    words->WordAt(i)->AddFeature(FeatSecondGroupHead);
}

// From a group of words 3 to 6, removing 6 leaves 3 to 5, removing 3 leaves 4 to 6, and removing 5
// leaves 6 alone.
void TBaseExpression::RemoveFromGroup(int i) {
    if (!IsWordInGroup(i)) return;
    TBaseExprWords* words = wordList();
    TBaseExprGroup* group = words->WordAt(i)->GetGroup();
    // A one-word group is deleted outright, since moving either bound would put First above Last.
    if (group->First == group->Last) {
        words->DeleteGroup(words->IndexOfGroup(group));
    } else if (group->Last == i) {
        group->SetLast(i - 1);
    } else {
        // The first word or a word inside: the group starts after it, the words before leave too.
        group->SetFirst(i + 1);
    }
    TBaseExprWord* word = words->WordAt(i);
    word->ExcludeFeature(FeatGroupHead);
    word->ExcludeFeature(FeatSecondGroupHead);
}

// ---- the base behaviour of the language tests ----

bool TBaseExpression::IsInfinitiveForm(int i) {
    return IsInfinitive(i);
}

// Both signs are required: Negation1 of 1 with Negation2 of 0 does not count as negated.
bool TBaseExpression::IsNegated(int i) {
    const TBaseExprWord* word = listWord(i);
    return word->Negation1 > 0 && word->Negation2 < 0;
}

bool TBaseExpression::IsPassive(int i) {
    return listWord(i)->Voice > 0;
}

// A verb counts as transitive when its clause holds a noun group of one of the two object kinds.
// Only existence matters, so the search order does not change the answer.
bool TBaseExpression::IsUsedTransitively(int i) {
    return FindGroupByKindNearby(i, TGroupTypeSet().set(GroupTypeNoun),
                                 GroupKindSetOf({KindObject, KindCoordinatedObject}), false, false) >= 0;
}

// A plain negation: it is also true for a word that is no verb when its clause has no object
// group.
bool TBaseExpression::IsUsedIntransitively(int i) {
    return !IsUsedTransitively(i);
}

bool TBaseExpression::IsReflexiveVerb(int i) {
    return WordHasFeature(i, FeatReflexiveVerb);
}

bool TBaseExpression::IsParticiple(int i) {
    return IsValidIndex(i) && (classFlags(wordList()->WordAt(i), SourceLanguage) & ParticipleFlags) != 0;
}

bool TBaseExpression::IsPastParticiple(int i) {
    return IsValidIndex(i) &&
           (classFlags(wordList()->WordAt(i), SourceLanguage) & WordTypePastParticiple) != 0;
}

// Inside a noun group a participle counts as an adjective; elsewhere the word needs the adjective
// category itself.
bool TBaseExpression::IsAdjectival(int i) {
    return WordCategoryIs(i, CatAdjective) || (IsInNounGroup(i) && IsParticiple(i));
}

bool TBaseExpression::IsNominal(int i) {
    return WordCategoryIs(i, CatNoun) ||
           (IsValidIndex(i) && (classFlags(wordList()->WordAt(i), SourceLanguage) & WordTypeVerbalNoun) != 0);
}

int TBaseExpression::SkipAdverbs(int i, bool backward) {
    return SkipCategories(i, CategorySetOf({CatAdverb}), backward);
}

// One loop takes adverbs and negations in any mix, which one call each of SkipAdverbs and
// SkipNegations would not: adverb, negation, adverb from index 4 ends at 7. The result can lie
// outside the sentence, where both questions fail and stop the loop.
int TBaseExpression::SkipAdverbsAndNegations(int i, bool backward) {
    const QString negations = NegationList(SourceLanguage);
    const int step = backward ? -1 : 1;
    while (WordCategoryIs(i, CatAdverb) || WordInList(i, negations))
        i += step;
    return i;
}

int TBaseExpression::SkipNegations(int i, bool backward) {
    return SkipWordsInList(i, NegationList(SourceLanguage), backward);
}

bool TBaseExpression::IsOrdinal(int i) {
    return WordCategoryIs(i, CatOrdinal) || WordHasFeature(i, FeatOrdinal);
}

bool TBaseExpression::IsQuestion() {
    return SentenceEndContains(QStringLiteral("?"));
}

// The base accepts any word of a verb group, whatever its form, so FindFiniteVerb then stops at
// the nearest verb-group word.
bool TBaseExpression::IsFiniteVerb(int i) {
    return IsInVerbGroup(i);
}

} // namespace wf
