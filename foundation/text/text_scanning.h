#pragma once

// Splitting texts, scanning them for characters of a set, wildcard masks and the program's file name.
// Positions are 1-based; a position moved off the text ends at 0 or length + 1.

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace wf {

// The last character; QChar(0) for an empty text.
QChar LastChar(QStringView text);

// Splits at the first " *": before := the text before it; after := the text after " *" when dropStar, else
// from the "*" on. Without " *": before := text, after := empty.
void SplitAtStarMark(QStringView text, QString& before, QString& after, bool dropStar);
// Splits at the first occurrence of the separator. The separator is dropped (dropSeparator), goes with the
// left part (separatorToLeft) or with the right part (neither flag); with neither flag a separator at the
// very start is skipped and the next occurrence is used. Without an occurrence left := text, right := empty.
void SplitAtText(QStringView text, QStringView separator, QString& left, QString& right, bool separatorToLeft,
                 bool dropSeparator);
// Splits before the position; with toLeft the character at the position goes to the left part.
void SplitAtIndex(QStringView text, qsizetype pos, QString& left, bool toLeft, QString& right);
// Clears the list, then splits the text repeatedly with SplitAtText and adds every non-empty left part.
void SplitToList(QStringView text, QStringView separator, QStringList& list, bool separatorToLeft,
                 bool dropSeparator);

// Moves the position while the character there is in the set; true when it ends inside the text.
bool SkipCharsOfSet(QStringView text, qsizetype& pos, QStringView set, bool backward);
// Moves the position until the character there is in the set (the start counts); true when it ends inside
// the text. A position below 1 gives false at once.
bool FindCharOfSet(QStringView text, qsizetype& pos, QStringView set, bool backward);
// FindCharOfSet, and when found SkipCharsOfSet.
bool FindAndSkipCharsOfSet(QStringView text, qsizetype& pos, QStringView set, bool backward);
// Moves forward to the next letter or digit for the language; true when found.
bool FindAlphaNum(QStringView text, qsizetype& pos, int languageIndex);

// Forward: skips delimiters from start, then end := the next delimiter (or length + 1). Backward: skips
// delimiters backwards from start, end := that position + 1 and start := the position after the previous
// delimiter. token := the text between start and end, trimmed.
void ExtractToken(QStringView text, qsizetype& start, qsizetype& end, QString& token, bool backward,
                  QStringView delimiters);
// ExtractToken without the positions.
void TokenAt(QStringView text, qsizetype pos, QStringView delimiters, QString& token, bool backward);
// Trims the text and cuts it before its first character of the set.
QString TrimAndCutAt(QStringView text, QStringView set);
// The second run of characters outside the set; empty when there is none.
QString SecondToken(QStringView text, QStringView set);
// Trims the text and returns the part after its last character of the set (the whole trimmed text when
// there is none).
QString TextAfterLastOf(QStringView text, QStringView set);
// Forward: part := from the position to the next character of the set (including it when inclusive); the
// position moves to that character (length + 1 when there is none). Backward: the position moves back to the
// previous character of the set (one further right when not inclusive; to 1 when there is none) and part :=
// from there to the starting position. In both directions the start (the untouched end) goes to otherEnd.
void ExtractToCharOfSet(QStringView text, QStringView set, qsizetype& pos, QString& part, bool inclusive,
                        bool backward, qsizetype& otherEnd);
// From the position up to the next character of the set (including it when inclusive), or to the end.
QString CopyUpToCharOfSet(QStringView text, QStringView set, qsizetype pos, bool inclusive);

// Matches the text against a mask in which singleWildcard stands for any one character and runWildcard for
// any run of characters (also none). Unless caseSensitive, a-z and A-Z are compared alike (ASCII only).
// Linear in practice: one backtrack point, no recursion, so many run wildcards cost nothing extra.
// Two answers differ from a plain left-to-right reading that compares a mask character with the text's
// character before asking whether it is a wildcard, and that accepts a rest of the mask only when it is
// one run wildcard alone; ours are the ones a user expects:
// - trailing run wildcards all match nothing: "ab" matches "ab**" (the plain reading says no);
// - a run wildcard in the mask is always a run, also where the text holds that same character: "a*bc"
//   matches "a*c" (the plain reading pairs the two stars and then fails on "b").
bool WildcardMatch(QStringView text, QStringView mask, bool caseSensitive, QChar singleWildcard,
                   QChar runWildcard);
// When the mask ends with "." and the name has no ".", the name gets a "." appended; then WildcardMatch.
bool WildcardMatchFileName(QStringView name, QStringView mask, bool caseSensitive, QChar singleWildcard,
                           QChar runWildcard);

// The full file name of the running program.
QString GetProgramFileName();
// Its folder, with a trailing "/".
QString GetProgramFolder();
// The folder of the program's read-only data files (the dictionaries), with a trailing "/": the one a
// program set at start-up (an installed program keeps them apart from its binary), else the program's
// folder. Setting an empty folder goes back to the program's folder.
QString GetProgramDataFolder();
void SetProgramDataFolder(const QString& folder);

} // namespace wf
