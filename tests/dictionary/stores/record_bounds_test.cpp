// The index triples a store keeps in a few bytes a record: every triple it gives is the one in the file,
// records with long keys or values included; it gives none for a group that does not hold together, for
// a chunk the file does not hold whole, or (FindIfRead) for a chunk not read yet; threads reading chunks
// at once all get the file's triples.

#include "dictionary/stores/record_bounds.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <climits>
#include <set>
#include <thread>
#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using Triple = std::array<qint32, 3>; // key offset, key length, value length

constexpr int Group = TRecordBounds::GroupSize;
constexpr int Chunk = TRecordBounds::ChunkRecords;

class RecordBoundsTest : public ::testing::Test {
protected:
    // Records back to back after the index, lengths of a few bytes, some far longer than a byte holds;
    // then the damage: (record, field, value).
    void SetUp() override {
        const int count = 2 * Chunk + 37;
        qint64 offset = 4 + 12 * qint64(count);
        for (int i = 0; i < count; ++i) {
            qint32 keyLength = 1 + (i * 7) % 40;
            qint32 valueLength = (i * 13) % 90;
            if (i % 97 == 5) keyLength = 300;
            if (i % 101 == 7) valueLength = 255;
            if (i % 211 == 9) valueLength = 70000;
            if (i == 2 * Chunk + Group + 1) keyLength = valueLength = 254;
            m_triples.push_back({qint32(offset), keyLength, valueLength});
            offset += keyLength + valueLength;
        }
        const struct {
            int Record;
            int Field;
            qint32 Value;
        } damage[] = {
            {3 * Group + 5, 0, m_triples[3 * Group + 5][0] + 1}, // a gap before a record
            {5 * Group + 4, 0, m_triples[5 * Group + 4][0] - 1}, // records overlapping (after four of a group)
            {70 * Group + 15, 1, -2},                           // a negative key length
            {Chunk + 4 * Group + 2, 2, -1},                     // a negative value length
            {Chunk + 9 * Group + 3, 1, 400},                    // a long key that overruns the next record
            {2 * Chunk, 0, -16},                                // a group starting at a negative offset
        };
        for (const auto& [record, field, value] : damage) {
            m_triples[std::size_t(record)][std::size_t(field)] = value;
            m_brokenGroups.insert(record / Group);
        }
    }

    void TearDown() override {
        for (const int handle : m_handles)
            ::close(handle);
    }

    // The store file's count and index triples (no record bytes: the bounds read the index only).
    QByteArray fileBytes() const {
        QByteArray bytes(4 + 12 * qsizetype(m_triples.size()), '\0');
        qToLittleEndian<qint32>(qint32(m_triples.size()), bytes.data());
        for (std::size_t i = 0; i < m_triples.size(); ++i)
            for (std::size_t k = 0; k < 3; ++k)
                qToLittleEndian<qint32>(m_triples[i][k], bytes.data() + 4 + 12 * i + 4 * k);
        return bytes;
    }

    // fileBytes cut after keptBytes bytes when that is not negative, written; its open descriptor.
    int writeFile(const QString& name, qint64 keptBytes = -1) {
        QByteArray bytes = fileBytes();
        if (keptBytes >= 0) bytes.truncate(keptBytes);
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

    int count() const { return int(m_triples.size()); }

    // Find of record i gives the file's triple, or nothing where the record's group is broken (or
    // where unreadableFrom <= i).
    void expectRecord(const TRecordBounds& bounds, int i, int unreadableFrom = INT_MAX) const {
        qint64 offset = -1, keyLength = -1, valueLength = -1;
        const bool found = bounds.Find(i, offset, keyLength, valueLength);
        const bool held = !m_brokenGroups.contains(i / Group) && i < unreadableFrom;
        ASSERT_EQ(found, held) << "record " << i;
        if (!found) return;
        EXPECT_EQ(offset, m_triples[std::size_t(i)][0]) << "record " << i;
        EXPECT_EQ(keyLength, m_triples[std::size_t(i)][1]) << "record " << i;
        EXPECT_EQ(valueLength, m_triples[std::size_t(i)][2]) << "record " << i;
    }

    QTemporaryDir m_dir;
    std::vector<int> m_handles;
    std::vector<Triple> m_triples;
    std::set<int> m_brokenGroups;
};

TEST_F(RecordBoundsTest, TriplesAreTheFilesAndBrokenGroupsAreNotHeld) {
    TRecordBounds bounds;
    bounds.Open(writeFile(u"store"_s), count());
    // From the last record back, so that chunks are read out of order and records found inside them.
    for (int i = count() - 1; i >= 0; --i)
        expectRecord(bounds, i);
    qint64 offset = 0, keyLength = 0, valueLength = 0;
    EXPECT_FALSE(bounds.Find(-1, offset, keyLength, valueLength));
    EXPECT_FALSE(bounds.Find(count(), offset, keyLength, valueLength));
    // Opened again, nothing is held until a chunk is read, and then only that chunk.
    bounds.Open(m_handles.back(), count());
    EXPECT_FALSE(bounds.FindIfRead(Chunk + 1, offset, keyLength, valueLength));
    expectRecord(bounds, Chunk + 2);
    EXPECT_TRUE(bounds.FindIfRead(Chunk + 1, offset, keyLength, valueLength));
    EXPECT_EQ(offset, m_triples[Chunk + 1][0]);
    EXPECT_FALSE(bounds.FindIfRead(Chunk - 1, offset, keyLength, valueLength));
    EXPECT_FALSE(bounds.FindIfRead(2 * Chunk + 20, offset, keyLength, valueLength));
    bounds.Clear();
    EXPECT_FALSE(bounds.Find(Chunk + 2, offset, keyLength, valueLength));
}

TEST_F(RecordBoundsTest, AChunkTheFileDoesNotHoldWholeGivesNoTriples) {
    // The file ends inside the triples of the second chunk.
    TRecordBounds bounds;
    bounds.Open(writeFile(u"short"_s, 4 + 12 * (Chunk + 10)), count());
    for (int i = 0; i < count(); ++i)
        expectRecord(bounds, i, Chunk);
}

TEST_F(RecordBoundsTest, ThreadsReadingChunksAtOnceGetTheFilesTriples) {
    TRecordBounds bounds;
    bounds.Open(writeFile(u"shared"_s), count());
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            for (int n = 0; n < count(); ++n) {
                const int i = (n * 37 + t * 211) % count();
                qint64 offset = 0, keyLength = 0, valueLength = 0;
                // A thread may find no triple in a chunk another one is reading, never a wrong one.
                if (bounds.Find(i, offset, keyLength, valueLength) &&
                    (m_brokenGroups.contains(i / Group) || offset != m_triples[std::size_t(i)][0] ||
                     keyLength != m_triples[std::size_t(i)][1] || valueLength != m_triples[std::size_t(i)][2]))
                    ++wrong;
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    for (int i = 0; i < count(); ++i)
        expectRecord(bounds, i);
}

// The section of the triples (as the key-index file keeps them) gives the file's triples without reading
// the file, which here holds the count only. A section that does not hold together is not used (the
// triples are read from the file); one damaged inside gives no triple for the records it spoils, never
// a wrong one.
TEST_F(RecordBoundsTest, SectionGivesTheFilesTriplesAndADamagedOneIsNotUsed) {
    const QByteArray good = TRecordBounds::Section(fileBytes().constData() + 4, count());
    const int chunks = (count() + Chunk - 1) / Chunk;
    const qsizetype longsAt = 8 + 4 * (chunks + 1) + 4 * ((count() + Group - 1) / Group);
    const qsizetype lengthsAt = good.size() - 2 * count();
    const quint32 longs = qFromLittleEndian<quint32>(good.constData() + 4);
    ASSERT_GT(longs, 0u);
    ASSERT_EQ(lengthsAt, longsAt + 12 * qsizetype(longs));
    // A short record of a held group and the first long one (record 5: 5 % 97 == 5).
    const int shortRecord = 40 * Group + 3;
    ASSERT_LT(m_triples[std::size_t(shortRecord)][1], 255);
    ASSERT_EQ(qFromLittleEndian<qint32>(good.constData() + longsAt), 5);
    const struct {
        const char* What;
        qsizetype At; // -1: the section cut by one byte
        QByteArray Bytes;
        bool Used;
        int SpoiltFrom; // records [SpoiltFrom, the end of its group) give no triple
    } cases[] = {
        {"as written", 0, {}, true, -1},
        {"cut short", -1, {}, false, -1},
        {"record count", 0, QByteArray("\x01\x00\x00\x00", 4), false, -1},
        {"long record count", 4, QByteArray("\x00\x00\x01\x00", 4), false, -1},
        {"first chunk's long records", 8, QByteArray("\x01\x00\x00\x00", 4), false, -1},
        {"a chunk's long records past all", 12, QByteArray("\xff\xff\xff\x7f", 4), false, -1},
        {"a long record marked where none is", lengthsAt + 2 * shortRecord, QByteArray("\xff\xff", 2), true,
         shortRecord},
        {"a long record of another record", longsAt, QByteArray("\x06\x00\x00\x00", 4), true, 5},
    };
    const int empty = writeFile(u"count-only"_s, 4);
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.What);
        QByteArray section = good;
        if (damage.At < 0)
            section.chop(1);
        else
            section.replace(damage.At, damage.Bytes.size(), damage.Bytes);
        TRecordBounds bounds;
        // Without the section the triples are read from the whole file.
        bounds.Open(damage.Used ? empty : writeFile(u"whole"_s), count(), section.constData(), section.size());
        ASSERT_EQ(bounds.InSection(), damage.Used);
        for (int i = 0; i < count(); ++i) {
            if (damage.SpoiltFrom >= 0 && i >= damage.SpoiltFrom && i / Group == damage.SpoiltFrom / Group) {
                qint64 offset = 0, keyLength = 0, valueLength = 0;
                EXPECT_FALSE(bounds.Find(i, offset, keyLength, valueLength)) << "record " << i;
            } else {
                expectRecord(bounds, i);
            }
        }
    }
}

} // namespace
} // namespace wf
