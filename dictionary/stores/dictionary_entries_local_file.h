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
//
// The file is mapped into memory (its pages shared with the page cache) in both modes, but its records
// and their index are read from the file (m_readHandle) where it is open (the index a chunk at a time, the
// first time a record of it is asked for, into TRecordBounds; or, where the key-index file beside the store
// was written for it, from the record bounds that file holds, read at open). Only where mapping fails is it
// copied into memory (in memory) or read record by record (from disk). The normalised keys are searched in a
// read-only key index (KeyIndex) without the lock: read in place from the key-index file beside the store
// (KeyIndexFileName, written when the dictionaries are built; positioned reads through the thread's blocks,
// see TKeyIndex) when that file was written for this store and its key handling, in both modes; otherwise,
// held in memory, decoded and normalised once at open; otherwise
// (from disk) the store has none and each probe reads its record. Reads from the mapped or copied file take
// no lock either: those bytes never change while the store is open. Opening, closing and changing the key
// handling replace them, so they must not run while another thread reads the store (the dictionary set's lock
// sees to that).

#include "dictionary/stores/dictionary_entries.h"
#include "dictionary/stores/record_bounds.h"

#include <QByteArray>
#include <QByteArrayView>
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
    // Held in memory, the key from the key index.
    QString GetNormalizedKey(int index) override;
    const TKeyIndex* KeyIndex() const override { return m_keyIndex.get(); }
    // A change of the key handling of a store held in memory builds its key index again; setting the
    // same values again (each dictionary object bound to the store does) changes nothing.
    void SetKeyOptions(int productId, bool scrambled, int variant, const QString& separator) override;
    void SetKeyNormalization(int compareLanguage, const QString& cutDelimiters, const QString& stripChars,
                             bool transliterate) override;
    int Add(const QString& text) override;                // -1, adds nothing
    void Delete(int index) override;                      // does nothing
    void Insert(int index, const QString& text) override; // does nothing
    // Closes the file and forgets the index and FileName.
    void Clear() override;
    // Opens and maps the file; with inMemory the key index is built. Any failure leaves the store closed
    // with no records.
    bool LoadFromFile(const QString& fileName, bool inMemory) override;
    bool SaveToFile(const QString& fileName) override; // writes nothing; true

    // The key-index file of a store file: its name with ".keys" appended.
    static QString KeyIndexFileName(const QString& storeFileName);
    // Writes the key index of the open store beside it (atomically), for the key handling set now: a
    // later open with the same key handling reads it in place of decoding every key, in both modes. The
    // file holds the store's record bounds too (TRecordBounds::Section), which a later open takes from it
    // whatever its key handling. False when the store has no key index (open it in memory) or the file
    // cannot be written.
    bool WriteKeyIndexFile();
    // Whether the key index is read from the key-index file (for tests and benchmarks).
    bool KeyIndexMapped() const { return m_keyIndex && m_keyIndex->MappedFile; }
    // Whether the record bounds are read in the key-index file (for tests and benchmarks).
    bool RecordBoundsMapped() const { return m_bounds.InSection(); }

    std::atomic<int> RecordCount{0};
    // 3 x RecordCount: key offset, key length, value length; read once only where the file could not be
    // mapped or copied (otherwise the triples are read in the file's bytes).
    std::vector<qint32> Index;
    bool IsOpen = false;

private:
    // The caller holds Lock unless the file is mapped or copied (m_data).
    QString ReadPart(int index, bool value);
    // Value at of the index triples.
    qint32 indexValue(std::size_t at) const;
    QString DecodeBytes(const char* data, qsizetype size) const;
    // The UTF-8 bytes DecodeBytes decodes: raw itself, or its bytes unscrambled into buffer. False where
    // the store's bytes are not UTF-8 once unscrambled.
    bool Utf8Bytes(QByteArrayView raw, QByteArray& buffer, QByteArrayView& bytes) const;
    // DecodeBytes(key) + Separator + DecodeBytes(value), made in one string.
    QString DecodeEntry(QByteArrayView key, QByteArrayView value) const;
    // Reads up to length bytes at offset from m_readHandle; the number read (fewer at the file's end).
    qint64 readBytes(qint64 offset, qint64 length, char* buffer) const;
    // The bytes at offset read from m_readHandle through the thread's blocks of store files (fewer at the
    // file's end); valid until the thread's next read of a store.
    QByteArrayView readView(qint64 offset, qint64 length) const;
    // DecodeBytes of the bytes read from m_readHandle (those inside the file).
    QString readRecordBytes(qint64 offset, qint64 length) const;
    // The index triple of a record (read through m_readHandle where there is one); false when it cannot
    // be read or holds a negative value. Without readChunk, a triple m_bounds does not hold yet is read
    // on its own.
    bool recordBounds(int index, qint64& offset, qint64& keyLength, qint64& valueLength,
                      bool readChunk = true) const;
    // The decoded key of a record, without the lock (m_data or m_readHandle), for the samples of keys
    // compared at open (which leave m_bounds as it is).
    QString recordKey(int index) const;
    // The key bytes of a record inside the file (none for a record outside it); m_data only.
    QByteArrayView KeyBytes(int index) const;
    void BuildKeyIndex();
    // The key index of the key-index file beside the store, when it was written for this very store file
    // and the key handling set now; null otherwise (no file, another store, other key handling, a file
    // that does not hold together).
    std::unique_ptr<const TKeyIndex> mapKeyIndexFile() const;
    // A hash of the store's count and record index, which the key-index file names (worked out once an
    // open).
    quint64 storeIndexHash() const;
    // Opens m_bounds for m_readHandle: from the record bounds of the key-index file where it was written
    // for this very store file (whatever the key handling), and they hold together and agree with a few of
    // the store's own triples; otherwise read from the store a chunk at a time.
    void openRecordBounds();
    // Appends the normalised key of a record's key bytes when it is plain ASCII that normalising leaves
    // as it is (most keys); false otherwise, with nothing appended.
    bool appendPlainKey(QByteArrayView raw, std::vector<char>& text, QByteArray& plain) const;

    std::unique_ptr<QFile> m_stream; // the open file (mapped, or read record by record)
    const char* m_data = nullptr;    // the whole file: mapped, or m_memory
    // The open file's descriptor while it is mapped: records and their index triples are read through it
    // (positioned reads, no lock); the mapping serves only building a key index without a key-index file.
    // A lookup reads few records, but every mapped page it touches counts towards the program's resident
    // memory, with the pages the system maps around it: after a few thousand lookups the whole store.
    // Read, the pages stay in the page cache only. The reads go through the thread's blocks of store
    // files (TStoreReadBlocks), which serve neighbouring records and triples from one read. The triples
    // are read into m_bounds (a few bytes a record) a chunk at a time; those it does not hold are read
    // one by one.
    int m_readHandle = -1;
    // The index triples read from m_readHandle (see TRecordBounds), or those of the key-index file
    // (m_boundsBytes, the part of it that holds them, read at open).
    TRecordBounds m_bounds;
    std::unique_ptr<char[]> m_boundsBytes;
    mutable quint64 m_storeHash = 0;
    mutable bool m_storeHashKnown = false;
    // The number of this open of the file, under which the thread's blocks of it are kept
    // (TStoreReadBlocks); 0 without m_readHandle.
    quint64 m_readSerial = 0;
    QByteArray m_memory;             // the whole file copied, where mapping failed
    qint64 m_size = 0;               // size of the file when it was opened
    QByteArray m_buffer;             // record bytes read from the file
    bool m_inMemory = false;
    std::unique_ptr<const TKeyIndex> m_keyIndex;
    // Indexes replaced by a change of the key handling, kept until the file is closed: a reader of
    // another dictionary object may still hold one.
    std::vector<std::unique_ptr<const TKeyIndex>> m_retiredIndexes;
};

} // namespace wf
