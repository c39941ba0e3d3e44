#pragma once

// Writes the indexed entry file that TDictionaryEntriesLocalFile reads. None of the programs writes this
// format; the data tools and the tests do.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace wf {

struct TIndexedEntry {
    QString Key;
    QString Value;
};

struct TIndexedFileOptions {
    int CompareLanguage = 0; // language number of the dictionary order
    bool Scrambled = false;
    int ProductId = 0;
    int ScrambleVariant = 0;
    // The key the entries are sorted by (the store's normalised key); the key itself when not set.
    std::function<QString(const QString&)> SortKey;
};

// Splits each line at its first separator into key and value (a line without it is all key).
QList<TIndexedEntry> EntriesFromLines(const QStringList& lines, QChar separator);

// Sorts the entries by their sort keys in the dictionary order (CompareForLanguage with
// DefaultCompareOptions; a stable sort, so entries with equal keys keep their order).
void SortIndexedEntries(QList<TIndexedEntry>& entries, const TIndexedFileOptions& options);

// Sorts the entries and writes the indexed file atomically. False when the file cannot be written or the
// data do not fit the format's 32-bit counts and offsets.
bool WriteIndexedEntryFile(const QString& fileName, QList<TIndexedEntry> entries,
                           const TIndexedFileOptions& options);

} // namespace wf
