/*
 * Loads and saves an editor's text through real files in a temporary directory, covering type and
 * encoding detection, refused input, write-protected files and installed converters. The tests
 * write exact bytes, load them into the view and compare its text, or save the view and compare
 * the bytes on disk. Inside the editor a line break is a single "\r", whatever the file used, so
 * the expected texts are written that way.
 */
#include "foundation/ui/rich_text_files.h"

#include "foundation/ui/text_converters.h"
#include "platform/rtf_format.h"
#include "platform/ui/text_edit_view.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

namespace wf::rich_text_files_test {

namespace {

// GoogleTest builds a new fixture for each test, so neither files nor editor text carry over.
// m_view points at m_edit and therefore has to be declared after it.
class RichTextFiles : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // EXPECT is used here because the ASSERT macros return without a value and so compile only in
    // void functions. If the file cannot be opened, the result is empty and the caller's
    // comparison fails as well.
    QByteArray read(const QString& name) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir m_dir;
    QTextEdit m_edit;
    TextEditView m_view{&m_edit};
};

// Converters that "convert" by writing and reading the plain text with a marker line.
class FakeConverters : public TextConverters {
public:
    // The order matters, since GetConverterName looks names up by index: import index 1 is "MS
    // Word 6.0", and index 4 is already past the end.
    QStringList ConverterNames(bool import) const override {
        return import
                   ? QStringList{"Rich Text Format", "MS Word 6.0", "Word 97-2003 & 6.0/95", "HTML Document"}
                   : QStringList{"Fake export"};
    }
    bool ImportFile(const QString& name, const QString& fileName, RichTextDocument& document) override {
        QFile file(fileName);
        if (name != QStringLiteral("HTML Document") || !file.open(QIODevice::ReadOnly)) return false;
        document =
            RichTextDocument::fromPlainText(QString::fromUtf8(file.readAll()).remove(QStringLiteral("<p>")));
        return true;
    }
    bool ExportFile(const QString& name, const QString& fileName, const RichTextDocument& document) override {
        // Recorded before the checks, so that the test can see which path the converter was
        // handed.
        exportedTo = fileName;
        QFile file(fileName);
        if (name != QStringLiteral("Fake export") || !file.open(QIODevice::WriteOnly)) return false;
        file.write("<p>" + document.plainText().toUtf8());
        return true;
    }
    QString exportedTo;
};

} // namespace

TEST_F(RichTextFiles, LoadByTypeAndEncoding) {
    const QString polish = QString::fromUtf8("Zażółć gęślą");
    struct Case {
        const char* name;
        QByteArray bytes;
        int type;
        bool convertAnsi;
        int language;
        QString text;
    };
    // The mark FF FE followed by the string's own memory, two bytes per character; this equals
    // UTF-16LE on a little-endian machine.
    const QByteArray utf16 = QByteArray("\xFF\xFE", 2) +
                             QByteArray(reinterpret_cast<const char*>(polish.utf16()), polish.size() * 2);
    const Case cases[] = {
        {"UTF-16LE with a mark as rich text: the mark wins", utf16, FileTypeRichText, false, 1, polish},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + polish.toUtf8() + "\r\nx", FileTypeText, false, 1,
         polish + "\rx"},
        {"unmarked UTF-8 as Unicode text", polish.toUtf8(), FileTypeUnicodeText, false, 1, polish},
        {"unmarked UTF-8 as text", polish.toUtf8() + "\nb", FileTypeText, false, 1, polish + "\rb"},
        {"ANSI bytes in the language's code page", "Za\xBF\xF3\xB3\xE6", FileTypeText, true, 0,
         QString::fromUtf8("Zażółć")},
        {"RTF as rich text", "{\\rtf1 Hello\\par World}", FileTypeRichText, false, 1, "Hello\rWorld"},
        {"RTF of type any file stays text", "{\\rtf1 x}", FileTypeAnyFile, false, 1, "{\\rtf1 x}"},
        {"plain text of type rich text", "just text", FileTypeRichText, false, 1, "just text"},
    };
    for (const Case& c : cases) {
        write("in.txt", c.bytes);
        // The old text shows up in the comparison if a load reports success without replacing
        // anything.
        m_view.setText(QStringLiteral("old"));
        EXPECT_TRUE(LoadEditFromFile(&m_view, path("in.txt"), c.type, {}, c.convertAnsi, c.language))
            << c.name;
        EXPECT_EQ(m_view.text(), c.text) << c.name;
        EXPECT_FALSE(m_view.isPlainTextMode()) << c.name;
    }
}

// A legacy file whose last byte does not begin complete UTF-8 keeps that byte in every plain format.
TEST_F(RichTextFiles, LegacyTextEndingInANonAsciiByteKeepsIt) {
    const QByteArray ansi = DefaultAnsiCodePage(SystemLanguage());
    for (const QByteArray& bytes : {QByteArray("Caf\xE9"), QByteArray("Caf\xC3"), QByteArray("x\r\nCaf\xE9")}) {
        // Dropping "\n" turns "\r\n" into the editor's "\r". The third sample has 7 bytes and so
        // gives 6 characters, which the next line checks.
        const QString expected = DecodeTextBytes(bytes, TextEncoding::Ansi, ansi).replace(u'\n', QString());
        ASSERT_EQ(expected.size(), bytes.size() - (bytes.contains('\n') ? 1 : 0));
        for (const int type : {FileTypeText, FileTypeUnicodeText, FileTypeAnyFile, FileTypeRichText}) {
            write("legacy.txt", bytes);
            m_view.setText(QStringLiteral("old"));
            EXPECT_TRUE(LoadEditFromFile(&m_view, path("legacy.txt"), type, {}, false, 1));
            EXPECT_EQ(m_view.text(), expected) << "type " << type << " " << bytes.toStdString();
        }
    }
}

TEST_F(RichTextFiles, FailedLoadsLeaveTheEditorAlone) {
    m_view.setText(QStringLiteral("keep me"));
    EXPECT_FALSE(LoadEditFromFile(&m_view, path("missing.rtf"), FileTypeRichText, {}, false, 1));
    // Groups nested 5000 deep, and below a \bin that announces far more bytes than follow: both
    // must be refused as a whole, not loaded in part.
    write("deep.rtf", "{\\rtf1 " + QByteArray(5000, '{') + "}");
    EXPECT_FALSE(LoadEditFromFile(&m_view, path("deep.rtf"), FileTypeRichText, {}, false, 1));
    write("bin.rtf", "{\\rtf1 \\bin99999999 x}");
    EXPECT_FALSE(LoadEditFromFile(&m_view, path("bin.rtf"), FileTypeRichText, {}, false, 1));
    EXPECT_FALSE(LoadEditFromFile(&m_view, path("bin.rtf"), FileTypeRichText, QStringLiteral("HTML Document"),
                                  false, 1))
        << "no converters are installed";
    // One check covers all four failed loads, as none of them may touch the text or the mode.
    EXPECT_EQ(m_view.text(), QStringLiteral("keep me"));
    EXPECT_FALSE(m_view.isPlainTextMode());
}

TEST_F(RichTextFiles, SaveByTypeAndEncoding) {
    m_view.setText(QString::fromUtf8("Grüße\r\nӘ?"));
    // Starts at -1 so that a save which never sets the count cannot pass for one with no
    // replacements.
    int replaced = -1;
    ASSERT_TRUE(SaveEditToFile(&m_view, path("ansi.txt"), FileTypeText, {}, TextEncoding::Ansi, &replaced));
    // The literal is split because "\xDFe" would be read as one longer hex escape. The "\r\n"
    // given to the view is saved as a plain "\n".
    EXPECT_EQ(read("ansi.txt"), QByteArray("Gr\xFC\xDF"
                                           "e\n??"));
    EXPECT_EQ(replaced, 1) << "the Cyrillic letter became \"?\"; the real question mark does not count";

    // The last argument picks the encoding by index: 0 gives UTF-8 with a mark.
    ASSERT_TRUE(SaveEditToFileInEncoding(&m_view, path("utf8.txt"), FileTypeText, {}, 0));
    EXPECT_EQ(read("utf8.txt"), "\xEF\xBB\xBF" + QString::fromUtf8("Grüße\nӘ?").toUtf8());
    ASSERT_TRUE(SaveEditToFileInEncoding(&m_view, path("utf16.txt"), FileTypeUnicodeText, {}, 1));
    EXPECT_TRUE(read("utf16.txt").startsWith(QByteArray("\xFF\xFEG\0", 4)));

    ASSERT_TRUE(
        SaveEditToFile(&m_view, path("doc.rtf"), FileTypeRichText, {}, TextEncoding::Ansi, &replaced));
    EXPECT_EQ(replaced, 0);
    EXPECT_TRUE(read("doc.rtf").startsWith("{\\rtf1"));
    EXPECT_FALSE(m_view.isPlainTextMode());

    // Each saved file loads back to the same text.
    for (const char* name : {"utf8.txt", "utf16.txt", "doc.rtf"}) {
        QTextEdit other;
        TextEditView view(&other);
        // The type is passed as a number here, 3 for the RTF file and 4 for the two text files.
        ASSERT_TRUE(LoadEditFromFile(&view, path(name), QString(name).endsWith("rtf") ? 3 : 4, {}, false, 1));
        EXPECT_EQ(view.text(), QString::fromUtf8("Grüße\rӘ?")) << name;
    }
}

TEST_F(RichTextFiles, ReadOnlyFilesAreNeverOverwritten) {
    write("locked.txt", "original");
    // Leaves only read permission. Since a save replaces the whole file, the missing write
    // permission has to be respected explicitly; the check after the three attempts makes sure it
    // was not lifted either.
    QFile::setPermissions(path("locked.txt"), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    m_view.setText(QStringLiteral("new"));
    EXPECT_FALSE(SaveEditToFile(&m_view, path("locked.txt"), FileTypeText, {}, TextEncoding::UTF8));
    EXPECT_FALSE(SaveEditToFile(&m_view, path("locked.txt"), FileTypeRichText, {}, TextEncoding::UTF8));
    EXPECT_FALSE(SaveRichEditLines(&m_view, path("locked.txt"), true));
    EXPECT_EQ(read("locked.txt"), QByteArray("original"));
    EXPECT_FALSE(QFileInfo(path("locked.txt")).permissions() & QFileDevice::WriteOwner);
    // Saving replaces the file as a whole: no temporary file is left behind.
    write("plain.txt", "old content that is longer");
    // The old content is longer than "new", so any leftover tail would show. The two files counted
    // below are locked.txt and plain.txt.
    ASSERT_TRUE(SaveEditToFile(&m_view, path("plain.txt"), FileTypeText, {}, TextEncoding::Ansi));
    EXPECT_EQ(read("plain.txt"), QByteArray("new"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(RichTextFiles, ConvertersThroughTheInterface) {
    FakeConverters fake;
    // The fake stays installed until the null call at the end, after which no converter name is
    // found any more.
    InstallTextConverters(&fake);
    EXPECT_EQ(GetConverterName(1, true), QStringLiteral("MS Word 6.0"));
    EXPECT_EQ(GetConverterName(4, true), QString());
    EXPECT_EQ(GetConverterName(-1, false), QString());
    // Extensions match regardless of case but only as a whole: "DOC" finds the Word converter,
    // while "docx" finds none.
    EXPECT_EQ(FindConverterForExtension(QStringLiteral("Page.HTML")), QStringLiteral("HTML Document"));
    EXPECT_EQ(FindConverterForExtension(QStringLiteral("letter.DOC")),
              QStringLiteral("Word 97-2003 & 6.0/95"));
    EXPECT_EQ(FindConverterForExtension(QStringLiteral("letter.docx")), QString());
    EXPECT_EQ(FindConverterForExtension(QStringLiteral("notes.txt")), QString());

    write("page.html", "<p>from html");
    ASSERT_TRUE(LoadEditFromFile(&m_view, path("page.html"), 7, QStringLiteral("HTML Document"), false, 1));
    EXPECT_EQ(m_view.text(), QStringLiteral("from html"));
    // The importer strips "<p>" and the exporter adds it again, so the marker in the output proves
    // that the text went through the converter.
    ASSERT_TRUE(SaveEditToFile(&m_view, path("out.x"), 6, QStringLiteral("Fake export"), TextEncoding::Ansi));
    EXPECT_EQ(read("out.x"), QByteArray("<p>from html"));
    EXPECT_NE(fake.exportedTo, path("out.x")) << "the converter writes beside the file";
    // An unknown converter must fail without leaving a file at the target path.
    EXPECT_FALSE(SaveEditToFile(&m_view, path("out.y"), 6, QStringLiteral("No such"), TextEncoding::Ansi));
    EXPECT_FALSE(QFileInfo::exists(path("out.y")));
    InstallTextConverters(nullptr);
    EXPECT_EQ(GetConverterName(0, true), QString());
}

} // namespace wf::rich_text_files_test
