#pragma once

// Plain-text forms of user-dictionary entries: the quick-add box of the dictionary editor and the export
// and import lists. A list line is the headword, the entry separator and the translations with the meaning
// separator between two of them; both separators are chosen by the user.

#include <QList>
#include <QString>
#include <QStringList>

namespace wf {

struct TDictionaryExportSettings {
    QString EntrySeparator;   // between the headword and its translations
    QString MeaningSeparator; // between two translations
};

// The class letters of the quick-add box for a letters language (a language index), in class order
// 0 noun, 1 verb, 2 adjective, 3 adverb, 4 pronoun, 5 preposition, 6 conjunction, 7 interjection,
// 8 determiner. Polish and every language without letters of its own: "rcpezmswn".
QString QuickAddClassLetters(int languageIndex);

// One understood quick-add item: word "+" class letter "+" translation.
struct TQuickAddItem {
    QString Word;        // in the internal spelling of the source language
    QString Translation; // in the internal spelling of the target language
    int WordClass = 0;
    QString Text; // the item as it was typed
};

// Reads the quick-add text: items are separated by ";" (line breaks count as ";", runs of separators as
// one). An item is understood when its first "+" is not its first character, the character after that
// "+" is a class letter of the letters language followed by another "+", and text follows; word and
// translation are not trimmed. The text is replaced by the items that were not understood, each followed
// by ";".
QList<TQuickAddItem> ParseQuickAddText(QString& text, int lettersLanguage, int sourceLanguage,
                                       int targetLanguage);

// The headword, the entry separator and the translations joined by the meaning separator.
QString BuildExportLine(const QString& headword, const QStringList& translations,
                        const TDictionaryExportSettings& settings);

// Splits an import line: the headword is the text before the first entry separator (the whole line when
// it is missing or the separator is empty), the rest is cut at every meaning separator; headword and
// translations have double blanks collapsed and are trimmed, empty ones are left out. False when the headword
// is empty.
bool SplitImportLine(const QString& line, const TDictionaryExportSettings& settings, QString& headword,
                     QStringList& translations);

// Writes the lines as UTF-8 with a byte-order mark, each followed by CR LF; the file is replaced
// atomically. False on any error (the old file then stays).
bool WriteDictionaryTextFile(const QString& path, const QStringList& lines);
// Reads a list file: UTF-8 or UTF-16 with a byte-order mark as such, a file without a mark in the given
// single-byte code page. False when the file cannot be read (the list then unchanged).
bool ReadDictionaryTextFile(const QString& path, const QByteArray& ansiCodePage, QStringList& lines);

} // namespace wf
