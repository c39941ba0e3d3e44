#pragma once

// The by-ear spelling converter of Russian. A user who hears a Russian word writes it the way it sounds,
// in Polish letters (input text format 8); the converter finds the spelling in the dictionaries' internal
// Latin writing of Russian (format 9) that it stands for. It tries, letter by letter, the spellings each
// heard letter may stand for (russian_heard_spelling_rules.h) and accepts the first complete spelling a
// dictionary of the subset knows: a depth-first search, with a second pass that also tries letters
// written but not heard, doubled consonants and final voiced consonants heard voiceless.
//
// The search is bounded: a word longer than HeardSpellingMaxWordLength letters is not searched, and a
// word's search gives up after HeardSpellingLookUpLimit end-of-word look-ups. Such a word stays as typed,
// as a word without a match does.
//
// The subset is used from the calling thread only, as every subset is.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace wf {

class TDictionariesSubset;

// The most end-of-word look-ups (each two to five dictionary look-ups) one word's search makes.
inline constexpr int HeardSpellingLookUpLimit = 10000;
// The longest word that is searched (the search goes one level deeper for each letter with alternatives).
inline constexpr int HeardSpellingMaxWordLength = 100;

// The search modes of a level.
inline constexpr int HeardModeTop = 1;    // the top level of the plain pass
inline constexpr int HeardModePlain = 2;  // every deeper level of the plain pass
inline constexpr int HeardModeSilent = 4; // every level of the silent-letter pass

// The characters that make up words in a text: 460 letters in code-point order (Latin, Latin extended,
// Greek and Cyrillic ranges). Apostrophes, digits, blanks and punctuation are not word letters.
QStringView WordLetters();

// One conversion context per converted word, shared by every level of its search.
struct THeardSpellingContext {
    // The dictionaries: the user dictionary, the main dictionary and the reference dictionary of word forms.
    TDictionariesSubset* Subset = nullptr;

    // What the last search of a word did (reset when a top-level search starts).
    int EndOfWordLookUps = 0;
    int DictionaryLookUps = 0;
    bool SilentPassStarted = false;
    bool GaveUp = false; // the look-up limit was reached: the search stopped without a spelling
    // When set, every spelling looked up is appended (in the case pattern it was looked up in).
    QStringList* Candidates = nullptr;

    // The states of levels that found nothing: a level of the same state finds nothing again.
    QSet<QString> FailedLevels;
    // The word being searched, lower-cased.
    QString Word;
    QString Lowered;
};

// The text with every word (a run of WordLetters) that converts replaced by its spelling; words without
// a match stay as typed, and so does everything between the words. An empty text comes back unchanged.
QString ConvertHeardText(const QString& text, TDictionariesSubset* subset);

// One level of the search: true when a spelling of the word from the position on, appended to the output
// built so far, is a dictionary word; the output then holds the whole spelling in the word's case pattern.
// Called from outside with position 1, guard 0, caller mode and mode HeardModeTop (a top-level search
// resets the context's record). With position 1 the output is cleared first; with a later position it is
// the prefix built by the calling level. The guard is a position at which the silent-letter block is not
// applied (0: none). A level of the top mode starts its deeper levels in the plain mode; the other modes
// keep theirs. When the top level finds nothing and the word has a silent-letter position, the level
// returns the silent-letter pass instead. On failure the output holds no spelling of use.
bool ConvertHeardSpelling(const QString& word, int position, QString& output, int guard, int callerMode,
                          int mode, THeardSpellingContext& context);

} // namespace wf
