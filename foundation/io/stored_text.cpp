/*
 * Turns scrambled stored bytes into text and back. Decoding undoes optional Base64, then XORs each
 * byte with the high half of a running 16-bit register, then accepts only valid UTF-8; encoding
 * takes the opposite steps in the opposite order. Both directions feed the scrambled byte, not the
 * plain one, into the register, so with the same key they pass through the same register values.
 * Unescaping line breaks is a separate step that neither direction calls.
 */
#include "foundation/io/stored_text.h"

#include <QStringDecoder>

namespace wf {

QString UnescapeLineBreaks(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    return result;
}

namespace {

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    return 63; // "/" and every character outside the alphabet
}

std::uint16_t nextRegister(std::uint16_t reg, std::uint8_t scrambled) {
    return static_cast<std::uint16_t>((reg + scrambled) * StoredTextMultiplier + StoredTextAddend);
}

} // namespace

QByteArray Base64Decode(const QByteArray& text) {
    if (text.size() % 4 != 0) throw TBase64Error();
    QByteArray bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (qsizetype g = 0; g < text.size(); g += 4) {
        const char* group = text.constData() + g;
        const bool last = g + 4 == text.size();
        int count = 3;
        // The third character is tested first because "==" also ends in "=" and would otherwise
        // count as two bytes. "QQ==" gives count 1: both Q are 16, bits is 0x410000, and the one
        // byte kept is 0x41, "A".
        if (last && group[2] == '=')
            count = 1;
        else if (last && group[3] == '=')
            count = 2;
        const int v0 = base64Value(group[0]);
        const int v1 = base64Value(group[1]);
        const int v2 = count > 1 ? base64Value(group[2]) : 0;
        const int v3 = count > 2 ? base64Value(group[3]) : 0;
        const unsigned bits =
            (unsigned(v0) << 18) | (unsigned(v1) << 12) | (unsigned(v2) << 6) | unsigned(v3);
        bytes.append(static_cast<char>(bits >> 16));
        if (count > 1) bytes.append(static_cast<char>((bits >> 8) & 0xFF));
        if (count > 2) bytes.append(static_cast<char>(bits & 0xFF));
    }
    return bytes;
}

QString DecodeStoredText(const QByteArray& data, std::uint16_t key, bool isBase64) {
    QByteArray bytes;
    try {
        bytes = isBase64 ? Base64Decode(data) : data;
    } catch (const TBase64Error&) {
        return {};
    }
    std::uint16_t reg = key;
    for (char& c : bytes) {
        const auto scrambled = static_cast<std::uint8_t>(c);
        // The byte is overwritten here, so its scrambled value was saved first for the register
        // step below.
        c = static_cast<char>(scrambled ^ (reg >> 8));
        reg = nextRegister(reg, scrambled);
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // The decoder converts only when its result is assigned to the QString, so the error flag
    // means something only after that line.
    if (decoder.hasError()) return {};
    return text;
}

QByteArray EncodeStoredText(const QString& text, std::uint16_t key, bool toBase64) {
    QByteArray bytes = text.toUtf8();
    std::uint16_t reg = key;
    for (char& c : bytes) {
        // With key 0x1234 the first byte 0x41 is XORed with 0x12 and becomes 0x53.
        const auto scrambled = static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) ^ (reg >> 8));
        c = static_cast<char>(scrambled);
        reg = nextRegister(reg, scrambled);
    }
    return toBase64 ? bytes.toBase64() : bytes;
}

} // namespace wf
