#pragma once

// The longest dictionary phrase at the start of a text (a selection looked up in the dictionary window:
// "by the way he said" looks up "by the way").

#include <QString>

namespace wf {

class TTransDictionary;

// The length in characters of the text's longest start that a dictionary holds as a headword, trying
// the user dictionary, then the reference dictionary, then the main dictionary: the first that holds a
// candidate decides, and within it the longest candidate wins. Candidates run from the start over one
// blank and a word, then grow by "'", "-" or "." or by the next word for as long as some headword of
// the dictionary begins with them; runs of blanks are looked up as one blank but counted as they are in
// the text. 0 for a text without a blank or when no dictionary holds a candidate. Null dictionaries are
// passed over; letters and digits are those of the language.
int MatchPhraseAtStart(TTransDictionary* reference, TTransDictionary* main, bool sentenceStart,
                       const QString& text, TTransDictionary* user, int language);

} // namespace wf
