#pragma once
// Lines of the reference dictionary: the word form (key), the separator, one class character, with the
// second-class layout a second class character, the base form, and optionally one priority mark at the
// end. A class c is stored as the character U+3400 + c.
//
// Priority marks: "+" 100, "±" 90, "*" 80, "¤" 70, "†" 30, "@" 20, "‡" 10, "#" 0; no mark (or any other
// last character) means 50.

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace wf {

// The separator between the key and the rest of a reference line.
inline constexpr QChar ReferenceSeparator = u'\\';
// The characters that may end a reference line as its priority mark.
inline constexpr QStringView ReferencePriorityMarks = u"+±*¤†@‡#";
// The priority of a line without a mark.
inline constexpr int DefaultReferencePriority = 50;

// A word class as a dictionary of one language numbers it (the class character of a reference line, a
// word type). ClassToChar takes only this type, so a line is written from a class, not from a bare number:
// a number read from data becomes one through DictionaryClassFromCode.
enum class TDictionaryClass : quint16 {};
constexpr TDictionaryClass DictionaryClassFromCode(int code) {
    return static_cast<TDictionaryClass>(code);
}
constexpr int DictionaryClassCode(TDictionaryClass wordClass) {
    return static_cast<int>(wordClass);
}

// U+3400 + class (16 bits).
QChar ClassToChar(TDictionaryClass Class);
// The character's code minus 0x3400.
int CharToClass(QChar Character);

// The class after the first separator; 0 when the separator is missing or ends the line, or the character
// there is no class character.
int ReferenceClass(QStringView Line, QChar Separator = ReferenceSeparator);
int ReferenceClassForLanguage(QStringView Line, int LanguageIndex, QChar Separator = ReferenceSeparator);
// The second class character (two places after the separator); 0 likewise.
int ReferenceSecondClass(QStringView Line, QChar Separator = ReferenceSeparator);
int ReferenceSecondClassForLanguage(QStringView Line, int LanguageIndex,
                                    QChar Separator = ReferenceSeparator);

// English 209, 210, 213 -> 9, 10, 13; German 26, 27, 28 -> 9, 10, 13; Italian and Spanish 15, 16, 17 ->
// 11, 12, 13; anything else unchanged.
int RenumberClassForLanguage(int Class, int LanguageIndex);

// The base form: the text after the class character (or both with secondClassSwitch) to the end;
// empty without a separator. stripPriorityMark removes a trailing priority mark; cutAtDivision deletes
// from the last "÷" up to the end (a mark that was not removed stays).
QString ReferenceBaseForm(QStringView Line, bool StripPriorityMark, bool CutAtDivision,
                          bool SecondClassSwitch, QChar Separator = ReferenceSeparator);

// The priority of the line's last character (50 for an empty line).
int ReferencePriority(QStringView Line);
int MarkToPriority(QChar Character);
// The mark of a priority; a null QChar when no mark stands for it (50 among them).
QChar PriorityToMark(int Priority);

// Key, separator, class character, the second class character when withSecondClass is set and the second
// class is not 0, the base form and, unless the priority is 50 or has no mark, the priority mark. A
// separator inside the key or the base form becomes "/".
QString BuildReferenceLine(QStringView Key, int Class, int SecondClass, QStringView Base,
                           bool WithSecondClass, int Priority, QChar Separator = ReferenceSeparator);
// Appends BuildReferenceLine(...) to the list.
void AddFormattedLine(QStringList& List, QStringView Key, int Class, int SecondClass, QStringView Base,
                      bool WithSecondClass, int Priority, QChar Separator = ReferenceSeparator);

// The language index is Hungarian (9).
bool IsHungarian(int LanguageIndex);

} // namespace wf
