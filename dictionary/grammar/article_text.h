#pragma once
// Small operations on the text of a dictionary article: the text after the headword, made of sub-entries
// separated by "#", each opened by its grammar code and followed by its meanings.
//
// Language numbers here are the dictionaries' numbers (1 Polish, 2 English, 3 German, ..., 10 Russian),
// except for SameGrammarCategory, which takes language indexes. Positions count from 1.

#include <QString>
#include <QStringView>

namespace wf {

// Cleans a grammar code taken from an article: removes every "#", "_", blank and character of extraStrip;
// German (3) drops trailing ">"; English (2) keeps the text from its first digit on, or only its last
// character when it has no digit; cutAtParts cuts at the first "†", "‡" or "/"; trailing "†", "‡" and "/"
// go last.
QString ExtractCodeCore(QStringView Code, quint8 LanguageNumber, bool CutAtParts, QStringView ExtraStrip);
// ExtractCodeCore gives the code as it is: it is not empty, holds none of the characters the cleaning
// removes, trims or cuts at, and for English (2) begins with a digit.
bool IsCleanCodeCore(QStringView Code, quint8 LanguageNumber, QStringView ExtraStrip);

// The first sub-entry after the line's "_" whose cleaned code is in CodeList (a tag list, compared exactly);
// an empty CodeList takes the first sub-entry. withCode gives the sub-entry with its "#" marks and code,
// otherwise the text from the blank after the code. Empty when the line has no "_" or nothing matches.
QString FindSubentryByCode(QStringView Line, QStringView CodeList, quint8 LanguageNumber, bool WithCode);

// Both codes classify to the same word-class category, and that category is not "none" (13).
bool SameGrammarCategory(quint8 LanguageA, QStringView CodeA, quint8 LanguageB, QStringView CodeB);

// The first of the parts of the text delimited by "†", "‡" and "/" (trimmed) that is in the tag list;
// empty when none is.
QString FindMarkedPart(QStringView Text, QStringView TagList);

// Replaces each word followed by a form in angle brackets ("kot <kota>") by that form. A word that starts
// with a character of skipChars goes together with the word after it. Empty groups ("< >") are removed.
// When some form was put in, every "<", ">", "±" and "µ" is removed and the text is returned; otherwise
// the result is empty.
QString KeepBracketedForms(QStringView Text, QStringView SkipChars);

// Cleans one meaning for display: removes the characters of stripChars and, with removeBrackets, the
// bracketed groups (except those opened by a character of keepBrackets); removes every word part that
// starts with a mark ("*", "@", "+", "$", a double backquote) or a separator (default ",;|¦#") up to the
// next blank; removes "///", "//" and "/-/"; collapses blanks. skipMarkedWords keeps words marked with
// "*" or "@"; a Russian (10) "$" inside a word and a single backquote stay.
QString CleanMeaningText(QStringView Text, quint8 TargetNumber, bool RemoveBrackets, bool SkipMarkedWords,
                         QStringView KeepBrackets, QStringView Separators, QStringView StripChars);

// The headword: the trimmed text before the separator. Without the separator: mode 0 the whole text,
// mode 1 the text before the first blank (unless the text starts with a blank), any other mode empty.
// Then the characters of stripChars are deleted (and the text trimmed) and the bracketed groups opened by
// a character of brackets are deleted (and blanks collapsed).
QString HeadwordBeforeSeparator(QStringView Text, QStringView Separator, quint8 Mode, QStringView StripChars,
                                QStringView Brackets);

// The text after the separator (from the next blank after it with fromNextBlank). Without the separator:
// mode 1 the text after the first blank, any other mode empty.
QString TextAfterSeparator(QStringView Text, QStringView Separator, quint8 Mode, bool FromNextBlank);

// The text before the first occurrence of the marker; empty when the marker is missing or stands first.
QString TextBeforeMarker(QStringView Text, QStringView Marker);

} // namespace wf
