#include "foundation/io/byte_scrambler.h"
#include "foundation/product/product_record.h"

#include <gtest/gtest.h>

namespace wf::byte_scrambler_test {

namespace {

QString allBytesText() {
    QString text;
    for (int c = 1; c < 256; ++c)
        text.append(QChar(c));
    return text;
}

const QString Samples[] = {
    QString(),
    QStringLiteral("a"),
    QStringLiteral("house|Haus ~n #domestic"),
    QString::fromUtf8("Łódź żółć — naïve € 日本 😀"),
    QString(3, QChar(0)) + QStringLiteral("\t\r\n\"\\"),
    allBytesText(),
    QString(1000, QLatin1Char('x')),
};

} // namespace

TEST(TKod, EveryMethodRoundTripsForEveryIdAndVariant) {
    for (int id = -1; id <= 41; ++id) {
        for (int variant = 0; variant <= 7; ++variant) {
            for (bool strong : {false, true}) {
                for (const QString& text : Samples) {
                    // Ids that carry text one byte per character keep only its low byte.
                    QString expected = text;
                    if (id > 0 && !TKod::UsesUtf8(id)) {
                        for (QChar& c : expected)
                            c = QChar(c.unicode() & 0xFF);
                    }
                    const QByteArray scrambled = GlobalKod.EncodeString(text, id, variant, strong);
                    const QString back = GlobalKod.DecodeString(scrambled, id, variant, strong);
                    ASSERT_EQ(back, expected) << id << "/" << variant << "/" << strong;
                    ASSERT_EQ(GlobalKod.DecodeFromText(GlobalKod.EncodeToText(text, id, variant, strong), id,
                                                       variant, strong),
                              back);
                }
            }
        }
    }
}

TEST(TKod, ScrambledLinesNeverHoldLineBreaks) {
    const QByteArray input = allBytesText().toUtf8();
    for (int id = 1; id <= 33; ++id)
        for (int variant = 1; variant <= 6; ++variant)
            for (bool strong : {false, true}) {
                QByteArray line = GlobalKod.ScrambleBytes(input, id, variant, strong);
                if (id <= 3) // the shift method passes bytes below its threshold, so test a line without them
                    line = GlobalKod.ScrambleBytes(input.mid(0x1F), id, variant, strong);
                ASSERT_FALSE(line.contains('\n')) << id << "/" << variant;
                ASSERT_FALSE(line.contains('\r')) << id << "/" << variant;
            }
}

TEST(TKod, PassThroughIds) {
    const QString text = QString::fromUtf8("Żółw");
    for (int variant : {0, 1, 5, 7}) {
        EXPECT_EQ(GlobalKod.EncodeString(text, 0, variant, false), text.toUtf8());
        EXPECT_EQ(GlobalKod.EncodeString(text, -3, variant, true), text.toUtf8());
        EXPECT_EQ(GlobalKod.DecodeString(text.toUtf8(), 0, variant, false), text);
    }
    EXPECT_EQ(GlobalKod.EncodeString(text, 19, 0, false), text.toUtf8());
    EXPECT_EQ(GlobalKod.EncodeString(text, 19, 7, false), text.toUtf8());
    EXPECT_EQ(GlobalKod.EncodeString(text, 40, 3, false), text.toUtf8());
    EXPECT_EQ(GlobalKod.EncodeString("", 19, 3, false), QByteArray());
}

TEST(TKod, LengthsAndMethodChoice) {
    const QByteArray input = "dictionary line";
    // Shift method: the same length, and bytes below the threshold unchanged.
    const QByteArray shifted = GlobalKod.ScrambleBytes("a\tb", 2, 1, false);
    EXPECT_EQ(shifted.size(), 3);
    EXPECT_EQ(shifted[1], '\t');
    EXPECT_NE(shifted, QByteArray("a\tb"));
    // XOR methods: n + 1 to 2n + 1 bytes, the escapes making the difference.
    for (int id : {4, 11, 19, 33}) {
        for (bool strong : {false, true}) {
            const QByteArray out = GlobalKod.ScrambleBytes(input, id, 2, strong);
            EXPECT_GE(out.size(), input.size() + 1);
            EXPECT_LE(out.size(), 2 * input.size() + 1);
            EXPECT_NE(out.left(input.size()), input);
        }
    }
    // Above id 11, variant 5 is always strong; at 11 and below it is not.
    EXPECT_EQ(GlobalKod.ScrambleBytes(input, 19, 5, false), GlobalKod.ScrambleBytes(input, 19, 5, true));
    const QByteArray every = allBytesText().toLatin1(); // hits values escaped only by the strong form
    EXPECT_NE(GlobalKod.ScrambleBytes(every, 11, 5, false), GlobalKod.ScrambleBytes(every, 11, 5, true));
    // Another variant gives other bytes.
    EXPECT_NE(GlobalKod.ScrambleBytes(input, 19, 1, false), GlobalKod.ScrambleBytes(input, 19, 2, false));
}

TEST(TKod, NonUtf8IdsLoseTheHighByte) {
    const QString text = QString::fromUtf8("aŁb"); // U+0141
    EXPECT_EQ(GlobalKod.DecodeString(GlobalKod.EncodeString(text, 5, 1, false), 5, 1, false), "aAb");
}

TEST(TKod, BytesNotScrambledThisWayComeBackUnchangedOrAsOtherBytes) {
    // A marker as the last byte before the check byte cannot be taken apart: the input passes unchanged.
    const QByteArray broken = QByteArray("ab") + char(0x1B) + char(0x33);
    EXPECT_EQ(GlobalKod.UnscrambleBytes(broken, 19, 1, false), broken);
    // The wrong variant simply yields other text, never a crash.
    const QByteArray scrambled = GlobalKod.EncodeString("Haus", 19, 1, false);
    EXPECT_NE(GlobalKod.DecodeString(scrambled, 19, 2, false), "Haus");
    EXPECT_EQ(GlobalKod.UnscrambleBytes(QByteArray(1, 'x'), 19, 1, false), QByteArray());
}

TEST(TKod, TheScrambledFormIsFixed) {
    // The keys and escape classes are part of the data format: existing files must stay readable.
    const QString text = QString::fromUtf8("Łódź house\"\\");
    EXPECT_EQ(GlobalKod.EncodeString(text, 2, 3, false).toHex(), "2df6fa8fee6c8fbfac4cee5f");
    EXPECT_EQ(GlobalKod.EncodeString(text, 19, 1, false).toHex(), "a195520218d7afb680671167f49320b2");
    EXPECT_EQ(GlobalKod.EncodeString(text, 19, 5, false).toHex(), "f65d98e6572ea386cb5646af3e776fb2");
}

TEST(TKod, EachMethodTreatsLineBreaksAsItsHeaderSays) {
    QByteArray every;
    for (int b = 0; b < 256; ++b)
        every.append(char(b));
    const QByteArray withBreaks = QByteArray("one\r\ntwo\nthree\r") + every;
    enum class Method { Rotation, XorPlain, XorStrong };
    struct Case {
        int id;
        int variant;
        bool strong;
        Method method;
    };
    const Case cases[] = {
        {1, 1, false, Method::Rotation},
        {2, 4, true, Method::Rotation},
        {3, 6, false, Method::Rotation},
        {4, 1, false, Method::XorPlain},
        {11, 5, false, Method::XorPlain},
        {ThisProductId, 3, false, Method::XorPlain},
        {33, 6, false, Method::XorPlain},
        {4, 2, true, Method::XorStrong},
        {ThisProductId, 5, false, Method::XorStrong},
        {33, 1, true, Method::XorStrong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.variant) + "/" + std::to_string(c.strong));
        const QByteArray out = GlobalKod.ScrambleBytes(withBreaks, c.id, c.variant, c.strong);
        EXPECT_EQ(GlobalKod.UnscrambleBytes(out, c.id, c.variant, c.strong), withBreaks);
        if (c.method == Method::Rotation) {
            // Bytes below 0x20 stay where they were, line breaks among them; no other byte becomes one.
            ASSERT_EQ(out.size(), withBreaks.size());
            for (qsizetype i = 0; i < out.size(); ++i) {
                const auto in = quint8(withBreaks[i]);
                if (in < 0x20)
                    ASSERT_EQ(quint8(out[i]), in) << i;
                else
                    ASSERT_GE(quint8(out[i]), 0x20) << i;
            }
            continue;
        }
        EXPECT_FALSE(out.contains('\r'));
        EXPECT_FALSE(out.contains('\n'));
        EXPECT_FALSE(out.contains('\0'));
        if (c.method == Method::XorStrong) {
            EXPECT_FALSE(out.contains('"'));
            EXPECT_FALSE(out.contains('\\'));
        }
    }
    // This build's product writes its stored lines with a method that escapes line breaks.
    EXPECT_FALSE(GlobalKod.EncodeString(QStringLiteral("a\r\nb"), ThisProductId, 3, false).contains('\n'));
}

} // namespace wf::byte_scrambler_test
