#pragma once

// Case patterns let the engine give a generated word the capitalisation of its source word.
//
// Codes: 0 all capitals, 1 capitalised (a single capital letter counts too), 2 all small (also a text
// without letters and the empty text), 3 title case (every word capitalised), 4 mixed. ApplyCasePattern
// also takes 5: invert the case of every letter. Word separators of title casing are the space and the
// dash characters.

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace wf {

enum CasePattern : int {
    CaseAllCapitals = 0,
    CaseCapitalized = 1,
    CaseAllSmall = 2,
    CaseTitle = 3,
    CaseMixed = 4,
    CaseSwap = 5,
};

// The first of: lower-cased equals the text -> 2; upper-cased equals it -> 1 for one character, else 0;
// CapitalizeText (text, true) equals it -> 1; TitleCaseText (text, true) equals it -> 3; otherwise 4.
int GetCasePattern(QStringView text);
int CasePatternFromFlags(bool capitalized, bool allCapitals, bool title);
bool IsCasePatternIn(QStringView text, std::initializer_list<int> codes);
// 0 upper-cased, ß written SS; 1 CapitalizeText (text, flag); 2 lower-cased when flag, else unchanged;
// 3 TitleCaseText (text, true); 5 SwapCaseText; any other code unchanged.
QString ApplyCasePattern(QStringView text, int code, bool flag);

QString LowerFirstChar(QStringView text);
// Whether the first character is a small (capital) letter; false for an empty text.
inline bool StartsLower(QStringView text) { return !text.isEmpty() && text.front().isLower(); }
inline bool StartsUpper(QStringView text) { return !text.isEmpty() && text.front().isUpper(); }
// Shorter than 2 characters: upper-cased whole. Otherwise the first character upper-cased, the rest
// lower-cased when lowerRest.
QString CapitalizeText(QStringView text, bool lowerRest);
// With lowerRest the text is first lower-cased unless its second character is already a small letter;
// then the first character and every character after a run of word separators is upper-cased.
QString TitleCaseText(QStringView text, bool lowerRest);
// Characters that upper-casing leaves unchanged are lower-cased, every other is upper-cased.
QString SwapCaseText(QStringView text);
// Puts the prefix before the word in the word's case: all capitals -> upper-cased prefix; capitalised or
// title -> capitalised prefix, and the word's first character lower-cased unless a word separator stands
// between them; otherwise prefix + word as given.
QString PrependKeepingCase(QStringView word, QStringView prefix);
// All capitals -> word + upper-cased suffix; otherwise word + suffix.
QString AppendKeepingCase(QStringView word, QStringView suffix);

} // namespace wf
