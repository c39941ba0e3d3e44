/*
 * Loads and saves the contents of a rich text view, choosing between a named converter, plain text
 * in some encoding, and RTF. A converter name takes precedence over the format type; without one,
 * the type decides whether the view is switched to plain mode for the call. Loading reads the
 * whole file and examines its bytes before filling the view. Saving builds all bytes first and
 * then replaces the target in one step, so a failed write keeps the old file. The converters come
 * from one shared, replaceable object that starts out as an empty set.
 */
#include "foundation/ui/rich_text_files.h"

#include "foundation/io/file_routines.h"
#include "foundation/ui/text_converters.h"
#include "platform/rtf_format.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <exception>
#include <filesystem>

namespace wf {

namespace {

NoTextConverters noConverters;
// Never null, so users need no test. The object is not owned.
TextConverters* installedConverters = &noConverters;

// Sets the view's mode for the call and puts it back into rich-text mode at the end, whatever happens.
class PlainModeScope {
public:
    // The view must be non-null and outlive the scope, since the destructor uses it on each way
    // out, including exceptions.
    PlainModeScope(RichTextView* edit, bool plain) : m_edit(edit) { m_edit->setPlainTextMode(plain); }
    ~PlainModeScope() { m_edit->setPlainTextMode(false); }

private:
    RichTextView* m_edit;
};

bool readFile(const QString& fileName, QByteArray& bytes) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    bytes = file.readAll();
    // readAll returns what it got even when reading breaks off, so the error state is what tells a
    // complete file from a partial one.
    return file.error() == QFileDevice::NoError;
}

// A file that does not exist yet counts as writable. The check matters because replacing a file by
// renaming does not, on Unix systems, ask for write permission on the old file.
bool isReadOnlyFile(const QString& fileName) {
    const QFileInfo info(fileName);
    return info.exists() && !(info.permissions() & QFileDevice::WriteOwner);
}

bool writeFileAtomically(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A short write, such as on a full disk, cancels the save and leaves the target as it was.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return CommitSaveFile(file);
}

// Text of a file without a byte-order mark: UTF-8 when the whole of it is valid UTF-8, else the system's
// ANSI code page.
QString decodeUnmarkedText(const QByteArray& bytes) {
    return DecodeTextFileBytes(bytes, DefaultAnsiCodePage(SystemLanguage()));
}

// View text with its paragraph ends as the line ends of a text file.
QString textForFile(const RichTextView& edit) {
    QString text = edit.text();
    // The view separates paragraphs with a carriage return. One character replaces one, so the
    // length of the text does not change.
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

TextConverters& InstalledTextConverters() {
    return *installedConverters;
}

// The caller keeps ownership and must keep the object alive until another one is installed; null
// goes back to the empty set.
void InstallTextConverters(TextConverters* converters) {
    installedConverters = converters ? converters : &noConverters;
}

bool IsPlainTextFileType(int formatType) {
    return formatType == FileTypeText || formatType == FileTypeUnicodeText || formatType == FileTypeAnyFile;
}

bool IsBinaryFileData(const QByteArray& bytes) {
    // UTF-16 text is full of zero bytes (a marked little-endian "A" is FF FE 41 00), so the
    // byte-order marks must be tested before the search for a zero.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) return false;
    return bytes.contains('\0');
}

// A file that cannot be read gives false, so false alone does not prove that it is text.
bool IsBinaryFile(const QString& fileName) {
    QByteArray bytes;
    return readFile(fileName, bytes) && IsBinaryFileData(bytes);
}

// The order of the tests decides the result: converter, binary data, detected encoding, requested
// text type, RTF, and last unmarked text. A folder or missing file fails before the view is
// touched.
bool LoadEditFromFile(RichTextView* edit, const QString& fileName, int formatType,
                      const QString& converterName, bool convertAnsi, int language) {
    if (!edit || !QFileInfo(fileName).isFile()) return false;
    try {
        const bool plain = converterName.isEmpty() && IsPlainTextFileType(formatType);
        // Declared before the work starts, so the early returns below also put the view back into
        // rich-text mode.
        PlainModeScope mode(edit, plain);
        if (!converterName.isEmpty()) return ImportEditWithConverter(edit, fileName, converterName);

        QByteArray bytes;
        if (!readFile(fileName, bytes)) return false;
        if (IsBinaryFileData(bytes)) return false;
        const TextEncoding encoding = DetectFileEncoding(fileName);
        // An encoding other than ANSI settles the matter before the RTF test, so such a file is
        // shown as text even when a rich type was asked for.
        if (encoding != TextEncoding::Ansi) {
            edit->setText(DecodeTextBytes(bytes, encoding, {}));
            return true;
        }
        if (formatType == FileTypeUnicodeText) {
            edit->setText(decodeUnmarkedText(bytes));
            return true;
        }
        // Here the caller's language picks the code page, without trying UTF-8 first as
        // decodeUnmarkedText does.
        if ((formatType == FileTypeText || formatType == FileTypeAnyFile) && convertAnsi) {
            edit->setText(CodePageBytesToString(bytes, language, false));
            return true;
        }
        // For plain types the RTF test is skipped, so the source of an RTF file appears as text,
        // codes included.
        if (!plain && LooksLikeRtf(bytes)) {
            RichTextDocument document;
            // The view receives the document only after a complete read.
            if (!ReadRtf(bytes, document)) return false;
            edit->setDocument(document);
            return true;
        }
        edit->setText(decodeUnmarkedText(bytes));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The counter is reset before any test, so it is 0 after a refused save as well. It is raised only
// for plain text saved as ANSI.
bool SaveEditToFile(RichTextView* edit, const QString& fileName, int formatType, const QString& converterName,
                    TextEncoding encoding, int* replaced) {
    if (replaced) *replaced = 0;
    if (!edit || fileName.isEmpty() || isReadOnlyFile(fileName)) return false;
    try {
        const bool plain = converterName.isEmpty() && IsPlainTextFileType(formatType);
        PlainModeScope mode(edit, plain);
        if (!converterName.isEmpty()) return ExportEditWithConverter(edit, fileName, converterName);
        // The scope above has just switched plain mode off for such a type, so this call writes
        // RTF.
        if (!IsPlainTextFileType(formatType)) return SaveRichEditLines(edit, fileName, false);
        const QString text = textForFile(*edit);
        if (encoding != TextEncoding::Ansi)
            return writeFileAtomically(fileName, EncodeTextBytes(text, encoding, {}, true));
        const QByteArray bytes = StringToCodePageBytes(text, 1);
        // Counts characters that came out as a question mark without being one. For "a", "?" and a
        // third character that became "?", the count is 1. Comparing by index relies on one byte
        // per character.
        if (replaced) {
            for (qsizetype i = 0; i < text.size(); ++i)
                if (bytes[i] == '?' && text[i] != u'?') ++*replaced;
        }
        return writeFileAtomically(fileName, bytes);
    } catch (const std::exception&) {
        return false;
    }
}

bool SaveEditToFileInEncoding(RichTextView* edit, const QString& fileName, int formatType,
                              const QString& converterName, int encodingKind, int* replaced) {
    return SaveEditToFile(edit, fileName, formatType, converterName, EncodingOfKind(encodingKind), replaced);
}

// With plain false the view's current mode decides: UTF-8 text without a byte-order mark in plain
// mode, RTF otherwise. It does not force RTF.
bool SaveRichEditLines(RichTextView* edit, const QString& fileName, bool plain) {
    if (!edit || isReadOnlyFile(fileName)) return false;
    try {
        const bool wasPlain = edit->isPlainTextMode();
        if (plain) edit->setPlainTextMode(true);
        const QByteArray bytes =
            edit->isPlainTextMode() ? textForFile(*edit).toUtf8() : WriteRtf(edit->document());
        // The mode goes back before the write, so a failed write does not leave the view in plain
        // mode.
        if (plain) edit->setPlainTextMode(wasPlain);
        return writeFileAtomically(fileName, bytes);
    } catch (const std::exception&) {
        return false;
    }
}

// An index outside the list gives an empty name, so a caller can count up until it gets one.
QString GetConverterName(int index, bool import) {
    const QStringList names = InstalledTextConverters().ConverterNames(import);
    return index >= 0 && index < names.size() ? names[index] : QString();
}

// The view keeps its contents when the converter fails. Exceptions are not caught here;
// LoadEditFromFile catches them for its own calls.
bool ImportEditWithConverter(RichTextView* edit, const QString& fileName, const QString& converterName) {
    if (!edit) return false;
    RichTextDocument document;
    if (!InstalledTextConverters().ImportFile(converterName, fileName, document)) return false;
    edit->setDocument(document);
    return true;
}

bool ExportEditWithConverter(RichTextView* edit, const QString& fileName, const QString& converterName) {
    if (!edit || isReadOnlyFile(fileName)) return false;
    // The converter writes a file beside the target, which then replaces it.
    const QString temporary = fileName + QStringLiteral(".part");
    // Removes what an interrupted export may have left, for example letter.doc.part beside
    // letter.doc.
    QFile::remove(temporary);
    if (!InstalledTextConverters().ExportFile(converterName, temporary, edit->document())) {
        QFile::remove(temporary);
        return false;
    }
    std::error_code error;
    // This rename replaces an existing target, which QFile::rename refuses to do. Both names are
    // in the same folder, so no copy between file systems is needed, and the error code keeps a
    // failure from throwing.
    std::filesystem::rename(QFile::encodeName(temporary).toStdString(),
                            QFile::encodeName(fileName).toStdString(), error);
    if (error) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

// An empty result means that no converter fits; passed on to LoadEditFromFile, it selects the
// built-in reading.
QString FindConverterForExtension(const QString& fileName) {
    const QString name = fileName.toLower();
    const QStringList names = InstalledTextConverters().ConverterNames(true);
    // The converters form the outer loop, so their own order wins, not that of the prefixes: with
    // Word 97 listed before Word 2000, Word 97 is returned.
    const auto firstStartingWith = [&](const QStringList& prefixes) -> QString {
        for (const QString& converter : names)
            for (const QString& prefix : prefixes)
                if (converter.toLower().startsWith(prefix)) return converter;
        return {};
    };
    if (name.endsWith(QStringLiteral(".htm")) || name.endsWith(QStringLiteral(".html"))) {
        for (const QString& converter : names)
            if (converter.toLower().contains(QStringLiteral("html"))) return converter;
        return {};
    }
    // A .docx name does not end in .doc and falls through to the empty result.
    if (name.endsWith(QStringLiteral(".doc"))) {
        const QString newer = firstStartingWith(
            QString("word xp,word 2000,word 97,ms word xp,ms word 2000,ms word 97").split(u','));
        // The older Word converters are tried only when no newer one is installed.
        if (!newer.isEmpty()) return newer;
        return firstStartingWith(QString("word 6.0,word 95,ms word 6.0,ms word 95").split(u','));
    }
    return {};
}

} // namespace wf
