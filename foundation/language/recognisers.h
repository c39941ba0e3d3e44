#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace wf {

// Currency signs recognised in amounts.
inline constexpr char16_t CurrencySigns[] = u"¤Ł$€¢£¥";

// One number word of a language (language index, word, value).
struct TLiczbaWartosc {
    std::uint8_t language;
    const char16_t* word;
    std::int64_t value;
};
// Number words of English, German, Polish and Spanish, matched exactly as written (case-sensitive).
extern const std::array<TLiczbaWartosc, 155> NumberWords;

// Strict: digits 0-9 only (the empty text passes). Lenient: at least one digit and otherwise only spaces,
// separators, "%" and dashes.
bool IsNumberText(const QString& text, bool strict);
// Only the letters of Roman numerals (no check of their syntax); the empty text passes.
bool IsRomanNumeral(const QString& text);
// 9:30, 12.45, 9h30: hours 0-24, minutes 0-59.
bool IsTimeText(const QString& text);
// Digits with exactly two "." (or two "/") and more than two digits: 1.2.99, 01/02/2003.
bool IsDateText(const QString& text);
// A currency sign with digits, spaces, separators and "-" only.
bool IsCurrencyAmount(const QString& text);
// Exactly four digits with a value in low..high.
bool IsYearInRange(const QString& text, int low, int high);
// Enumeration marks: a), B., 1., 12), 1.2.3., XIV., 1.2 (not ab) or 1.a).
bool IsListMarker(const QString& text);
// Pairs of a capital letter and a dot (U.S.); with atLeastTwo a single pair is refused.
bool IsDottedInitials(const QString& text, int languageIndex, bool atLeastTwo);
// Reads a number in digits (with the language's separators, "%", a leading currency sign, an English or
// French ordinal ending) or in number words of the language; defaultValue when the text is neither.
double ParseNumberText(const QString& text, int languageIndex, double defaultValue);

// The distinct characters of text that are in set, in order of first occurrence.
QString CharsOfSetIn(const QString& text, const QString& set);
bool HasCharsOfSet(const QString& text, const QString& set);
// The set plus every character of chars that it lacks: appended, or, when sorted, inserted before the
// first member whose code is not lower.
QString AddCharsToSet(const QString& set, const QString& chars, bool sorted);
int CountCharsOfSet(const QString& text, const QString& set);
// The number of runs of characters outside the set.
int CountTokens(const QString& text, const QString& set);
bool HasTokenCount(const QString& text, int n, const QString& set);

} // namespace wf
