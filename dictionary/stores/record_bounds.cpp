#include "dictionary/stores/record_bounds.h"

#include "dictionary/stores/store_read_blocks.h"

#include <QtEndian>

#include <algorithm>
#include <new>

namespace wf {

void TRecordBounds::Clear() {
    m_handle = -1;
    m_count = 0;
    m_chunkStates.reset();
    m_groupStarts.reset();
    m_lengths.reset();
    m_longRecords.reset();
}

void TRecordBounds::Open(int handle, qint32 count) {
    Clear();
    if (handle < 0 || count <= 0) return;
    const auto records = static_cast<std::size_t>(count);
    const std::size_t chunks = (records + ChunkRecords - 1) / ChunkRecords;
    try {
        // Only the chunks read are written: the pages of the others are never touched.
        auto states = std::make_unique<std::atomic<quint8>[]>(chunks);
        auto starts = std::make_unique_for_overwrite<quint32[]>((records + GroupSize - 1) / GroupSize);
        auto lengths = std::make_unique_for_overwrite<unsigned char[]>(records * 2);
        auto longRecords = std::make_unique<std::vector<TLongRecord>[]>(chunks);
        m_chunkStates = std::move(states);
        m_groupStarts = std::move(starts);
        m_lengths = std::move(lengths);
        m_longRecords = std::move(longRecords);
        m_handle = handle;
        m_count = count;
    } catch (const std::bad_alloc&) {
        Clear();
    }
}

quint8 TRecordBounds::readChunk(std::size_t chunk) const {
    std::atomic<quint8>& state = m_chunkStates[chunk];
    quint8 expected = Unread;
    if (!state.compare_exchange_strong(expected, Reading, std::memory_order_acquire)) return expected;
    const qint64 first = static_cast<qint64>(chunk) * ChunkRecords;
    const qint64 records = std::min<qint64>(ChunkRecords, m_count - first);
    char triples[ChunkRecords * TripleBytes];
    const qint64 bytes = records * TripleBytes;
    if (TStoreReadBlocks::ReadAt(m_handle, 4 + first * TripleBytes, bytes, triples) != bytes) {
        state.store(Unreadable, std::memory_order_release);
        return Unreadable;
    }
    // In the order of the records.
    std::vector<TLongRecord> longRecords;
    unsigned char* lengths = m_lengths.get() + 2 * first;
    quint32* groupStart = m_groupStarts.get() + first / GroupSize;
    const char* const end = triples + bytes;
    for (const char* triple = triples; triple < end;) {
        const char* const groupEnd = std::min<const char*>(triple + GroupSize * TripleBytes, end);
        const qint32 start = qFromLittleEndian<qint32>(triple);
        bool held = start >= 0;
        qint64 next = start;
        for (; triple < groupEnd; triple += TripleBytes, lengths += 2) {
            const qint32 offset = qFromLittleEndian<qint32>(triple);
            const qint32 keyLength = qFromLittleEndian<qint32>(triple + 4);
            const qint32 valueLength = qFromLittleEndian<qint32>(triple + 8);
            held &= offset == next;
            next += static_cast<qint64>(keyLength) + valueLength;
            // Both lengths below LongRecord (and neither negative).
            if (std::max(static_cast<quint32>(keyLength), static_cast<quint32>(valueLength)) < LongRecord)
                [[likely]] {
                lengths[0] = static_cast<unsigned char>(keyLength);
                lengths[1] = static_cast<unsigned char>(valueLength);
                continue;
            }
            held &= keyLength >= 0 && valueLength >= 0;
            lengths[0] = lengths[1] = LongRecord;
            try {
                longRecords.push_back(
                    {static_cast<int>(first + (triple - triples) / TripleBytes), keyLength, valueLength});
            } catch (const std::bad_alloc&) {
                state.store(Unreadable, std::memory_order_release);
                return Unreadable;
            }
        }
        *groupStart++ = held ? static_cast<quint32>(start) : NotHeld;
    }
    m_longRecords[chunk] = std::move(longRecords);
    state.store(Held, std::memory_order_release);
    return Held;
}

const TRecordBounds::TLongRecord& TRecordBounds::longRecord(std::size_t chunk, int index) const {
    const std::vector<TLongRecord>& records = m_longRecords[chunk];
    return *std::lower_bound(records.begin(), records.end(), index,
                             [](const TLongRecord& record, int at) { return record.Record < at; });
}

} // namespace wf
