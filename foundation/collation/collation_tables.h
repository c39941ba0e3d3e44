#pragma once

#include <array>
#include <string_view>

namespace wf {

// The constant tables of the dictionary order, indexed by the language number 0-20.
// They are data on which the order of every shipped dictionary file rests: change nothing here.

// Rank of an upper-cased letter = its 1-based position in the language's alphabet; absent letters rank 0.
extern const std::array<std::u16string_view, 21> CollationAlphabets;
// An upper-cased character that occurs here counts as a letter in the comparison walk.
extern const std::array<std::u16string_view, 21> CollationLetters;

// Two equally long strings: the letter at position k of `from` is replaced by the letter at position k of
// `to`; the first occurrence in `from` decides.
struct TAccentFoldPair {
    std::u16string_view from;
    std::u16string_view to;
};
// Rows 0-11 are the secondary rows used inside the walk, rows 12-20 the primary rows.
extern const std::array<TAccentFoldPair, 21> AccentFoldPairs;

struct THunDigraphMark {
    std::u16string_view digraph;
    std::u16string_view replacement;
};
extern const std::array<THunDigraphMark, 27> HungarianDigraphMarks;

struct THunSortZamienAlt {
    std::u16string_view pattern;
    std::u16string_view replacement;
    int step;
    int deleteCount;
    int advance;
    bool onlyAtStart;
};
extern const std::array<THunSortZamienAlt, 10> HungarianGeminates;

// Secondary fold row used inside the walk for a language number, -1 when none.
int SecondaryFoldRow(int languageNumber);
// Primary fold row used by the accent-folding options for a language number, -1 when none.
int PrimaryFoldRow(int languageNumber);

} // namespace wf
