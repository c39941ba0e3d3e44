/*
 * Exercises the path from raw bytes to text and back. Files are classified by their byte-order
 * mark, byte arrays are decoded and encoded by encoding or code page name, and single bytes are
 * mapped through per-language tables. ConvertEncoding works on strings instead: encoded text is a
 * QString with one character per byte, and id 0 stands for plain Unicode text on either side. The
 * language index matters where the code page depends on it, so the same character can give
 * different bytes for different languages. Characters a target cannot hold become "?".
 */
#include "foundation/encodings/encodings.h"
#include "foundation/language/language_table.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wf {
namespace {

using namespace Qt::Literals::StringLiterals;

// Builds the one-character-per-byte form that ConvertEncoding reads and writes. 0xC3, 0xA9
// therefore gives two characters, not "é". Values above 0xFF are not cut, which DirectByteStrings
// relies on when it passes 0x141.
QString bytes(std::initializer_list<int> values) {
    QString s;
    for (int v : values)
        s.append(QChar(char16_t(v)));
    return s;
}

class FileEncodingTest : public ::testing::Test {
protected:
    // The counter rises before it is used, so every call in a test gets its own file: f1.txt,
    // f2.txt and so on. The QFile goes out of scope on return, which flushes and closes it before
    // the caller opens the path again. A failed open is reported with EXPECT because ASSERT macros
    // need a void function.
    QString write(const QByteArray& content) {
        const QString path = dir.filePath(QStringLiteral("f%1.txt").arg(++count));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    // Deletes itself and the written files with the fixture. GoogleTest builds a new fixture for
    // each test, so the numbering restarts without old files in the way.
    QTemporaryDir dir;
    int count = 0;
};

TEST_F(FileEncodingTest, ByteOrderMarkDecidesTheEncoding) {
    struct Case {
        QByteArray content;
        TextEncoding expected;
    };
    // Contents with zero bytes need an explicit length, since QByteArray would otherwise stop at
    // the first zero. A mark must be complete to count: EF BB alone, or EF BB followed by 41, is
    // Ansi, while a file holding nothing but a full mark already has that encoding.
    const Case cases[] = {
        {QByteArray("\xEF\xBB\xBFhello"), TextEncoding::UTF8},
        {QByteArray("\xEF\xBB\xBF"), TextEncoding::UTF8},
        {QByteArray("\xFF\xFEh\0", 4), TextEncoding::UTF16LE},
        {QByteArray("\xFF\xFE", 2), TextEncoding::UTF16LE},
        {QByteArray("\xFF\xFE\0\0", 4), TextEncoding::UTF16LE}, // tested before anything longer
        {QByteArray("\xFE\xFF\0h", 4), TextEncoding::UTF16BE},
        {QByteArray("plain"), TextEncoding::Ansi},
        {QByteArray("\xEF\xBB\x41"), TextEncoding::Ansi},
        {QByteArray("\xEF\xBB"), TextEncoding::Ansi},
        {QByteArray("\xFF"), TextEncoding::Ansi},
        {QByteArray(), TextEncoding::Ansi},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DetectFileEncoding(write(c.content)), c.expected) << c.content.toHex().constData();
}

TEST_F(FileEncodingTest, MissingFileIsAnsi) {
    // A file that cannot be opened gives the same answer as an empty one, so callers cannot tell
    // the two apart from this result.
    EXPECT_EQ(DetectFileEncoding(dir.filePath(QStringLiteral("missing.txt"))), TextEncoding::Ansi);
}

TEST(EncodingKindTest, KindsMapBothWays) {
    EXPECT_EQ(EncodingOfKind(0), TextEncoding::UTF8);
    EXPECT_EQ(EncodingOfKind(1), TextEncoding::UTF16LE);
    EXPECT_EQ(EncodingOfKind(2), TextEncoding::Ansi);
    // Kinds outside 0 to 2 fall back to Ansi, negative numbers included.
    EXPECT_EQ(EncodingOfKind(7), TextEncoding::Ansi);
    EXPECT_EQ(EncodingOfKind(-1), TextEncoding::Ansi);
    EXPECT_EQ(KindOfEncoding(TextEncoding::UTF8), 0);
    EXPECT_EQ(KindOfEncoding(TextEncoding::UTF16LE), 1);
    // UTF-16BE has no kind of its own and shares 2 with Ansi. Going through the kind and back
    // therefore turns UTF16BE into Ansi.
    EXPECT_EQ(KindOfEncoding(TextEncoding::UTF16BE), 2);
    EXPECT_EQ(KindOfEncoding(TextEncoding::Ansi), 2);
}

TEST(AnsiCodePageTest, DefaultsPerInterfaceLanguageAreAvailableConverters) {
    EXPECT_EQ(DefaultAnsiCodePage(1), "windows-1252");
    EXPECT_EQ(DefaultAnsiCodePage(2), "windows-1252");
    EXPECT_EQ(DefaultAnsiCodePage(0), "windows-1250");
    EXPECT_EQ(DefaultAnsiCodePage(8), "windows-1251");
    EXPECT_EQ(DefaultAnsiCodePage(99), "windows-1252");
    // Covers indexes 0 to 16. The name must be one QStringDecoder knows, because a decoder built
    // from an unknown name is not valid.
    for (int language = 0; language < 17; ++language) {
        const QByteArray name = DefaultAnsiCodePage(language);
        EXPECT_TRUE(QStringDecoder(name.constData()).isValid()) << name.constData();
    }
}

TEST(TextBytesTest, RoundTripsNonBmpTextInEveryUnicodeEncoding) {
    // Holds U+1F600 and U+1D11E, which take a surrogate pair in UTF-16 and four bytes in UTF-8,
    // next to a two-byte letter.
    const QString text = QString::fromUtf8("a\xF0\x9F\x98\x80 \xF0\x9D\x84\x9E ż");
    for (TextEncoding encoding : {TextEncoding::UTF8, TextEncoding::UTF16LE, TextEncoding::UTF16BE}) {
        for (bool bom : {false, true}) {
            const QByteArray encoded = EncodeTextBytes(text, encoding, "windows-1252", bom);
            // The text compared has no U+FEFF in it, so decoding must strip the mark when one was
            // written and work equally well without it.
            EXPECT_EQ(DecodeTextBytes(encoded, encoding, "windows-1252"), text);
        }
    }
    const QByteArray utf8 = EncodeTextBytes(text, TextEncoding::UTF8, "", true);
    // The literal is split because a hex escape takes every hex digit that follows: "\xBFa" would
    // be read as one escape, not as BF and the letter a.
    EXPECT_TRUE(utf8.startsWith("\xEF\xBB\xBF"
                                "a\xF0\x9F\x98\x80"));
    EXPECT_TRUE(EncodeTextBytes(text, TextEncoding::UTF16LE, "", true).startsWith("\xFF\xFE"));
    EXPECT_TRUE(EncodeTextBytes(text, TextEncoding::UTF16BE, "", true).startsWith("\xFE\xFF"));
}

TEST(TextBytesTest, AnsiUsesTheGivenCodePage) {
    EXPECT_EQ(DecodeTextBytes("\x80\xE4", TextEncoding::Ansi, "windows-1252"), QString::fromUtf8("€ä"));
    EXPECT_EQ(DecodeTextBytes("\xB9\xEA", TextEncoding::Ansi, "windows-1250"), QString::fromUtf8("ąę"));
    EXPECT_EQ(DecodeTextBytes("\xC0", TextEncoding::Ansi, "windows-1251"), QString::fromUtf8("А"));
    // An unknown code page name does not fail or give an empty result; E4 still reads as "ä".
    EXPECT_EQ(DecodeTextBytes("\xE4", TextEncoding::Ansi, "no-such-code-page"), QString::fromUtf8("ä"));
    // "Ж" is not in Windows-1252 and becomes "?". The mark is requested here, yet the expected
    // bytes start with "G": Ansi output never carries one.
    EXPECT_EQ(EncodeTextBytes(QString::fromUtf8("Grüße Ж"), TextEncoding::Ansi, "windows-1252", true),
              QByteArray("Gr\xFC\xDF"
                         "e ?"));
}

TEST(TextBytesTest, PlainTextFilesAreUtf8ElseTheLegacyCodePage) {
    struct Case {
        const char* name;
        QByteArray bytes;
        QString text;
        bool legacy;
    };
    // One invalid sequence makes the whole content legacy, even when it is only cut off at the
    // end. E2 82 starts a three-byte UTF-8 character but lacks the last byte, so both bytes are
    // read in Windows-1252 as "â" and a low quotation mark.
    const Case cases[] = {
        {"UTF-8", "Caf\xC3\xA9", QString::fromUtf8("Café"), false},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" "Caf\xC3\xA9", QString::fromUtf8("Café"), false},
        {"UTF-16LE with a mark", QByteArray("\xFF\xFE" "C\0\xE9\0", 6), QString::fromUtf8("Cé"), false},
        {"empty", "", QString(), false},
        {"legacy byte at the end", "Caf\xE9", QString::fromUtf8("Café"), true},
        {"UTF-8 lead byte at the end", "Caf\xC3", QString::fromUtf8("CafÃ"), true},
        {"legacy byte inside", "Caf\xE9 au lait", QString::fromUtf8("Café au lait"), true},
        {"cut-off sequence of three", "Euro \xE2\x82", QString::fromUtf8("Euro â‚"), true},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected value, so a call that forgets to set the flag
        // fails the check.
        bool legacy = !c.legacy;
        EXPECT_EQ(DecodeTextFileBytes(c.bytes, "windows-1252", &legacy), c.text) << c.name;
        EXPECT_EQ(legacy, c.legacy) << c.name;
    }
    // The flag pointer may be left out. B9 alone is a continuation byte and so not valid UTF-8,
    // which sends it to the given code page.
    EXPECT_EQ(DecodeTextFileBytes("\xB9", "windows-1250"), QString::fromUtf8("ą"));
}

// The same bytes "Caf\xC3" end in "Ã" in the test above, where the encoding is still open. Here it
// is fixed as UTF-8, so the lone lead byte becomes one U+FFFD on both the byte array path and the
// string path.
TEST(TextBytesTest, CutOffUtf8AtTheEndIsMarkedNotDropped) {
    // Text known to be UTF-8 keeps a place for a sequence the end cuts off.
    EXPECT_EQ(DecodeTextBytes("\xEF\xBB\xBF" "Caf\xC3", TextEncoding::UTF8, "windows-1252"),
              QString::fromUtf8("Caf\uFFFD"));
    EXPECT_EQ(ConvertEncoding(BytesToStringDirect("Caf\xC3"), EncodingUTF8, EncodingDefault, 2),
              QString::fromUtf8("Caf\uFFFD"));
}

TEST(TextBytesTest, AnsiWindows1252KeepsEveryByte) {
    // Scrambled text-store lines pass through the ANSI code page; no byte may be lost on the way.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = DecodeTextBytes(all, TextEncoding::Ansi, "windows-1252");
    // Windows-1252 leaves 81, 8D, 8F, 90 and 9D unassigned. The equality over all 256 values holds
    // only if those bytes also decode to distinct characters that encode back.
    EXPECT_EQ(EncodeTextBytes(text, TextEncoding::Ansi, "windows-1252", false), all);
}

TEST(ByteTableTest, CommonAndWesternTables) {
    EXPECT_EQ(DecodeByteCommon(0x41), u'A');
    EXPECT_EQ(DecodeByteCommon(0x80), u'€');
    // A byte without an entry of its own comes back as the character with the same number, here
    // U+0081, instead of "?" or an error.
    EXPECT_EQ(DecodeByteCommon(0x81), char16_t(0x81));
    EXPECT_EQ(DecodeByteCommon(0x83), char16_t(0x83));
    EXPECT_EQ(DecodeByteCommon(0x88), char16_t(0x88));
    EXPECT_EQ(DecodeByteCommon(0x8C), char16_t(0x8C));
    EXPECT_EQ(DecodeByteCommon(0x9E), u'ž');
    EXPECT_EQ(DecodeByteCommon(0xAA), u'Ş');
    EXPECT_EQ(DecodeByteCommon(0xD0), u'Đ');
    EXPECT_EQ(DecodeByteCommon(0xFF), u'˙');
    EXPECT_EQ(DecodeByteCommon(0xE9), u'é');

    // The two tables part on bytes such as 8C, D0 and FF: the common one gives U+008C, "Đ" and
    // "˙", the western one "Œ", "Ð" and "ÿ".
    EXPECT_EQ(DecodeByteWestern(0x8C), u'Œ');
    EXPECT_EQ(DecodeByteWestern(0x9F), u'Ÿ');
    EXPECT_EQ(DecodeByteWestern(0xD0), u'Ð');
    EXPECT_EQ(DecodeByteWestern(0xFF), u'ÿ');
    EXPECT_EQ(DecodeByteWestern(0x83), char16_t(0x83));
    EXPECT_EQ(DecodeByteWestern(0x98), char16_t(0x98));
    EXPECT_EQ(DecodeByteWestern(0xBA), u'ş');
}

TEST(ByteTableTest, LanguageTablesDifferWhereTheyShould) {
    // C0 gives À for Polish and Ŕ for Hungarian and Czech.
    EXPECT_EQ(CodePageByteToChar(0xC0, 0, true), u'À');
    EXPECT_EQ(CodePageByteToChar(0xE0, 0, true), u'à');
    EXPECT_EQ(CodePageByteToChar(0xC0, 11, true), u'Ŕ');
    EXPECT_EQ(CodePageByteToChar(0xE0, 9, true), u'ŕ');
    EXPECT_EQ(CodePageByteToChar(0xB9, 0, true), u'ą');
    EXPECT_EQ(CodePageByteToChar(0x8C, 0, true), u'Ś');
    // A2, B2 and BD keep their Latin-1 meaning in the Polish table, although Windows-1250 has "˘",
    // "˛" and "˝" there. That is also why CharToCodePageByte finds no byte for "˘" in language 0.
    EXPECT_EQ(CodePageByteToChar(0xA2, 0, true), u'¢');
    EXPECT_EQ(CodePageByteToChar(0xB2, 0, true), u'²');
    EXPECT_EQ(CodePageByteToChar(0xBD, 0, true), u'½');
    // AA gives Ş in every language, Russian included.
    for (int language = 0; language <= 16; ++language)
        EXPECT_EQ(CodePageByteToChar(0xAA, language, true), u'Ş') << language;
    EXPECT_EQ(CodePageByteToChar(0xC0, 8, true), u'А');
    EXPECT_EQ(CodePageByteToChar(0xFF, 8, true), u'я');
    EXPECT_EQ(CodePageByteToChar(0xA8, 8, true), u'Ё');
    EXPECT_EQ(CodePageByteToChar(0xB9, 8, true), u'№');
    EXPECT_EQ(CodePageByteToChar(0x80, 8, true), u'€');
    EXPECT_EQ(CodePageByteToChar(0xDD, 13, true), u'İ');
    EXPECT_EQ(CodePageByteToChar(0xFD, 13, true), u'ı');
    EXPECT_EQ(CodePageByteToChar(0xFF, 13, true), u'˙');
    EXPECT_EQ(CodePageByteToChar(0x9C, 13, true), char16_t(0x9C));
    EXPECT_EQ(CodePageByteToChar(0xC0, 2, true), u'À');
    EXPECT_EQ(CodePageByteToChar(0xC0, 14, true), u'À');
    EXPECT_EQ(CodePageByteToChar(0xD0, 16, true), u'Đ');
    // Without a language the user's locale decides.
    EXPECT_EQ(CodePageByteToChar(0xC0, 8, false), CodePageByteToChar(0xC0, SystemLanguage(), true));
}

TEST(CodePageTest, CharToCodePageByte) {
    struct Case {
        char16_t ch;
        int language;
        int byte;
    };
    // Russian borrows Cyrillic bytes for some Latin look-alikes: "C" gives D1, the byte of the
    // Cyrillic letter of that shape, while "x" stays itself. Elsewhere accents may be dropped, as
    // with "Ŭ" to "U", or marks replaced, as with U+0301 to B4. A lone surrogate such as D83D
    // becomes "?". The mapping is not always reversible: "Ŕ" gives C0 for language 0, but C0 reads
    // back there as "À".
    const Case cases[] = {
        {u'Ş', 1, 0xAA},   {u'ş', 1, 0xBA},   {u'Ş', 13, 0xDE},  {u'ş', 13, 0xFE},  {u'C', 8, 0xD1},
        {u'C', 1, 0x43},   {u'p', 8, 0xF0},   {u'y', 8, 0xF3},   {u'Y', 8, 0xD3},   {u'x', 8, 'x'},
        {u'€', 8, 0x80},   {u'€', 1, 0x80},   {u'Ђ', 8, '?'},    {u'ƒ', 1, '?'},    {u'˘', 0, '?'},
        {u'ä', 0, 0xE4},   {u'à', 0, 0xE0}, // Latin-1 keeps its byte even where code page 1250 differs
        {u'Ŕ', 0, 0xC0},   {u'ą', 0, 0xB9},   {u'Ł', 0, 0xA3},   {u'Ё', 8, 0xA8},   {u'я', 8, 0xFF},
        {u'№', 8, 0xB9},   {u'ї', 8, 0xBF},   {u'і', 8, 0xB3},   {u'Є', 8, '?'},    {u'Ğ', 13, 0xD0},
        {u'ı', 13, 0xFD},  {u'Œ', 3, 0x8C},   {u'Ÿ', 3, 0x9F},   {u'—', 1, 0x97},   {u'Ŭ', 1, 'U'},
        {u'ŭ', 1, 'u'},    {u'Ș', 1, 0xAA},   {u'ț', 1, 0xFE},   {0x02B9, 1, 0xB4}, {0x0301, 1, 0xB4},
        {0x0300, 1, 0x60}, {0x2035, 1, 0x60}, {0x0302, 1, 0x5E}, {0x2038, 1, 0x5E}, {u'Ѐ', 8, 0xA8},
        {u'ѐ', 8, 0xB8},   {0x2010, 1, 0x2D}, {0x2032, 1, 0x27}, {0x4E2D, 14, '?'}, {0xD83D, 1, '?'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CharToCodePageByte(QChar(c.ch), c.language), c.byte)
            << std::hex << int(c.ch) << " language " << std::dec << c.language;
}

TEST(CodePageTest, StringConversionsRoundTripTheLanguageCodePage) {
    EXPECT_EQ(StringToCodePageBytes(QString::fromUtf8("Żółć"), 0), QByteArray("\xAF\xF3\xB3\xE6"));
    EXPECT_EQ(CodePageBytesToString("\xAF\xF3\xB3\xE6", 0, false), QString::fromUtf8("Żółć"));
    EXPECT_EQ(CodePageBytesToString(StringToCodePageBytes(QString::fromUtf8("Привет, мир"), 8), 8, false),
              QString::fromUtf8("Привет, мир"));
    EXPECT_EQ(StringToCodePageBytes(u"", 0), QByteArray());
    EXPECT_EQ(CodePageBytesToString(QByteArray(), 0, false), QString());
}

TEST(CodePageTest, DirectByteStrings) {
    // Only the low eight bits survive, so 0x141 becomes 0x41. Zero is kept as a byte like the
    // others, hence the explicit length of 4.
    EXPECT_EQ(StringToBytesDirect(bytes({0x41, 0xFF, 0x141, 0x00})), QByteArray("A\xFF\x41\0", 4));
    EXPECT_EQ(BytesToStringDirect(QByteArray("A\xFF\0", 3)), bytes({0x41, 0xFF, 0x00}));
}

TEST(EncodingIdTest, NamesAndIds) {
    EXPECT_EQ(GetEncodingName(0), u"Default");
    EXPECT_EQ(GetEncodingName(2), u"Windows-1250");
    EXPECT_EQ(GetEncodingName(9), u"KOI8R");
    EXPECT_EQ(GetEncodingName(17), u"CUSTOM");
    EXPECT_EQ(GetEncodingName(18), u"Unknown");
    // Id 18 has a real name, "Unknown"; ids outside 0 to 18 give an empty string.
    EXPECT_EQ(GetEncodingName(19), QString());
    EXPECT_EQ(GetEncodingName(-1), QString());

    struct Case {
        const char16_t* name;
        int id;
    };
    // Letter case does not matter, and "UTF 8" or "x-euc-jp" are accepted as variants. Result 0
    // has two meanings: the default encoding, and a name that is not recognised. "CP850" and
    // "CP866" also give 0, although those code pages have ids that ConvertEncoding can use.
    const Case cases[] = {
        {u"utf-8", 8},        {u"UTF 8", 8},      {u"x-euc-jp", 16},    {u"EUC-JP", 16},
        {u"cp1251", 0},       {u"ANSI", 0},       {u"windows-1250", 2}, {u"Windows-1251", 3},
        {u"WINDOWS-1252", 4}, {u"iso-8859-1", 5}, {u"iso-8859-2", 6},   {u"ISO 8859 5", 7},
        {u"koi8-r", 9},       {u"gb2312", 14},    {u"big5", 15},        {u"CP850", 0},
        {u"CP866", 0},        {u"", 0},           {u"utf-16", 0},       {u"Default", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodingIdOfName(QStringView(c.name)), c.id)
            << QStringView(c.name).toString().toStdString();
    // Every name that is written back into a document is understood again, except those that are
    // never declared in one.
    for (int id : {2, 3, 4, 5, 6, 7, 8, 9, 14, 15, 16})
        EXPECT_EQ(EncodingIdOfName(GetEncodingName(id)), id) << id;
}

TEST(ConvertEncodingTest, UnchangedCases) {
    const QString text = QString::fromUtf8("Zażółć \xC3\xA9 Ж");
    EXPECT_EQ(ConvertEncoding(text, 3, 3, 8), text);
    EXPECT_EQ(ConvertEncoding(text, 5, 0, 0), text);
    // These ids work as targets further down, but as sources they leave the text as it was given.
    for (int id : {14, 15, 16, 18})
        EXPECT_EQ(ConvertEncoding(text, id, 0, 0), text) << id;
    for (int from = 0; from < EncodingIdCount; ++from) {
        for (int to = 0; to < EncodingIdCount; ++to)
            EXPECT_EQ(ConvertEncoding(QString(), from, to, 0), QString()) << from << " " << to;
    }
}

TEST(ConvertEncodingTest, DecodesEachTable) {
    EXPECT_EQ(ConvertEncoding(bytes({0xC1}), 9, 0, 0), u"а");
    EXPECT_EQ(ConvertEncoding(bytes({0xE1, 0xF1, 0xD1}), 9, 0, 0), u"АЯя");
    EXPECT_EQ(ConvertEncoding(bytes({0x80, 0x81}), 10, 0, 0), u"Çü");
    EXPECT_EQ(ConvertEncoding(bytes({0xA5, 0x86}), 11, 0, 0), u"ąć");
    EXPECT_EQ(ConvertEncoding(bytes({0x80, 0x41}), 12, 0, 0), u"ђA");
    EXPECT_EQ(ConvertEncoding(bytes({0x80, 0x9F, 0xF9, 0xF1, 0x7F}), 13, 0, 0), u"АЯ\u2022ё"_s + QChar(0x7F));
    // Not every position follows the published ISO 8859-2 table: A2, B2, B7, BD and FF keep their
    // Latin-1 characters here. The ISO 8859-5 line below likewise gives Latin letters for F0, FE
    // and A3. Documents read through these tables depend on it.
    EXPECT_EQ(ConvertEncoding(bytes({0xB1, 0xE6, 0xA2, 0xB2, 0xB7, 0xBD, 0xFF}), 6, 0, 0), u"ąć¢²·½ÿ");
    EXPECT_EQ(ConvertEncoding(bytes({0xB0, 0xEF, 0xA1, 0xA7, 0xF0, 0xFE, 0xA3}), 7, 0, 0), u"АяЁЇđţŁ");
    EXPECT_EQ(ConvertEncoding(bytes({0xCF, 0xF0, 0xE8}), 3, 0, 8), u"При");
    EXPECT_EQ(ConvertEncoding(bytes({0xB9, 0xE6}), 2, 0, 0), u"ąć");
    EXPECT_EQ(ConvertEncoding(bytes({0xE4}), 4, 0, 2), u"ä");
    // Characters outside a table's range pass unchanged.
    EXPECT_EQ(ConvertEncoding(u"Ж\u0010"_s, 9, 0, 0), u"Ж\u0010"_s);
    EXPECT_EQ(ConvertEncoding(u"Ж\u0010"_s, 13, 0, 0), u"Ж\u0010"_s);
}

TEST(ConvertEncodingTest, EncodesToEachTable) {
    EXPECT_EQ(ConvertEncoding(u"Żółć"_s, 0, 2, 0), bytes({0xAF, 0xF3, 0xB3, 0xE6}));
    EXPECT_EQ(ConvertEncoding(u"Cок"_s, 0, 3, 8), bytes({0xD1, 0xEE, 0xEA}));
    EXPECT_EQ(ConvertEncoding(u"ąŁ¢é"_s, 0, 6, 0), bytes({0xB1, 0xA3, 0xA2, 0xE9}));
    EXPECT_EQ(ConvertEncoding(u"àЖ"_s, 0, 6, 0), u"??"_s); // no entry
    EXPECT_EQ(ConvertEncoding(u"АяЁџŁ"_s, 0, 7, 8), bytes({0xB0, 0xEF, 0xA1, 0xFF, 0xA3}));
    // Each UTF-8 byte becomes one character of the result, so three characters turn into six: one
    // for "a", two for "é" and three for "€".
    EXPECT_EQ(ConvertEncoding(u"aé€"_s, 0, 8, 0), bytes({0x61, 0xC3, 0xA9, 0xE2, 0x82, 0xAC}));
}

TEST(ConvertEncodingTest, EveryTargetGetsBytesAndWhatItCannotHoldBecomesAQuestionMark) {
    struct Case {
        const char16_t* text;
        int id;
        int language;
        std::initializer_list<int> bytes;
    };
    // EncodingAnsi takes its code page from the language: "Ж" becomes "?" for German but C6 for
    // Russian. A surrogate pair counts as one character and gives a single "?", so the last KOI8-R
    // case has two question marks for three UTF-16 units. Double-byte targets still yield one
    // character per byte, D6 and D0 for "中".
    const Case cases[] = {
        {u"привет", EncodingKOI8R, LanguageRussian, {0xD0, 0xD2, 0xC9, 0xD7, 0xC5, 0xD4}},
        {u"Çüé€", EncodingCP850, LanguageGerman, {0x80, 0x81, 0x82, '?'}},
        {u"ąć", EncodingCP852, LanguagePolish, {0xA5, 0x86}},
        {u"ђA", EncodingCP855, LanguageRussian, {0x80, 0x41}},
        {u"АЯё", EncodingCP866, LanguageRussian, {0x80, 0x9F, 0xF1}},
        {u"中文", EncodingGB2312, LanguageChinese, {0xD6, 0xD0, 0xCE, 0xC4}},
        {u"中", EncodingBIG5, LanguageChinese, {0xA4, 0xA4}},
        {u"日本", EncodingEUCJP, LanguageJapanese, {0xC6, 0xFC, 0xCB, 0xDC}},
        {u"aéЖ", EncodingUnknown, LanguageGerman, {'a', 0xE9, '?'}},
        {u"aéЖ", EncodingISO88591, LanguageGerman, {'a', 0xE9, '?'}},
        // A code page never turns a letter into a different one.
        {u"éЖ", EncodingWindows1251, LanguageRussian, {'?', 0xC6}},
        {u"éЖ", EncodingWindows1252, LanguageGerman, {0xE9, '?'}},
        {u"Ж", EncodingWindows1250, LanguagePolish, {'?'}},
        {u"Ș€", EncodingWindows1250, LanguagePolish, {0xAA, 0x80}}, // a borrowed look-alike
        {u"Жé", EncodingAnsi, LanguageGerman, {'?', 0xE9}},
        {u"éЖ", EncodingAnsi, LanguageRussian, {'?', 0xC6}},
        {u"Şğ", EncodingAnsi, LanguageTurkish, {0xDE, 0xF0}},
        {u"Żà", EncodingAnsi, LanguagePolish, {0xAF, 0xE0}},
        {u"中\U0001F600", EncodingKOI8R, LanguageRussian, {'?', '?'}},
        {u"中\U0001F600", EncodingGB2312, LanguageChinese, {0xD6, 0xD0, '?'}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString() + " to " + std::to_string(c.id));
        const QString encoded = ConvertEncoding(text, EncodingDefault, c.id, c.language);
        EXPECT_EQ(encoded, bytes(c.bytes));
        // Each byte string reads back as the text wherever the target held every character.
        const bool borrowed = text.contains(u'Ș');
        // Reading back is checked only where nothing was lost. A "?" hides the original letter,
        // "Ș" shares byte AA with "Ş" and returns as that, and ids above EncodingCP866 are not
        // decoded as sources.
        if (!encoded.contains(u'?') && !borrowed && c.id <= EncodingCP866) {
            EXPECT_EQ(ConvertEncoding(encoded, c.id, EncodingDefault, c.language), text);
        }
    }
}

TEST(ConvertEncodingTest, BetweenTwoEncodingsGoesThroughUnicode) {
    // A Cyrillic letter has no ISO 8859-2 entry and becomes "?".
    EXPECT_EQ(ConvertEncoding(bytes({0xC6, 0x61}), 3, 6, 8), u"?a"_s);
    // E1 is "А" in KOI8-R, and "А" is C0 in Windows-1251. The byte changes because the letter, not
    // the number, is carried over.
    EXPECT_EQ(ConvertEncoding(bytes({0xE1}), 9, 3, 8), bytes({0xC0}));
    EXPECT_EQ(ConvertEncoding(bytes({0xC3, 0xA9}), 8, 5, 0), bytes({0xE9}));
    EXPECT_EQ(ConvertEncoding(bytes({0xB1}), 6, 8, 0), bytes({0xC4, 0x85}));
}

TEST(ConvertEncodingTest, Utf8RoundTripsNonBmpCharacters) {
    const QString text = QString::fromUtf8("x\xF0\x9F\x98\x80y\xF0\xA0\x80\x80");
    const QString encoded = EncodeUTF8Chars(text);
    EXPECT_EQ(encoded, bytes({'x', 0xF0, 0x9F, 0x98, 0x80, 'y', 0xF0, 0xA0, 0x80, 0x80}));
    EXPECT_EQ(ConvertEncoding(text, 0, 8, 0), encoded);
    EXPECT_EQ(ConvertEncoding(encoded, 8, 0, 0), text);
    // Every BMP character round-trips, the 3-byte range included.
    QString bmp;
    // Surrogates are skipped because alone they have no UTF-8 form; EncodeUTF8Chars turns one into
    // "?", as the last check shows.
    for (int c = 1; c <= 0xFFFF; ++c) {
        if (c < 0xD800 || c > 0xDFFF) bmp.append(QChar(char16_t(c)));
    }
    EXPECT_EQ(ConvertEncoding(ConvertEncoding(bmp, 0, 8, 0), 8, 0, 0), bmp);
    // A byte-order mark inside a text run is a character like any other.
    EXPECT_EQ(ConvertEncoding(bytes({0xEF, 0xBB, 0xBF, 'a'}), 8, 0, 0), u"\uFEFFa"_s);
    EXPECT_EQ(EncodeUTF8Chars(QString(QChar(0xD800))), u"?");
}

TEST(ConvertEncodingTest, MalformedUtf8BecomesReplacementCharacters) {
    // C3 announces a continuation byte, but "b" is not one. The letter must survive instead of
    // being swallowed with the broken sequence. The number of replacement characters is left open,
    // so only their presence is checked.
    const QString decoded = ConvertEncoding(bytes({'a', 0xC3, 'b', 0xFF}), 8, 0, 0);
    EXPECT_TRUE(decoded.startsWith(u'a'));
    EXPECT_TRUE(decoded.contains(u'b'));
    EXPECT_TRUE(decoded.contains(QChar::ReplacementCharacter));
}

TEST(LocaleTest, LocaleIdsMapToLanguageIndexes) {
    struct Case {
        std::uint32_t id;
        int language;
    };
    // The low ten bits of a Windows locale id name the language and the rest the region: 0409,
    // 0809 and 4809 are all English. The region can still matter, since 040C gives 3 but 100C
    // gives 0, and 0416 gives 6 but 0816 gives 0. Index 0 doubles as the fallback for ids that are
    // not known, so it does not prove a Polish locale.
    const Case cases[] = {
        {0x0415, 0},  {0x0409, 1},  {0x0809, 1},  {0x4809, 1},  {0x0407, 2},  {0x1407, 2}, {0x040C, 3},
        {0x0C0C, 3},  {0x100C, 0},  {0x0410, 4},  {0x0C0A, 5},  {0x0416, 6},  {0x0816, 0}, {0x0419, 8},
        {0x0004, 14}, {0x7C04, 14}, {0x0411, 15}, {0x0401, 16}, {0x4001, 16}, {0x0413, 0}, {0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemLanguageIndexOfLocaleId(c.id), c.language) << std::hex << c.id;
}

TEST(LocaleTest, LocalesMapByLanguage) {
    // The territory plays no part here: German in Switzerland is German. Languages without an
    // index, such as Dutch, end at 0.
    EXPECT_EQ(SystemLanguageIndexOfLocale(QLocale(QLocale::German, QLocale::Switzerland)), 2);
    EXPECT_EQ(SystemLanguageIndexOfLocale(QLocale(QLocale::English, QLocale::UnitedStates)), 1);
    EXPECT_EQ(SystemLanguageIndexOfLocale(QLocale(QLocale::Russian)), 8);
    EXPECT_EQ(SystemLanguageIndexOfLocale(QLocale(QLocale::Chinese, QLocale::China)), 14);
    EXPECT_EQ(SystemLanguageIndexOfLocale(QLocale(QLocale::Polish)), 0);
    EXPECT_EQ(SystemLanguageIndexOfLocale(QLocale(QLocale::Dutch)), 0);
    EXPECT_EQ(SystemLanguageIndexOfLocale(QLocale::c()), 0);
    EXPECT_EQ(SystemLanguage(), SystemLanguageIndex());
}

} // namespace
} // namespace wf
