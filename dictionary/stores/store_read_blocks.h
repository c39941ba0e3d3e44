#pragma once

// Blocks of store files the calling thread read last. Lookups read runs of neighbouring records (the
// readings of a word lie side by side) and the index triples of those records, which lie side by side
// too: one positioned read of the block around a record serves the reads of its neighbours, where a
// read of each record and each triple costs a system call. The blocks live on the heap of the thread,
// not in mapped pages, so they add nothing to the pages a run keeps resident but their own few.
//
// Each thread keeps its own blocks, so readers of one store never wait for each other. A block names the
// open of a store file it was read for (a serial no other open has had), so a store closed and opened
// again, or a store object made where another was, never sees the bytes of another file.

#include <QByteArrayView>
#include <QtGlobal>

namespace wf {

class TStoreReadBlocks {
public:
    static constexpr qint64 BlockSize = 4096;
    // Blocks of each pool.
    static constexpr int Slots = 8;
    // What a read is for. A lookup reads a record's index triple and then the record, far apart in the
    // file, and the triples of the records a run looks up lie closer together than the records: each has
    // blocks of its own, so that reading records never pushes out the blocks of triples (and the other
    // way round).
    enum class Pool { Records, Index };
    // Blocks start on this boundary when a range does not fit the block of its page.
    static constexpr qint64 SubAlignment = 64;
    // Longest range served from a block; longer ones are read on their own.
    static constexpr qint64 MaxBlockRange = BlockSize - SubAlignment;

    // A number no other open of a store file has had (never 0).
    static quint64 NewSerial();

    // The bytes [offset, offset + length) of the file open as handle, read for the open numbered serial:
    // fewer where the file ends sooner (or a read fails), none for a negative offset or length. The view
    // points into the calling thread's blocks (a range longer than MaxBlockRange, or one without a serial,
    // into a buffer of the thread's own) and stays valid until the thread's next Read.
    static QByteArrayView Read(int handle, quint64 serial, qint64 offset, qint64 length,
                               Pool pool = Pool::Records);

    // Up to length bytes at offset of the file open as handle into buffer, one positioned read after
    // another until all are there: the number read (fewer at the file's end or on an error).
    static qint64 ReadAt(int handle, qint64 offset, qint64 length, char* buffer);

    // Positioned reads the calling thread made through Read (for the tests).
    static quint64 FileReads();
};

} // namespace wf
