// The thread's blocks of store files: every range read through them holds the file's bytes, neighbouring
// ranges share one read of the file, and a block never serves another open of a file.

#include "dictionary/stores/store_read_blocks.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

class StoreReadBlocksTest : public ::testing::Test {
protected:
    // A file of size bytes, byte i holding (i * 7 + seed) & 0xff; its open descriptor.
    int makeFile(const QString& name, qint64 size, int seed) {
        QByteArray bytes(static_cast<qsizetype>(size), '\0');
        for (qint64 i = 0; i < size; ++i)
            bytes[static_cast<qsizetype>(i)] = static_cast<char>((i * 7 + seed) & 0xff);
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        EXPECT_GE(handle, 0);
        m_handles.push_back(handle);
        return handle;
    }

    static void expectBytes(QByteArrayView view, qint64 offset, qint64 length, int seed) {
        ASSERT_EQ(view.size(), length) << "at " << offset;
        for (qint64 i = 0; i < length; ++i)
            ASSERT_EQ(static_cast<unsigned char>(view[static_cast<qsizetype>(i)]), ((offset + i) * 7 + seed) & 0xff)
                << "at " << offset + i;
    }

    void TearDown() override {
        for (const int handle : m_handles)
            ::close(handle);
    }

    QTemporaryDir m_dir;
    std::vector<int> m_handles;
};

TEST_F(StoreReadBlocksTest, RangesHoldTheFileBytesAndNeighboursShareARead) {
    constexpr qint64 Size = 5 * TStoreReadBlocks::BlockSize + 123;
    const int handle = makeFile(u"store"_s, Size, 3);
    const quint64 serial = TStoreReadBlocks::NewSerial();
    const quint64 before = TStoreReadBlocks::FileReads();
    // A run of neighbouring records of one page: one read.
    for (qint64 offset = 100; offset < 1000; offset += 90)
        expectBytes(TStoreReadBlocks::Read(handle, serial, offset, 80), offset, 80, 3);
    EXPECT_EQ(TStoreReadBlocks::FileReads() - before, 1u);

    // Ranges anywhere, across page ends, up to the longest a block serves and beyond, in one order and
    // back again: always the file's bytes.
    const qint64 lengths[] = {1, 12, 200, TStoreReadBlocks::MaxBlockRange, TStoreReadBlocks::MaxBlockRange + 1,
                              3 * TStoreReadBlocks::BlockSize};
    for (const qint64 length : lengths)
        for (qint64 offset = 0; offset + length <= Size; offset += 1531)
            expectBytes(TStoreReadBlocks::Read(handle, serial, offset, length), offset, length, 3);
    for (const qint64 length : lengths)
        for (qint64 offset = Size - length; offset >= 0; offset -= 977)
            expectBytes(TStoreReadBlocks::Read(handle, serial, offset, length), offset, length, 3);
}

TEST_F(StoreReadBlocksTest, TheFileEndAndBadRangesGiveWhatIsThere) {
    constexpr qint64 Size = TStoreReadBlocks::BlockSize + 50;
    const int handle = makeFile(u"short"_s, Size, 1);
    const quint64 serial = TStoreReadBlocks::NewSerial();
    expectBytes(TStoreReadBlocks::Read(handle, serial, Size - 20, 100), Size - 20, 20, 1);
    expectBytes(TStoreReadBlocks::Read(handle, serial, Size - 20, 10000), Size - 20, 20, 1);
    EXPECT_TRUE(TStoreReadBlocks::Read(handle, serial, Size, 10).isEmpty());
    EXPECT_TRUE(TStoreReadBlocks::Read(handle, serial, Size + 5000, 10).isEmpty());
    EXPECT_TRUE(TStoreReadBlocks::Read(handle, serial, -1, 10).isEmpty());
    EXPECT_TRUE(TStoreReadBlocks::Read(handle, serial, 10, -1).isEmpty());
    EXPECT_TRUE(TStoreReadBlocks::Read(handle, serial, 10, 0).isEmpty());
    EXPECT_TRUE(TStoreReadBlocks::Read(-1, serial, 10, 10).isEmpty());
    // The range before the end still comes whole after the short reads.
    expectBytes(TStoreReadBlocks::Read(handle, serial, 4000, 60), 4000, 60, 1);
}

TEST_F(StoreReadBlocksTest, ABlockServesOnlyTheOpenItWasReadFor) {
    // Two files with the same descriptor number one after the other, as a store closed and opened again
    // on a changed file gets: the second open reads its own bytes.
    const int first = makeFile(u"first"_s, 2000, 10);
    const quint64 firstSerial = TStoreReadBlocks::NewSerial();
    expectBytes(TStoreReadBlocks::Read(first, firstSerial, 100, 50), 100, 50, 10);
    const int second = makeFile(u"second"_s, 2000, 20);
    ASSERT_GE(::dup2(second, first), 0);
    const quint64 secondSerial = TStoreReadBlocks::NewSerial();
    EXPECT_NE(firstSerial, secondSerial);
    expectBytes(TStoreReadBlocks::Read(first, secondSerial, 100, 50), 100, 50, 20);

    // More stores read in turn than a thread keeps blocks: each still reads its own bytes.
    std::vector<std::pair<int, quint64>> stores;
    for (int k = 0; k < TStoreReadBlocks::Slots + 3; ++k)
        stores.emplace_back(makeFile(u"many%1"_s.arg(k), 3000, k), TStoreReadBlocks::NewSerial());
    for (int round = 0; round < 3; ++round)
        for (std::size_t k = 0; k < stores.size(); ++k)
            expectBytes(TStoreReadBlocks::Read(stores[k].first, stores[k].second, 500 + round * 700, 40),
                        500 + round * 700, 40, static_cast<int>(k));
}

TEST_F(StoreReadBlocksTest, ReadsOfRecordsLeaveTheBlocksOfTheIndex) {
    constexpr qint64 Pages = 2 * TStoreReadBlocks::Slots + 4;
    const int handle = makeFile(u"pools"_s, Pages * TStoreReadBlocks::BlockSize, 9);
    const quint64 serial = TStoreReadBlocks::NewSerial();
    using Pool = TStoreReadBlocks::Pool;
    // Index triples in the first page, then records in more pages than a pool keeps blocks: the triples
    // still come from their block, and both give the file's bytes.
    const quint64 before = TStoreReadBlocks::FileReads();
    expectBytes(TStoreReadBlocks::Read(handle, serial, 40, 12, Pool::Index), 40, 12, 9);
    for (qint64 page = 1; page < Pages; ++page) {
        const qint64 offset = page * TStoreReadBlocks::BlockSize + 100;
        expectBytes(TStoreReadBlocks::Read(handle, serial, offset, 30), offset, 30, 9);
        expectBytes(TStoreReadBlocks::Read(handle, serial, 52 + page * 12, 12, Pool::Index), 52 + page * 12, 12,
                    9);
    }
    EXPECT_EQ(TStoreReadBlocks::FileReads() - before, quint64(Pages));
    // A range read for one pool is read again for the other.
    expectBytes(TStoreReadBlocks::Read(handle, serial, 40, 12), 40, 12, 9);
    EXPECT_EQ(TStoreReadBlocks::FileReads() - before, quint64(Pages + 1));
}

TEST_F(StoreReadBlocksTest, EachThreadReadsThroughItsOwnBlocks) {
    const int handle = makeFile(u"shared"_s, 3 * TStoreReadBlocks::BlockSize, 5);
    const quint64 serial = TStoreReadBlocks::NewSerial();
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 2000; ++i) {
                const qint64 offset = (i * 131 + t * 977) % (3 * TStoreReadBlocks::BlockSize - 64);
                const QByteArrayView view = TStoreReadBlocks::Read(handle, serial, offset, 64);
                for (qint64 j = 0; j < view.size(); ++j)
                    if (static_cast<unsigned char>(view[static_cast<qsizetype>(j)]) != (((offset + j) * 7 + 5) & 0xff))
                        ++wrong;
                if (view.size() != 64) ++wrong;
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
} // namespace wf
