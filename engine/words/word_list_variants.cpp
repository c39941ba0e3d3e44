// Alternative whole-sentence translations and the segments of the interactive working modes.
#include "engine/words/base_expr_words.h"

#include "engine/words/word_sentence.h"

#include <limits>

namespace wf {

namespace {

// Enumerates the combinations of word translations in a sentence and divides its words into
// numbered segments whose variants can be counted, read as text or applied separately.
// PreparePossibleSentences marks the segment starts, then numbers them through the nested
// sentences; the segment methods use those numbers to find the list and word range concerned.
// CountVariants fills that list's PossibleSentences, the one table that the text and apply methods
// read by index. The table describes only the range counted last, so it must be filled for a range
// before that range is read.
constexpr int MaxAlternatives = 1000;

// The word lists of the sentences nested under the word, in order.
std::vector<TBaseExprWords*> nestedLists(TBaseExprWord* word) {
    std::vector<TBaseExprWords*> lists;
    if (!word || !word->SubExpressions) return lists;
    // Null lists are left out, so a nested index used below is a position in this result, not
    // necessarily the sentence's number in SubExpressions.
    for (int s = 0; s < word->SubExpressions->GetCount(); ++s)
        if (TBaseExprWords* list = word->SubExpressions->WordsOf(s)) lists.push_back(list);
    return lists;
}

// A word without translations still counts as one candidate; a zero would wipe out the whole
// product.
int candidateCount(const TBaseExprWord* word) {
    return std::max(word->Translations.GetCount(), 1);
}

// a * b, capped at the type's maximum once it would overflow (or once a factor is capped).
template <class T>
T cappedProduct(T a, T b) {
    T result;
    if (__builtin_mul_overflow(a, b, &result)) return std::numeric_limits<T>::max();
    return result;
}

} // namespace

// Returns the full number of combinations but stores at most MaxAlternatives of them, so the
// result can exceed the valid indices of PossibleSentences. An invalid range returns 0 and leaves
// the table as it was.
int TBaseExprWords::CountVariants(int first, int last, bool skipNested) {
    if (!IsValidIndex(first) || !IsValidIndex(last) || first > last) return 0;
    qint32 count = 1;
    // One odometer digit per word, and per nested sentence of a word unless they are skipped.
    struct Digit {
        int word;
        int nested; // -1 for the word's own candidate
        int size;
    };
    std::vector<Digit> digits;
    for (int i = first; i <= last; ++i) {
        TBaseExprWord* word = Words[size_t(i)].get();
        const int own = candidateCount(word);
        count = cappedProduct<qint32>(count, own);
        digits.push_back({i, -1, own});
        if (skipNested) continue;
        const std::vector<TBaseExprWords*> lists = nestedLists(word);
        for (size_t n = 0; n < lists.size(); ++n) {
            TBaseExprWords* list = lists[n];
            const int variants =
                list->GetCount() > 0 ? list->CountVariants(0, list->GetCount() - 1, false) : 1;
            count = cappedProduct<qint32>(count, std::max(variants, 1));
            // The digit runs over the sentences the nested list has stored, since its value is an
            // index into them. With 5000 nested variants, count is multiplied by 5000 while the
            // digit has 1000 values.
            digits.push_back({i, int(n), std::max(list->PossibleSentences.GetCount(), 1)});
        }
    }
    PossibleSentences.Clear();
    PossibleSentences.WordCount = last - first + 1;
    PossibleSentences.FirstWord = first;
    std::vector<int> values(digits.size(), 0);
    while (PossibleSentences.GetCount() < MaxAlternatives) {
        TPossibleSentence& sentence = PossibleSentences.GetItem(PossibleSentences.Add());
        for (size_t d = 0; d < digits.size(); ++d) {
            TPossibleSentenceWord& word = sentence.GetWord(digits[d].word);
            if (digits[d].nested < 0) {
                word.Choice = values[d];
                // A word's own digit precedes its nested digits, so the length is set before
                // SetChoice is called for them.
                if (!skipNested) word.SetLength(int(nestedLists(Words[size_t(digits[d].word)].get()).size()));
            } else {
                word.SetChoice(digits[d].nested, values[d]);
            }
        }
        // The first word's digit turns fastest.
        size_t d = 0;
        // Adds one with carry. For two words with 2 and 3 candidates the rows are 0-0, 1-0, 0-1,
        // 1-1, 0-2, 1-2.
        for (; d < digits.size(); ++d) {
            if (++values[d] < digits[d].size) break;
            values[d] = 0;
        }
        // Every digit has wrapped back to zero, so all combinations are stored.
        if (d == digits.size()) break;
    }
    return count;
}

// Marks segment starts so that the candidate product of a segment stays within limit where
// possible. A single word above the limit, or a group kept together, may still exceed it.
void TBaseExprWords::BuildPossibleSentences(qint64 limit) {
    if (GetCount() == 0) return;
    for (int i = 0; i < GetCount(); ++i) {
        TBaseExprWord* word = Words[size_t(i)].get();
        // A word following one with nested sentences opens a new segment, because the nested
        // segments are numbered between the two.
        if (i == 0 || nestedOf(WordAt(i - 1))) word->AddFeature(FeatSegmentStart);
        for (TBaseExprWords* list : nestedLists(word))
            list->BuildPossibleSentences(limit);
    }
    int start = 0;
    while (start < GetCount()) {
        int first = 0;
        int end = 0;
        GetSegmentBounds(start, first, end);
        int cut = end;
        auto product = [this, start](int last) {
            qint64 result = 1;
            for (int i = start; i <= last; ++i)
                result = cappedProduct<qint64>(result, candidateCount(Words[size_t(i)].get()));
            return result;
        };
        // With a limit of 20 and candidate counts 3, 4 and 2, the product 24 is too large, so the
        // cut moves back to the second word (12) and the third starts a new segment.
        while (cut > start && product(cut) > limit)
            --cut;
        if (cut < end) {
            TBaseExprGroup* group = Words[size_t(cut)]->GetGroup();
            // The cut would split a group. A group that began at or before this segment's start is
            // kept whole despite the limit; a later one moves entirely to the next segment. Either
            // way the segment keeps at least one word.
            if (IsRealGroup(group) && group == Words[size_t(cut + 1)]->GetGroup()) {
                if (group->First <= start)
                    cut = std::min(group->Last, end);
                else
                    cut = group->First - 1;
            }
        }
        if (cut < end) Words[size_t(cut + 1)]->AddFeature(FeatSegmentStart);
        start = cut + 1;
    }
}

// Numbers run depth first: a word, then its nested sentences, then the next word. The last number
// used is returned so that the caller can continue from it.
int TBaseExprWords::NumberWords(int start, bool skipFirst) {
    WordNumbers.assign(size_t(GetCount()), start);
    int number = start;
    for (int i = 0; i < GetCount(); ++i) {
        TBaseExprWord* word = Words[size_t(i)].get();
        // With skipFirst the first segment keeps the number start itself; a nested list passes
        // false, so its first word takes a new number.
        if (word->HasFeature(FeatSegmentStart) && !(i == 0 && skipFirst)) ++number;
        WordNumbers[size_t(i)] = number;
        for (TBaseExprWords* list : nestedLists(word))
            number = list->NumberWords(number, false);
    }
    return number;
}

void TBaseExprWords::PreparePossibleSentences() {
    // The marks must be set before NumberWords, which raises the number at each of them.
    BuildPossibleSentences(20);
    const int last = NumberWords(0, true);
    // A sentence with a single segment gets 0, as an empty one does; last number 2 gives 3
    // segments.
    SegmentCount = last == 0 ? 0 : last + 1;
}

void TBaseExprWords::GetSegmentBounds(int i, int& first, int& last) const {
    first = last = -1;
    if (!IsValidIndex(i)) return;
    first = i;
    while (first > 0 && !Words[size_t(first)]->HasFeature(FeatSegmentStart))
        --first;
    last = i;
    while (last + 1 < GetCount() && !Words[size_t(last + 1)]->HasFeature(FeatSegmentStart))
        ++last;
}

// The bounds are indices in the returned list, which may be a nested one, so they must not be
// applied to this list.
TBaseExprWords* TBaseExprWords::FindNumberedWord(int segment, int& first, int& last) {
    first = last = -1;
    for (int i = 0; i < GetCount(); ++i) {
        if (size_t(i) < WordNumbers.size() && WordNumbers[size_t(i)] == segment) {
            GetSegmentBounds(i, first, last);
            return this;
        }
        for (TBaseExprWords* list : nestedLists(Words[size_t(i)].get()))
            if (TBaseExprWords* found = list->FindNumberedWord(segment, first, last)) return found;
    }
    return nullptr;
}

// Appends to text. The surrounding texts are added only when the range touches that end of the
// list, so a middle segment comes without them.
void TBaseExprWords::GetPossibleSentenceText(int n, int first, int last, bool skipNested, QString& text) {
    if (n < 0 || n >= PossibleSentences.GetCount() || !IsValidIndex(first) || !IsValidIndex(last)) return;
    TPossibleSentence& sentence = PossibleSentences.GetItem(n);
    if (first == 0) text += TextBefore;
    for (int i = first; i <= last; ++i) {
        TPossibleSentenceWord& choice = sentence.GetWord(i);
        TBaseExprWord* word = Words[size_t(i)].get();
        text += word->GetOutputTextFor(choice.Choice);
        if (skipNested) continue;
        const std::vector<TBaseExprWords*> lists = nestedLists(word);
        // Each nested choice is an index into that nested list's own PossibleSentences, as filled
        // by the same whole-list count.
        for (size_t k = 0; k < lists.size(); ++k)
            if (lists[k]->GetCount() > 0)
                lists[k]->GetPossibleSentenceText(choice.GetChoice(int(k)), 0, lists[k]->GetCount() - 1,
                                                  false, text);
    }
    if (last == GetCount() - 1) text += TextAfter;
}

void TBaseExprWords::ApplyPossibleSentence(int n, int first, int last, bool skipNested) {
    if (n < 0 || n >= PossibleSentences.GetCount() || !IsValidIndex(first) || !IsValidIndex(last)) return;
    TPossibleSentence& sentence = PossibleSentences.GetItem(n);
    for (int i = first; i <= last; ++i) {
        TPossibleSentenceWord& choice = sentence.GetWord(i);
        TBaseExprWord* word = Words[size_t(i)].get();
        word->SelectTranslation(choice.Choice);
        if (skipNested) continue;
        const std::vector<TBaseExprWords*> lists = nestedLists(word);
        for (size_t k = 0; k < lists.size(); ++k) {
            // The variant is recorded even for an empty nested list, which has no words to select.
            lists[k]->NestedVariant = choice.GetChoice(int(k));
            if (lists[k]->GetCount() > 0)
                lists[k]->ApplyPossibleSentence(lists[k]->NestedVariant, 0, lists[k]->GetCount() - 1, false);
        }
    }
}

int TBaseExprWords::CountSegmentVariants(int segment) {
    int first = -1;
    int last = -1;
    TBaseExprWords* list = FindNumberedWord(segment, first, last);
    // Nested sentences are skipped because they have segments of their own; an unknown segment
    // gives 0.
    return list ? list->CountVariants(first, last, true) : 0;
}

QString TBaseExprWords::GetSegmentVariantText(int segment, int n) {
    int first = -1;
    int last = -1;
    QString text;
    TBaseExprWords* list = FindNumberedWord(segment, first, last);
    if (!list) return text;
    // The table may still hold another segment's range, whose indices would mean other words, so
    // it is rebuilt when the first word or the length differs.
    if (list->PossibleSentences.FirstWord != first || list->PossibleSentences.WordCount != last - first + 1)
        list->CountVariants(first, last, true);
    list->GetPossibleSentenceText(n, first, last, true, text);
    return text;
}

void TBaseExprWords::ApplySegmentVariant(int segment, int n) {
    int first = -1;
    int last = -1;
    TBaseExprWords* list = FindNumberedWord(segment, first, last);
    if (!list) return;
    // Same check as for the text, so that n selects the combination whose text was shown for it.
    if (list->PossibleSentences.FirstWord != first || list->PossibleSentences.WordCount != last - first + 1)
        list->CountVariants(first, last, true);
    list->ApplyPossibleSentence(n, first, last, true);
}

} // namespace wf
