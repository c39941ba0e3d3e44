/*
 * Turns the bytes of a source file into a rich-text document and writes a translated document back
 * as RTF or text. Reading looks at the byte-order mark first, then at the file format, then at
 * whether the bytes look like RTF; the returned reading holds the encoding and mark that
 * SaveTargetDocument takes as parameters. Markup recoding is a separate path that works on a
 * string holding one character per byte. A save that has a file name ends in the one atomic
 * writer.
 */
#include "file-translator/document_files.h"

#include "foundation/encodings/html_text.h"
#include "foundation/io/file_routines.h"
#include "foundation/text/text_lists.h"
#include "platform/rtf_format.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace wf {

namespace {

constexpr int FormatText = 4;
constexpr int FormatUnicodeText = 5;
constexpr int FormatAnyFile = 10;

// These formats skip the RTF test in ReadSourceDocument, so a text file that happens to begin like
// RTF is loaded as its literal characters.
bool isPlainFormat(int format) {
    return format == FormatText || format == FormatUnicodeText || format == FormatAnyFile;
}

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoded text is dropped; decoding has to run because hasError reports only what the
    // decoder has met. Stateless makes a sequence cut off at the end an error too. Empty input has
    // no error and counts as valid.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

bool writeAtomically(const QString& fileName, const QByteArray& bytes) {
    // A file the user made read-only is never replaced.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isWritable()) return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A short write is cancelled, so the partial data never replaces the old target.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return CommitSaveFile(file);
}

// The paragraphs, one line each, every line break written CR LF.
QString documentText(const RichTextDocument& document) {
    QString text = document.plainText();
    // The order matters: CR LF shrinks to CR, lone LF becomes CR, and only then is each CR
    // widened. "a\r\nb\nc" becomes "a\rb\rc" and then "a\r\nb\r\nc"; without the first step a CR
    // LF would end up as two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(u'\n', u'\r');
    text.replace(QStringLiteral("\r"), QStringLiteral("\r\n"));
    return text;
}

// The encoding the byte-order mark at the start of the bytes announces; ANSI without one.
TextEncoding encodingOfMark(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE")) return TextEncoding::UTF16LE;
    if (bytes.startsWith("\xFE\xFF")) return TextEncoding::UTF16BE;
    if (bytes.startsWith("\xEF\xBB\xBF")) return TextEncoding::UTF8;
    return TextEncoding::Ansi;
}

// A control character that no text file holds (tab, line feed, vertical tab, form feed and carriage
// return are text).
bool isBinaryControl(char16_t c) {
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\v' && c != u'\f' && c != u'\r') || c == 0x7F;
}

// NUL, or more such controls than anything else.
bool binaryText(QStringView text) {
    qsizetype controls = 0;
    for (const QChar c : text) {
        if (c.unicode() == 0) return true;
        if (isBinaryControl(c.unicode())) ++controls;
    }
    // Exactly half is still text: 3 controls in 6 characters give 6 > 6, false, while 4 give 8 >
    // 6, true. Empty text gives 0 > 0, false.
    return controls * 2 > text.size();
}

} // namespace

bool IsBinaryData(const QByteArray& bytes) {
    const TextEncoding marked = encodingOfMark(bytes);
    // UTF-16 has to be decoded first, because its Latin letters hold a zero byte each and would
    // pass for binary. UTF-8 needs no decoding here: the bytes of its non-ASCII characters are
    // 0x80 or above and are not counted as controls.
    if (marked == TextEncoding::UTF16LE || marked == TextEncoding::UTF16BE)
        return binaryText(DecodeTextBytes(bytes, marked, {}));
    // Byte by byte: a character per byte.
    return binaryText(QString::fromLatin1(bytes));
}

TSourceReading ReadSourceDocument(const QByteArray& bytes, int fileFormat, int language,
                                  RichTextDocument& document) {
    TSourceReading reading;
    const TextEncoding marked = encodingOfMark(bytes);
    // A mark decides before fileFormat is looked at, so marked bytes are not tried as RTF.
    if (marked != TextEncoding::Ansi) {
        document = RichTextDocument::fromPlainText(DecodeTextBytes(bytes, marked, {}));
        reading = {true, marked, true};
        return reading;
    }
    if (isPlainFormat(fileFormat)) {
        // Without a mark the translation has none either.
        if (isValidUtf8(bytes)) {
            document = RichTextDocument::fromPlainText(QString::fromUtf8(bytes));
            reading = {true, TextEncoding::UTF8, false};
        } else {
            // A byte 0xE9 followed by a space is malformed UTF-8 and leads here; pure ASCII passes
            // the test above and is written as UTF-8.
            document = RichTextDocument::fromPlainText(CodePageBytesToString(bytes, language, false));
            reading = {true, TextEncoding::Ansi, false};
        }
        return reading;
    }
    if (LooksLikeRtf(bytes)) {
        // Read into a local document, so that a refused file leaves the caller's document alone;
        // reading then still has its initial Ok of false.
        RichTextDocument read;
        if (!ReadRtf(bytes, read)) return reading;
        document = std::move(read);
        reading = {true, TextEncoding::UTF8, true};
        return reading;
    }
    document = RichTextDocument::fromPlainText(DecodeTextFileBytes(bytes, DefaultAnsiCodePage(language)));
    reading = {true, TextEncoding::UTF8, true};
    return reading;
}

bool RecodeMarkupDocument(QString& document, int kind, int encoding, int language) {
    // The three bytes EF BB BF appear as three characters, since the document holds one character
    // per byte.
    const QString utf8Mark = QStringLiteral("\u00EF\u00BB\u00BF");
    const bool marked = document.startsWith(utf8Mark);
    const QString text = marked ? document.mid(utf8Mark.size()) : document;
    // A mark outranks the declaration, which is then not consulted.
    const int declared = marked ? int(EncodingUTF8) : DetectDocumentEncoding(kind, text, EncodingDefault);
    // Both ends are excluded: EncodingDefault and EncodingCustom themselves are refused.
    const auto byteEncoding = [](int id) { return id > EncodingDefault && id < EncodingCustom; };
    if (!byteEncoding(declared) || !byteEncoding(encoding)) return false;
    // EncodingDefault is the middle form: the text goes from the declared encoding to it, then
    // from it to the chosen one. The mark was cut off before, so it is not converted as if it were
    // text.
    QString recoded = ConvertEncoding(ConvertEncoding(text, declared, EncodingDefault, language),
                                      EncodingDefault, encoding, language);
    SetDocumentEncoding(kind, recoded, encoding);
    // A source that only declared its encoding gets no mark, even when the new encoding is UTF-8.
    if (marked && encoding == EncodingUTF8) recoded.prepend(utf8Mark);
    document = std::move(recoded);
    return true;
}

bool IsRichTextTarget(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    // The folder was stripped above, so in "a.rtf/notes" no dot is found and the target is plain
    // text.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) return false;
    return IsWordInTagList(name.mid(dot).toLower(), u"<.rtf><.doc>", false, false);
}

bool SaveTargetDocument(const RichTextDocument& document, const QString& fileName, TextEncoding encoding,
                        bool byteOrderMark, int language) {
    if (fileName.isEmpty()) return false;
    // The extension outranks the other parameters: an RTF target ignores encoding, byteOrderMark
    // and language.
    if (IsRichTextTarget(fileName)) return writeAtomically(fileName, WriteRtf(document));
    const QString text = documentText(document);
    if (encoding == TextEncoding::Ansi)
        return writeAtomically(fileName, StringToCodePageBytes(text, language));
    return writeAtomically(fileName, EncodeTextBytes(text, encoding, {}, byteOrderMark));
}

} // namespace wf
