#pragma once

// Reading and writing the program's binary formats: signed 32-bit little-endian integers, single
// bytes, and the stream string (an int32 byte count, then that many bytes of UTF-8 without byte-order
// mark; a count of 0 or below is the empty string).
//
// A reader raises StreamError when the stream ends early or a string's count is larger than what the
// stream still holds; nothing is allocated from a count before the bytes are there. A writer raises
// StreamError when the device does not take all the bytes.

#include <QIODevice>
#include <QString>

#include <stdexcept>

namespace wf {

class StreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

qint32 StreamReadInteger(QIODevice& stream);
quint8 StreamReadByte(QIODevice& stream);
void StreamWriteInteger(QIODevice& stream, qint32 value);
void StreamWriteByte(QIODevice& stream, quint8 value);

void StreamWriteUTF8String(QIODevice& stream, const QString& text);
QString StreamReadUTF8String(QIODevice& stream);

// Reads exactly count bytes (count >= 0), in pieces on a sequential device, so that a count from the
// file never becomes one big allocation before the bytes arrive.
QByteArray StreamReadBytes(QIODevice& stream, qint64 count);
void StreamWriteBytes(QIODevice& stream, const QByteArray& bytes);

} // namespace wf
