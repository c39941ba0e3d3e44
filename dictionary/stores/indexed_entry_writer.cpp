/*
 * Turns key and value pairs into one indexed file: a count, a table with three 32-bit numbers for
 * each entry, then the encoded keys and values one after the other. EntriesFromLines makes the
 * pairs from text lines, and WriteIndexedEntryFile sorts them, encodes them and builds the table
 * and the records side by side in memory. The target file is opened only after all sizes have
 * passed their checks.
 */
#include "dictionary/stores/indexed_entry_writer.h"

#include "foundation/io/byte_scrambler.h"
#include "foundation/collation/collation.h"
#include "foundation/io/file_routines.h"

#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace wf {

namespace {

// The bytes are little-endian whatever the machine, so the file does not depend on where it was
// written.
void appendInt32(QByteArray& bytes, qint32 value) {
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, 4);
}

} // namespace

QList<TIndexedEntry> EntriesFromLines(const QStringList& lines, QChar separator) {
    QList<TIndexedEntry> entries;
    entries.reserve(lines.size());
    for (const QString& line : lines) {
        const qsizetype at = line.indexOf(separator);
        if (at < 0)
            entries.append({line, QString()});
        else
            entries.append({line.left(at), line.mid(at + 1)});
    }
    return entries;
}

void SortIndexedEntries(QList<TIndexedEntry>& entries, const TIndexedFileOptions& options) {
    // Each sort key is made once before sorting, not again in every comparison. The sort moves
    // only index numbers, and the entries are moved into place afterwards.
    std::vector<QString> keys;
    keys.reserve(static_cast<std::size_t>(entries.size()));
    for (const TIndexedEntry& entry : entries)
        keys.push_back(options.SortKey ? options.SortKey(entry.Key) : entry.Key);
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return CompareForLanguage(keys[a], keys[b], options.CompareLanguage, DefaultCompareOptions) < 0;
    });
    QList<TIndexedEntry> sorted;
    sorted.reserve(entries.size());
    for (std::size_t i : order)
        sorted.append(std::move(entries[static_cast<qsizetype>(i)]));
    entries = std::move(sorted);
}

bool WriteIndexedEntryFile(const QString& fileName, QList<TIndexedEntry> entries,
                           const TIndexedFileOptions& options) {
    constexpr qint64 Limit = std::numeric_limits<qint32>::max();
    // The count and the table alone must fit in 32 bits: at most 178956970 entries, which take
    // 2147483644 bytes.
    if (entries.size() > (Limit - 4) / 12) return false;
    SortIndexedEntries(entries, options);

    auto encode = [&](const QString& text) {
        return options.Scrambled
                   ? GlobalKod.EncodeString(text, options.ProductId, options.ScrambleVariant, false)
                   : text.toUtf8();
    };
    QByteArray index;
    QByteArray records;
    // Offsets count from the start of the file, so the first record follows the table. With two
    // entries the base is 28; if the first key and value take 3 and 5 bytes, the second record
    // starts at 36.
    const qint64 base = 4 + 12 * static_cast<qint64>(entries.size());
    index.reserve(12 * entries.size());
    for (const TIndexedEntry& entry : entries) {
        const QByteArray key = encode(entry.Key);
        const QByteArray value = encode(entry.Value);
        const qint64 offset = base + records.size();
        // The end of the record is checked in 64 bits, before the offset and lengths are narrowed.
        if (offset + key.size() + value.size() > Limit) return false;
        appendInt32(index, static_cast<qint32>(offset));
        appendInt32(index, static_cast<qint32>(key.size()));
        appendInt32(index, static_cast<qint32>(value.size()));
        records += key;
        records += value;
    }

    QByteArray header;
    appendInt32(header, static_cast<qint32>(entries.size()));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(header) != header.size() || file.write(index) != index.size() ||
        file.write(records) != records.size()) {
        file.cancelWriting();
        return false;
    }
    return CommitSaveFile(file);
}

} // namespace wf
