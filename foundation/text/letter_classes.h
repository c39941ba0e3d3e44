#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

namespace wf {

// Fixed letter strings. The membership tests below look characters up in them; the sets are exactly as
// listed, so a few characters without a capital form (ß, ı, ĸ, ŉ, ſ, ΐ, ΰ) count as upper case too and
// İ counts as lower case.
extern const QStringView LowerLetters; // 235 characters
extern const QStringView UpperLetters; // 233 characters
extern const QStringView VowelLetters; // 160 characters
// Hyphen, the two code-page dashes as they arrive in Unicode text (U+0096, U+0097), soft hyphen, figure
// dash, en dash and em dash.
extern const QStringView DashChars;
// Comma and ampersand, followed by the dash characters.
extern const QStringView JoinerChars;
// Signs that may stand inside a word: "&-/'´".
extern const QStringView InWordSigns;

// Whole-text case mapping by the Unicode case mapping, the same on every machine whatever the process
// locale. One output character per input character: where the mapping would expand a character
// (ß -> SS), the character stays as it is.
QString UpperText(const QString& text);
QString LowerText(const QString& text);
// The same for a text in the given language: Turkish text pairs i with İ and ı with I; every other
// language maps as above.
QString UpperText(const QString& text, int languageIndex);
QString LowerText(const QString& text, int languageIndex);
// QString::toLower of the text (the library's full mapping, which may make a text longer: İ -> i̇),
// answered without the library's tables for a text of ASCII only; a text without a capital is shared.
QString ToLowerText(const QString& text);
// One UTF-16 character by the Unicode simple case mapping; unmapped characters come back unchanged.
QChar UpperChar(QChar ch);
QChar LowerChar(QChar ch);
// Whether the text is Latin-1 without a capital (A-Z, or À-Þ but ×): LowerText gives it back as it is and
// LowerChar keeps each of its characters. False for a text beyond Latin-1, whose case is not told here.
bool IsLatin1WithoutCapital(QStringView text);

// Character classes. The forms ending in At take a text and a 1-based position and are false when the
// position lies outside 1..length.

// A Unicode letter (Lu, Ll, Lt, Lm, Lo); for Chinese also the CJK ideograph ranges, for Japanese those
// plus kana, the Katakana phonetic extensions, half-width kana and U+3005.
bool IsLetterForLanguage(QChar ch, int languageIndex);
bool IsLetterAt(QStringView text, qsizetype pos, int languageIndex);

bool IsHiragana(QChar ch); // U+3040-U+309F
bool IsKatakana(
    QChar ch, bool restricted = false); // U+30A0-U+30FF; unless restricted also U+31F0-U+31FF, U+FF65-U+FF9F
bool IsCJKIdeograph(QChar ch);          // U+3400-U+9FFF, U+F900-U+FAFF

bool IsVowelAt(QStringView text, qsizetype pos); // in VowelLetters

bool IsLowerLetter(QChar ch);                  // in LowerLetters
bool IsLowerChar(QChar ch);                    // the same
bool IsUpperLetter(QChar ch);                  // in UpperLetters
bool IsUpperChar(QChar ch, int languageIndex); // the same; the language is not used
bool IsUpperAt(QStringView text, qsizetype pos, int languageIndex);

bool IsDigitChar(QChar ch); // a Unicode decimal digit (Nd)
bool IsDigitAt(QStringView text, qsizetype pos);

bool IsDashChar(QChar ch);
bool IsDashAt(QStringView text, qsizetype pos);
bool IsJoinerChar(QChar ch);

bool IsAlphaNumChar(QChar ch, int languageIndex);  // letter for the language or digit
bool IsLetterOrDigit(QChar ch, int languageIndex); // the same
bool IsAlphaNumAt(QStringView text, qsizetype pos, int languageIndex);

bool IsWordChar(QChar ch, int languageIndex); // letter, digit or dash
bool IsWordCharAt(QStringView text, qsizetype pos, int languageIndex);
bool IsWordOrJoinerChar(QChar ch, int languageIndex); // letter, digit or joiner
bool IsInWordChar(QChar ch, int languageIndex);       // letter, digit or one of InWordSigns
bool IsWordEdgeChar(QChar ch, int languageIndex);     // letter, digit or one of the language's WordEndMarks

// Steps back from pos while the character before it is a letter or digit for the language; returns the
// first position of that run (pos itself when the preceding character is neither or lies outside the
// text).
qsizetype FindWordStart(QStringView text, qsizetype pos, int languageIndex);

} // namespace wf
