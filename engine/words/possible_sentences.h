#pragma once

// The alternative translations of a sentence that the interactive working modes offer: one
// TPossibleSentence per combination of candidate choices, one TPossibleSentenceWord per sentence word.
// Getters never answer null: outside the list they give the current item, or, before there is one, a
// placeholder in its creation state.

#include <QtGlobal>

#include <memory>
#include <vector>

namespace wf {

class TPossibleSentenceWord {
public:
    // NestedChoices[i], 0 outside the array.
    int GetChoice(int index) const;
    // Only inside the array.
    void SetChoice(int index, int value);
    // Resizes to n and zeroes every element; nothing when n is the length already.
    void SetLength(int n);
    int Length() const { return int(NestedChoices.size()); }

    std::vector<qint32> NestedChoices; // per nested sentence of the word: the alternative chosen in it
    qint32 Choice = 0;                 // the word's chosen candidate
};

class TPossibleSentence {
public:
    // The word for sentence word n (item n - FirstWord); outside: the current word.
    TPossibleSentenceWord& GetWord(int n);
    int GetCount() const { return int(Words.size()); }
    // Appends a word; its index.
    int AddWord();
    // Frees the words; FirstWord := 0.
    void Clear();

    qint32 FirstWord = 0;

private:
    std::vector<std::unique_ptr<TPossibleSentenceWord>> Words;
    TPossibleSentenceWord* CurrentWord = nullptr;
    TPossibleSentenceWord Placeholder;
};

class TPossibleSentences {
public:
    // A new alternative with WordCount words and FirstWord; its index.
    int Add();
    // In range: that one, made current; else the current one.
    TPossibleSentence& GetItem(int index);
    int GetCount() const { return int(Items.size()); }
    // Frees all; WordCount := 0.
    void Clear();

    qint32 WordCount = 0;
    qint32 FirstWord = 0;

private:
    std::vector<std::unique_ptr<TPossibleSentence>> Items;
    TPossibleSentence* Current = nullptr;
    TPossibleSentence Placeholder;
};

} // namespace wf
