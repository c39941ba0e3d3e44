#pragma once

// TKod keeps the text of scrambled dictionary data files and a few registry values from being
// readable as plain text. It is an obfuscation of the data format, not encryption: the keys are
// constants of the file format, anybody with this code can unscramble, and there is no integrity
// check. Nothing must rely on it to protect data.
//
// The method is chosen by the product id (1-33; 0 or below means no scrambling), the variant (1-6) and
// the strong flag: ids 1-3 rotate the bytes from a threshold upwards; ids 4-33 XOR the bytes with a key
// and a check byte, escaping values that must not appear in the output (one escape class in the plain
// form, three in the strong form, which ids above 11 always use with variant 5). Line breaks differ by
// method: the XOR methods escape CR and LF (and NUL; the strong form also '"' and '\'), so their output
// never holds a line break and scrambled lines can be kept one per line in text files; the rotation of
// ids 1-3 never turns another byte into CR or LF but passes every byte below 0x20 through unchanged, CR
// and LF among them, so a text holding a line break keeps it there. This build's product (id 19) uses
// an XOR method. Text becomes UTF-8 for ids 19, 26, 28 and above 28, else the low byte of each
// character.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace wf {

class TKod {
public:
    constexpr TKod() = default;

    QByteArray EncodeString(const QString& text, int productId, int variant, bool strong) const;
    QString DecodeString(const QByteArray& bytes, int productId, int variant, bool strong) const;
    // EncodeString with the result widened one character per byte, for values kept as strings.
    QString EncodeToText(const QString& text, int productId, int variant, bool strong) const;
    QString DecodeFromText(const QString& byteString, int productId, int variant, bool strong) const;

    // The scrambling of bytes alone. Empty input, a product id outside 1-33 or a variant outside 1-6
    // pass unchanged, as does input that a method cannot take apart (bytes not scrambled this way).
    QByteArray ScrambleBytes(const QByteArray& bytes, int productId, int variant, bool strong) const;
    QByteArray UnscrambleBytes(const QByteArray& bytes, int productId, int variant, bool strong) const;
    // UnscrambleBytes into a buffer the caller keeps, so that decoding many records reuses one buffer.
    void UnscrambleInto(QByteArrayView bytes, int productId, int variant, bool strong, QByteArray& out) const;

    // Whether the product id carries its text as UTF-8.
    static bool UsesUtf8(int productId);
};

// The one scrambler of the program. It holds no state, so any thread may use it.
inline constexpr TKod GlobalKod{};

} // namespace wf
