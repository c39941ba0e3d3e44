#pragma once

// The shared string routines of the suite.
//
// Positions count UTF-16 code units from 1; 0 (or a false result) means "not found". A character set is a
// plain text whose characters are its members (an empty set has none). Routines that report success by a
// boolean leave their out arguments untouched when they fail, so callers initialise them.
//
// This header also brings in the list notations (text_lists.h), the case patterns (case_patterns.h) and the
// splitting and scanning routines (text_scanning.h), so one include gives the whole library.

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

namespace wf {

// ---- Character and substring tests (all false for a position outside 1..length) ----

bool IsCharOfSet(QChar ch, QStringView set);
bool CharAtInSet(QStringView set, QStringView text, qsizetype pos);
// The character at position offset + 1.
bool CharFromStartInSet(QStringView set, QStringView text, qsizetype offset);
// The character at position length + offset: 0 is the last character, -1 the one before.
bool CharFromEndInSet(QStringView set, QStringView text, qsizetype offset);
bool ContainsCharOfSet(QStringView text, QStringView set);

// The text from the position, as long as the part, equals the part (ignoring case unless caseSensitive).
// False when the position lies outside the text or the part would run past its end.
bool TextAtEquals(QStringView part, QStringView text, qsizetype pos, bool caseSensitive);
// The part occurs in the text; an empty part occurs nowhere.
bool HasSubstring(QStringView part, QStringView text, bool caseSensitive);
// 0-based index of the first occurrence of part at or after from (0 or more), case-sensitive; -1 when there
// is none; an empty part is found at from. Answers as QStringView::indexOf does, but looks for the first
// character of part that is not a blank with the vectorised character search and compares part only
// there: much cheaper when that character is rare in the text ("{NOPRIOR}" in a dictionary line, " *"
// before a form note).
qsizetype FindText(QStringView text, QStringView part, qsizetype from = 0);
inline bool ContainsText(QStringView text, QStringView part) {
    return FindText(text, part) >= 0;
}
// 0-based index of the first " *" (the mark before a rendering's code) at or after from; -1 when there is
// none. A plain loop: rendering lines are short, and on them it is cheaper than FindText's search.
inline qsizetype FindStarMark(QStringView text, qsizetype from = 0) {
    for (qsizetype k = (from < 0 ? 0 : from) + 1; k < text.size(); ++k)
        if (text[k] == u'*' && text[k - 1] == u' ') return k - 1;
    return -1;
}
// One of the texts occurs in the text (empty texts are skipped); stops at the first.
bool ContainsAnyOf(QStringView text, const QStringList& parts, bool caseSensitive);
// An empty prefix or suffix always matches.
bool StartsWithText(QStringView text, QStringView prefix, bool caseSensitive);
bool EndsWithText(QStringView text, QStringView suffix, bool caseSensitive);
// Non-empty and the first character is in LowerLetters / UpperLetters.
bool StartsWithLower(QStringView text);
bool StartsWithUpper(QStringView text);
bool StartsWithUpperFor(QStringView text, int languageIndex); // the language is not used
// Non-empty and equal to its upper-cased form.
bool IsUpperText(QStringView text);
bool InRange64(std::int64_t value, std::int64_t low, std::int64_t high);

// ---- Plain cuts ----

QString LeftChars(QStringView text, qsizetype n);      // the first n characters
QString RightChars(QStringView text, qsizetype n);     // the last n characters
QString DropLeftChars(QStringView text, qsizetype n);  // without the first n characters
QString DropRightChars(QStringView text, qsizetype n); // without the last n characters

// ---- Editing (each returns a new text unless it works in place) ----

// Deletes trailing decimal digits but never the first character (bank2 -> bank, a lone 2 stays).
QString StripTrailingDigits(QStringView text);
// Every run of spaces (U+0020) becomes one space, as replacing two spaces by one until no two remain does;
// the text itself (shared, nothing copied) when it has no two spaces in a row.
QString SingleSpaced(const QString& text);
// SingleSpaced, then both ends trimmed.
QString CollapseSpaces(QStringView text);
// Inserts the part before the position; appends it when the position lies past the end (a position below
// 1 inserts at the start).
void InsertOrAppend(QString& text, QStringView part, qsizetype pos);
// InsertOrAppend, then deletes count characters right after the inserted part.
void OverwriteAt(QString& text, QStringView part, qsizetype pos, qsizetype count);
void DeleteCharsOfSet(QString& text, QStringView set);
QString RemoveCharsOfSet(QStringView text, QStringView set);
QString TrimLeftChars(QStringView text, QStringView set);
QString TrimRightChars(QStringView text, QStringView set);
QString TrimChars(QStringView text, QStringView set);
// Every character of the set becomes the replacement text (inserted text is not scanned again).
QString ReplaceCharsOfSet(QStringView text, QStringView set, QStringView replacement);
void ReplaceCharsWithChar(QString& text, QStringView set, QChar ch);
// Case-sensitive replace-all. Equal pattern and replacement, or an empty pattern, leave the text as it is.
// When the replacement contains the pattern, one left-to-right pass replaces each occurrence once.
// Otherwise the search restarts at each replacement, so a pattern that the replacement forms with the
// text after it is replaced too (two spaces by one collapses any run of spaces).
QString ReplaceAllText(QStringView text, QStringView pattern, QStringView replacement);
// Deletes every occurrence of each text in turn (case-sensitive; empty texts are skipped).
QString DeleteAllOf(QStringView text, const QStringList& parts);
// Deletes from the position up to the next character of the set (that character too when inclusive);
// unchanged when none follows or the position lies outside the text.
QString DeleteToCharOfSet(QStringView text, qsizetype pos, QStringView set, bool inclusive);
// toSpace: repeatedly deletes from the first character of the set up to (not including) the next space,
// or to the end. Otherwise: cuts the text at its first character of the set.
QString DeleteFromCharsOfSet(QStringView text, QStringView set, bool toSpace);

// ---- Brackets ----

// The partner of an opening bracket: ( < [ { and the wide pairs U+3008, U+300A, U+3010, U+3014, U+FF08,
// U+FF3B. A space for any other character.
QChar ClosingBracket(QChar ch);
// Deletes every bracketed group that opens with a character of the set, nested groups included; an
// unclosed group runs to the end of the text.
void DeleteNestedBrackets(QString& text, QStringView openingSet);
// Deletes spans that start with the opening text and end at a character of the closing set. An unclosed
// opening stays. A character of the stop set ends the search: with stopDeletes the span up to (not
// including) the stop character is deleted, otherwise it stays. dropOpening / dropClosing say whether the
// opening and closing characters go with the span.
QString DeleteBetweenBrackets(QStringView text, QStringView opening, QStringView closingSet,
                              QStringView stopSet, bool stopDeletes, bool dropOpening, bool dropClosing);
// For each of the brackets "([{<（【《〈〔［" in that order that occurs in the set: DeleteBetweenBrackets
// with that bracket and its partner, dropping both brackets.
QString DeleteBracketedTexts(QStringView text, QStringView openingSet, QStringView stopSet, bool stopDeletes);

} // namespace wf

#include "foundation/text/case_patterns.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_scanning.h"
