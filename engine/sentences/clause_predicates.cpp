// Clauses and phrases: the clause of a word (from a word with feature 59, or word 0, to the word before
// the next such word), sections of it, searches inside it and the walk over a phrase.
#include "engine/sentences/base_expression.h"

#include "dictionary/grammar/closed_word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

namespace wf {

// Both ends start at the word itself and widen until a word with FeatClauseStart. The word that
// has the feature belongs to its own clause, so the backward scan stops on it and the forward scan
// stops just before the next one. With starts at 4 and 9 in 12 words, word 6 gives 4..8, and word
// 2 gives 0..3 because word 0 opens a clause without the feature. An invalid index gives -1, -1,
// which callers test through first.
void TBaseExpression::GetClauseBounds(int i, int& first, int& last) {
    first = last = -1;
    if (!IsValidIndex(i)) return;
    TBaseExprWords* words = wordList();
    first = i;
    while (first > 0 && !words->WordAt(first)->HasFeature(FeatClauseStart))
        --first;
    last = i;
    const int count = words->GetCount();
    while (last + 1 < count && !words->WordAt(last + 1)->HasFeature(FeatClauseStart))
        ++last;
}

int TBaseExpression::GetClauseFirst(int i) {
    int first, last;
    GetClauseBounds(i, first, last);
    return first;
}

int TBaseExpression::GetClauseLast(int i) {
    int first, last;
    GetClauseBounds(i, first, last);
    return last;
}

void TBaseExpression::GetClauseSection(int i, int& first, int& last, bool cutAtSubject, bool cutAtVerb) {
    GetClauseBounds(i, first, last);
    if (first < 0) return;
    TBaseExprWords* words = wordList();
    const auto subjectGroup = [&](int w) {
        TBaseExprGroup* group = words->GetWord(w)->GetGroup();
        return words->IsRealGroup(group) && group->InKindSet1();
    };
    if (cutAtSubject) {
        // If i itself stands in such a group, the scan starts from that group's last word;
        // otherwise the word's own group would end the section at once.
        int j = subjectGroup(i) ? GetGroupLast(i) : i;
        while (j < last && !subjectGroup(j + 1))
            ++j;
        last = j;
    }
    if (cutAtVerb) {
        // The search starts after i, so a finite verb at i does not count. The verb found stays in
        // the section, whereas the subject cut ends before its group.
        int j = i + 1;
        while (j < last && !IsFiniteVerb(j))
            ++j;
        if (j < last) last = j;
    }
}

bool TBaseExpression::IsClauseEnd(int i) {
    return IsLastWord(i) || WordHasFeature(i + 1, FeatClauseStart);
}

// Also true when only skippable words stand between the start of the clause and i.
bool TBaseExpression::IsAtClauseStart(int i, const TCategorySet& categories, bool allowCommas) {
    if (i == 0 || WordHasFeature(i, FeatClauseStart)) return IsValidIndex(i);
    // With no category and no comma allowed nothing can be skipped, so the walk back is spared.
    if ((categories.none() && !allowCommas) || i <= 0 || !IsValidIndex(i)) return false;
    for (int n = i - 1; n >= 0; --n) {
        if (!WordCategoryInSet(n, categories) && !(allowCommas && WordIs(n, QStringLiteral(","))))
            return false;
        // Tested after the category check, so the clause's first word must be skippable too: with
        // a start at 4 and i = 6, both 5 and 4 have to pass.
        if (n == 0 || WordHasFeature(n, FeatClauseStart)) return true;
    }
    return false;
}

bool TBaseExpression::InClauseOf(int i, int j) {
    if (!IsValidIndex(i)) return false;
    int first, last;
    GetClauseBounds(j, first, last);
    return first >= 0 && i >= first && i <= last;
}

int TBaseExpression::FindWordInRange(int first, int last, QStringView list, bool ignoreCase,
                                     bool ignoreNumber) {
    if (last < first) return -1;
    // A negative first is raised to 0 and a last beyond the sentence ends at the final valid word,
    // so callers may pass loose bounds.
    for (int k = qMax(first, 0); k <= last && IsValidIndex(k); ++k)
        if (WordInList(k, list, ignoreCase, ignoreNumber)) return k;
    return -1;
}

int TBaseExpression::FindWordInSentence(QStringView list, bool ignoreCase, bool ignoreNumber) {
    TBaseExprWords* words = wordList();
    return words ? FindWordInRange(0, words->GetCount() - 1, list, ignoreCase, ignoreNumber) : -1;
}

int TBaseExpression::FindWordInClause(int i, QStringView list, bool ignoreCase, bool ignoreNumber) {
    int first, last;
    GetClauseBounds(i, first, last);
    if (first < 0) return -1;
    return FindWordInRange(first, last, list, ignoreCase, ignoreNumber);
}

int TBaseExpression::FindBaseFormInClause(int i, QStringView list, int start) {
    int first, last;
    GetClauseBounds(i, first, last);
    if (first < 0) return -1;
    // A negative start means the clause's first word. Any other start is used as given, and one
    // beyond last finds nothing.
    for (int k = start >= 0 ? start : first; k <= last; ++k)
        if (BaseFormInList(k, list)) return k;
    return -1;
}

// Steps over whole groups and the allowed single words, and returns the first position that does
// not continue the phrase: one past its end going forward, one before its beginning (possibly -1)
// going backward. If word i continues nothing, i comes back. With groups 3..4 and 6..7 joined by a
// conjunction at 5, a forward walk from 3 with conjunctions goes 5, 6, 8 and returns 8.
int TBaseExpression::FindPhraseEnd(int i, bool withAdverbs, bool withConjunctions, bool stopAtClauseStart,
                                   bool backward) {
    TBaseExprWords* words = wordList();
    if (!words) return i;
    const QString conjunctions = withConjunctions ? ConjunctionOrCommaList(SourceLanguage) : QString();
    // The locution test looks at the start word (and the word after it), not at the current word.
    const bool startsLocution = WordCategoryIs(i, CatPrepositionalLocution);
    int r = i;
    if (backward) {
        while (r >= 0) {
            int c;
            if (IsInBareNounGroup(r)) {
                c = GetGroupFirst(r) - 1;
            } else if (startsLocution) {
                c = r - 1;
            } else if (IsInPrepositionalGroup(r)) {
                c = GetGroupFirst(r) - 1;
                // A preposition just before the group belongs to the phrase: with it at 2 and the
                // group at 3..5, c goes from 2 to 1.
                if (WordCategoryIs(c, CatPreposition)) --c;
            } else if (withAdverbs && WordCategoryIs(r, CatAdverb)) {
                c = r - 1;
            } else if (withConjunctions && WordInList(r, conjunctions) && IsInNounGroup(r - 1)) {
                c = r - 1;
            } else {
                return r;
            }
            // c + 1 is the first word of the piece just passed. Here the result is that word
            // itself, still inside the phrase, unlike the other backward results.
            if (stopAtClauseStart && WordHasFeature(c + 1, FeatClauseStart)) return c + 1;
            r = c;
        }
        return r;
    }
    const int count = words->GetCount();
    const bool nextLocution = WordCategoryIs(i + 1, CatPrepositionalLocution);
    while (r <= count) {
        // Tested before any step, so a forward walk from a word that opens a clause returns i
        // unmoved.
        if (stopAtClauseStart && WordHasFeature(r, FeatClauseStart)) return r;
        int c;
        if (IsInBareNounGroup(r)) {
            c = GetGroupLast(r) + 1;
        } else if (startsLocution) {
            c = r + 1;
        } else if (IsPrepositionBeforeGroup(r, false)) {
            c = GetGroupLast(r + 1) + 1;
        } else if (IsInPrepositionalGroup(r)) {
            c = GetGroupLast(r) + 1;
        } else if (withAdverbs && WordCategoryIs(r, CatAdverb)) {
            c = r + 1;
        } else if (withConjunctions && WordInList(r, conjunctions) &&
                   (IsInBareNounGroup(r + 1) || IsPrepositionBeforeGroup(r + 1, false) ||
                    IsInPrepositionalGroup(r + 1) || nextLocution ||
                    (withAdverbs && WordCategoryIs(r + 1, CatAdverb)))) {
            // The conjunction or comma is crossed only when the word after it can carry the phrase
            // on, so a trailing one stays outside.
            c = r + 1;
        } else {
            return r;
        }
        r = c;
    }
    return r;
}

} // namespace wf
