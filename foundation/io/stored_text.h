#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

namespace wf {

// Every "\n" (a backslash followed by n) becomes CR LF; any other backslash stays.
QString UnescapeLineBreaks(const QString& text);

// Raised by Base64Decode for a text whose length is not a multiple of 4.
class TBase64Error : public std::runtime_error {
public:
    TBase64Error() : std::runtime_error("Base64: Incorrect string format") {}
};

// Standard-alphabet Base64. The length must be a multiple of 4 (else TBase64Error); a character outside the
// alphabet counts as 63 in every group but the last, whose "=" padding gives 1 or 2 bytes.
QByteArray Base64Decode(const QByteArray& text);

// Running-key scrambling of stored word lists: each byte is XORed with the high byte of a 16-bit register
// that starts at the key and becomes (register + scrambled byte) * multiplier + addend after each byte.
inline constexpr std::uint16_t StoredTextMultiplier = 52845;
inline constexpr std::uint16_t StoredTextAddend = 22719;

// Undoes the scrambling (after Base64 decoding when isBase64) and decodes the bytes as UTF-8; any error,
// a bad Base64 length or invalid UTF-8 among them, gives an empty text.
QString DecodeStoredText(const QByteArray& data, std::uint16_t key, bool isBase64);
// The inverse, used to produce the stored data: UTF-8, scrambled, and Base64-encoded when asked.
QByteArray EncodeStoredText(const QString& text, std::uint16_t key, bool toBase64);

} // namespace wf
