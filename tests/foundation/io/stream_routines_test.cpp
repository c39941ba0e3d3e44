/*
 * Tests the binary stream helpers on QBuffer devices. A string is stored as a four-byte count
 * followed by its UTF-8 bytes, an integer as four bytes with the lowest first, and a byte as
 * itself. The data carries no type marks, so reads must follow the order of the writes.
 */
#include "foundation/io/stream_routines.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace wf::stream_routines_test {

namespace {

// The buffer writes straight into bytes, so the array holds the output once the callback returns.
QByteArray written(const std::function<void(QIODevice&)>& write) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    write(buffer);
    return bytes;
}

} // namespace

TEST(StreamRoutines, StreamStringByteLayout) {
    EXPECT_EQ(written([](QIODevice& s) { StreamWriteUTF8String(s, ""); }), QByteArray(4, '\0'));
    // The count is in bytes, not letters: three of the four letters take two bytes each, which
    // makes 7.
    EXPECT_EQ(written([](QIODevice& s) { StreamWriteUTF8String(s, QString::fromUtf8("Łódź")); }),
              QByteArray::fromHex("07000000"
                                  "C581C3B364C5BA"));
    EXPECT_EQ(written([](QIODevice& s) {
                  StreamWriteInteger(s, -2);
                  StreamWriteByte(s, 0xAB);
              }),
              QByteArray::fromHex("FEFFFFFF"
                                  "AB"));
}

TEST(StreamRoutines, ReadsBackWhatWasWritten) {
    QByteArray bytes = written([](QIODevice& s) {
        StreamWriteUTF8String(s, QString::fromUtf8("Łódź"));
        StreamWriteInteger(s, INT32_MIN);
        StreamWriteByte(s, 7);
        StreamWriteUTF8String(s, "");
    });
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(StreamReadUTF8String(buffer), QString::fromUtf8("Łódź"));
    EXPECT_EQ(StreamReadInteger(buffer), INT32_MIN);
    EXPECT_EQ(StreamReadByte(buffer), 7);
    EXPECT_EQ(StreamReadUTF8String(buffer), "");
    EXPECT_TRUE(buffer.atEnd());
}

TEST(StreamRoutines, ANegativeCountIsEmptyAndConsumesFourBytes) {
    // FBFFFFFF is -5. Nothing after the count is consumed, so the next integer, 2A000000 or 42, is
    // still read correctly.
    QByteArray bytes = QByteArray::fromHex("FBFFFFFF"
                                           "2A000000");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_EQ(StreamReadUTF8String(buffer), "");
    EXPECT_EQ(buffer.pos(), 4);
    EXPECT_EQ(StreamReadInteger(buffer), 42);
}

TEST(StreamRoutines, ShortAndHugeCountsFailCleanly) {
    // The second case must fail because the bytes are not there, without first trusting the
    // announced length.
    const QByteArray cases[] = {
        QByteArray::fromHex("05000000"
                            "6162"), // 5 announced, 2 there
        QByteArray::fromHex("FFFFFF7F"
                            "61"),   // int32 max announced
        QByteArray::fromHex("0300"), // the count itself cut short
        QByteArray(),                // nothing at all
    };
    // Taken by value because QBuffer needs an array it may modify.
    for (QByteArray bytes : cases) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_THROW(StreamReadUTF8String(buffer), StreamError) << bytes.toHex().constData();
    }
    QByteArray empty;
    QBuffer buffer(&empty);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_THROW(StreamReadByte(buffer), StreamError);
    EXPECT_THROW(StreamReadInteger(buffer), StreamError);
}

TEST(StreamRoutines, WritingToAClosedDeviceRaises) {
    // The buffer is never opened, so the write cannot succeed and must not be lost silently.
    QBuffer buffer;
    EXPECT_THROW(StreamWriteInteger(buffer, 1), StreamError);
}

} // namespace wf::stream_routines_test
