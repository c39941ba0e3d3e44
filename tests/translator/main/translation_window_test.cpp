// A translation tab: the target's file name derived from the source's, opening text and RTF files, and
// the editors' state around a run.

#include "foundation/base/ask_interface.h"
#include "foundation/product/gui_text_ids.h"
#include "foundation/product/gui_texts.h"
#include "foundation/settings/trans_settings.h"
#include "platform/ui/text_edit_view.h"
#include "tests/translator/support/window_fixture.h"
#include "translator/main/main_form.h"
#include "translator/main/translation_window.h"

#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// The split is made at the last dot of the last path component: archive.tar.gz has its suffix put
// in after "archive.tar", and a component without an extension gets it appended. The folder part
// has to come through unchanged in every row.
TEST(TranslationFileName, TheSuffixGoesBeforeTheExtensionOfTheFileName) {
    const std::pair<QString, QString> cases[] = {
        {u"report.txt"_s, u"report_trans.txt"_s},
        {u"README"_s, u"README_trans"_s},
        {u"/home/anna/report.txt"_s, u"/home/anna/report_trans.txt"_s},
        // A dot in a folder name is no extension.
        {u"/home/anna.berg/README"_s, u"/home/anna.berg/README_trans"_s},
        {u"/srv/v1.2/notes"_s, u"/srv/v1.2/notes_trans"_s},
        {u"archive.tar.gz"_s, u"archive.tar_trans.gz"_s},
        // A name that starts with its only dot has no extension.
        {u"/home/anna/.profile"_s, u"/home/anna/.profile_trans"_s},
    };
    // The source name is added to the message because a failure in the loop reports the same line
    // for each row.
    for (const auto& [source, target] : cases)
        EXPECT_EQ(TfraTranslationWindow::TranslationFileName(source, u"_trans"_s), target) << source.toStdString();
}

// Google Test builds the fixture anew for each test, so each one works in its own folder, which
// QTemporaryDir removes when the fixture goes.
class TranslationTabTest : public TranslatorWindowTest {
protected:
    // The bytes go out without text-mode conversion, so byte-order marks and invalid UTF-8 reach
    // the disk as given. The check is an EXPECT because an ASSERT cannot be used in a function
    // that returns a value. The file is closed as the local goes out of scope, before the caller
    // opens the path.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir folder;
};

TEST_F(TranslationTabTest, ANewTabHasADocumentNameAndEmptyEditors) {
    TfraTranslationWindow& frame = tab();
    EXPECT_EQ(frame.editorData(0).FileName, u"Document1.rtf"_s);
    // Document1.rtf is only a proposed name with no file behind it; FileKnown turns true once a
    // file has been opened.
    EXPECT_FALSE(frame.editorData(0).FileKnown);
    EXPECT_EQ(frame.SourceView().length(), 0);
    EXPECT_FALSE(part<QTextEdit>(frame, "redUkryty")->isVisible());
    // Languages 1 and 2 are the pair that the tab caption below spells as ENG>GER.
    EXPECT_EQ(frame.sourceLanguage(), 1);
    EXPECT_EQ(frame.targetLanguage(), 2);
    const auto* tabs = part<QTabWidget>(window(), "pgcTrans");
    EXPECT_EQ(tabs->tabText(tabs->indexOf(&frame)), u"Document1.rtf [ENG>GER]"_s);
}

TEST_F(TranslationTabTest, OpeningTextAndRtfFiles) {
    struct Case {
        const char* name;
        QString file;
        QByteArray bytes;
        QString text;
        int format;
    };
    const Case cases[] = {
        {"UTF-8 without a byte-order mark", u"plain.txt"_s, "Gr\xc3\xbc\xc3\x9f Gott.\nThe house.",
         u"Grüß Gott.\rThe house."_s, 4},
        {"UTF-8 with a byte-order mark", u"marked.txt"_s, "\xef\xbb\xbfThe house.", u"The house."_s, 4},
        {"RTF", u"styled.rtf"_s, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 The {\\b house}.\\par}",
         u"The house."_s, 3},
    };
    // The three files are opened one after another in the same tab, so each round also checks that
    // an unmodified document is replaced without a question.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(c.file, c.bytes);
        ASSERT_TRUE(tab().OpenFileNamed(path));
        // Trimming drops a paragraph end that the closing \par of the RTF may leave. Inside the
        // text the view gives a line break as \r, although the file holds \n.
        EXPECT_EQ(tab().SourceView().text().trimmed(), c.text);
        const TDaneOkna& source = tab().editorData(0);
        EXPECT_EQ(source.FileName, path);
        EXPECT_TRUE(source.FileKnown);
        EXPECT_FALSE(source.Modified);
        EXPECT_EQ(source.FileFormat, c.format);
        EXPECT_TRUE(questions().isEmpty());
        // The file opened last stands first in the list. value(0) gives an empty string on an
        // empty list, so a missing entry fails the comparison instead of stopping the program.
        EXPECT_EQ(TransSettings->RecentFiles.value(0), path);
    }
    // The target takes the source's name with the translation suffix.
    EXPECT_EQ(tab().editorData(1).FileName, folder.filePath(u"styled_trans.rtf"_s));
    // The caption shows the bare file name, while FileName holds the full path.
    EXPECT_EQ(part<QTabWidget>(window(), "pgcTrans")->tabText(0), u"styled.rtf [ENG>GER]"_s);
}

TEST_F(TranslationTabTest, TextThatIsNotUtf8AsksHowToReadIt) {
    // 0xFC can never begin a UTF-8 sequence, so the bytes cannot be read as UTF-8. Read as one
    // byte per character, 0xFC is ü and 0xDF is ß, which gives the text expected after the Yes.
    const QString path = write(u"latin.txt"_s, "Gr\xfc\xdf Gott.");
    // The answer is set before the call because the question comes up inside OpenFileNamed. Cancel
    // makes the open fail, and the same file can then be tried again.
    answer({AskResultCancel});
    EXPECT_FALSE(tab().OpenFileNamed(path));
    ASSERT_EQ(questions().size(), 1);
    EXPECT_EQ(questions()[0].text, GetGuiText(TransSettings->GUILang, TGuiText::ConvertQuestion));
    answer({AskResultYes});
    ASSERT_TRUE(tab().OpenFileNamed(path));
    EXPECT_EQ(tab().SourceView().text(), u"Grüß Gott."_s);
}

TEST_F(TranslationTabTest, AMissingFileIsReportedAndTheTabStartsANewDocument) {
    tab().SourceView().setText(u"Some text."_s);
    // No goes to the question about the unsaved text, Yes to the message about the file.
    answer({AskResultNo, AskResultYes});
    const QString path = folder.filePath(u"gone.txt"_s);
    EXPECT_FALSE(tab().OpenFileNamed(path));
    ASSERT_EQ(questions().size(), 2);
    // First the unsaved source, then the message naming the file.
    EXPECT_TRUE(questions()[1].text.contains(u"gone.txt"_s));
    EXPECT_EQ(tab().SourceView().length(), 0);
    EXPECT_TRUE(tab().editorData(0).FileName.startsWith(u"Document"_s));
}

TEST_F(TranslationTabTest, AnExistingTranslationFileKeepsTheTargetsName) {
    const QString source = write(u"report.txt"_s, "The house.");
    // This is the very name that would be derived for the target of report.txt; since the file is
    // already there, the target must not be pointed at it.
    write(u"report_trans.txt"_s, "Das Haus.");
    ASSERT_TRUE(tab().OpenFileNamed(source));
    EXPECT_NE(tab().editorData(1).FileName, folder.filePath(u"report_trans.txt"_s));
}

TEST_F(TranslationTabTest, TheHeadersShowLanguageFileAndTheModifiedMark) {
    TransSettings->StateBars = true;
    tab().ApplyStatusBars();
    tab().UpdateCaptions();
    EXPECT_EQ(part<QLabel>(tab(), "lblTransTop")->text(), u"ENGLISH  [Document1.rtf]"_s);
    // The star has to appear from the edit alone, with no further call of UpdateCaptions. The
    // target's header stays without one, as only the source was changed.
    tab().SourceView().setText(u"Text."_s);
    EXPECT_EQ(part<QLabel>(tab(), "lblTransTop")->text(), u"ENGLISH  [Document1.rtf *]"_s);
    EXPECT_EQ(part<QLabel>(tab(), "lblTransBottom")->text(), u"GERMAN  [Document1_trans.rtf]"_s);
}

} // namespace
} // namespace wf::testing
