/*
 * Holds where each record of an indexed entry file lies in less space than the file's table of
 * triples: one start for each group of records, two length bytes for each record and a separate
 * list for long ones. Open either points into a ready-made section or allocates arrays that
 * readChunk fills from the file, one chunk at a time. Section produces such a section, and both
 * ways of filling go through holdChunk. The atomic state of a chunk tells whether its part of the
 * arrays may be read, and a section must stay in memory as long as it is in use, since it is not
 * copied.
 */
#include "dictionary/stores/record_bounds.h"

#include "dictionary/stores/store_read_blocks.h"

#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <sys/mman.h>
#include <unistd.h>

namespace wf {

namespace {

// Makes the pages of size bytes at data present at once (where the system can): a long run writes to
// nearly all of them, and one call costs far less than a fault for each page the first time it is
// written (on a virtual machine a fault costs tens of microseconds).
void populate(void* data, std::size_t size) {
#if defined(MADV_POPULATE_WRITE)
    // The start is rounded up and the end down, so only pages wholly inside the buffer are named.
    // With pages of 4096 bytes, 10000 bytes at address 5000 give the single page from 8192 to
    // 12288.
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pageSize <= 0) return;
    const auto page = static_cast<std::uintptr_t>(pageSize);
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(data) + page - 1) / page * page;
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(data) + size) / page * page;
    // A failure leaves the pages to be made when they are first written.
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

#if defined(__SSE2__)
// Four triples at once where each length is below longRecord and no value is negative (the most):
// their lengths into lengths (key, value, ...), held cleared unless each key starts where next (and
// then the record before) says, next moved past the fourth record. False, with nothing changed, for
// others.
inline bool readFourShortRecords(const char* triple, unsigned char longRecord, qint64& next, bool& held,
                                 unsigned char* lengths) {
    // a: o0 k0 v0 o1, b: k1 v1 o2 k2, c: v2 o3 k3 v3 (offsets, key lengths, value lengths).
    const __m128 a = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(triple)));
    const __m128 b = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(triple + 16)));
    const __m128 c = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(triple + 32)));
    // The float shuffles only move bits. They are used because SSE2 has no integer shuffle that
    // takes lanes from two registers; the results are o0 to o3, k0 to k3 and v0 to v3 in order.
    const __m128i offsets =
        _mm_castps_si128(_mm_shuffle_ps(a, _mm_shuffle_ps(b, c, _MM_SHUFFLE(1, 1, 2, 2)), _MM_SHUFFLE(2, 0, 3, 0)));
    const __m128i keys = _mm_castps_si128(_mm_shuffle_ps(_mm_shuffle_ps(a, b, _MM_SHUFFLE(0, 0, 1, 1)),
                                                         _mm_shuffle_ps(b, c, _MM_SHUFFLE(2, 2, 3, 3)),
                                                         _MM_SHUFFLE(2, 0, 2, 0)));
    const __m128i values = _mm_castps_si128(_mm_shuffle_ps(_mm_shuffle_ps(a, b, _MM_SHUFFLE(1, 1, 2, 2)),
                                                           _mm_shuffle_ps(c, c, _MM_SHUFFLE(3, 3, 0, 0)),
                                                           _MM_SHUFFLE(2, 0, 2, 0)));
    // The sign of each lane: a length of longRecord or more, or a negative value.
    const __m128i most = _mm_set1_epi32(longRecord - 1);
    const __m128i other = _mm_or_si128(_mm_or_si128(_mm_cmpgt_epi32(keys, most), _mm_cmpgt_epi32(values, most)),
                                       _mm_or_si128(offsets, _mm_or_si128(keys, values)));
    // One unsuitable record refuses all four; the caller then takes one record the plain way and
    // tries again from the next.
    if (_mm_movemask_ps(_mm_castsi128_ps(other)) != 0) return false;
    const __m128i sizes = _mm_add_epi32(keys, values);
    // Where each record ends: where the next one must start (an end past the int32 range wraps to a
    // negative number, which no offset here equals).
    const __m128i ends = _mm_add_epi32(offsets, sizes);
    // Shifting by one lane puts the end of each record under the offset of the following one.
    // Offsets 100, 108, 115, 120 with sizes 8, 7, 5, 6 meet 0, 108, 115, 120. Lane 0 has no
    // predecessor here, so the mask 0xe leaves it out and its offset is compared with next
    // instead.
    const int following = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(offsets, _mm_slli_si128(ends, 4))));
    held &= (following & 0xe) == 0xe && _mm_cvtsi128_si32(offsets) == next;
    // This sum is made in 64 bits, so an end past the int32 range stays large and cannot match a
    // later offset by wrapping.
    next = static_cast<qint64>(_mm_cvtsi128_si32(_mm_shuffle_epi32(offsets, _MM_SHUFFLE(3, 3, 3, 3)))) +
           _mm_cvtsi128_si32(_mm_shuffle_epi32(sizes, _MM_SHUFFLE(3, 3, 3, 3)));
    // Keys and values are interleaved as k0 v0 k1 v1 and so on, then narrowed from 32 to 16 to 8
    // bits. The narrowing loses nothing, because each length was found to be below longRecord,
    // which is itself a byte.
    const __m128i pairs = _mm_packs_epi32(_mm_unpacklo_epi32(keys, values), _mm_unpackhi_epi32(keys, values));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(lengths), _mm_packus_epi16(pairs, pairs));
    return true;
}
#endif

} // namespace

// Frees the object's own arrays and drops the pointers into a section. This or another Open must
// come before the section's memory goes away.
void TRecordBounds::Clear() {
    m_handle = -1;
    m_count = 0;
    m_chunkStates.reset();
    m_groupStarts.reset();
    m_lengths.reset();
    m_longRecords.reset();
    m_starts = nullptr;
    m_lengthBytes = nullptr;
    m_sectionLongs = nullptr;
    m_chunkLongs = nullptr;
}

// Leaves the object empty when the handle or count is unusable or memory runs out. The handle and
// count are set last, once everything they stand for is in place.
void TRecordBounds::Open(int handle, qint32 count, const char* section, qint64 sectionSize) {
    Clear();
    if (handle < 0 || count <= 0) return;
    const auto records = static_cast<std::size_t>(count);
    const std::size_t chunks = (records + ChunkRecords - 1) / ChunkRecords;
    try {
        // A section that does not fit this file is no error: the bounds are then read from the
        // file in chunks.
        if (section && openSection(section, sectionSize, count)) {
            m_handle = handle;
            m_count = count;
            return;
        }
        Clear();
        // Written only where chunks are read, but made present at once (populate).
        auto states = std::make_unique<std::atomic<quint8>[]>(chunks);
        // The starts and lengths are left uninitialised, so their values mean something only for a
        // chunk whose state is Held.
        auto starts = std::make_unique_for_overwrite<quint32[]>((records + GroupSize - 1) / GroupSize);
        auto lengths = std::make_unique_for_overwrite<unsigned char[]>(records * 2);
        auto longRecords = std::make_unique<std::vector<TLongRecord>[]>(chunks);
        populate(starts.get(), (records + GroupSize - 1) / GroupSize * sizeof(quint32));
        populate(lengths.get(), records * 2);
        m_chunkStates = std::move(states);
        m_groupStarts = std::move(starts);
        m_lengths = std::move(lengths);
        m_longRecords = std::move(longRecords);
        m_starts = m_groupStarts.get();
        m_lengthBytes = m_lengths.get();
        m_handle = handle;
        m_count = count;
    } catch (const std::bad_alloc&) {
        Clear();
    }
}

bool TRecordBounds::openSection(const char* section, qint64 size, qint32 count) {
    // The numbers are later read in place through quint32 pointers, which needs this alignment; 8
    // bytes is the size of the two leading counts.
    if (reinterpret_cast<std::uintptr_t>(section) % alignof(quint32) != 0 || size < 8) return false;
    quint32 records = 0, longs = 0;
    std::memcpy(&records, section, 4);
    std::memcpy(&longs, section + 4, 4);
    if (records != static_cast<quint32>(count)) return false;
    const quint64 chunks = (quint64(records) + ChunkRecords - 1) / ChunkRecords;
    const quint64 groups = (quint64(records) + GroupSize - 1) / GroupSize;
    // The size must match exactly: the two counts, the chunk limits with one extra entry, the
    // group starts, the long records and last the length bytes. Being bytes, the lengths can stand
    // last without disturbing the alignment of the rest.
    if (static_cast<quint64>(size) != 8 + 4 * (chunks + 1) + 4 * groups + sizeof(TLongRecord) * longs + 2 * records)
        return false;
    const auto* chunkLongs = reinterpret_cast<const quint32*>(section + 8);
    // The long records of each chunk lie inside the section's.
    if (chunkLongs[0] != 0 || chunkLongs[chunks] != longs) return false;
    // Beginning at 0, ending at the total and never falling, the limits keep each chunk's slice in
    // range. Limits 0, 2, 2, 5 give the first chunk long records 0 and 1, the second none and the
    // third 2 to 4.
    for (quint64 chunk = 0; chunk < chunks; ++chunk)
        if (chunkLongs[chunk] > chunkLongs[chunk + 1]) return false;
    auto states = std::make_unique<std::atomic<quint8>[]>(chunks);
    // A section already has the bounds of every chunk, so readChunk finds Held and does not touch
    // the file.
    for (quint64 chunk = 0; chunk < chunks; ++chunk)
        states[chunk].store(Held, std::memory_order_relaxed);
    // Members change only after the checks and the allocation, which may throw to Open.
    m_chunkStates = std::move(states);
    m_chunkLongs = chunkLongs;
    m_starts = chunkLongs + chunks + 1;
    m_sectionLongs = reinterpret_cast<const TLongRecord*>(m_starts + groups);
    m_lengthBytes = reinterpret_cast<const unsigned char*>(m_sectionLongs + longs);
    return true;
}

// Packs the triples of one chunk. A group keeps only its start, so a record's place is found by
// adding the lengths before it; that works only if the records of the group follow each other
// without gaps. A group that breaks this, or has a negative start or length, gets NotHeld as its
// start.
void TRecordBounds::holdChunk(const char* triples, qint64 first, qint64 records, unsigned char* lengths,
                              quint32* groupStart, std::vector<TLongRecord>& longRecords) {
    const char* const end = triples + records * TripleBytes;
    for (const char* triple = triples; triple < end;) {
        const char* const groupEnd = std::min<const char*>(triple + GroupSize * TripleBytes, end);
        const qint32 start = qFromLittleEndian<qint32>(triple);
        bool held = start >= 0;
        qint64 next = start;
        for (; triple < groupEnd; triple += TripleBytes, lengths += 2) {
#if defined(__SSE2__)
            // Blocks of four are taken only while four whole triples remain in the group, so no
            // block crosses into the next group, which has a start of its own.
            while (groupEnd - triple >= 4 * TripleBytes &&
                   readFourShortRecords(triple, LongRecord, next, held, lengths)) {
                triple += 4 * TripleBytes;
                lengths += 8;
            }
            // The blocks may have used up the group; without this the plain path would read a
            // triple beyond it.
            if (triple == groupEnd) break;
#endif
            const qint32 offset = qFromLittleEndian<qint32>(triple);
            const qint32 keyLength = qFromLittleEndian<qint32>(triple + 4);
            const qint32 valueLength = qFromLittleEndian<qint32>(triple + 8);
            // With a start of 100 and lengths 3 and 5, the second record must begin at 108.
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
            // The value LongRecord in both bytes marks a record whose true lengths are in the
            // list. They are added in rising record order, which the binary search in longRecord
            // needs.
            lengths[0] = lengths[1] = LongRecord;
            longRecords.push_back(
                {static_cast<int>(first + (triple - triples) / TripleBytes), keyLength, valueLength});
        }
        *groupStart++ = held ? static_cast<quint32>(start) : NotHeld;
    }
}

// Reads a chunk at most once after each Open. The thread that moves the state from Unread to
// Reading does the work; another gets the present state at once, without waiting, and so must be
// ready for Reading as an answer.
quint8 TRecordBounds::readChunk(std::size_t chunk) const {
    std::atomic<quint8>& state = m_chunkStates[chunk];
    quint8 expected = Unread;
    // The acquire order also holds when the exchange fails: a thread that sees Held here sees the
    // arrays written before the matching release.
    if (!state.compare_exchange_strong(expected, Reading, std::memory_order_acquire)) return expected;
    const qint64 first = static_cast<qint64>(chunk) * ChunkRecords;
    const qint64 records = std::min<qint64>(ChunkRecords, m_count - first);
    char triples[ChunkRecords * TripleBytes];
    const qint64 bytes = records * TripleBytes;
    // The 4 skips the entry count at the start of the file. A short read counts as a failure, and
    // the chunk then stays Unreadable until the object is opened again.
    if (TStoreReadBlocks::ReadAt(m_handle, 4 + first * TripleBytes, bytes, triples) != bytes) {
        state.store(Unreadable, std::memory_order_release);
        return Unreadable;
    }
    // In the order of the records.
    std::vector<TLongRecord> longRecords;
    try {
        // Each chunk writes its own stretch of the shared arrays. The division must be exact, so a
        // chunk has to begin on a group boundary.
        holdChunk(triples, first, records, m_lengths.get() + 2 * first, m_groupStarts.get() + first / GroupSize,
                  longRecords);
    } catch (const std::bad_alloc&) {
        // The state must leave Reading on this path too, or other threads would go on seeing a
        // read that never ends.
        state.store(Unreadable, std::memory_order_release);
        return Unreadable;
    }
    // The list is put in place before Held is published, because longRecord reads it without a
    // lock.
    m_longRecords[chunk] = std::move(longRecords);
    state.store(Held, std::memory_order_release);
    return Held;
}

// Builds from a whole table of triples the block that openSection accepts, in the same order of
// parts and in the machine's own byte order. A count of zero or less gives 12 bytes: the two
// counts and one chunk limit.
QByteArray TRecordBounds::Section(const char* triples, qint32 count) {
    const auto records = static_cast<std::size_t>(std::max(count, 0));
    const std::size_t chunks = (records + ChunkRecords - 1) / ChunkRecords;
    const std::size_t groups = (records + GroupSize - 1) / GroupSize;
    std::vector<quint32> chunkLongs(chunks + 1);
    std::vector<quint32> starts(groups);
    std::vector<unsigned char> lengths(2 * records);
    std::vector<TLongRecord> longRecords;
    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
        const std::size_t first = chunk * ChunkRecords;
        // The number of long records so far is where this chunk's slice begins. The extra entry
        // after the loop closes the last slice.
        chunkLongs[chunk] = static_cast<quint32>(longRecords.size());
        holdChunk(triples + first * TripleBytes, static_cast<qint64>(first),
                  static_cast<qint64>(std::min<std::size_t>(ChunkRecords, records - first)),
                  lengths.data() + 2 * first, starts.data() + first / GroupSize, longRecords);
    }
    chunkLongs[chunks] = static_cast<quint32>(longRecords.size());
    const quint32 head[2] = {static_cast<quint32>(records), static_cast<quint32>(longRecords.size())};
    QByteArray section;
    section.reserve(static_cast<qsizetype>(sizeof head + 4 * (chunks + 1) + 4 * groups +
                                           sizeof(TLongRecord) * longRecords.size() + 2 * records));
    const auto append = [&section](const void* data, std::size_t size) {
        section.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    };
    append(head, sizeof head);
    append(chunkLongs.data(), 4 * chunkLongs.size());
    append(starts.data(), 4 * starts.size());
    append(longRecords.data(), sizeof(TLongRecord) * longRecords.size());
    append(lengths.data(), lengths.size());
    return section;
}

// Finds the full lengths of a record marked as long, or null when the list has no such record. The
// chunk must be Held before the call, and the pointer is good only until the next Clear or Open.
const TRecordBounds::TLongRecord* TRecordBounds::longRecord(std::size_t chunk, int index) const {
    const auto before = [](const TLongRecord& record, int at) { return record.Record < at; };
    // m_chunkLongs is set only when a section is in use; one sorted array then serves all chunks,
    // and the limits select the part to search.
    if (m_chunkLongs) {
        const TLongRecord* const end = m_sectionLongs + m_chunkLongs[chunk + 1];
        const TLongRecord* record = std::lower_bound(m_sectionLongs + m_chunkLongs[chunk], end, index, before);
        if (record == end || record->Record != index || record->KeyLength < 0 || record->ValueLength < 0)
            return nullptr;
        return record;
    }
    const std::vector<TLongRecord>& records = m_longRecords[chunk];
    const auto record = std::lower_bound(records.begin(), records.end(), index, before);
    return record == records.end() || record->Record != index ? nullptr : &*record;
}

} // namespace wf
