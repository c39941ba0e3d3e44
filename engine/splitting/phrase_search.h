#pragma once

// The dictionary questions of the sentence splitter: multi-word headwords at a text position, whole
// sentences of the sentence archive, and whether a text is a headword at all.

#include <QString>

namespace wf {

class TBaseExprWords;
class TExpressions;
class TFindOptions;

// What the phrase searches of one sentence share: the memo of the subset bound once to the dictionaries'
// state, which stays as it is while a sentence is split. Empty before the first search.
struct TPhraseSearchBinding {
    const void* Memo = nullptr;
    quint64 Stamp = 0;
};

// The length of the longest run of whole words at the start of text that is one headword (0 = none).
// Only tried when a blank, "&" or "/" occurs in text. With a binding the searches made with it bind the
// memo once.
int FindPhraseAt(TExpressions& list, TBaseExprWords& words, QStringView text, bool firstWord,
                 TPhraseSearchBinding* binding = nullptr);
// The length of the longest prefix of text that is an archived source sentence and its first stored
// translation; 0 when none.
int FindArchivedSentencePrefix(TExpressions& list, const QString& text, QString& translation);
// Whether text is a headword of the user, names or main dictionaries or a word form of the reference
// dictionary. Without excludeNoPrior the never-one-token phrases (and with firstWord the phrases never
// taken at a sentence start) are refused; with it entries marked "{NOPRIOR}" do not count.
bool IsDictionaryWord(TExpressions& list, const QString& text, bool firstWord, bool excludeNoPrior);
// Whether some headword of the user, names, main or reference dictionary begins with text.
bool HasEntriesStartingWith(TExpressions& list, const QString& text);

} // namespace wf
