// The client library and the ext-client commands: starting the server from its registration record, and
// members run in argument order over both transports.

#include "ext_server_fixture.h"
#include "foundation/product/language_pairs.h"
#include "plugin-server/client/ext_registration.h"
#include "tests/qt_event_loop.h"
#include "tools/ext-client/ext_client_commands.h"

#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace wf {
namespace {

using testing::ExtServerTest;
using testing::ServerEnvironment;
using testing::Transport;

TEST(ExtClientCommands, ArgumentsAreCheckedBeforeAnythingRuns) {
    QList<TExtClientCall> calls;
    QString error;
    ASSERT_TRUE(ParseExtClientCommands({u"set-direction"_s, u"14"_s, u"ff-init"_s, u"ff-text-in"_s,
                                        u"ff-init"_s, u"translate"_s, u"2"_s, u"1"_s, u"ff-text-out"_s},
                                       calls, error));
    ASSERT_EQ(calls.size(), 5);
    EXPECT_EQ(calls[0].Member, u"Direction"_s);
    EXPECT_EQ(calls[0].Value.toInt(), 14);
    EXPECT_EQ(calls[2].Member, u"FFTextIn"_s);
    EXPECT_EQ(calls[2].Value.toString(), u"ff-init"_s); // an argument, whatever it looks like
    EXPECT_EQ(calls[3].Value.toObject().value(u"AppId"_s).toInt(), 2);
    EXPECT_TRUE(calls[4].Prints);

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

TEST_P(ExtServerTest, ExtClientRunsMembersInOrderAndFailsOnAnyStatusButOk) {
    auto client = connect();
    auto run = [&](const QStringList& commands, QString& out, QString& err) {
        QList<TExtClientCall> calls;
        QString error;
        EXPECT_TRUE(ParseExtClientCommands(commands, calls, error)) << error.toStdString();
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        return RunExtClientCalls(*client, calls, outStream, errStream);
    };
    QString out;
    QString err;
    EXPECT_EQ(run({u"set-direction"_s, u"14"_s, u"ff-init"_s, u"ff-text-in"_s, u"small house"_s,
                   u"ff-text-out"_s, u"ff-stop"_s, u"ff-finish"_s, u"direction"_s},
                  out, err),
              0);
    EXPECT_EQ(out, u"klein Haus\r\n0\n14\n"_s);
    EXPECT_TRUE(err.isEmpty());

    // A cancelled pair dialog stops the run at that command.
    out.clear();
    dialogs.PairAnswers = {0};
    EXPECT_EQ(run({u"set-direction"_s, u"0"_s, u"ff-init"_s, u"ff-text-out"_s}, out, err), 1);
    EXPECT_EQ(err, u"ff-init: cancelled\n"_s);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_FALSE(comm->IsTranslating());

    err.clear();
    EXPECT_EQ(run({u"set-direction"_s, u"7"_s}, out, err), 1);
    EXPECT_TRUE(err.startsWith(u"set-direction: invalid: "_s));
}

// A program that exists and may be run (it is never run: the starter is a stand-in).
QString someProgram() {
    return QFile::exists(u"/bin/true"_s) ? u"/bin/true"_s : u"/usr/bin/true"_s;
}

TEST(ExtRegistration, WrittenReadAndRemoved) {
    ServerEnvironment environment;
    QStringList command;
    QString error;
    EXPECT_FALSE(ReadExtRegistration(command, error));
    EXPECT_FALSE(error.isEmpty());

    EXPECT_FALSE(WriteExtRegistration({}));
    EXPECT_FALSE(WriteExtRegistration({u"WrenfieldExt"_s})); // not an absolute path
    ASSERT_TRUE(WriteExtRegistration({someProgram(), u"--automation"_s, u"a b; rm -rf x"_s}));
    ASSERT_TRUE(ReadExtRegistration(command, error)) << error.toStdString();
    EXPECT_EQ(command, (QStringList{someProgram(), u"--automation"_s, u"a b; rm -rf x"_s}));

    const struct {
        const char* name;
        QString stored;
    } malformed[] = {
        {"not JSON", u"/bin/true --automation"_s},
        {"not a list", u"{\"program\":\"/bin/true\"}"_s},
        {"an item that is no text", u"[\"/bin/true\", 5]"_s},
        {"empty", u"[]"_s},
        {"relative program", u"[\"true\"]"_s},
        {"no program there", u"[\"/nonexistent/WrenfieldExt\"]"_s},
    };
    for (const auto& c : malformed) {
        SCOPED_TRACE(c.name);
        environment.Store->setValue(RegistryRoot::CurrentUser, ExtServerRegistrationKey(), u"Command"_s,
                                    RegistryValue::fromString(c.stored));
        command.clear();
        EXPECT_FALSE(ReadExtRegistration(command, error));
        EXPECT_TRUE(command.isEmpty());
    }

    EXPECT_TRUE(RemoveExtRegistration());
    EXPECT_FALSE(environment.Store->keyExists(RegistryRoot::CurrentUser, ExtServerRegistrationKey()));
    EXPECT_FALSE(environment.Store->keyExists(RegistryRoot::CurrentUser, ExtProgIdKey()));
    EXPECT_TRUE(RemoveExtRegistration());
}

// Starting a server is a matter of the socket only.
class ServerStart : public ExtServerTest {};

TEST_P(ServerStart, AClientStartsTheRegisteredServerWhenNobodyAnswers) {
    local->Close();
    TMarlowenExtClient client(connector());
    client.StartTimeoutMs = 3000;
    QString error;

    // Nobody answers and nothing is registered.
    EXPECT_FALSE(client.Connect(error));
    EXPECT_TRUE(error.contains(u"not registered"_s)) << error.toStdString();

    // Registered: the record's argument vector is started, and the client tries until the server listens.
    ASSERT_TRUE(WriteExtRegistration({someProgram(), u"--automation"_s}));
    QStringList started;
    client.StartProgram = [&](const QStringList& command, QString&) {
        started = command;
        QTimer::singleShot(300, local.get(), [this] { EXPECT_TRUE(local->Listen(socketPath)); });
        return true;
    };
    ASSERT_TRUE(client.Connect(error)) << error.toStdString();
    EXPECT_EQ(started, (QStringList{someProgram(), u"--automation"_s}));
    EXPECT_EQ(client.SetDirection(PairEnglishGerman).Status, TExtStatus::Ok);

    // A server that never comes up: the client gives up at its time limit.
    client.Disconnect();
    local->Close();
    client.StartTimeoutMs = 400;
    client.StartProgram = [](const QStringList&, QString&) { return true; };
    EXPECT_FALSE(client.Connect(error));
    EXPECT_TRUE(error.contains(u"did not answer"_s)) << error.toStdString();

    // Without starting, only the first try.
    client.StartServer = false;
    client.StartProgram = [](const QStringList&, QString&) {
        ADD_FAILURE() << "started";
        return true;
    };
    EXPECT_FALSE(client.Connect(error));
}

INSTANTIATE_TEST_SUITE_P(Transports, ServerStart, ::testing::Values(Transport::LocalSocket),
                         testing::transportName);

} // namespace
} // namespace wf
