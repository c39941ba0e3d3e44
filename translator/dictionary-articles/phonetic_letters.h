#pragma once

// The pronunciations of English and French entries in Unicode phonetic letters: the characters of the
// phonetic display that PhoneticTranscription gives are turned into the letters of the table
// ":/translator_dictionary_articles/phonetic_letters.tsv", and a nasal mark "~" written before its vowel
// becomes the combining tilde after it.

#include <QString>

namespace wf {

// languageIndex: English (1) or French (3); any other language reads the English column.
QString PhoneticDisplayToUnicode(const QString& text, int languageIndex);

} // namespace wf
