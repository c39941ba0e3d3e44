// The plug-in server end to end on the real dictionaries: the server in this process with the engine
// and the dictionaries the test run built, its clients the command-line tool ext-client in processes of
// their own. Skipped without the dictionaries.

#include "ext_server_fixture.h"
#include "foundation/ui/ask_dialog.h"
#include "engine/workers/lines_trans_thread.h"
#include "plugin-server/comm_control.h"
#include "plugin-server/ui/ext_server_dialogs.h"
#include "plugin-server/ui/ext_server_program.h"
#include "tests/qt_event_loop.h"

#include <QDir>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf {
namespace {

const QString ExtClientPath = QStringLiteral(WRENFIELD_EXT_CLIENT);

QString dictionaryFolder() {
    const QString named = qEnvironmentVariable("WRENFIELD_DICTIONARY_DIR");
    return named.isEmpty() ? QStringLiteral(WRENFIELD_TEST_DICTIONARIES) : named;
}

struct ClientRun {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// The real lines worker, which runs what the test gives in the main thread once, while the second line
// is written back; the worker thread waits for that step meanwhile.
class HeldLines : public TTransThreadStringList {
public:
    explicit HeldLines(std::function<void()> atSecondLine) : m_atSecondLine(std::move(atSecondLine)) {}

protected:
    void WriteItem() override {
        TTransThreadStringList::WriteItem();
        if (ItemIndex == 1 && m_atSecondLine) std::exchange(m_atSecondLine, nullptr)();
    }

private:
    std::function<void()> m_atSecondLine;
};

class ExtServerRealDictionaries : public ::testing::Test {
protected:
    void SetUp() override {
        if (QDir(dictionaryFolder()).entryList({u"*.sg"_s}, QDir::Files).isEmpty())
            GTEST_SKIP() << "no dictionaries in " << dictionaryFolder().toStdString();
        TExtServerOptions options;
        options.DataFolder = dictionaryFolder();
        options.GraceMs = 60000;
        options.SocketPath = socketDir.filePath(u"automation/19"_s);
        program = std::make_unique<TExtServerProgram>(options);
        QString error;
        ASSERT_EQ(program->Start(error), TExtServerProgram::StartResult::Serving) << error.toStdString();
    }

    // Starts ext-client on the server's socket; the server is served meanwhile by this thread's loop.
    std::unique_ptr<QProcess> startClient(const QStringList& arguments) {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        process->setProcessEnvironment(environment);
        process->start(ExtClientPath, QStringList{u"--no-start"_s, u"--socket"_s, program->SocketPath()} + arguments);
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }
    ClientRun finish(QProcess& process, int milliseconds = 600000) {
        EXPECT_TRUE(testing::pumpUntil([&] { return process.state() == QProcess::NotRunning; }, milliseconds));
        ClientRun run;
        run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.Out = QString::fromUtf8(process.readAllStandardOutput());
        run.Err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    testing::ServerEnvironment environment;
    QTemporaryDir socketDir;
    std::unique_ptr<TExtServerProgram> program;
};

TEST_F(ExtServerRealDictionaries, TranslatesRefusesASecondRequestAndStopsOnAbort) {
    // One sentence through the browser-extension members.
    auto simple = startClient({u"--direction"_s, u"14"_s, u"ff-init"_s, u"ff-text-in"_s, u"The house is small."_s,
                               u"ff-text-out"_s, u"ff-finish"_s});
    ClientRun run = finish(*simple);
    EXPECT_EQ(run.ExitCode, 0) << run.Err.toStdString();
    EXPECT_TRUE(run.Out.contains(u"Haus"_s)) << run.Out.toStdString();

    // A long text: while it is translated another client's Translate is refused, then the user aborts.
    // Both happen while the second line is written back: the worker thread waits for that step, so the
    // translation is still running however fast it is and however slowly the other client starts.
    TCommControl& comm = *program->Comm();
    TfrmAskDialog& progress = program->Dialogs()->AskDialog();
    bool held = false;
    ClientRun refused;
    comm.SetWorkerFactory(std::make_unique<testing::LinesWorkerFactory>([&] {
        return std::make_unique<HeldLines>([&] {
            held = true;
            EXPECT_TRUE(comm.IsTranslating());
            EXPECT_TRUE(comm.Busy());
            EXPECT_TRUE(progress.isVisible());
            EXPECT_TRUE(progress.prbPostep->isVisible());
            auto other = startClient({u"translate"_s, u"6"_s, u"0"_s});
            refused = finish(*other, 120000);
            progress.btnTak->click(); // Abort
        });
    }));
    const QString line = u"The house is small."_s;
    QStringList lines;
    for (int i = 0; i < 2000; ++i)
        lines << line;
    auto longRun = startClient({u"--keep-going"_s, u"--direction"_s, u"14"_s, u"ff-init"_s, u"ff-text-in"_s,
                                lines.join(u'\n'), u"ff-text-out"_s, u"ff-stop"_s, u"ff-finish"_s});
    run = finish(*longRun);
    ASSERT_TRUE(held) << "the long text was not translated line by line";
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_TRUE(refused.Err.contains(u"translate: refused"_s)) << refused.Err.toStdString();
    EXPECT_EQ(run.ExitCode, 1); // the text-out answered cancelled
    EXPECT_TRUE(run.Err.contains(u"ff-text-out: cancelled"_s)) << run.Err.toStdString();
    QStringList out = run.Out.split(u'\n');
    while (!out.isEmpty() && out.last().trimmed().isEmpty())
        out.removeLast();
    ASSERT_GE(out.size(), 3);
    EXPECT_EQ(out.last(), u"1"_s); // FFStop after the abort
    out.removeLast();
    EXPECT_TRUE(out.first().contains(u"Haus"_s)) << out.first().toStdString();
    EXPECT_EQ(out.last().trimmed(), line); // the lines after the abort stay as they were
    EXPECT_FALSE(comm.Busy());
    EXPECT_FALSE(progress.isVisible());
}

} // namespace
} // namespace wf
