#pragma once

// The index triples of a store file (key offset, key length, value length of each record) held in a
// few bytes a record once they were read. A lookup needs the triple of a record before it can read the
// record, and the triples of the records a run of text looks up lie all over the file's index: read one
// by one, nearly every lookup costs a read of its triple besides the read of its record. Here the
// triples are read a chunk (ChunkRecords) at a time, the first time a record of the chunk is asked for,
// and kept in about two bytes a record: a long run reads each chunk of the index once, a short one only
// the chunks it needs, and opening reads none (it makes the pages of those bytes present at once, where
// a fault for each page as it is first written costs more).
//
// The records of a group (GroupSize records one after the other) are held when each record's key starts
// right after the value of the one before it: the group keeps the key offset of its first record and
// the two lengths of each, a byte each (the lengths of the few records with a longer key or value are
// kept aside, with their chunk). A group that does not hold together like this (only a file made by hand
// or damaged gives one) is not held: its triples are read from the file as before.
//
// A store whose key-index file was written by this program takes the same bytes from it (Section, made
// when the dictionaries are built): they are read in place from the mapped file, with no chunk read and no
// memory of their own. A section that does not fit its size or the store's count is not used (the triples
// are read a chunk at a time then), and every look into it stays inside it.
//
// Any number of threads find triples at once without a lock: the first to ask for a chunk reads it, and
// the others read their triples from the file until it is there. Open and Clear must not run while
// another thread finds triples.

#include <QByteArray>
#include <QtGlobal>

#include <atomic>
#include <memory>
#include <vector>

namespace wf {

class TRecordBounds {
public:
    static constexpr int GroupSize = 16;
    static constexpr int ChunkRecords = 64 * GroupSize;

    // Holds nothing yet of the count triples that follow the record count of the file open as handle
    // (which must stay open until Clear). With a section (Section of this very file's triples, mapped
    // read-only and left in place until Clear; four-byte aligned) that holds together, every chunk is held
    // from it at once; otherwise the section is not used.
    void Open(int handle, qint32 count, const char* section = nullptr, qint64 sectionSize = 0);
    void Clear();
    // Whether the triples are read in the section given to Open.
    bool InSection() const { return m_sectionLongs != nullptr; }

    // The bytes of all count triples (12 bytes each, as in the store file) in the form Open takes as its
    // section (native byte order): the record count and the number of long records (quint32 each); for
    // each chunk the number of long records of the chunks before it, and then of all (quint32); the key
    // offset of each group's first record, or NotHeld (quint32); the long records by record (TLongRecord);
    // the two lengths of each record (a byte each).
    static QByteArray Section(const char* triples, qint32 count);

    // The triple of record index when its group is held (then none of the three is negative); false
    // for a record outside the ones opened, in a group that is not held, or in a chunk that could not be
    // read or another thread is reading.
    bool Find(int index, qint64& offset, qint64& keyLength, qint64& valueLength) const {
        return find(index, offset, keyLength, valueLength, true);
    }
    // Find without reading a chunk: false too where the record's chunk was not read yet (for the few
    // records a store looks at when it is opened).
    bool FindIfRead(int index, qint64& offset, qint64& keyLength, qint64& valueLength) const {
        return find(index, offset, keyLength, valueLength, false);
    }

private:
    bool find(int index, qint64& offset, qint64& keyLength, qint64& valueLength, bool read) const {
        if (index < 0 || index >= m_count) return false;
        const std::size_t chunk = static_cast<std::size_t>(index / ChunkRecords);
        quint8 state = m_chunkStates[chunk].load(std::memory_order_acquire);
        if (state == Unread && read) state = readChunk(chunk);
        if (state != Held) return false;
        const int group = index / GroupSize;
        const quint32 start = m_starts[group];
        if (start == NotHeld) return false;
        const unsigned char* lengths = m_lengthBytes;
        qint64 at = start;
        for (int k = group * GroupSize; k < index; ++k) {
            if (lengths[2 * k] == LongRecord) [[unlikely]] {
                const TLongRecord* record = longRecord(chunk, k);
                if (!record) return false;
                at += static_cast<qint64>(record->KeyLength) + record->ValueLength;
            } else {
                at += lengths[2 * k] + lengths[2 * k + 1];
            }
        }
        offset = at;
        if (lengths[2 * index] == LongRecord) [[unlikely]] {
            const TLongRecord* record = longRecord(chunk, index);
            if (!record) return false;
            keyLength = record->KeyLength;
            valueLength = record->ValueLength;
        } else {
            keyLength = lengths[2 * index];
            valueLength = lengths[2 * index + 1];
        }
        return true;
    }

    static constexpr quint32 NotHeld = 0xffffffffu;
    static constexpr qint64 TripleBytes = 12;
    enum : quint8 { Unread, Reading, Held, Unreadable };

    // Both lengths of a record that has one longer than a byte holds this (the record's own are kept
    // aside).
    static constexpr unsigned char LongRecord = 0xff;
    struct TLongRecord {
        int Record;
        qint32 KeyLength;
        qint32 ValueLength;
    };

    static_assert(sizeof(TLongRecord) == 12);

    // Reads the chunk's triples when no other thread does; the chunk's state after that.
    quint8 readChunk(std::size_t chunk) const;
    // The lengths and group starts of the records [first, first + records) of a chunk from their triples
    // (12 bytes each, little-endian), the long ones appended to longRecords.
    static void holdChunk(const char* triples, qint64 first, qint64 records, unsigned char* lengths,
                          quint32* groupStarts, std::vector<TLongRecord>& longRecords);
    // Holds all chunks from a section that holds together; false (holding nothing) for one that does not.
    bool openSection(const char* section, qint64 size, qint32 count);
    // The lengths kept aside of a record of a held chunk marked LongRecord; null where there are none
    // (a damaged section).
    const TLongRecord* longRecord(std::size_t chunk, int index) const;

    int m_handle = -1;
    int m_count = 0;
    std::unique_ptr<std::atomic<quint8>[]> m_chunkStates;
    // Written only by the thread that read the chunk, before the chunk's state becomes Held.
    std::unique_ptr<quint32[]> m_groupStarts;  // key offset of each group's first record, or NotHeld
    std::unique_ptr<unsigned char[]> m_lengths; // key length, value length of each record
    std::unique_ptr<std::vector<TLongRecord>[]> m_longRecords; // of each chunk, by record
    // The group starts and lengths found in: m_groupStarts and m_lengths, or the section.
    const quint32* m_starts = nullptr;
    const unsigned char* m_lengthBytes = nullptr;
    // From a section: its long records by record, and where those of each chunk begin (chunks + 1).
    const TLongRecord* m_sectionLongs = nullptr;
    const quint32* m_chunkLongs = nullptr;
};

} // namespace wf
