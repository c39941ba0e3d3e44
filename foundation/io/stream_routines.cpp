/*
 * Reads and writes integers, single bytes and length-prefixed strings on a QIODevice. The typed
 * functions all end in StreamReadBytes or StreamWriteBytes, which turn a short transfer into
 * StreamError, so the callers have no result to check.
 */
#include "foundation/io/stream_routines.h"

#include <QtEndian>

namespace wf {

namespace {

constexpr qint64 ReadPiece = 64 * 1024;

} // namespace

QByteArray StreamReadBytes(QIODevice& stream, qint64 count) {
    if (count < 0) throw StreamError("negative byte count");
    // A random-access device knows what it still holds, so an oversized count fails here, before
    // the reserve below and with no byte consumed.
    if (!stream.isSequential() && count > stream.size() - stream.pos())
        throw StreamError("the stream ends before the expected bytes");
    QByteArray bytes;
    if (!stream.isSequential()) bytes.reserve(count);
    while (bytes.size() < count) {
        // A read may give less than asked, so the loop continues from what has arrived; an empty
        // piece counts as the end of the stream.
        const QByteArray piece = stream.read(std::min(ReadPiece, count - bytes.size()));
        if (piece.isEmpty()) throw StreamError("the stream ends before the expected bytes");
        bytes.append(piece);
    }
    return bytes;
}

void StreamWriteBytes(QIODevice& stream, const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    if (stream.write(bytes) != bytes.size()) throw StreamError("the stream did not take all bytes");
}

qint32 StreamReadInteger(QIODevice& stream) {
    const QByteArray bytes = StreamReadBytes(stream, 4);
    return qFromLittleEndian<qint32>(bytes.constData());
}

quint8 StreamReadByte(QIODevice& stream) {
    return quint8(StreamReadBytes(stream, 1).at(0));
}

void StreamWriteInteger(QIODevice& stream, qint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    StreamWriteBytes(stream, QByteArray(bytes, 4));
}

void StreamWriteByte(QIODevice& stream, quint8 value) {
    StreamWriteBytes(stream, QByteArray(1, char(value)));
}

void StreamWriteUTF8String(QIODevice& stream, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() > std::numeric_limits<qint32>::max())
        throw StreamError("string too long for a stream string");
    StreamWriteInteger(stream, qint32(utf8.size()));
    StreamWriteBytes(stream, utf8);
}

QString StreamReadUTF8String(QIODevice& stream) {
    const qint32 count = StreamReadInteger(stream);
    // A negative count must stop here, because StreamReadBytes raises on one. Only the four count
    // bytes are consumed then.
    if (count <= 0) return {};
    return QString::fromUtf8(StreamReadBytes(stream, count));
}

} // namespace wf
