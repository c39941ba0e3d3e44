/*
 * Tests the decoding of stored texts: line break escapes, Base64, and the running-key scrambling
 * that can lie under it. EncodeStoredText supplies valid data for the round trips, while the local
 * scramble builds byte sequences that no valid text would give.
 */
#include "foundation/io/stored_text.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::StringLiterals;

// The running-key scrambling of arbitrary bytes, to build stored data that is not valid text.
QByteArray scramble(QByteArray bytes, std::uint16_t key) {
    std::uint16_t reg = key;
    for (char& c : bytes) {
        // The upper byte of the 16-bit register masks the character.
        const auto out = static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) ^ (reg >> 8));
        c = static_cast<char>(out);
        // The scrambled byte, not the plain one, feeds the register, so a reader can follow the
        // same sequence from the stored bytes. The cast keeps the low 16 bits.
        reg = static_cast<std::uint16_t>((reg + out) * StoredTextMultiplier + StoredTextAddend);
    }
    return bytes;
}

TEST(UnescapeLineBreaks, TurnsBackslashNIntoCrLf) {
    EXPECT_EQ(UnescapeLineBreaks(u"a\\nb"_qs), u"a\r\nb"_qs);
    EXPECT_EQ(UnescapeLineBreaks(u"end\\n"_qs), u"end\r\n"_qs);
    // A backslash before any other letter stays, so paths like this one survive.
    EXPECT_EQ(UnescapeLineBreaks(u"C:\\temp\\x"_qs), u"C:\\temp\\x"_qs);
    EXPECT_EQ(UnescapeLineBreaks(u"\\"_qs), u"\\"_qs);
    EXPECT_EQ(UnescapeLineBreaks(u""_qs), u""_qs);
}

TEST(Base64Decode, DecodesGroupsAndPadding) {
    EXPECT_EQ(Base64Decode(""), QByteArray());
    EXPECT_EQ(Base64Decode("TWFu"), QByteArray("Man"));
    EXPECT_EQ(Base64Decode("TWE="), QByteArray("Ma"));
    EXPECT_EQ(Base64Decode("TQ=="), QByteArray("M"));
    EXPECT_EQ(Base64Decode("TWFuTQ=="), QByteArray("ManM"));
    // Anything outside the alphabet counts as 63 before the last group.
    EXPECT_EQ(Base64Decode("TW=uTQ=="), Base64Decode("TW/uTQ=="));
    // The length is given because the literal starts with a zero byte, which would otherwise end
    // it at once.
    const QByteArray bytes("\x00\xff\x10 any bytes at all \x80", 22);
    EXPECT_EQ(Base64Decode(bytes.toBase64()), bytes);
}

TEST(Base64Decode, RefusesALengthThatIsNoMultipleOfFour) {
    EXPECT_THROW(Base64Decode("TWFuT"), TBase64Error);
    try {
        Base64Decode("abc");
        FAIL();
    } catch (const TBase64Error& error) {
        EXPECT_STREQ(error.what(), "Base64: Incorrect string format");
    }
}

TEST(DecodeStoredText, UndoesTheScrambling) {
    const QString words = u"Arzt,Ärztin,Straße,Bäcker"_qs;
    for (bool base64 : {false, true}) {
        const QByteArray stored = EncodeStoredText(words, 0x5A3C, base64);
        EXPECT_NE(stored, words.toUtf8());
        EXPECT_EQ(DecodeStoredText(stored, 0x5A3C, base64), words);
        // A wrong key raises no error here; it just does not give the words back.
        EXPECT_NE(DecodeStoredText(stored, 0x1234, base64), words);
    }
    EXPECT_EQ(DecodeStoredText(QByteArray(), 7, true), QString());
}

TEST(DecodeStoredText, ErrorsGiveAnEmptyText) {
    // Five characters are no whole Base64 group; the error becomes an empty text instead of
    // reaching the caller.
    EXPECT_EQ(DecodeStoredText("abcde", 1, true), QString());
    // Bytes that unscramble to something that is not UTF-8.
    EXPECT_EQ(DecodeStoredText(scramble(QByteArray("ok\xff\xfe", 4), 9), 9, false), QString());
    // The same key and valid bytes decode, so the empty result above comes from the bytes FF FE.
    EXPECT_EQ(DecodeStoredText(scramble(QByteArray("ok", 2), 9), 9, false), u"ok"_qs);
}

} // namespace
} // namespace wf
