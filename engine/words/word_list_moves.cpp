// The word list's operations that move words and groups, with the quotation marks, blanks, first-word
// mark and sentence-start flag kept where they belong.
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_match.h"

#include <algorithm>

namespace wf {

namespace {

// The straight mark is in both quote sets, so its place decides: at the end of a text before a
// word it opens, at the start of a text after a word it closes.
bool isOpeningQuote(QChar ch) {
    return ch == u'"' || ch == u'\u201C' || ch == u'\u201E';
}

bool isClosingQuote(QChar ch) {
    return ch == u'"' || ch == u'\u201D';
}

bool endsWithOpening(const QString& text) {
    return !text.isEmpty() && isOpeningQuote(text.back());
}

bool startsWithClosing(const QString& text) {
    return !text.isEmpty() && isClosingQuote(text.front());
}

} // namespace

// Here and in the moves below, to is the gap in front of word to, counted before anything is taken
// out; the word count means the end. This must run before the words move, since it finds the
// neighbours by their old indexes.
void TBaseExprWords::MoveQuotes(int first, int last, int to) {
    if (!IsValidIndex(first) || !IsValidIndex(last) || first > last || to < 0 || to > GetCount()) return;
    // A block that is the whole list has no neighbour to take a mark. Past this point a block
    // starting at 0 has a word after it, and one ending the list has a word before it.
    if (first == 0 && last == GetCount() - 1) return;
    const bool forward = to > last;
    const bool backward = to < first;
    if (!forward && !backward) return;
    TBeforeAfter& firstRecord = *Punctuation[size_t(first)];
    TBeforeAfter& lastRecord = *Punctuation[size_t(last)];
    TBaseExprWord& firstWord = *Words[size_t(first)];
    TBaseExprWord& lastWord = *Words[size_t(last)];
    const bool lastIsLastWord = last == GetCount() - 1;
    // A block leaving forward without its closing mark leaves the opening one behind: moving b to
    // the end of a "b c" d gives a "c" d b. If the block closes the quotation itself, the mark
    // travels with it.
    if (forward && endsWithOpening(firstRecord.Before) && !startsWithClosing(firstRecord.After) &&
        !startsWithClosing(lastRecord.After)) {
        const QChar mark = firstRecord.Before.back();
        firstRecord.Before.chop(1);
        if (first == 0)
            Punctuation[size_t(last + 1)]->Before.prepend(mark);
        else
            Punctuation[size_t(first - 1)]->After.append(mark);
    } else if (backward && startsWithClosing(lastRecord.After) && !endsWithOpening(lastRecord.Before) &&
               !endsWithOpening(firstRecord.Before)) {
        const QChar mark = lastRecord.After.front();
        lastRecord.After.remove(0, 1);
        if (!lastIsLastWord)
            Punctuation[size_t(last + 1)]->Before.prepend(mark);
        else
            Punctuation[size_t(first - 1)]->After.append(mark);
    } else if (forward && endsWithOpening(firstWord.LeadingText) &&
               !startsWithClosing(firstWord.TrailingText) && !startsWithClosing(lastWord.TrailingText)) {
        const QChar mark = firstWord.LeadingText.back();
        firstWord.LeadingText.chop(1);
        if (first == 0)
            Words[size_t(last + 1)]->LeadingText.prepend(mark);
        else
            Words[size_t(first - 1)]->TrailingText.append(mark);
        // The word just before the destination may close the quotation. Its mark then passes to
        // the block, which ends up inside: moving b behind c in a "b c" d gives a "c b" d.
        TBaseExprWord* before = WordAt(to - 1);
        if (before && before != &lastWord && startsWithClosing(before->TrailingText)) {
            lastWord.TrailingText.append(before->TrailingText.front());
            before->TrailingText.remove(0, 1);
        }
    } else if (backward && startsWithClosing(lastWord.TrailingText) &&
               !endsWithOpening(lastWord.LeadingText) && !endsWithOpening(firstWord.LeadingText)) {
        const QChar mark = lastWord.TrailingText.front();
        lastWord.TrailingText.remove(0, 1);
        if (!lastIsLastWord)
            Words[size_t(last + 1)]->LeadingText.prepend(mark);
        else
            Words[size_t(first - 1)]->TrailingText.append(mark);
    }
    // This is outside the chain above, so it can apply besides a moved quotation mark. Dots ending
    // the sentence stay at its end: moving b to the front of "a b..." gives "b a...".
    if (backward && lastRecord.After.endsWith(QStringLiteral("..."))) {
        lastRecord.After.chop(3);
        if (!lastIsLastWord)
            Punctuation[size_t(last + 1)]->Before.prepend(QStringLiteral("..."));
        else
            Punctuation[size_t(first - 1)]->After.append(QStringLiteral("..."));
    }
}

// Each gap is shared by the After of one word and the Before of the next, so both are looked at
// before a blank is added; a repeated call adds no second one. The outer edges of the list get no
// blank.
void TBaseExprWords::EnsureSpaces(int i, bool before, bool after) {
    if (!IsValidIndex(i)) return;
    if (before && i > 0) {
        if (!textmatch::hasChar(Punctuation[size_t(i - 1)]->After, u' ') &&
            !textmatch::hasChar(Punctuation[size_t(i)]->Before, u' '))
            Punctuation[size_t(i)]->Before.append(u' ');
    }
    if (after && i < GetCount() - 1) {
        if (!textmatch::hasChar(Punctuation[size_t(i)]->After, u' ') &&
            !textmatch::hasChar(Punctuation[size_t(i + 1)]->Before, u' '))
            Punctuation[size_t(i)]->After.prepend(u' ');
    }
}

// Must run before words change place or group, because it reads the groups they have now. It
// appends to groups and may list a group twice if its words are not adjacent; updateGroupBounds
// removes the duplicates.
void TBaseExprWords::collectGroups(int lo, int hi, std::vector<TBaseExprGroup*>& groups) const {
    const TBaseExprGroup* previous = nullptr;
    for (int i = std::max(lo, 0); i <= hi && i < GetCount(); ++i) {
        TBaseExprGroup* group = Words[size_t(i)]->GetGroup();
        if (group == previous) continue;
        previous = group;
        if (IsRealGroup(group)) groups.push_back(group);
    }
}

// Bounds are measured from the group each word points to, so the words must have their final
// places and groups by now. Groups found empty are destroyed while touched may still point to
// them, so callers must not use touched afterwards.
void TBaseExprWords::updateGroupBounds(int lo, int hi, std::vector<TBaseExprGroup*>& touched) {
    // Words outside lo..hi kept their places and groups, so only the touched groups can have new bounds,
    // and their words lie within lo..hi or their former bounds: one walk over that stretch measures them.
    // A move so costs the words it shifted and the groups at its edges, not the whole sentence.
    std::erase_if(touched, [this](const TBaseExprGroup* group) { return !IsRealGroup(group); });
    // Sorting by address lets unique drop repeated groups and lets the walk below use a binary
    // search.
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    int first = lo;
    int last = hi;
    // The former bounds widen the stretch before they are reset. The -1 then means that no word of
    // the group has been met yet, and a First still at -1 after the walk marks a group without
    // words.
    for (TBaseExprGroup* group : touched) {
        if (group->First >= 0) first = std::min(first, group->First);
        if (group->Last >= 0) last = std::max(last, group->Last);
        group->First = group->Last = -1;
    }
    first = std::max(first, 0);
    last = std::min(last, GetCount() - 1);
    TBaseExprGroup* previous = nullptr;
    bool isTouched = false;
    for (int i = first; i <= last; ++i) {
        TBaseExprGroup* group = Words[size_t(i)]->GetGroup();
        // The lookup is done once per run of words with the same group, not once per word.
        if (group != previous) {
            previous = group;
            isTouched = IsRealGroup(group) && std::binary_search(touched.begin(), touched.end(), group);
        }
        if (!isTouched) continue;
        if (group->First < 0) group->First = i;
        group->Last = i;
    }
    // A group left without words is gone.
    if (std::any_of(touched.begin(), touched.end(),
                    [](const TBaseExprGroup* group) { return group->First < 0; }))
        std::erase_if(Groups, [](const std::unique_ptr<TBaseExprGroup>& group) { return group->First < 0; });
    sortGroups();
}

void TBaseExprWords::sortGroups() {
    // A stable insertion sort: after a move only the few groups it shifted are out of place, so this costs
    // the number of groups and not that times its logarithm.
    const auto byFirst = [](const auto& a, const auto& b) { return a->First < b->First; };
    for (auto it = Groups.begin(); it != Groups.end(); ++it) {
        if (it == Groups.begin() || !byFirst(*it, *(it - 1))) continue;
        // With Firsts 0, 5, 3 the group at 3 finds its place before 5, and the rotation gives 0,
        // 3, 5. Taking the upper bound keeps groups with equal First in their former order.
        const auto place = std::upper_bound(Groups.begin(), it, *it, byFirst);
        std::rotate(place, it, it + 1);
    }
}

// Moving word 1 to gap 4 puts it at index 3, since its own removal shifts the gap down; a backward
// move lands at to itself. The gaps on either side of the word are no move and give false.
bool TBaseExprWords::MoveWord(int from, int to, bool spaceBefore, bool spaceAfter) {
    if (!IsValidIndex(from) || to < 0 || to > GetCount() || to == from || to == from + 1) return false;
    const bool forward = to > from;
    TBaseExprWord* word = Words[size_t(from)].get();
    // The feature marks a place rather than a word: the word that becomes first in the clause
    // receives it.
    if (forward && word->HasFeature(FeatClauseStart)) {
        word->ExcludeFeature(FeatClauseStart);
        Words[size_t(from + 1)]->AddFeature(FeatClauseStart);
    } else if (!forward && Words[size_t(to)]->HasFeature(FeatClauseStart)) {
        Words[size_t(to)]->ExcludeFeature(FeatClauseStart);
        word->AddFeature(FeatClauseStart);
    }
    TBaseExprGroup* group = word->GetGroup();
    // A one-word group moves as a group so that it stays with its word. The clause mark has
    // already been passed on, so MoveGroupOfWord finds none to move; it also ensures blanks on
    // both sides whatever the two space arguments say.
    if (IsRealGroup(group) && group->First == from && group->Last == from) return MoveGroupOfWord(from, to);

    MoveQuotes(from, from, to);
    const int final = forward ? to - 1 : to;
    std::vector<TBaseExprGroup*> touched;
    // The groups are collected before the word leaves its own, so that the group it leaves is
    // measured again too.
    collectGroups(std::min(from, final), std::max(from, final), touched);
    word->SetGroup(GetEmptyGroup());
    TBaseExprWord* oldFirst = Words[0].get();
    const quint8 sentenceStart = oldFirst->SentenceStart;
    std::unique_ptr<TBaseExprWord> moved = std::move(Words[size_t(from)]);
    std::unique_ptr<TBeforeAfter> record = std::move(Punctuation[size_t(from)]);
    Words.erase(Words.begin() + from);
    Punctuation.erase(Punctuation.begin() + from);
    moved->IndexHint = final;
    Words.insert(Words.begin() + final, std::move(moved));
    Punctuation.insert(Punctuation.begin() + final, std::move(record));
    // The flag belongs to position 0. The pointer to the old first word stays valid because the
    // list moves the owning pointers and not the words.
    if (Words[0].get() != oldFirst) {
        oldFirst->SentenceStart = 0;
        Words[0]->SentenceStart = sentenceStart;
    }
    EnsureSpaces(final, spaceBefore, spaceAfter);
    EnsureSpaces(std::min(from, GetCount() - 1), spaceBefore, spaceAfter);
    TBaseExprWord* left = WordAt(final - 1);
    TBaseExprWord* right = WordAt(final + 1);
    // The word has no group at this point, so its neighbours decide. Moved within its own group it
    // is taken back in, unless the group is plain; moved to the edge of that group it stays
    // outside.
    if (left && right && left->GetGroup() == right->GetGroup() && IsRealGroup(left->GetGroup())) {
        TBaseExprGroup* around = left->GetGroup();
        touched.push_back(around);
        if (around->GroupType != GroupTypePlain) {
            word->SetGroup(around);
        } else {
            // A plain group does not take the word in: it ends before it, so that it never spans a word
            // that is not its own.
            for (int i = final + 1; i < GetCount() && Words[size_t(i)]->GetGroup() == around; ++i)
                Words[size_t(i)]->SetGroup(GetEmptyGroup());
        }
    }
    updateGroupBounds(std::min(from, final), std::max(from, final), touched);
    return true;
}

// Moves the whole group of word i, whichever of its words i is. False means nothing has changed: a
// bad index, a word without a real group, or a gap within or beside the group.
bool TBaseExprWords::MoveGroupOfWord(int i, int to) {
    if (!IsValidIndex(i) || to < 0 || to > GetCount() || i == to) return false;
    TBaseExprGroup* group = Words[size_t(i)]->GetGroup();
    if (!IsRealGroup(group)) return false;
    const int first = group->First;
    const int last = group->Last;
    if (to >= first && to <= last + 1) return false; // inside or right after itself: no move
    const bool forward = to > last;
    const int size = last - first + 1;
    MoveQuotes(first, last, to);
    if (forward && Words[size_t(first)]->HasFeature(FeatClauseStart) && WordAt(last + 1)) {
        Words[size_t(first)]->ExcludeFeature(FeatClauseStart);
        Words[size_t(last + 1)]->AddFeature(FeatClauseStart);
    } else if (!forward && Words[size_t(to)]->HasFeature(FeatClauseStart)) {
        Words[size_t(to)]->ExcludeFeature(FeatClauseStart);
        Words[size_t(first)]->AddFeature(FeatClauseStart);
    }
    // A group 1..2 moved to gap 5 lands at 3..4, and words 1..4 are affected; a group 3..4 moved
    // to gap 1 lands at 1..2 with the same stretch affected.
    const int newFirst = forward ? to - size : to;
    const int lo = std::min(first, newFirst);
    const int hi = std::max(last, newFirst + size - 1);
    std::vector<TBaseExprGroup*> touched;
    collectGroups(lo, hi, touched);
    // A group spanning the place the block goes to is cut back before it.
    for (const auto& other : Groups)
        if (other.get() != group && other->First < to && to <= other->Last) {
            // The cut group is measured again after the move from its words' own groups, like the
            // others in touched.
            touched.push_back(other.get());
            other->SetLast(to - 1);
        }

    TBaseExprWord* oldFirst = Words[0].get();
    const quint8 sentenceStart = oldFirst->SentenceStart;
    std::vector<std::unique_ptr<TBaseExprWord>> words;
    std::vector<std::unique_ptr<TBeforeAfter>> records;
    // The pointers are taken out first, so the erase below removes empty slots and destroys no
    // word or record.
    for (int w = first; w <= last; ++w) {
        words.push_back(std::move(Words[size_t(w)]));
        records.push_back(std::move(Punctuation[size_t(w)]));
    }
    Words.erase(Words.begin() + first, Words.begin() + last + 1);
    Punctuation.erase(Punctuation.begin() + first, Punctuation.begin() + last + 1);
    for (int k = 0; k < size; ++k) {
        words[size_t(k)]->IndexHint = newFirst + k;
        Words.insert(Words.begin() + newFirst + k, std::move(words[size_t(k)]));
        Punctuation.insert(Punctuation.begin() + newFirst + k, std::move(records[size_t(k)]));
    }
    if (Words[0].get() != oldFirst) {
        oldFirst->SentenceStart = 0;
        Words[0]->SentenceStart = sentenceStart;
    }
    updateGroupBounds(lo, hi, touched);
    const int newLast = newFirst + size - 1;
    EnsureSpaces(newFirst, true, true);
    EnsureSpaces(newLast, true, true);
    // The gap the block left is closed in front of this word. After a backward move of the last
    // group the index would be past the end, hence the limit in the next line.
    const int oldPosition = forward ? first : last + 1;
    EnsureSpaces(std::min(oldPosition, GetCount() - 1), true, true);
    return true;
}

// Moves the range piece by piece and keeps its order. Whole groups inside it stay together, while
// a group reaching beyond it is handled word by word. False means that nothing was moved.
bool TBaseExprWords::MoveWordRange(int first, int last, int to) {
    if (!IsValidIndex(first) || !IsValidIndex(last) || first > last || to < 0 || to > GetCount())
        return false;
    if (to >= first && to <= last + 1) return false;
    const bool backward = to < first;
    int source = first;
    int target = to;
    int left = last - first + 1;
    bool firstStep = true;
    while (left > 0) {
        TBaseExprGroup* group = Words[size_t(source)]->GetGroup();
        int size = 1;
        // A group is moved in one step only if it starts here and fits in what is left of the
        // range; otherwise MoveGroupOfWord would take words along from outside the range.
        if (IsRealGroup(group) && group->First == source && group->Last - group->First + 1 <= left &&
            group->Last > group->First) {
            size = group->Last - group->First + 1;
            MoveGroupOfWord(source, target);
        } else {
            // Blanks are asked for at the outer ends of the range, so single words inside it keep
            // the spacing they have.
            MoveWord(source, target, firstStep, left == 1);
        }
        left -= size;
        firstStep = false;
        // Moving forward, the next piece slides into source and the gap stays the same: with a b c
        // d e, moving 1..2 to 4 gives a c d b e, then a d b c e. Moving backward, each piece lands
        // behind the one before, so both indexes advance by its size.
        if (backward) {
            source += size;
            target += size;
        }
    }
    return true;
}

} // namespace wf
