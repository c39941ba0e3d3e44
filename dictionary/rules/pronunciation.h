#pragma once
// Pronunciations of dictionary entries for display: the dictionaries' notation turned into the character
// codes of the phonetic display font (mode 0) or into a respelling readable for Polish users (mode 1).

#include <QString>
#include <QStringView>

namespace wf {

inline constexpr int PronunciationDisplayCodes = 0;
inline constexpr int PronunciationRespelling = 1;

// Trims the text and makes its curly brackets square; then English (1) goes through EnglishPronunciation,
// French (3) through FrenchPronunciation (raw when the mode is not 0) and Russian (8) through
// RussianPronunciation with the word-class category. Other languages get the bracket-replaced text.
QString PhoneticTranscription(QStringView text, int languageIndex, int mode, int category);

// An English pronunciation in display codes (mode 0) or respelled (mode 1); any other mode applies only
// what both modes share.
QString EnglishPronunciation(QStringView text, int mode);

// A French pronunciation in display codes, wrapped in "[" "]" with its stress mark; raw gives the text as
// it is.
QString FrenchPronunciation(QStringView text, bool raw);

// Inserts the character before a final stress mark "´", or appends it when the text does not end in one.
QString InsertBeforeStressMark(QStringView text, QChar ch);

} // namespace wf
