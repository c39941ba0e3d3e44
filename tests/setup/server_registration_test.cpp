/*
 * Checks how a server program is started to register or unregister itself, how its exit decides
 * the result and what message the caller gets. Shell scripts in a temporary folder play the
 * server: each logs its path and arguments, then exits, crashes or hangs as told. The scripts of
 * one test share one log, so counting its lines shows which files were started and which were
 * refused unstarted. The last test covers the console output alone.
 */
#include "installation/server_registration.h"

#include "setup_test_support.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

namespace wf::server_registration_test {
using namespace wf::testing;

namespace {

// A stand-in for the server program: appends its arguments to a log beside it, then does what body says.
class FakeServerTest : public ::testing::Test {
protected:
    // The log line is written before the behaviour runs, so a script that fails or crashes has
    // left its line too. Using a name again replaces the script but keeps the log, which lets a
    // test change a server midway.
    QString server(const QString& name, const QByteArray& behaviour) {
        const QString file = m_dir.filePath(name);
        const QByteArray log = QFile::encodeName(m_dir.filePath(QStringLiteral("calls.log")));
        EXPECT_TRUE(writeScript(file, "echo \"$0 $*\" >> '" + log + "'\n" + behaviour + "\n"));
        return file;
    }
    // One entry for each start, in order. Before the first start there is no log file, and the
    // list is empty.
    QStringList calls() const {
        return QString::fromLocal8Bit(readFile(m_dir.filePath(QStringLiteral("calls.log")))).split(u'\n', Qt::SkipEmptyParts);
    }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(FakeServerTest, ExitStatusDecidesSuccess) {
    struct Case {
        const char* name;
        QByteArray behaviour;
        bool unregister;
        bool success;
        const char* messagePart;
    };
    // The third case shows the program's error output becoming part of the message. The fourth
    // kills itself with a signal, so there is no exit status to quote and the wording differs.
    const Case cases[] = {
        {"registers", "exit 0", false, true, "successfully called"},
        {"unregisters", "exit 0", true, true, "/unregserver successfully called"},
        {"fails", "echo 'no class factory' >&2; exit 1", false, false, "failed with exit status 1: no class factory"},
        {"crashes", "kill -SEGV $$", false, false, "ended abnormally"},
    };
    for (const Case& c : cases) {
        const QString file = server(QString::fromLatin1(c.name), c.behaviour);
        QString message;
        EXPECT_EQ(RegSvrFile(file, RegistrationKindProgram, c.unregister, true, &message), c.success) << c.name;
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.messagePart))) << c.name << ": " << message.toStdString();
    }
    const QStringList log = calls();
    // Four cases, four lines: the failing ones were started as well.
    ASSERT_EQ(log.size(), 4);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("registers /regserver")));
    EXPECT_TRUE(log[1].endsWith(QStringLiteral("unregisters /unregserver")));
}

TEST_F(FakeServerTest, AHangingServerIsStoppedAtTheTimeLimit) {
    // exec puts sleep in the place of the shell, so stopping the process stops the sleep itself
    // and leaves no child behind.
    const QString file = server(QStringLiteral("hangs"), "exec sleep 30");
    QString message;
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(RegSvrFile(file, RegistrationKindProgram, false, true, &message, 300));
    // The limit is 300 ms and the sleep 30 s. Ten seconds leave room for a slow machine and still
    // prove that the sleep was not waited out.
    EXPECT_LT(timer.elapsed(), 10000);
    EXPECT_TRUE(message.contains(QStringLiteral("did not finish"))) << message.toStdString();
}

TEST_F(FakeServerTest, MissingFilesAndKindsThatCannotRegister) {
    QString message;
    EXPECT_FALSE(RegSvrFile(m_dir.filePath(QStringLiteral("absent")), 0, false, true, &message));
    EXPECT_EQ(message, QStringLiteral("File \"%1\" not found").arg(m_dir.filePath(QStringLiteral("absent"))));
    EXPECT_FALSE(RegisterServerFile(m_dir.filePath(QStringLiteral("absent"))));

    // A library and a type library have no registration here, whatever the file holds.
    const QString library = server(QStringLiteral("helper.dll"), "exit 0");
    // With kind 0 the ending of the name decides. The script would exit with 0, so the refusal
    // cannot come from running it.
    EXPECT_FALSE(RegSvrFile(library, 0, false, true, &message));
    EXPECT_TRUE(message.contains(QStringLiteral("Libraries cannot be registered"))) << message.toStdString();
    const QString typeLibrary = server(QStringLiteral("types.TLB"), "exit 0");
    EXPECT_FALSE(RegisterServerFile(typeLibrary));
    // The given kind wins over the .dll ending, which the message shows by speaking of type
    // libraries.
    EXPECT_FALSE(RegSvrFile(library, RegistrationKindTypeLibrary, false, true, &message)) << "kind 1 is taken as given";
    EXPECT_TRUE(message.contains(QStringLiteral("Type libraries"))) << message.toStdString();

    // ".EXE" in capitals is a program.
    const QString program = server(QStringLiteral("SERVER.EXE"), "exit 0");
    EXPECT_TRUE(RegisterServerFile(program));
    EXPECT_TRUE(UnregisterServerFile(program));
    EXPECT_EQ(calls().size(), 2) << "only the program ran";
}

TEST_F(FakeServerTest, ServerFilesOfTheEdition) {
    // No server in the folder: nothing runs and nothing failed.
    EXPECT_TRUE(RegisterServerFiles(19, m_dir.path()));
    EXPECT_TRUE(calls().isEmpty());

    server(QStringLiteral("WrenfieldExt"), "exit 0");
    EXPECT_TRUE(RegisterServerFiles(19, m_dir.path()));
    // A folder without a server counts as success, so the result alone would not reveal a wrongly
    // joined path; the number of log lines below does.
    EXPECT_TRUE(RegisterServerFiles(19, m_dir.path() + u'/'));
    EXPECT_TRUE(UnregisterServerFiles(19, m_dir.path()));
    EXPECT_TRUE(RegisterServerFiles(18, m_dir.path())) << "another edition has no server here";
    const QStringList log = calls();
    ASSERT_EQ(log.size(), 3) << "registering twice starts the server twice";
    EXPECT_TRUE(log[2].endsWith(QStringLiteral("/unregserver")));

    // A server that is present but fails makes the whole call fail, unlike an absent one.
    server(QStringLiteral("WrenfieldExt"), "exit 3");
    EXPECT_FALSE(RegisterServerFiles(19, m_dir.path()));
}

// The text that is not silenced arrives with a line end added; the silenced one leaves no trace,
// not even an empty line.
TEST(ServerRegistration, OutputUnlessSilent) {
    ::testing::internal::CaptureStdout();
    RegSvrOutput(QStringLiteral("shown"), false);
    RegSvrOutput(QStringLiteral("hidden"), true);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "shown\n");
}

} // namespace wf::server_registration_test
