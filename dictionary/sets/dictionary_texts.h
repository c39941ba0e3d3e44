#pragma once

// The dictionary engine's own interface texts in the seven interface languages: the default user
// dictionary's description, the names of the user-dictionary types, the conversion messages, the language
// words that name pairs, and the messages of the user-dictionary list. The column of an interface language
// is LanguageToTextColumn's (languages without a column of their own read the Polish one). The table is
// compiled in from data/dictionary/dictionary_texts.tsv and read once on first use.

#include <QString>

namespace wf {

// Text number 0: the description of the default user dictionary.
QString GetDictionaryText(int languageIndex);
// Texts 1-30: 1-5 the user-dictionary types 0-4 (number = type + 1), 6 the question before a converted
// user dictionary replaces a file, 7 the message when saving it fails ("%s" is the file name), 11-17 the
// first element of a compound language adjective and 21-27 the language names (Polish, English, French,
// German, Italian, Spanish, Russian). Numbers 8-10, 18-20 and 28-30 have no text; a number outside 1-30
// gives "". Every "\n" marker becomes CR LF.
QString GetDictionaryMessage(int languageIndex, int number);
// The message of a user-dictionary list error code (1 already listed, 2 cannot read, 3 cannot write);
// "" for any other code. Every "\n" marker becomes CR LF.
QString GetUserDictionaryErrorText(int languageIndex, int code);

} // namespace wf
