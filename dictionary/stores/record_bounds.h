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
// Any number of threads find triples at once without a lock: the first to ask for a chunk reads it, and
// the others read their triples from the file until it is there. Open and Clear must not run while
// another thread finds triples.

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
    // (which must stay open until Clear).
    void Open(int handle, qint32 count);
    void Clear();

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
        const quint32 start = m_groupStarts[static_cast<std::size_t>(group)];
        if (start == NotHeld) return false;
        const unsigned char* lengths = m_lengths.get();
        qint64 at = start;
        for (int k = group * GroupSize; k < index; ++k) {
            if (lengths[2 * k] == LongRecord) [[unlikely]] {
                const TLongRecord& record = longRecord(chunk, k);
                at += static_cast<qint64>(record.KeyLength) + record.ValueLength;
            } else {
                at += lengths[2 * k] + lengths[2 * k + 1];
            }
        }
        offset = at;
        if (lengths[2 * index] == LongRecord) [[unlikely]] {
            const TLongRecord& record = longRecord(chunk, index);
            keyLength = record.KeyLength;
            valueLength = record.ValueLength;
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

    // Reads the chunk's triples when no other thread does; the chunk's state after that.
    quint8 readChunk(std::size_t chunk) const;
    // The lengths kept aside of a record of a held chunk marked LongRecord.
    const TLongRecord& longRecord(std::size_t chunk, int index) const;

    int m_handle = -1;
    int m_count = 0;
    std::unique_ptr<std::atomic<quint8>[]> m_chunkStates;
    // Written only by the thread that read the chunk, before the chunk's state becomes Held.
    std::unique_ptr<quint32[]> m_groupStarts;  // key offset of each group's first record, or NotHeld
    std::unique_ptr<unsigned char[]> m_lengths; // key length, value length of each record
    std::unique_ptr<std::vector<TLongRecord>[]> m_longRecords; // of each chunk, by record
};

} // namespace wf
