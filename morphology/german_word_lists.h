#pragma once

// The two German word lists that the German analysis consults for a capitalised word at a sentence
// start. Both hold lower-case words and are read once from the program's data on first use; afterwards
// they are only read, so any thread may ask.

#include <QString>

namespace wf {

// True when the word (in any case) is one that is always taken in its lower-case form at a sentence
// start: articles, pronouns, prepositions, conjunctions, adverbs, particles.
bool IsInFirstGermanWordList(const QString& word);

// True when the word (in any case) is one whose capitalised form is also a noun ("Morgen", "Essen"); the
// analysis takes it in lower case only when the next word is not a verb.
bool IsInSecondGermanWordList(const QString& word);

} // namespace wf
