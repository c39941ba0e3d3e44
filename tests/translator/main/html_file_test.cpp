// Translating an HTML or XML file from the main window: the output file, XML by its extension in any
// case, an unreadable input or an unwritable output reported with nothing written, and Abort leaving the
// rest of the file as it was.

#include "engine/workers/html_trans_thread.h"
#include "foundation/base/ask_interface.h"
#include "foundation/settings/trans_settings.h"
#include "platform/desktop_services.h"
#include "tests/qt_event_loop.h"
#include "tests/translator/support/window_fixture.h"
#include "tests/translator/support/main_system_fake.h"
#include "translator/main/main_form.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf::testing {
namespace {

// Drives file translation through the window's own command with the file dialog replaced, then
// checks the bytes on disk, the questions asked and the addresses given to the shell launcher.
// Each test writes its input into the temporary folder and calls translate, which waits for the
// end of the run, and then reads the output back. The abort tests also hold the script, so that a
// timer can step in while the first sentence is in work.
class HtmlFileTest : public TranslatorWindowTest {
protected:
    void SetUp() override {
        TranslatorWindowTest::SetUp();
        // These four pairs turn "The house is small." into "Das Haus ist klein.".
        script->Renderings = {{u"The"_s, u"Das"_s}, {u"house"_s, u"Haus"_s}, {u"is"_s, u"ist"_s},
                              {u"small"_s, u"klein"_s}};
        InstallShellLauncher(&launcher);
    }
    void TearDown() override {
        // The launcher is a member of this fixture and goes with it, so the installed pointer is
        // taken back first.
        InstallShellLauncher(nullptr);
        TranslatorWindowTest::TearDown();
    }

    // An existing file is replaced. A failed open is recorded as a test failure without ending the
    // test, and the file is closed on return, so the bytes are on disk before a run reads them.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        // Makes the missing parent folders, so a name such as site.v2/page.htm works.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // A file that cannot be opened gives "<missing>", which keeps an absent output apart from an
    // empty one.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Runs the command with the answers of the file dialog.
    void translate(const QString& input, const QString& output, bool open = false) {
        // Captured by value, so the stored function does not depend on arguments that end with
        // this call.
        FakeSystem(window()).ChooseHtmlFile = [=](THtmlFileRequest& request) {
            request.InputFile = input;
            request.OutputFile = output;
            request.Pair = 14;
            request.OpenAfterwards = open;
            return true;
        };
        window().TlumaczPlikHTML();
        // The checks come after the end of the run, so no test reads a half-written output.
        EXPECT_TRUE(waitForEnd());
    }
    // Gives the texts in the order asked, so one comparison also catches an extra question.
    QStringList questionTexts() const {
        QStringList texts;
        for (const auto& question : questions())
            texts << question.text;
        return texts;
    }

    QTemporaryDir folder;
    RecordingShellLauncher launcher;
};

// The progress text is expected to name the file without its folder. Tags and CRLF line ends have
// to come through byte for byte, with only the words changed.
TEST_F(HtmlFileTest, APageIsTranslatedIntoItsOutputAndOpened) {
    const QString input = write(u"site.v2/page.htm"_s, "<html><body>\r\n<p>The house is small.</p>\r\n</body></html>\r\n");
    const QString output = folder.filePath(u"site.v2/page_trans.htm"_s);
    translate(input, output, true);
    EXPECT_EQ(read(output), QByteArray("<html><body>\r\n<p>Das Haus ist klein.</p>\r\n</body></html>\r\n"));
    // The progress question with its Abort button, then the end notice.
    ASSERT_EQ(questions().size(), 2);
    EXPECT_EQ(questions()[0].text, u"Translating file: page.htm ..."_s);
    EXPECT_EQ(questions()[0].kind, AskKindAbort);
    EXPECT_TRUE(questions()[0].progressBar);
    EXPECT_EQ(questions()[1].text, u"Translation process has finished"_s);
    EXPECT_FALSE(window().isTranslating());
    EXPECT_TRUE(part<QAction>(window(), "actTlumaczPlikHTML")->isEnabled());
    ASSERT_EQ(launcher.Urls.size(), 1u);
    EXPECT_EQ(launcher.Urls[0].toLocalFile(), output);
}

// Only the last extension counts: a.xml and X.XML give 1, while c.xml.htm gives 0 like b.htm.
TEST_F(HtmlFileTest, TheDocumentKindFollowsTheExtensionInAnyCase) {
    QList<int> kinds;
    OnHtmlWorkerCreated(window(), [&](TTransThreadHTML& worker) { kinds << worker.DocumentKind; });
    // The output gets .out added to the whole input name, so it never overwrites the input.
    for (const QString& name : {u"a.xml"_s, u"X.XML"_s, u"b.htm"_s, u"c.xml.htm"_s})
        translate(write(name, "<t>The house.</t>"), folder.filePath(name + u".out"_s));
    EXPECT_EQ(kinds, (QList<int>{1, 1, 0, 0}));
}

// The output exists beforehand, which shows that a failed read does not empty it. Comparing the
// whole list also rules out a progress question and an end notice.
TEST_F(HtmlFileTest, AnUnreadableInputIsReportedAndTheOutputStaysAsItWas) {
    const QString output = write(u"old.htm"_s, "old content");
    translate(folder.filePath(u"missing.htm"_s), output);
    EXPECT_EQ(read(output), QByteArray("old content"));
    EXPECT_EQ(questionTexts(), QStringList{u"An error occured while opening file"_s});
    EXPECT_FALSE(window().isTranslating());
}

TEST_F(HtmlFileTest, AnUnwritableOutputIsReportedNotTheEndNotice) {
    const QString input = write(u"page.htm"_s, "<p>The house.</p>");
    // The path is built without write, which would have made the missing folders. Opening
    // afterwards is asked for, so the empty launcher list shows that a failed save opens nothing.
    translate(input, folder.filePath(u"no/such/folder/page_trans.htm"_s), true);
    ASSERT_EQ(questions().size(), 2);
    EXPECT_EQ(questions()[1].text, u"An error occured while saving file"_s);
    EXPECT_TRUE(launcher.Urls.empty());
}

TEST_F(HtmlFileTest, AbortCopiesTheRestUnchanged) {
    const QString input = write(u"long.htm"_s, "<p>The house.</p>\r\n<p>The house is small.</p>\r\n<p>Is small.</p>\r\n");
    const QString output = folder.filePath(u"long_trans.htm"_s);
    // Held before the run starts, or the short file could be finished before the timer first
    // fires.
    script->Hold();
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Both are needed: a sentence has reached the script, and there is a worker to stop.
        if (script->Arrived() >= 1 && window().htmlWorker()) {
            // The Abort button of the progress question.
            window().RequestHTMLStop();
            // One request is enough; without this the timer would ask again every 5 ms.
            watch.stop();
        }
    });
    watch.start();
    translate(input, output);
    const QList<QByteArray> lines = read(output).split('\n');
    // Splitting at the line feed leaves the carriage return on each piece, hence the \r below. The
    // first line is not checked, since the stop comes while it is in work.
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[1], QByteArray("<p>The house is small.</p>\r"));
    EXPECT_EQ(lines[2], QByteArray("<p>Is small.</p>\r"));
    EXPECT_FALSE(window().isTranslating());
}

TEST_F(HtmlFileTest, TheStopQuestionOfAnotherCommandStopsTheFileRun) {
    const QString input = write(u"long.htm"_s, "<p>The house.</p>\r\n<p>The house is small.</p>\r\n");
    script->Hold();
    bool confirmed = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (script->Arrived() >= 1 && window().htmlWorker()) {
            answer({AskResultYes});
            // The call is made from the timer, inside translate, so its result is carried out in
            // confirmed and checked after the run.
            confirmed = window().ConfirmStopTranslation();
            watch.stop();
        }
    });
    watch.start();
    translate(input, folder.filePath(u"long_trans.htm"_s));
    EXPECT_TRUE(confirmed);
    EXPECT_FALSE(window().isTranslating());
    // value(1) gives an empty array when there is no second line, so a short output fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(read(folder.filePath(u"long_trans.htm"_s)).split('\n').value(1), QByteArray("<p>The house is small.</p>\r"));
}

} // namespace
} // namespace wf::testing
