#pragma once

// Small dictionary files built in a temporary folder for the store and lookup tests.

#include "dictionary/stores/dictionary_entries_local_file.h"
#include "dictionary/stores/dictionary_entries_local_list.h"
#include "dictionary/stores/indexed_entry_writer.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include "tests/qstring_printer.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace wf::testing {

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(bytes);
}

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

inline void appendInt32(QByteArray& bytes, qint32 value) {
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

// A raw indexed file: the count, the triples as given and the record bytes after them.
inline QByteArray rawIndexedFile(qint32 count, std::initializer_list<std::array<qint32, 3>> triples,
                                 const QByteArray& records) {
    QByteArray bytes;
    appendInt32(bytes, count);
    for (const auto& triple : triples) {
        for (qint32 value : triple)
            appendInt32(bytes, value);
    }
    bytes += records;
    return bytes;
}

// An indexed file of "key|value" lines, sorted in the dictionary order of the language number.
inline bool writeIndexedLines(const QString& path, const QStringList& lines, int languageNumber,
                              bool scrambled = false, int productId = 0, int variant = 0) {
    TIndexedFileOptions options;
    options.CompareLanguage = languageNumber;
    options.Scrambled = scrambled;
    options.ProductId = productId;
    options.ScrambleVariant = variant;
    return WriteIndexedEntryFile(path, EntriesFromLines(lines, u'|'), options);
}

// A text store with the lines in the order given.
inline void fillList(TDictionaryEntriesLocalList& store, const QStringList& lines) {
    for (const QString& line : lines)
        store.Add(line);
}

} // namespace wf::testing
