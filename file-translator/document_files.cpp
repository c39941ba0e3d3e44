#include "file-translator/document_files.h"

#include "foundation/text/text_lists.h"
#include "platform/rtf_format.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace wf {

namespace {

constexpr int FormatText = 4;
constexpr int FormatUnicodeText = 5;
constexpr int FormatAnyFile = 10;

bool isPlainFormat(int format) {
    return format == FormatText || format == FormatUnicodeText || format == FormatAnyFile;
}

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

bool writeAtomically(const QString& fileName, const QByteArray& bytes) {
    // A file the user made read-only is never replaced.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isWritable()) return false;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QString documentText(const RichTextDocument& document) {
    QString text = document.plainText();
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

TSourceReading LoadSourceDocument(const QString& fileName, int fileFormat, int language,
                                  RichTextDocument& document) {
    TSourceReading reading;
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) return reading;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return reading;

    const TextEncoding marked = DetectFileEncoding(fileName);
    if (marked != TextEncoding::Ansi) {
        document = RichTextDocument::fromPlainText(DecodeTextBytes(bytes, marked, {}));
        reading = {true, marked};
        return reading;
    }
    if (isPlainFormat(fileFormat)) {
        if (isValidUtf8(bytes)) {
            document = RichTextDocument::fromPlainText(QString::fromUtf8(bytes));
            reading = {true, TextEncoding::UTF8};
        } else {
            document = RichTextDocument::fromPlainText(CodePageBytesToString(bytes, language, false));
            reading = {true, TextEncoding::Ansi};
        }
        return reading;
    }
    if (LooksLikeRtf(bytes)) {
        RichTextDocument read;
        if (!ReadRtf(bytes, read)) return reading;
        document = std::move(read);
        reading = {true, TextEncoding::UTF8};
        return reading;
    }
    document = RichTextDocument::fromPlainText(DecodeTextFileBytes(bytes, DefaultAnsiCodePage(language)));
    reading = {true, TextEncoding::UTF8};
    return reading;
}

bool IsRichTextTarget(const QString& fileName) {
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0) return false;
    return IsWordInTagList(name.mid(dot).toLower(), u"<.rtf><.doc>", false, false);
}

bool SaveTargetDocument(const RichTextDocument& document, const QString& fileName, TextEncoding encoding,
                        int language) {
    if (fileName.isEmpty()) return false;
    if (IsRichTextTarget(fileName)) return writeAtomically(fileName, WriteRtf(document));
    const QString text = documentText(document);
    if (encoding == TextEncoding::Ansi)
        return writeAtomically(fileName, StringToCodePageBytes(text, language));
    return writeAtomically(fileName, EncodeTextBytes(text, encoding, {}, true));
}

} // namespace wf
