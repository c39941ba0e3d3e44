#pragma once

// The indexed file store: a read-only, sorted data file with an index of all records; a record's bytes
// are fetched only when asked for.
//
// File (little-endian, no header or version): int32 record count N; N index triples of int32 (key
// offset from the start of the file, key length in bytes, value length in bytes); then the record bytes,
// each value right after its key. The separator is not stored. Key and value bytes are UTF-8, or bytes of
// the line scrambler when the store is Scrambled.
//
// The file comes from outside: a count that does not fit the file is refused before anything is
// allocated, and a record whose offset or lengths reach outside the file yields only the bytes inside it
// (none for a negative offset or length).

#include "dictionary/stores/dictionary_entries.h"

#include <QByteArray>
#include <QFile>

#include <atomic>
#include <memory>
#include <vector>

namespace wf {

class TDictionaryEntriesLocalFile : public TBaseDictionaryEntriesLocal {
public:
    TDictionaryEntriesLocalFile();
    ~TDictionaryEntriesLocalFile() override;

    // Key + Separator + value; empty for an index outside the records or a closed store.
    QString GetEntry(int index) override;
    void SetEntry(int index, const QString& text) override; // does nothing
    QString GetKey(int index) override;
    QString GetValue(int index) override;
    int Count() override; // RecordCount, read without the lock
    // Held in memory, each normalised key is decoded once and kept until the file is closed or the key
    // handling changes.
    QString GetNormalizedKey(int index) override;
    void SetKeyOptions(int productId, bool scrambled, int variant, const QString& separator) override;
    void SetKeyNormalization(int compareLanguage, const QString& cutDelimiters, const QString& stripChars,
                             bool transliterate) override;
    int Add(const QString& text) override;                // -1, adds nothing
    void Delete(int index) override;                      // does nothing
    void Insert(int index, const QString& text) override; // does nothing
    // Closes the file and forgets the index and FileName.
    void Clear() override;
    // Opens the file: with inMemory it is copied into memory once and closed, otherwise it stays open and
    // each record is read from it. Any failure leaves the store closed with no records.
    bool LoadFromFile(const QString& fileName, bool inMemory) override;
    bool SaveToFile(const QString& fileName) override; // writes nothing; true

    std::atomic<int> RecordCount{0};
    std::vector<qint32> Index; // 3 x RecordCount: key offset, key length, value length
    bool IsOpen = false;

private:
    // The caller holds Lock.
    QString ReadPart(int index, bool value);
    QString DecodeBytes(const char* data, qsizetype size) const;

    std::unique_ptr<QFile> m_stream; // the open file when it is not held in memory
    QByteArray m_memory;             // the whole file when it is held in memory
    qint64 m_size = 0;               // size of the file when it was opened
    QByteArray m_buffer;             // record bytes read from the file
    std::vector<QString> m_keys;     // normalised keys decoded so far (null: not yet), in memory only
};

} // namespace wf
