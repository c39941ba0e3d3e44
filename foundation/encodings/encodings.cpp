/*
 * Converts text between Unicode and the byte encodings of files, languages and encoding ids.
 * Single-byte code pages are 256-entry tables, built once on first use from the platform
 * converters and then patched; reverse hashes made from them do the encoding, while multi-byte
 * pages go straight through a converter. ConvertEncoding uses EncodingDefault, plain Unicode text,
 * as the hub between all ids, and holds encoded text as a QString with one character 00..FF per
 * byte. The plain-file functions work on QByteArray instead and look at byte-order marks first.
 * The locale functions supply the language used when a caller names none.
 */
#include "foundation/encodings/encodings.h"

#include "foundation/language/internal_spelling.h"
#include "foundation/language/language_table.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QtDebug>

#include <array>
#include <initializer_list>
#include <mutex>
#include <string_view>

namespace wf {

namespace {

using ByteTable = std::array<char16_t, 256>;

// The starting point of the tables: an entry that no later copy overwrites reads its byte as the
// Latin-1 character of the same number.
ByteTable identityTable() {
    ByteTable table{};
    for (int b = 0; b < 256; ++b)
        table[b] = char16_t(b);
    return table;
}

// Names of the code pages whose platform converter was missing when their table was built.
struct MissingConverters {
    // Tables are function statics, so two threads may build two different tables at the same
    // moment and both append here.
    std::mutex mutex;
    QStringList names;
};
// A function static, so the list exists as soon as the first table needs it, whatever the order of
// initialisation.
MissingConverters& missingConverters() {
    static MissingConverters missing;
    return missing;
}

// The 256 characters of a single-byte code page, read from the platform converter. A byte the code page
// leaves undefined keeps its own code. A missing converter is an installation fault: it is reported
// loudly and remembered for CodePageConverterProblems(), and the bytes are read as Latin-1 meanwhile.
ByteTable codePageTable(const char* name) {
    ByteTable table = identityTable();
    // Stateless, so that each of the 256 one-byte calls below is decoded by itself and nothing
    // carries over from the byte before.
    QStringDecoder decoder(name, QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) {
        qCritical("Code page %s is not available: text in it cannot be read or written correctly", name);
        std::lock_guard lock(missingConverters().mutex);
        missingConverters().names.append(QString::fromLatin1(name));
        return table;
    }
    for (int b = 0; b < 256; ++b) {
        const char byte = char(b);
        const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
        // A byte counts as defined only when it gives exactly one UTF-16 unit other than U+FFFD;
        // otherwise the entry from identityTable stays.
        if (decoded.size() == 1 && decoded.at(0) != QChar::ReplacementCharacter)
            table[b] = decoded.at(0).unicode();
    }
    return table;
}

// Each code page accessor builds its table on the first call and returns a reference that stays
// valid for the rest of the run. As a table is built once, a missing converter is recorded once,
// however often its text is converted.
const ByteTable& cp1250() {
    static const ByteTable table = codePageTable("windows-1250");
    return table;
}
const ByteTable& cp1251() {
    static const ByteTable table = codePageTable("windows-1251");
    return table;
}
const ByteTable& cp1252() {
    static const ByteTable table = codePageTable("windows-1252");
    return table;
}
const ByteTable& cp1254() {
    static const ByteTable table = codePageTable("windows-1254");
    return table;
}

// Takes over single positions: byte b of one table gets the character that byte b has in the
// other. The values index the arrays unchecked and must lie in 0..255.
void copyBytes(ByteTable& to, const ByteTable& from, std::initializer_list<int> bytes) {
    for (int b : bytes)
        to[b] = from[b];
}

// The same for a block of bytes; last is included.
void copyRange(ByteTable& to, const ByteTable& from, int first, int last) {
    for (int b = first; b <= last; ++b)
        to[b] = from[b];
}

// Code page 1252 punctuation and the Š Ž š ž letters, the Turkish-style Ş ş of code page 1250 at AA and
// BA, Đ đ at D0 and F0, and ˙ at FF; every other byte its own code.
const ByteTable& commonTable() {
    static const ByteTable table = [] {
        ByteTable t = identityTable();
        copyBytes(t, cp1252(), {0x80, 0x82, 0x84, 0x85, 0x86, 0x87, 0x89, 0x8A, 0x8B, 0x8E, 0x91,
                                0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x99, 0x9A, 0x9B, 0x9E});
        copyBytes(t, cp1250(), {0xAA, 0xBA, 0xD0, 0xF0, 0xFF});
        return t;
    }();
    return table;
}

// The common table with the upper letters put back to Latin-1 and Œ, œ and Ÿ added at 8C, 9C and
// 9F. Ş and ş stay at AA and BA.
const ByteTable& westernTable() {
    static const ByteTable table = [] {
        ByteTable t = commonTable();
        // Undoes what commonTable took from code page 1250 in this range: D0, F0 and FF are Ð, ð
        // and ÿ again instead of Đ, đ and ˙.
        for (int b = 0xC0; b <= 0xFF; ++b)
            t[b] = char16_t(b);
        copyBytes(t, cp1252(), {0x8C, 0x9C, 0x9F});
        return t;
    }();
    return table;
}

// Code page 1250 for its letters, but not for every sign: A2 is not copied and so stays ¢, its own
// code, where code page 1250 has ˘.
const ByteTable& centralEuropeanTable() {
    static const ByteTable table = [] {
        ByteTable t = commonTable();
        copyBytes(t, cp1250(), {0x8A, 0x8C, 0x8D, 0x8E, 0x8F, 0x9A, 0x9C, 0x9D, 0x9E, 0x9F, 0xA1,
                                0xA3, 0xA5, 0xAA, 0xAF, 0xB3, 0xB9, 0xBA, 0xBC, 0xBE, 0xBF});
        copyRange(t, cp1250(), 0xC0, 0xFF);
        return t;
    }();
    return table;
}

// Code page 1251 for the Russian alphabet and the listed extra letters. A byte that is not listed
// keeps its character of the common table: 8A stays Š, where code page 1251 has Љ.
const ByteTable& cyrillicTable() {
    static const ByteTable table = [] {
        ByteTable t = commonTable();
        copyBytes(t, cp1251(),
                  {0x8C, 0x8F, 0x9C, 0x9F, 0xA3, 0xA5, 0xA8, 0xAF, 0xB3, 0xB4, 0xB8, 0xB9, 0xBF});
        copyRange(t, cp1251(), 0xC0, 0xFF);
        return t;
    }();
    return table;
}

// The common table with the six letters Ğ İ Ş ğ ı ş at their bytes of code page 1254. Ş and ş can
// now be read from two bytes each, DE and FE as well as AA and BA, which matters wherever this
// table is reversed.
const ByteTable& turkishTable() {
    static const ByteTable table = [] {
        ByteTable t = commonTable();
        copyBytes(t, cp1254(), {0xD0, 0xDD, 0xDE, 0xF0, 0xFD, 0xFE});
        return t;
    }();
    return table;
}

// Characters above U+00FF of the merged code-page-1250/1251/1252/1254 table, with their bytes.
const QHash<char16_t, std::uint8_t>& mergedCodePageMap() {
    // Several characters may share one byte: Ą of code page 1250 and Ґ of code page 1251 both give
    // A5. Which of them was meant shows only when the byte is read with the table of the right
    // language.
    static const QHash<char16_t, std::uint8_t> map = [] {
        // Left out on purpose: they would clash with letters of the other code pages in the same byte.
        const std::u16string_view excluded = u"ƒˆ˜˘˛˝ЂЃѓЉЌЋђљќћЎўЄІєјЅѕ";
        QHash<char16_t, std::uint8_t> m;
        // Earlier code pages win where two disagree, so € keeps its byte 80 (not 88 of code page 1251).
        for (const ByteTable* table : {&cp1252(), &cp1250(), &cp1254(), &cp1251()}) {
            // The lower half is ASCII, and characters up to U+00FF never get here, because
            // CharToCodePageByte writes them as their own code.
            for (int b = 0x80; b <= 0xFF; ++b) {
                const char16_t ch = (*table)[b];
                if (ch > 0xFF && excluded.find(ch) == std::u16string_view::npos && !m.contains(ch))
                    m.insert(ch, std::uint8_t(b));
            }
        }
        // Ş ş take the code page 1250 bytes (Turkish is handled by the caller).
        m.insert(u'Ş', 0xAA);
        // QHash::insert replaces an existing entry, so the lines from here on win over what the
        // loop has put in.
        m.insert(u'ş', 0xBA);
        // Letters and signs borrowed from neighbouring alphabets.
        m.insert(u'Ŭ', 'U');
        m.insert(u'ŭ', 'u');
        // The comma-below letters take the bytes of their cedilla forms in code page 1250: AA and
        // BA for Ş ş, DE and FE for Ţ ţ. The same substitutions are listed as characters in
        // borrowedChar, so a change belongs in both places.
        m.insert(u'Ș', 0xAA);
        m.insert(u'ș', 0xBA);
        m.insert(u'Ț', 0xDE);
        m.insert(u'ț', 0xFE);
        m.insert(char16_t(0x02B9), 0xB4); // modifier letter prime
        m.insert(char16_t(0x0301), 0xB4); // combining acute
        m.insert(char16_t(0x0300), 0x60); // combining grave
        m.insert(char16_t(0x2035), 0x60); // reversed prime
        m.insert(char16_t(0x0302), 0x5E); // combining circumflex
        m.insert(char16_t(0x2038), 0x5E); // caret
        // A8 and B8 are Ё and ё in code page 1251.
        m.insert(u'Ѐ', 0xA8);
        m.insert(u'ѐ', 0xB8);
        m.insert(char16_t(0x2010), 0x2D); // hyphen
        m.insert(char16_t(0x2032), 0x27); // prime
        return m;
    }();
    return map;
}

// Replaces every character of text in first..last by table[character]; other characters stay.
QString mapRange(const QString& text, const ByteTable& table, int first, int last) {
    QString result = text;
    for (QChar& ch : result) {
        const char16_t c = ch.unicode();
        // The character itself is the index into the table, so callers must keep last at FF or
        // below. Characters above that are already Unicode and pass through.
        if (c >= first && c <= last) ch = QChar(table[c]);
    }
    return result;
}

// Table of a DOS code page: the platform converter for the upper half, bytes below 80 their own code
// (the platform converter moves a few control characters around, the published tables do not).
ByteTable dosCodePageTable(const char* name) {
    ByteTable table = codePageTable(name);
    for (int b = 0; b < 0x80; ++b)
        table[b] = char16_t(b);
    return table;
}

// ISO 8859-2 except for five spacing accents, whose bytes keep their own code: A2 reads as ¢
// instead of ˘, and B7 as · instead of ˇ.
const ByteTable& iso88592Table() {
    static const ByteTable table = [] {
        ByteTable t = codePageTable("ISO-8859-2");
        for (int b : {0xA2, 0xB2, 0xB7, 0xBD, 0xFF})
            t[b] = char16_t(b);
        return t;
    }();
    return table;
}

// ISO 8859-5 for the Russian letters and the Ukrainian and Serbian letters that code page 1251 shares;
// every other byte gives the code page 1250 character.
const ByteTable& iso88595Table() {
    static const ByteTable table = [] {
        const ByteTable iso = codePageTable("ISO-8859-5");
        ByteTable t = identityTable();
        // The code page 1250 layer has to come first, since the two ISO copies below overwrite
        // parts of it.
        copyRange(t, cp1250(), 0xA1, 0xFF);
        copyBytes(t, iso, {0xA1, 0xA7, 0xA8, 0xAA, 0xAF, 0xF1, 0xF7, 0xFA, 0xFF});
        // These 64 bytes are the Russian letters from А at B0 to я at EF; Ё and ё lie outside, at
        // A1 and F1, and come from the list above.
        copyRange(t, iso, 0xB0, 0xEF);
        return t;
    }();
    return table;
}

const ByteTable& koi8rTable() {
    static const ByteTable table = codePageTable("KOI8-R");
    return table;
}
const ByteTable& cp850Table() {
    static const ByteTable table = dosCodePageTable("IBM850");
    return table;
}
const ByteTable& cp852Table() {
    static const ByteTable table = dosCodePageTable("IBM852");
    return table;
}
const ByteTable& cp855Table() {
    static const ByteTable table = dosCodePageTable("IBM855");
    return table;
}
const ByteTable& cp866Table() {
    static const ByteTable table = [] {
        ByteTable t = dosCodePageTable("IBM866");
        t[0xF9] = 0x2022; // bullet instead of the bullet operator
        return t;
    }();
    return table;
}

// UTF-8 that keeps a leading U+FEFF as a character: these conversions drop no character. One stateless
// call: an incomplete sequence at the end becomes U+FFFD instead of vanishing.
QString decodeUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

// The encoding a byte-order mark at the start of bytes announces; ANSI without one.
TextEncoding encodingOfByteOrderMark(QByteArrayView head) {
    // A head shorter than a mark simply does not match, so empty and one-byte input gives Ansi.
    // That result means "no mark found" and does not rule out UTF-8.
    if (head.startsWith("\xFF\xFE")) return TextEncoding::UTF16LE;
    if (head.startsWith("\xFE\xFF")) return TextEncoding::UTF16BE;
    if (head.startsWith("\xEF\xBB\xBF")) return TextEncoding::UTF8;
    return TextEncoding::Ansi;
}

// Looks only for the mark of the given encoding: bytes FF FE at the start of text to be read as
// UTF-8 are not taken for a mark and stay in the text.
bool hasByteOrderMark(const QByteArray& bytes, TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::UTF8: return bytes.startsWith("\xEF\xBB\xBF");
    case TextEncoding::UTF16LE: return bytes.startsWith("\xFF\xFE");
    case TextEncoding::UTF16BE: return bytes.startsWith("\xFE\xFF");
    case TextEncoding::Ansi: return false;
    }
    return false;
}

// Character -> byte for a single-byte table; the first byte wins where two give the same character.
using ReverseTable = QHash<char16_t, std::uint8_t>;

ReverseTable reverseOf(const ByteTable& table) {
    ReverseTable reverse;
    for (int b = 0; b < 256; ++b) {
        // With Ş at both AA and DE of the Turkish table, the ascending loop keeps AA; a caller
        // that wants the other byte has to insert it afterwards.
        if (!reverse.contains(table[b])) reverse.insert(table[b], std::uint8_t(b));
    }
    return reverse;
}

// Letters and signs borrowed from neighbouring alphabets for a code page that lacks the original.
char16_t borrowedChar(char16_t ch) {
    // The result is a character and not a byte, so it still has to be looked up in the target
    // table, which may lack it too. 0 means that there is no substitute.
    switch (ch) {
    case u'Ŭ': return u'U';
    case u'ŭ': return u'u';
    case u'Ș': return u'Ş';
    case u'ș': return u'ş';
    case u'Ț': return u'Ţ';
    case u'ț': return u'ţ';
    case 0x02B9:                // modifier letter prime
    case 0x0301: return 0x00B4; // combining acute
    case 0x0300:                // combining grave
    case 0x2035: return u'`';   // reversed prime
    case 0x0302:                // combining circumflex
    case 0x2038: return u'^';   // caret
    case u'Ѐ': return u'Ё';
    case u'ѐ': return u'ё';
    case 0x2010: return u'-';  // hyphen
    case 0x2032: return u'\''; // prime
    default: return 0;
    }
}

// Latin letters that Russian text writes for their Cyrillic look-alikes, to their Cyrillic letters.
char16_t cyrillicLookAlike(char16_t ch) {
    // Just these six letters are exchanged; others that look alike, such as A or O, stay Latin.
    // CharToCodePageByte has the same six as bytes.
    switch (ch) {
    case u'C': return u'С';
    case u'P': return u'Р';
    case u'Y': return u'У';
    case u'c': return u'с';
    case u'p': return u'р';
    case u'y': return u'у';
    default: return 0;
    }
}

// Encodes text to a byte string with a single-byte table: a character the table lacks becomes a
// borrowed look-alike when the table has that, else "?" (a surrogate pair as one "?").
QString encodeWithTable(const QString& text, const ReverseTable& reverse, bool russianLookAlikes) {
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t ch = text.at(i).unicode();
        // A pair is two UTF-16 units but one character, hence one "?" and the extra step. A lone
        // surrogate goes on to the table lookup, is not found there and also ends as "?".
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            result += u'?';
            ++i;
            continue;
        }
        if (russianLookAlikes) {
            const char16_t cyrillic = cyrillicLookAlike(ch);
            // The letter is exchanged only when the target has the Cyrillic one. With code page
            // 1251, Latin C (43) becomes С and is written as D1. This applies to each such letter,
            // those of Latin words included.
            if (cyrillic && reverse.contains(cyrillic)) ch = cyrillic;
        }
        auto it = reverse.constFind(ch);
        // Example: Ț is not in code page 1250, borrowedChar gives Ţ, and the second lookup finds
        // DE. If that lookup fails as well, the iterator is at the end again and "?" is written.
        if (it == reverse.constEnd()) {
            if (const char16_t borrowed = borrowedChar(ch)) it = reverse.constFind(borrowed);
        }
        result += it == reverse.constEnd() ? QChar(u'?') : QChar(char16_t(*it));
    }
    return result;
}

// Encodes text to a byte string through a multi-byte platform converter; a character the converter
// cannot hold becomes "?".
QString encodeWithConverter(const QString& text, const char* name) {
    QStringEncoder encoder(name, QStringConverter::Flag::Stateless);
    QStringDecoder decoder(name, QStringConverter::Flag::Stateless);
    // Without the converter only ASCII can be written reliably; every other UTF-16 unit becomes
    // "?", so a surrogate pair gives two.
    if (!encoder.isValid() || !decoder.isValid()) {
        qCritical("Code page %s is not available: text cannot be written in it", name);
        QString result = text;
        for (QChar& ch : result) {
            if (ch.unicode() > 0x7F) ch = u'?';
        }
        return result;
    }
    const QByteArray whole = encoder.encode(text);
    // The fast path: if the encoded text decodes to exactly the same text, nothing was lost.
    // Comparing the round trip works whatever replacement byte the converter uses for characters
    // it cannot hold.
    if (QString(decoder.decode(whole)) == text) return BytesToStringDirect(whole);
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size();) {
        // Something was lost, so the text is encoded again one character at a time to find out
        // what. A surrogate pair is kept together, because half of it cannot be encoded and the
        // pair should give a single "?".
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
        const QStringView ch = QStringView(text).sliced(i, length);
        const QByteArray encoded = encoder.encode(ch);
        bytes += QString(decoder.decode(encoded)) == ch ? encoded : QByteArray("?");
        i += length;
    }
    return BytesToStringDirect(bytes);
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Plain text files

TextEncoding EncodingOfKind(int kind) {
    // An unknown kind is treated as ANSI.
    switch (kind) {
    case EncodingKindUTF8: return TextEncoding::UTF8;
    case EncodingKindUTF16LE: return TextEncoding::UTF16LE;
    default: return TextEncoding::Ansi;
    }
}

// UTF16BE falls into the default as well, so only UTF8, UTF16LE and Ansi survive the way to a kind
// and back through EncodingOfKind.
int KindOfEncoding(TextEncoding encoding) {
    switch (encoding) {
    case TextEncoding::UTF8: return EncodingKindUTF8;
    case TextEncoding::UTF16LE: return EncodingKindUTF16LE;
    default: return EncodingKindAnsi;
    }
}

TextEncoding DetectFileEncoding(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return TextEncoding::Ansi;
    // Three bytes are enough for the longest mark. Ansi is also the answer for a file that cannot
    // be opened and for UTF-8 without a mark, so a caller cannot tell these cases apart here.
    return encodingOfByteOrderMark(file.read(3));
}

// The names are handed to the platform converters. Those without a table in this unit (GBK,
// Shift_JIS, windows-1256) are tested by name in CodePageConverterProblems, and a new name of that
// sort belongs there too.
QByteArray DefaultAnsiCodePage(int interfaceLanguage) {
    switch (interfaceLanguage) {
    case LanguagePolish:
    case LanguageHungarian:
    case LanguageCzech: return QByteArrayLiteral("windows-1250");
    case LanguageRussian: return QByteArrayLiteral("windows-1251");
    case LanguageTurkish: return QByteArrayLiteral("windows-1254");
    case LanguageChinese: return QByteArrayLiteral("GBK");
    case LanguageJapanese: return QByteArrayLiteral("Shift_JIS");
    case LanguageArabic: return QByteArrayLiteral("windows-1256");
    default: return QByteArrayLiteral("windows-1252");
    }
}

QString DecodeTextBytes(const QByteArray& bytes, TextEncoding encoding, const QByteArray& ansiCodePage) {
    // Cuts off the mark of the requested encoding, three bytes for UTF-8 and two for UTF-16, so
    // that it does not turn up as U+FEFF in the text. The body is a view into bytes and copies
    // nothing.
    const QByteArrayView body = hasByteOrderMark(bytes, encoding)
                                    ? QByteArrayView(bytes).sliced(encoding == TextEncoding::UTF8 ? 3 : 2)
                                    : QByteArrayView(bytes);
    switch (encoding) {
    case TextEncoding::UTF8: return decodeUtf8(body);
    case TextEncoding::UTF16LE: {
        QStringDecoder decoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless);
        return decoder.decode(body);
    }
    case TextEncoding::UTF16BE: {
        QStringDecoder decoder(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless);
        return decoder.decode(body);
    }
    case TextEncoding::Ansi: break;
    }
    QStringDecoder decoder(ansiCodePage.constData(), QStringConverter::Flag::Stateless);
    // A code page name that the platform does not know falls back to Western European instead of
    // giving no text at all.
    if (!decoder.isValid()) decoder = QStringDecoder("windows-1252", QStringConverter::Flag::Stateless);
    return decoder.decode(body);
}

QString DecodeTextFileBytes(const QByteArray& bytes, const QByteArray& ansiCodePage, bool* usedAnsiCodePage) {
    // Set before the first return, so the caller's flag is defined on each path; it becomes true
    // only when the bytes are neither marked nor valid UTF-8.
    if (usedAnsiCodePage) *usedAnsiCodePage = false;
    const TextEncoding marked = encodingOfByteOrderMark(bytes);
    // A mark settles the encoding. The code page can be left empty because DecodeTextBytes uses it
    // for Ansi only.
    if (marked != TextEncoding::Ansi) return DecodeTextBytes(bytes, marked, {});
    // The whole text in one stateless call: a decoder that keeps state between calls reports no error
    // for a sequence cut off at the end, and a legacy file ending in "Caf" + E9 would lose its last byte.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    // Plain ASCII and empty input are valid UTF-8 too and return here, with the flag still false.
    if (!utf8.hasError()) return text;
    if (usedAnsiCodePage) *usedAnsiCodePage = true;
    // Decodes the original bytes again, since the first attempt has already put U+FFFD in place of
    // the bytes it could not read.
    return DecodeTextBytes(bytes, TextEncoding::Ansi, ansiCodePage);
}

QByteArray EncodeTextBytes(QStringView text, TextEncoding encoding, const QByteArray& ansiCodePage,
                           bool withByteOrderMark) {
    // The flags serve the three Unicode forms. The ANSI branch ignores withByteOrderMark, as a
    // code page has no mark.
    const QStringConverter::Flags flags =
        withByteOrderMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Stateless;
    switch (encoding) {
    case TextEncoding::UTF8: {
        QStringEncoder encoder(QStringConverter::Utf8, flags);
        return encoder.encode(text);
    }
    case TextEncoding::UTF16LE: {
        QStringEncoder encoder(QStringConverter::Utf16LE, flags);
        return encoder.encode(text);
    }
    case TextEncoding::UTF16BE: {
        QStringEncoder encoder(QStringConverter::Utf16BE, flags);
        return encoder.encode(text);
    }
    case TextEncoding::Ansi: break;
    }
    QStringEncoder encoder(ansiCodePage.constData(), QStringConverter::Flag::Stateless);
    if (!encoder.isValid()) encoder = QStringEncoder("windows-1252", QStringConverter::Flag::Stateless);
    QByteArray encoded = encoder.encode(text);
    // The converter marks a character the code page lacks with SUB (1A); such characters become "?".
    if (encoded.count('\x1A') == text.count(u'\x1A')) return encoded;
    // Some character was replaced, so the text is encoded piece by piece to find which. The counts
    // are compared because a SUB may also be a genuine character of the text.
    encoded.clear();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView ch = text.sliced(i, length);
        const QByteArray bytes = encoder.encode(ch);
        // Only a SUB that stands for some other character is turned into "?"; a U+001A of the text
        // itself stays 1A.
        encoded += bytes == "\x1A" && ch != u"\x1A" ? QByteArray("?") : bytes;
        i += length;
    }
    return encoded;
}

// ---------------------------------------------------------------------------------------------------
// Language code pages

char16_t DecodeByteCommon(std::uint8_t byte) {
    return commonTable()[byte];
}

char16_t DecodeByteWestern(std::uint8_t byte) {
    return westernTable()[byte];
}

// Code page 1250 has Ŕ and ŕ at C0 and E0; for Polish these bytes are read as À and à. The Polish
// reverse table in ConvertEncoding makes the same exception, and the two have to agree.
char16_t DecodeByteCentralEuropean(std::uint8_t byte, int language) {
    if (language == LanguagePolish) {
        if (byte == 0xC0) return u'À';
        if (byte == 0xE0) return u'à';
    }
    return centralEuropeanTable()[byte];
}

char16_t DecodeByteCyrillic(std::uint8_t byte) {
    return cyrillicTable()[byte];
}

char16_t DecodeByteTurkish(std::uint8_t byte) {
    return turkishTable()[byte];
}

std::uint8_t CharToCodePageByte(QChar ch, int language) {
    const char16_t c = ch.unicode();
    std::uint8_t byte = '?';
    // Characters up to U+00FF are written as their own code whatever the language is; the merged
    // map knows only those above.
    if (c <= 0xFF) {
        byte = std::uint8_t(c);
    } else if (language == LanguageTurkish && (c == u'Ş' || c == u'ş')) {
        // Replaces the AA and BA of the merged map by the bytes that Ş and ş have in code page
        // 1254.
        byte = c == u'Ş' ? 0xDE : 0xFE;
    } else {
        byte = mergedCodePageMap().value(c, std::uint8_t('?'));
    }
    if (language == LanguageRussian) {
        // The switch works on the finished byte: "C" (43) becomes D1, the С of code page 1251. It
        // is the byte form of cyrillicLookAlike.
        switch (byte) {
        case 'C': return 0xD1;
        case 'P': return 0xD0;
        case 'Y': return 0xD3;
        case 'c': return 0xF1;
        case 'p': return 0xF0;
        case 'y': return 0xF3;
        default: break;
        }
    }
    return byte;
}

char16_t CodePageByteToChar(std::uint8_t byte, int language, bool useLanguage) {
    // With useLanguage false the language passed in is ignored altogether, and the system's
    // decides.
    if (!useLanguage) language = SystemLanguage();
    switch (language) {
    case LanguagePolish:
    case LanguageHungarian:
    case LanguageCzech: return DecodeByteCentralEuropean(byte, language);
    case LanguageRussian: return DecodeByteCyrillic(byte);
    case LanguageTurkish: return DecodeByteTurkish(byte);
    case LanguageEnglish:
    case LanguageGerman:
    case LanguageFrench:
    case LanguageItalian:
    case LanguageSpanish:
    case LanguagePortuguese:
    case LanguageDutch:
    case LanguageSwedish:
    case LanguageDanish: return DecodeByteWestern(byte);
    // Languages without a group of their own, Chinese, Japanese and Arabic among them, are read
    // with the common table.
    default: return DecodeByteCommon(byte);
    }
}

QByteArray StringToCodePageBytes(QStringView text, int language) {
    // One byte for each UTF-16 unit, so the loop fills the uninitialised buffer completely. A
    // surrogate pair becomes two "?".
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = char(CharToCodePageByte(text[i], language));
    return bytes;
}

QString CodePageBytesToString(const QByteArray& bytes, int language, bool toScript) {
    QString text(bytes.size(), Qt::Uninitialized);
    // Passes true so that the caller's language is used and not the system's. The result has one
    // character per byte until the optional transliteration, which works on the decoded text.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(CodePageByteToChar(std::uint8_t(bytes[i]), language, true));
    if (toScript) text = TranslitToScriptIdx(text, language);
    return text;
}

QByteArray StringToBytesDirect(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    // Keeps the low byte of each unit. That is lossless for byte strings, whose characters are all
    // 00..FF, but Ł (U+0141) would turn into 41, "A".
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = char(text[i].unicode() & 0xFF);
    return bytes;
}

QString BytesToStringDirect(const QByteArray& bytes) {
    // Latin-1 gives each byte the character of the same number, which makes this the exact inverse
    // of StringToBytesDirect.
    return QString::fromLatin1(bytes);
}

// ---------------------------------------------------------------------------------------------------
// Encoding ids

QString GetEncodingName(int id) {
    // The id is the index, so the names must stand in the order of the encoding ids. The array
    // takes its size from EncodingIdCount; a new id without a name here would leave a null pointer
    // at the end.
    static const std::array<const char*, EncodingIdCount> names = {
        "Default",    "ANSI",  "Windows-1250", "Windows-1251", "Windows-1252", "ISO-8859-1", "ISO-8859-2",
        "ISO-8859-5", "UTF-8", "KOI8R",        "CP850",        "CP852",        "CP855",      "CP866",
        "GB2312",     "BIG5",  "EUCJP",        "CUSTOM",       "Unknown"};
    if (id < 0 || id >= EncodingIdCount) return {};
    return QString::fromLatin1(names[id]);
}

int EncodingIdOfName(QStringView name) {
    QString key;
    key.reserve(name.size());
    for (QChar ch : name) {
        // Spaces and hyphens are dropped and the rest is put in upper case, so "iso 8859-2" and
        // "ISO-8859-2" both become ISO88592. The names in the table have to be written in this
        // reduced form or they never match.
        if (ch != u' ' && ch != u'-') key.append(ch);
    }
    key = key.toUpper();
    static const std::array<std::pair<const char16_t*, int>, 12> names = {{
        {u"WINDOWS1250", EncodingWindows1250},
        {u"WINDOWS1251", EncodingWindows1251},
        {u"WINDOWS1252", EncodingWindows1252},
        {u"ISO88591", EncodingISO88591},
        {u"ISO88592", EncodingISO88592},
        {u"ISO88595", EncodingISO88595},
        {u"UTF8", EncodingUTF8},
        {u"KOI8R", EncodingKOI8R},
        {u"GB2312", EncodingGB2312},
        {u"BIG5", EncodingBIG5},
        {u"EUCJP", EncodingEUCJP},
        {u"XEUCJP", EncodingEUCJP},
    }};
    for (const auto& [known, id] : names) {
        if (key == QStringView(known)) return id;
    }
    // A name outside the list, such as CP850, gives EncodingDefault, which ConvertEncoding takes
    // as plain Unicode text.
    return EncodingDefault;
}

QString ConvertEncoding(const QString& text, int fromId, int toId, int language) {
    if (fromId == toId) return text;
    // Two encoded forms are joined by way of Unicode: KOI8-R to CP866 first decodes and then
    // encodes. Each inner call has EncodingDefault on one side, so the recursion goes no deeper
    // than one level.
    if (fromId != EncodingDefault && toId != EncodingDefault)
        return ConvertEncoding(ConvertEncoding(text, fromId, EncodingDefault, language), EncodingDefault,
                               toId, language);
    if (fromId == EncodingDefault) {
        // Every target goes through its own table or converter; what it cannot hold becomes "?".
        static const ReverseTable latin1 = reverseOf(identityTable());
        // The first call that leaves EncodingDefault builds all of these reverse tables, whatever
        // its target is; later calls only look characters up.
        static const ReverseTable windows1250 = reverseOf(cp1250());
        static const ReverseTable windows1251 = reverseOf(cp1251());
        static const ReverseTable windows1252 = reverseOf(cp1252());
        static const ReverseTable iso88592 = reverseOf(iso88592Table());
        static const ReverseTable iso88595 = reverseOf(iso88595Table());
        static const ReverseTable koi8r = reverseOf(koi8rTable());
        static const ReverseTable cp850 = reverseOf(cp850Table());
        static const ReverseTable cp852 = reverseOf(cp852Table());
        static const ReverseTable cp855 = reverseOf(cp855Table());
        static const ReverseTable cp866 = reverseOf(cp866Table());
        // Turns on the exchange of Latin look-alikes, which is passed on only for targets that
        // have Cyrillic letters.
        const bool russian = language == LanguageRussian;
        switch (toId) {
        case EncodingAnsi: {
            // The code page the language's ANSI text is read with.
            static const ReverseTable western = reverseOf(westernTable());
            static const ReverseTable central = reverseOf(centralEuropeanTable());
            static const ReverseTable cyrillic = reverseOf(cyrillicTable());
            static const ReverseTable turkish = [] {
                // Ş ş are read from AA BA and DE FE alike; they are written as the Turkish code page has
                // them.
                ReverseTable table = reverseOf(turkishTable());
                // Here insert replaces the AA and BA that reverseOf has chosen as the first bytes.
                table.insert(u'Ş', 0xDE);
                table.insert(u'ş', 0xFE);
                return table;
            }();
            static const ReverseTable common = reverseOf(commonTable());
            static const ReverseTable polish = [] {
                // Polish reads C0 and E0 as À and à.
                ReverseTable table = reverseOf(centralEuropeanTable());
                table.insert(u'À', 0xC0);
                table.insert(u'à', 0xE0);
                return table;
            }();
            // Groups the languages exactly as CodePageByteToChar does, so that ANSI text is read
            // back with the table it was written with. A language moved in one switch must be
            // moved in the other.
            switch (language) {
            case LanguagePolish: return encodeWithTable(text, polish, false);
            case LanguageHungarian:
            case LanguageCzech: return encodeWithTable(text, central, false);
            case LanguageRussian: return encodeWithTable(text, cyrillic, true);
            case LanguageTurkish: return encodeWithTable(text, turkish, false);
            case LanguageEnglish:
            case LanguageGerman:
            case LanguageFrench:
            case LanguageItalian:
            case LanguageSpanish:
            case LanguagePortuguese:
            case LanguageDutch:
            case LanguageSwedish:
            case LanguageDanish: return encodeWithTable(text, western, false);
            default: return encodeWithTable(text, common, false);
            }
        }
        case EncodingWindows1250: return encodeWithTable(text, windows1250, false);
        case EncodingWindows1251: return encodeWithTable(text, windows1251, russian);
        case EncodingWindows1252: return encodeWithTable(text, windows1252, false);
        case EncodingISO88591:
        case EncodingUnknown:
            return encodeWithTable(text, latin1, false); // read byte for byte, so written so
        case EncodingISO88592: return encodeWithTable(text, iso88592, false);
        case EncodingISO88595: return encodeWithTable(text, iso88595, russian);
        // Each UTF-8 byte becomes a character of its own: é turns into the two characters C3 and
        // A9.
        case EncodingUTF8: return EncodeUTF8Chars(text);
        case EncodingKOI8R: return encodeWithTable(text, koi8r, russian);
        case EncodingCP850: return encodeWithTable(text, cp850, false);
        case EncodingCP852: return encodeWithTable(text, cp852, false);
        case EncodingCP855: return encodeWithTable(text, cp855, russian);
        case EncodingCP866: return encodeWithTable(text, cp866, russian);
        case EncodingGB2312: return encodeWithConverter(text, "GB2312");
        case EncodingBIG5: return encodeWithConverter(text, "Big5");
        case EncodingEUCJP: return encodeWithConverter(text, "EUC-JP");
        case EncodingCustom: return ScriptToTranslitFor(text, language);
        default: return text;
        }
    }
    switch (fromId) {
    case EncodingAnsi:
    case EncodingWindows1250:
    case EncodingWindows1251:
    case EncodingWindows1252: return CodePageBytesToString(StringToBytesDirect(text), language, false);
    case EncodingISO88592: return ConvertISO88592(text, false);
    case EncodingISO88595: return DecodeISO88595(text);
    // The characters are first turned back into the bytes they stand for; a malformed or cut-off
    // sequence then shows up as U+FFFD.
    case EncodingUTF8: return decodeUtf8(StringToBytesDirect(text));
    case EncodingKOI8R: return DecodeKOI8R(text);
    case EncodingCP850: return DecodeCP850(text);
    case EncodingCP852: return DecodeCP852(text);
    case EncodingCP855: return DecodeCP855(text);
    case EncodingCP866: return DecodeCP866(text);
    case EncodingCustom: return TranslitToScriptFor(text, language);
    // ISO-8859-1 and the unknown encoding end here: their characters 00..FF already are the
    // Latin-1 reading of the bytes.
    default: return text;
    }
}

QStringList CodePageConverterProblems() {
    // Build every table first, so that each missing converter has been met.
    for (const ByteTable* table :
         {&cp1250(), &cp1251(), &cp1252(), &cp1254(), &iso88592Table(), &iso88595Table(), &koi8rTable(),
          &cp850Table(), &cp852Table(), &cp855Table(), &cp866Table()})
        (void)table;
    QStringList problems;
    {
        // Locked only now that the tables are built: codePageTable takes the same mutex, which is
        // not recursive. The block releases it before the converters below are tried.
        std::lock_guard lock(missingConverters().mutex);
        for (const QString& name : missingConverters().names)
            problems.append(QStringLiteral("Code page %1 is not available").arg(name));
    }
    // These encodings have no table that could have recorded a fault, so each is tried in both
    // directions. An empty list in the end means that every converter was found.
    for (const char* name : {"GB2312", "Big5", "EUC-JP", "GBK", "Shift_JIS", "windows-1256"}) {
        if (!QStringEncoder(name).isValid() || !QStringDecoder(name).isValid())
            problems.append(QStringLiteral("Code page %1 is not available").arg(QLatin1StringView(name)));
    }
    return problems;
}

QString ConvertISO88592(const QString& text, bool encode) {
    const ByteTable& table = iso88592Table();
    if (!encode) return mapRange(text, table, 0xA0, 0xFF);
    // Covers the upper half only. As in reverseOf, the first byte wins where two give the same
    // character.
    static const QHash<char16_t, char16_t> reverse = [] {
        QHash<char16_t, char16_t> m;
        for (int b = 0xA0; b <= 0xFF; ++b) {
            if (!m.contains(iso88592Table()[b])) m.insert(iso88592Table()[b], char16_t(b));
        }
        return m;
    }();
    QString result = text;
    for (QChar& ch : result) {
        const auto it = reverse.constFind(ch.unicode());
        // ą (U+0105) becomes B1. A character without a byte stays as it is, unlike in
        // encodeWithTable, which writes "?".
        if (it != reverse.constEnd()) ch = QChar(*it);
    }
    return result;
}

QString EncodeISO88592(const QString& text) {
    return ConvertISO88592(text, true);
}

QString DecodeISO88595(const QString& text) {
    return mapRange(text, iso88595Table(), 0xA1, 0xFF);
}

QString EncodeISO88595(const QString& text) {
    const ByteTable& table = iso88595Table();
    QString result = text;
    for (QChar& ch : result) {
        const char16_t c = ch.unicode();
        // Only Cyrillic is encoded. The Latin letters that the table takes from code page 1250 are
        // left alone, although they have bytes in it.
        if (c < 0x0400 || c > 0x045F) continue;
        // A plain search through the upper half: Ж (U+0416) is found at B6. A Cyrillic letter
        // without a byte stays unchanged.
        for (int b = 0xA1; b <= 0xFF; ++b) {
            if (table[b] == c) {
                ch = QChar(char16_t(b));
                break;
            }
        }
    }
    return result;
}

QString DecodeKOI8R(const QString& text) {
    return mapRange(text, koi8rTable(), 0x80, 0xFF);
}

QString DecodeCP850(const QString& text) {
    return mapRange(text, cp850Table(), 0x00, 0xFF);
}

QString DecodeCP852(const QString& text) {
    return mapRange(text, cp852Table(), 0x00, 0xFF);
}

QString DecodeCP855(const QString& text) {
    // The range starts at 20 here and at 00 for CP850 and CP852, with the same effect:
    // dosCodePageTable gives every byte below 80 its own code.
    return mapRange(text, cp855Table(), 0x20, 0xFF);
}

QString DecodeCP866(const QString& text) {
    return mapRange(text, cp866Table(), 0x20, 0xFF);
}

QString EncodeUTF8Chars(QStringView text) {
    // The result is a byte string and longer than the text wherever a character is not ASCII.
    // Decoding from EncodingUTF8 in ConvertEncoding reverses it.
    return BytesToStringDirect(text.toUtf8());
}

// ---------------------------------------------------------------------------------------------------
// Locale

int SystemLanguageIndexOfLocaleId(std::uint32_t localeId) {
    struct Group {
        int language;
        std::initializer_list<std::uint32_t> ids;
    };
    static const std::array<Group, 10> groups = {{
        {LanguageChinese, {0x0004, 0x0C04, 0x1004, 0x1404, 0x7C04}},
        {LanguageArabic,
         {0x0401, 0x0801, 0x0C01, 0x1001, 0x1401, 0x1801, 0x1C01, 0x2001, 0x2401, 0x2801, 0x2C01, 0x3001,
          0x3401, 0x3801, 0x3C01, 0x4001}},
        {LanguageGerman, {0x0407, 0x0807, 0x0C07, 0x1007, 0x1407}},
        {LanguageEnglish,
         {0x0409, 0x0809, 0x0C09, 0x1009, 0x1409, 0x1809, 0x1C09, 0x2009, 0x2409, 0x2809, 0x2C09, 0x3009,
          0x3409, 0x4009, 0x4409, 0x4809}},
        {LanguageSpanish, {0x040A, 0x080A, 0x0C0A}},
        {LanguageFrench, {0x040C, 0x080C, 0x0C0C}},
        {LanguageItalian, {0x0410, 0x0810}},
        {LanguageJapanese, {0x0411}},
        {LanguagePortuguese, {0x0416}},
        {LanguageRussian, {0x0419}},
    }};
    for (const Group& group : groups) {
        for (std::uint32_t id : group.ids) {
            // The whole id is compared, region included, so a regional variant has to be listed to
            // be recognised. An id in none of the groups gives LanguagePolish.
            if (id == localeId) return group.language;
        }
    }
    return LanguagePolish;
}

int SystemLanguageIndexOfLocale(const QLocale& locale) {
    // Looks at the language alone and ignores the territory, unlike the lookup by locale id.
    // Whatever is not listed gives LanguagePolish here too.
    switch (locale.language()) {
    case QLocale::Chinese: return LanguageChinese;
    case QLocale::Arabic: return LanguageArabic;
    case QLocale::German: return LanguageGerman;
    case QLocale::English: return LanguageEnglish;
    case QLocale::Spanish: return LanguageSpanish;
    case QLocale::French: return LanguageFrench;
    case QLocale::Italian: return LanguageItalian;
    case QLocale::Japanese: return LanguageJapanese;
    case QLocale::Portuguese: return LanguagePortuguese;
    case QLocale::Russian: return LanguageRussian;
    default: return LanguagePolish;
    }
}

int SystemLanguageIndex() {
    // Asks for the system locale anew on every call.
    return SystemLanguageIndexOfLocale(QLocale::system());
}

int SystemLanguage() {
    // Keeps the first answer for the rest of the run, so bytes decoded with the system language
    // are read alike even if the locale changes meanwhile.
    static const int language = SystemLanguageIndex();
    return language;
}

} // namespace wf
