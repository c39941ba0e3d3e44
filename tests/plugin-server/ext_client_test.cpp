// The client library and the ext-client commands: starting the server from its registration record, and
// members run in argument order over both transports.

#include "ext_server_fixture.h"
#include "foundation/product/language_pairs.h"
#include "platform/file_registry_store.h"
#include "plugin-server/client/ext_registration.h"
#include "tests/qt_event_loop.h"
#include "tools/ext-client/ext_client_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf {
namespace {

using testing::ExtServerTest;
using testing::ServerEnvironment;
using testing::Transport;

// Each command word takes a fixed number of the words after it as arguments, so the list is read
// left to right and the whole of it must parse before a caller has calls to run.
TEST(ExtClientCommands, ArgumentsAreCheckedBeforeAnythingRuns) {
    QList<TExtClientCall> calls;
    QString error;
    ASSERT_TRUE(ParseExtClientCommands({u"set-direction"_s, u"14"_s, u"ff-init"_s, u"ff-text-in"_s,
                                        u"ff-init"_s, u"translate"_s, u"2"_s, u"1"_s, u"ff-text-out"_s},
                                       calls, error));
    // Nine words make five calls: set-direction takes "14", ff-init nothing, ff-text-in takes the
    // second "ff-init" as its text, translate takes "2" and "1", and ff-text-out nothing.
    ASSERT_EQ(calls.size(), 5);
    EXPECT_EQ(calls[0].Member, u"Direction"_s);
    EXPECT_EQ(calls[0].Value.toInt(), 14);
    EXPECT_EQ(calls[2].Member, u"FFTextIn"_s);
    EXPECT_EQ(calls[2].Value.toString(), u"ff-init"_s); // an argument, whatever it looks like
    EXPECT_EQ(calls[3].Value.toObject().value(u"AppId"_s).toInt(), 2);
    EXPECT_TRUE(calls[4].Prints);

    // One bad command rejects the whole list: in the first case ff-init is good, yet the parse
    // fails on ff-explode.
    const struct {
        const char* name;
        QStringList commands;
    } bad[] = {
        {"unknown command", {u"ff-init"_s, u"ff-explode"_s}},
        {"missing text", {u"ff-text-in"_s}},
        {"missing number", {u"set-direction"_s}},
        {"not a number", {u"set-direction"_s, u"en-de"_s}},
        {"one number of two", {u"translate"_s, u"2"_s}},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ParseExtClientCommands(c.commands, calls, error));
        EXPECT_FALSE(error.isEmpty());
    }
}

// All runs share one connection, so the pair set in one run is still there in the next.
TEST_P(ExtServerTest, ExtClientRunsMembersInOrderAndFailsOnAnyStatusButOk) {
    auto client = connect();
    // Parses and runs the commands and returns the exit status, 0 or 1. The streams append to the
    // caller's strings, which is why out and err are cleared between runs.
    auto run = [&](const QStringList& commands, QString& out, QString& err, bool keepGoing = false) {
        QList<TExtClientCall> calls;
        QString error;
        EXPECT_TRUE(ParseExtClientCommands(commands, calls, error)) << error.toStdString();
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        return RunExtClientCalls(*client, calls, outStream, errStream, keepGoing);
    };
    QString out;
    QString err;
    EXPECT_EQ(run({u"set-direction"_s, u"14"_s, u"ff-init"_s, u"ff-text-in"_s, u"small house"_s,
                   u"ff-text-out"_s, u"ff-stop"_s, u"ff-finish"_s, u"direction"_s},
                  out, err),
              0);
    // Only three of the seven members print: the translated text, which brings its own line end,
    // then 0 from ff-stop and 14 from direction.
    EXPECT_EQ(out, u"klein Haus\r\n0\n14\n"_s);
    EXPECT_TRUE(err.isEmpty());

    // A cancelled pair dialog stops the run at that command.
    out.clear();
    // An answer of 0 cancels the pair dialog. The run first sets direction 0, because with the 14
    // left from the run before ff-init would have a pair and need not ask.
    dialogs.PairAnswers = {0};
    EXPECT_EQ(run({u"set-direction"_s, u"0"_s, u"ff-init"_s, u"ff-text-out"_s}, out, err), 1);
    EXPECT_EQ(err, u"ff-init: cancelled\n"_s);
    EXPECT_TRUE(out.isEmpty());
    // The cancelled ff-init must not leave a request open on the server.
    EXPECT_FALSE(comm->IsTranslating());

    err.clear();
    EXPECT_EQ(run({u"set-direction"_s, u"7"_s}, out, err), 1);
    EXPECT_TRUE(err.startsWith(u"set-direction: invalid: "_s));

    // Going on after a member that did not answer ok: the rest runs, the status stays 1.
    err.clear();
    out.clear();
    // The invalid 7 is reported, then 14 is set and printed by direction; the later successes do
    // not turn the status back to 0.
    EXPECT_EQ(run({u"set-direction"_s, u"7"_s, u"set-direction"_s, u"14"_s, u"direction"_s}, out, err, true), 1);
    EXPECT_TRUE(err.startsWith(u"set-direction: invalid: "_s));
    EXPECT_EQ(out, u"14\n"_s);
}

// A program that exists and may be run (it is never run: the starter is a stand-in).
QString someProgram() {
    // Reading a record fails when its program does not exist, so the tests need a real path, and
    // /bin/true is not on every system.
    return QFile::exists(u"/bin/true"_s) ? u"/bin/true"_s : u"/usr/bin/true"_s;
}

// Writes a record file by hand.
void writeRecord(TExtRegistrationScope scope, const QByteArray& text) {
    const QString file = ExtRegistrationFile(scope);
    // Opening a QFile for writing does not create missing directories.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(text);
}

TEST(ExtRegistration, WrittenReadAndRemoved) {
    ServerEnvironment environment;
    QStringList command;
    QString error;
    EXPECT_FALSE(ReadExtRegistration(command, error));
    EXPECT_TRUE(error.contains(u"not registered"_s)) << error.toStdString();

    // The record lies beside the user's settings file.
    const QString userFile = ExtRegistrationFile(TExtRegistrationScope::User);
    EXPECT_EQ(QFileInfo(userFile).absolutePath(), QFileInfo(defaultRegistryLocations().userFile).absolutePath());
    EXPECT_EQ(QFileInfo(userFile).fileName(), u"automation-server.conf"_s);

    EXPECT_FALSE(WriteExtRegistration(QString(), TExtRegistrationScope::User, error));
    EXPECT_FALSE(WriteExtRegistration(u"WrenfieldExt"_s, TExtRegistrationScope::User, error)); // not absolute
    // Written as it stands, the line break would put a second Exec line into the record.
    EXPECT_FALSE(WriteExtRegistration(u"/opt/a\nExec=/bin/sh"_s,
                                      TExtRegistrationScope::User, error));
    EXPECT_FALSE(QFileInfo::exists(userFile));
    ASSERT_TRUE(WriteExtRegistration(someProgram(), TExtRegistrationScope::User, error)) << error.toStdString();
    QFile written(userFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The line breaks on both sides make sure that the path fills the whole Exec line, with
    // nothing added to it.
    EXPECT_TRUE(written.readAll().contains("\nExec=" + someProgram().toUtf8() + "\n"));
    ASSERT_TRUE(ReadExtRegistration(command, error)) << error.toStdString();
    EXPECT_EQ(command, QStringList{someProgram()});

    // The machine's record when the user has none.
    ASSERT_TRUE(QFile::remove(userFile));
    // Exec alone is enough for a record, and the "\r" of a Windows line end must not become part
    // of the path.
    writeRecord(TExtRegistrationScope::Machine, "Exec=" + someProgram().toUtf8() + "\r\n");
    ASSERT_TRUE(ReadExtRegistration(command, error)) << error.toStdString();
    EXPECT_EQ(command, QStringList{someProgram()});

    // The valid machine record from above is still there, so each failure also shows that a
    // malformed user record is not passed over in favour of the machine's.
    const struct {
        const char* name;
        QByteArray stored;
    } malformed[] = {
        {"no Exec line", "ProgID=OBWMarlowenExt.MarlowenExt\n"},
        {"empty Exec", "Exec=\n"},
        {"relative program", "Exec=true\n"},
        {"no program there", "Exec=/nonexistent/WrenfieldExt\n"},
        {"too large", "Exec=/bin/true\n" + QByteArray(70 * 1024, '#')},
    };
    for (const auto& c : malformed) {
        SCOPED_TRACE(c.name);
        writeRecord(TExtRegistrationScope::User, c.stored);
        // Clears the path left by the successful read, so that the check below sees only what the
        // failing read puts there.
        command.clear();
        EXPECT_FALSE(ReadExtRegistration(command, error));
        EXPECT_TRUE(command.isEmpty());
    }

    // Removing: only a record naming the program goes.
    ASSERT_TRUE(WriteExtRegistration(u"/opt/other/WrenfieldExt"_s, TExtRegistrationScope::User, error));
    // Removal reports success though the record names another program; the file staying is the
    // only sign that nothing was removed.
    EXPECT_TRUE(RemoveExtRegistration(someProgram(), TExtRegistrationScope::User, error));
    EXPECT_TRUE(QFileInfo::exists(userFile));
    ASSERT_TRUE(WriteExtRegistration(someProgram(), TExtRegistrationScope::User, error));
    EXPECT_TRUE(RemoveExtRegistration(someProgram(), TExtRegistrationScope::User, error));
    EXPECT_FALSE(QFileInfo::exists(userFile));
    // Removing a record that is already gone succeeds too.
    EXPECT_TRUE(RemoveExtRegistration(someProgram(), TExtRegistrationScope::User, error));
}

// Starting a server is a matter of the socket only.
class ServerStart : public ExtServerTest {};

TEST_P(ServerStart, AClientStartsTheRegisteredServerWhenNobodyAnswers) {
    // Closes the fixture's listener, so that the client's first try finds nobody.
    local->Close();
    TMarlowenExtClient client(connector());
    client.SetStartTimeout(3000);
    QString error;

    // Nobody answers and nothing is registered.
    EXPECT_FALSE(client.Connect(error));
    EXPECT_TRUE(error.contains(u"not registered"_s)) << error.toStdString();

    // Registered: the record's argument vector is started, and the client tries until the server listens.
    ASSERT_TRUE(WriteExtRegistration(someProgram(), TExtRegistrationScope::User, error)) << error.toStdString();
    QStringList started;
    // Stands in for launching a process: it keeps the command and opens the listener 300 ms later,
    // well inside the 3000 ms limit. The first tries after the start therefore fail, and the timer
    // can fire only if Connect lets events run while it waits.
    client.SetStarter([&](const QStringList& command, QString&) {
        started = command;
        QTimer::singleShot(300, local.get(), [this] { EXPECT_TRUE(local->Listen(socketPath)); });
        return true;
    });
    ASSERT_TRUE(client.Connect(error)) << error.toStdString();
    EXPECT_EQ(started, QStringList{someProgram()});
    EXPECT_EQ(client.SetDirection(PairEnglishGerman).Status, TExtStatus::Ok);

    // A server that never comes up: the client gives up at its time limit.
    client.Disconnect();
    // With the connection dropped and the listener closed, Connect has to start a server again.
    // This starter reports success but nothing ever listens, so only the 400 ms limit ends the
    // wait.
    local->Close();
    client.SetStartTimeout(400);
    client.SetStarter([](const QStringList&, QString&) { return true; });
    EXPECT_FALSE(client.Connect(error));
    EXPECT_TRUE(error.contains(u"did not answer"_s)) << error.toStdString();

    // Without starting, only the first try.
    client.SetStartServer(false);
    // Fails the test if the client calls the starter at all.
    client.SetStarter([](const QStringList&, QString&) {
        ADD_FAILURE() << "started";
        return true;
    });
    EXPECT_FALSE(client.Connect(error));
}

// The test closes and reopens the local listener on socketPath, so it is run for that transport
// alone.
INSTANTIATE_TEST_SUITE_P(Transports, ServerStart, ::testing::Values(Transport::LocalSocket),
                         testing::transportName);

} // namespace
} // namespace wf
