#pragma once

#include <QChar>
#include <QString>

namespace wf {

// Display forms of Russian (and Arabic) text, chosen by a text-format number:
//   0 own script (Cyrillic), 1 Polish phonetic transcription, 2-6 Latin transliteration schemes
//   (2 "PN-ISO 9:2000", 3 "PN-70 (GOST 1983)", 4 "PN-83 (GOST 16876-71)", 5 and 6 spellings by ear),
//   7 and 8 like 1 (cannot be converted back), 9 the internal spelling of the dictionaries.
// Arabic uses 0 and 9 only.

inline constexpr int TextFormatScript = 0;
inline constexpr int TextFormatPolishTranscription = 1;
inline constexpr int TextFormatInternal = 9;

// Converts between two formats through the own script. Equal formats, a language other than Russian (8)
// and Arabic (16), a source format 1, 7 or 8 (transcriptions cannot be reversed) and a format outside 0-9
// leave the text unchanged.
QString ConvertTextFormat(const QString& text, int language, int fromFormat, int toFormat);

// Cyrillic to the Latin scheme 2-6 (other numbers leave the letters). A multi-letter spelling of a capital
// letter follows the case pattern of the whole text (Жук -> Zhuk, ЖУК -> ZHUK). With fromInternal the
// text is first brought from the internal spelling to Cyrillic.
QString TransliterateCyrillicToLatin(const QString& text, int scheme, bool fromInternal);
// Latin scheme 2-6 back to Cyrillic.
QString CyrillicFromLatinScheme(const QString& text, int scheme);
// Russian to Polish phonetic spelling (Лев -> Lew, день -> dzień, Щука -> Szczuka).
QString TranscribeRussianToPolish(const QString& text, bool fromInternal);
// Polish spelling to the Latin spelling of Russian sounds (the reverse aid of the by-ear converter).
QString PolishSpellingToRussianLatin(const QString& text);

// Internal spelling to script for any language that has one.
QString ToScriptSpelling(const QString& text, int language);
// Only Russian (8) and Arabic (16) convert; other languages give the text unchanged.
QString ToScriptSpellingIfNonLatin(const QString& text, int language);
QString ToInternalSpellingIfNonLatin(const QString& text, int language);
QChar CharToInternalSpellingIfNonLatin(QChar ch, int language);

// Exact comparison, except for Russian (8) with fold set, where both texts are first stripped of their
// stress marks (option: fold Ë/ë as well).
bool SameTextIgnoringDiacritics(const QString& a, const QString& b, int language, bool fold, bool option);

} // namespace wf
