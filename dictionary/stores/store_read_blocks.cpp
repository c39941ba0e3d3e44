#include "dictionary/stores/store_read_blocks.h"

#include <cerrno>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace wf {

namespace {

struct Block {
    quint64 Serial = 0; // 0: empty
    qint64 Start = 0;
    qint64 Length = 0; // bytes read from Start
    quint64 Used = 0;  // the thread's read count when last used
};

constexpr int PoolCount = 2;

struct ThreadBlocks {
    Block Blocks[PoolCount][TStoreReadBlocks::Slots];
    // The blocks' bytes (PoolCount x Slots x BlockSize), made with the first read.
    std::unique_ptr<char[]> Bytes;
    std::vector<char> Long;        // a range read on its own
    quint64 Clock = 0;
    quint64 FileReads = 0;
};

thread_local ThreadBlocks t_blocks;

std::atomic<quint64> g_nextSerial{1};

} // namespace

quint64 TStoreReadBlocks::NewSerial() {
    return g_nextSerial.fetch_add(1, std::memory_order_relaxed);
}

quint64 TStoreReadBlocks::FileReads() {
    return t_blocks.FileReads;
}

QByteArrayView TStoreReadBlocks::Read(int handle, quint64 serial, qint64 offset, qint64 length, Pool pool) {
    if (offset < 0 || length <= 0 || handle < 0) return {};
    ThreadBlocks& blocks = t_blocks;
    if (serial == 0 || length > MaxBlockRange) {
        blocks.Long.resize(static_cast<std::size_t>(length));
        ++blocks.FileReads;
        const qint64 read = TStoreReadBlocks::ReadAt(handle, offset, length, blocks.Long.data());
        return QByteArrayView(blocks.Long.data(), static_cast<qsizetype>(read));
    }
    const quint64 now = ++blocks.Clock;
    const int poolIndex = static_cast<int>(pool);
    const int first = poolIndex * Slots; // the pool's first block in Bytes
    Block* const poolBlocks = blocks.Blocks[poolIndex];
    Block* oldest = &poolBlocks[0];
    for (int k = 0; k < Slots; ++k) {
        Block& block = poolBlocks[k];
        if (block.Serial == serial && offset >= block.Start && offset + length <= block.Start + block.Length) {
            block.Used = now;
            return QByteArrayView(blocks.Bytes.get() + (first + k) * BlockSize + (offset - block.Start),
                                  static_cast<qsizetype>(length));
        }
        if (block.Used < oldest->Used) oldest = &block;
    }
    if (!blocks.Bytes) blocks.Bytes = std::make_unique<char[]>(PoolCount * Slots * BlockSize);
    // The block of the range's page, or one that starts a little before the range where it runs past the
    // page's end: the range always fits.
    qint64 start = offset / BlockSize * BlockSize;
    if (offset + length > start + BlockSize) start = offset / SubAlignment * SubAlignment;
    const auto slot = first + (oldest - poolBlocks);
    char* bytes = blocks.Bytes.get() + slot * BlockSize;
    ++blocks.FileReads;
    const qint64 read = TStoreReadBlocks::ReadAt(handle, start, BlockSize, bytes);
    *oldest = Block{serial, start, read, now};
    const qint64 available = std::min(length, start + read - offset);
    if (available <= 0) return {};
    return QByteArrayView(bytes + (offset - start), static_cast<qsizetype>(available));
}

qint64 TStoreReadBlocks::ReadAt(int handle, qint64 offset, qint64 length, char* buffer) {
    qint64 done = 0;
    while (done < length) {
        const ssize_t read = ::pread(handle, buffer + done, static_cast<std::size_t>(length - done),
                                     static_cast<off_t>(offset + done));
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) break; // a file cut short since it was opened gives what is there
        done += read;
    }
    return done;
}

} // namespace wf
