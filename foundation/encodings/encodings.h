#pragma once

#include <QByteArray>
#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

namespace wf {

// Conversions between the program's UTF-16 text and the byte encodings of plain text files, documents
// and web pages.
//
// Encoded text is often carried as a "byte string": a QString in which every character holds one byte
// (character code 0-255 equals the byte value), so that it can pass through text interfaces.
// StringToBytesDirect and BytesToStringDirect convert between such a string and real bytes.
//
// The standard code pages are read from the platform converter (QStringDecoder, backed by ICU); the
// system's own deviations from them are applied on top. All routines are pure functions and may run on
// any thread.

// ---------------------------------------------------------------------------------------------------
// Plain text files

// Encoding of a plain text file.
enum class TextEncoding : std::uint8_t {
    UTF8,
    UTF16LE,
    UTF16BE,
    Ansi, // the ANSI code page (see DefaultAnsiCodePage)
};

// Encoding kinds stored in the settings for plain text files.
inline constexpr int EncodingKindUTF8 = 0;
inline constexpr int EncodingKindUTF16LE = 1;
inline constexpr int EncodingKindAnsi = 2;

// 0 UTF-8, 1 UTF-16LE, every other number ANSI.
TextEncoding EncodingOfKind(int kind);
// UTF-8 0, UTF-16LE 1, anything else 2.
int KindOfEncoding(TextEncoding encoding);

// The encoding a file's byte-order mark announces: FF FE UTF-16LE, FE FF UTF-16BE, EF BB BF UTF-8.
// Anything else, a file shorter than the mark, or a file that cannot be opened gives ANSI. Never fails.
TextEncoding DetectFileEncoding(const QString& path);

// "ANSI" has no meaning of its own on this platform: it stands for a single-byte code page that is a
// setting. Until the settings object supplies it, callers pass the interface language (a language
// index) to get the default: windows-1250 for Polish, Hungarian and Czech, windows-1251 for Russian,
// windows-1254 for Turkish, windows-1256 for Arabic, GBK for Chinese, Shift_JIS for Japanese and
// windows-1252 for every other language (English and German among them). The result is a converter
// name for QStringDecoder/QStringEncoder.
QByteArray DefaultAnsiCodePage(int interfaceLanguage);

// Decodes the bytes of a plain text file. A byte-order mark that matches the encoding is dropped.
// ansiCodePage is used for TextEncoding::Ansi; an unknown name falls back to windows-1252.
// Malformed UTF-8 or UTF-16 gives U+FFFD.
QString DecodeTextBytes(const QByteArray& bytes, TextEncoding encoding, const QByteArray& ansiCodePage);
// The text of a plain text file as the programs read it: in the encoding its byte-order mark announces;
// without a mark as UTF-8 when the whole of it is valid UTF-8 (an incomplete sequence at the end is not),
// else in ansiCodePage. usedAnsiCodePage, when given, tells whether it was read in ansiCodePage.
QString DecodeTextFileBytes(const QByteArray& bytes, const QByteArray& ansiCodePage,
                            bool* usedAnsiCodePage = nullptr);
// Encodes text for a plain text file, with the encoding's byte-order mark in front when asked (ANSI has
// none). Characters the ANSI code page lacks become "?".
QByteArray EncodeTextBytes(QStringView text, TextEncoding encoding, const QByteArray& ansiCodePage,
                           bool withByteOrderMark);

// ---------------------------------------------------------------------------------------------------
// Language code pages (single-byte text arriving as raw bytes)

// Byte -> character tables, one per language group. Bytes 00-7F give the same code.
char16_t DecodeByteCommon(std::uint8_t byte);
char16_t DecodeByteWestern(std::uint8_t byte);
// C0 and E0 give À and à for Polish (language 0), Ŕ and ŕ for every other language.
char16_t DecodeByteCentralEuropean(std::uint8_t byte, int language);
char16_t DecodeByteCyrillic(std::uint8_t byte);
char16_t DecodeByteTurkish(std::uint8_t byte);

// One merged character -> byte table for the code pages 1250, 1251, 1252 and 1254. Characters up to
// U+00FF give their own code; characters the table lacks give "?" (3F). Turkish (13) gives the Turkish
// bytes of Ş and ş; for Russian (8) the Latin look-alikes C P Y c p y give the Cyrillic bytes.
std::uint8_t CharToCodePageByte(QChar ch, int language);
// The table of the language (useLanguage) or of SystemLanguage() (not useLanguage).
char16_t CodePageByteToChar(std::uint8_t byte, int language, bool useLanguage);
// CharToCodePageByte on every character.
QByteArray StringToCodePageBytes(QStringView text, int language);
// CodePageByteToChar on every byte; with toScript the result then goes from the internal spelling to
// the language's own script.
QString CodePageBytesToString(const QByteArray& bytes, int language, bool toScript);

// Low byte of each character / one character per byte.
QByteArray StringToBytesDirect(QStringView text);
QString BytesToStringDirect(const QByteArray& bytes);

// ---------------------------------------------------------------------------------------------------
// Encoding ids of documents and web pages

enum EncodingId : int {
    EncodingDefault = 0, // text is already Unicode
    EncodingAnsi = 1,
    EncodingWindows1250 = 2,
    EncodingWindows1251 = 3,
    EncodingWindows1252 = 4,
    EncodingISO88591 = 5,
    EncodingISO88592 = 6,
    EncodingISO88595 = 7,
    EncodingUTF8 = 8,
    EncodingKOI8R = 9,
    EncodingCP850 = 10,
    EncodingCP852 = 11,
    EncodingCP855 = 12,
    EncodingCP866 = 13,
    EncodingGB2312 = 14,
    EncodingBIG5 = 15,
    EncodingEUCJP = 16,
    EncodingCustom = 17, // the dictionaries' internal spelling
    EncodingUnknown = 18,
};
inline constexpr int EncodingIdCount = 19;

// "Default", "ANSI", "Windows-1250", ..., "Unknown"; an empty text for an id outside 0-18.
QString GetEncodingName(int id);
// Spaces and "-" removed, upper-cased, compared with the known names; an unknown name gives 0.
int EncodingIdOfName(QStringView name);

// Converts text between encoding ids through Unicode (id 0). Texts on the encoded side are byte strings.
// Ids 1-4 decode with the code page of the language. Encoding writes every target through its own table
// or converter: 1 the language's ANSI code page, 2-4 code pages 1250-1252, 5 and 18 Latin-1 (an unknown
// encoding is read byte for byte, so it is written so), 6, 7, 9-13 their tables, 14-16 the platform's
// converters, 8 UTF-8 and 17 the internal spelling. A character the target cannot hold becomes a
// borrowed look-alike where the code page has one (Ș as Ş), else "?"; Russian text keeps writing its
// Latin look-alikes C P Y c p y as the Cyrillic letters in the Cyrillic code pages. An id without a
// conversion in a direction leaves the text unchanged.
QString ConvertEncoding(const QString& text, int fromId, int toId, int language);

// The code pages whose platform converter is missing, one message each; empty on a sound installation.
// A program checks this at start-up: without them text in those code pages is read and written wrongly.
QStringList CodePageConverterProblems();

// Table conversions on byte strings: a character in the table's range is replaced, every other character
// is left unchanged.
QString ConvertISO88592(const QString& text, bool encode);
QString EncodeISO88592(const QString& text);
QString DecodeISO88595(const QString& text);
QString EncodeISO88595(const QString& text);
QString DecodeKOI8R(const QString& text);
QString DecodeCP850(const QString& text);
QString DecodeCP852(const QString& text);
QString DecodeCP855(const QString& text);
QString DecodeCP866(const QString& text);
// UTF-8 as a byte string. Characters outside the BMP (surrogate pairs) give proper 4-byte sequences; a
// lone surrogate gives "?".
QString EncodeUTF8Chars(QStringView text);

// ---------------------------------------------------------------------------------------------------
// Locale

// Language index of a Windows locale id (the table the stored "thread locale" settings use); every
// locale id not listed gives 0 (Polish).
int SystemLanguageIndexOfLocaleId(std::uint32_t localeId);
// Language index of a locale, by its language: Chinese 14, Arabic 16, German 2, English 1, Spanish 5,
// French 3, Italian 4, Japanese 15, Portuguese 6, Russian 8, every other language 0 (Polish).
int SystemLanguageIndexOfLocale(const QLocale& locale);
// SystemLanguageIndexOfLocale of the user's locale.
int SystemLanguageIndex();
// The language index of the user's locale, computed once on first use and never changed afterwards.
int SystemLanguage();

} // namespace wf
