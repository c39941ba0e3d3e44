/*
 * Keeps a list of alternative sentences, each with its own words and their nested choices, and
 * answers an index outside the list with a usable object. A valid index also moves the current
 * pointer, so a later request outside the list gives the item last reached. The items are held by
 * unique_ptr, so these pointers stay valid while the vectors grow, and Clear resets them with the
 * items.
 */
#include "engine/words/possible_sentences.h"

#include <algorithm>

namespace wf {

int TPossibleSentenceWord::GetChoice(int index) const {
    if (index < 0 || index >= Length()) return 0;
    return NestedChoices[size_t(index)];
}

void TPossibleSentenceWord::SetChoice(int index, int value) {
    if (index >= 0 && index < Length()) NestedChoices[size_t(index)] = value;
}

void TPossibleSentenceWord::SetLength(int n) {
    n = std::max(n, 0);
    if (n == Length()) return;
    NestedChoices.assign(size_t(n), 0);
}

TPossibleSentenceWord& TPossibleSentence::GetWord(int n) {
    // Widened to 64 bits so that the subtraction cannot overflow; with FirstWord 5, word 7 is item
    // 2.
    const qint64 item = qint64(n) - FirstWord;
    if (item >= 0 && item < GetCount()) {
        CurrentWord = Words[size_t(item)].get();
        return *CurrentWord;
    }
    if (CurrentWord) return *CurrentWord;
    Placeholder = TPossibleSentenceWord();
    return Placeholder;
}

int TPossibleSentence::AddWord() {
    Words.push_back(std::make_unique<TPossibleSentenceWord>());
    return GetCount() - 1;
}

void TPossibleSentence::Clear() {
    Words.clear();
    CurrentWord = nullptr;
    FirstWord = 0;
}

int TPossibleSentences::Add() {
    auto sentence = std::make_unique<TPossibleSentence>();
    sentence->FirstWord = FirstWord;
    for (int i = 0; i < WordCount; ++i)
        sentence->AddWord();
    Items.push_back(std::move(sentence));
    Current = Items.back().get();
    return GetCount() - 1;
}

TPossibleSentence& TPossibleSentences::GetItem(int index) {
    if (index >= 0 && index < GetCount()) {
        Current = Items[size_t(index)].get();
        return *Current;
    }
    if (Current) return *Current;
    Placeholder.Clear();
    return Placeholder;
}

void TPossibleSentences::Clear() {
    Items.clear();
    Current = nullptr;
    // FirstWord keeps its value here, so WordCount alone must be set again before the next Add.
    WordCount = 0;
}

} // namespace wf
