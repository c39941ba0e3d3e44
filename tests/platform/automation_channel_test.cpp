// The automation channel: its lines, and the local socket's folder, stale sockets and peers.

#include "platform/automation_channel.h"
#include "platform/automation_local_socket.h"
#include "platform/automation_memory.h"
#include "platform/instance_channel.h"
#include "platform/user_socket_folders.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLocalServer>
#include <QTemporaryDir>

#include "tests/qt_event_loop.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::application;
using testing::pumpUntil;

TEST(AutomationLines, OneJsonObjectALine) {
    const QJsonObject message{{u"member"_s, u"FFTextIn"_s}, {u"value"_s, u"Grüße\nzwei Zeilen"_s}};
    const QByteArray line = EncodeAutomationMessage(message);
    EXPECT_TRUE(line.endsWith('\n'));
    EXPECT_EQ(line.count('\n'), 1); // a line break in a value is escaped
    QJsonObject read;
    ASSERT_TRUE(DecodeAutomationLine(line, read));
    EXPECT_EQ(read, message);

    const char* refused[] = {"",
                             "\n",
                             "member\n",
                             "[1,2]\n",
                             "\"text\"\n",
                             "12\n",
                             "{\"a\":1}{\"b\":2}\n",
                             "{\"a\":1}\n{\"b\":2}\n",
                             "{\"a\":\n"};
    for (const char* text : refused)
        EXPECT_FALSE(DecodeAutomationLine(QByteArray(text), read)) << text;
    EXPECT_TRUE(DecodeAutomationLine("{\"a\":1}\r\n", read));
    EXPECT_TRUE(DecodeAutomationLine("  {\"a\":1}  ", read));
}

TEST(AutomationLines, TheBufferCutsLinesAndRefusesLongOnes) {
    AutomationLineBuffer buffer(10);
    QByteArray line;
    buffer.append("abc\nde");
    EXPECT_EQ(buffer.takeLine(line), AutomationLineBuffer::Take::Line);
    EXPECT_EQ(line, "abc");
    EXPECT_EQ(buffer.takeLine(line), AutomationLineBuffer::Take::None);
    buffer.append("fgh\n");
    EXPECT_EQ(buffer.takeLine(line), AutomationLineBuffer::Take::Line);
    EXPECT_EQ(line, "defgh");
    buffer.append("123456789\n"); // ten bytes with its end: still allowed
    EXPECT_EQ(buffer.takeLine(line), AutomationLineBuffer::Take::Line);
    buffer.append("1234567890\n");
    EXPECT_EQ(buffer.takeLine(line), AutomationLineBuffer::Take::TooLong);
    AutomationLineBuffer open(10);
    open.append("12345678901"); // no end yet, and already too long
    EXPECT_EQ(open.takeLine(line), AutomationLineBuffer::Take::TooLong);
}

// Answers every request with its member, on the given transport's connections.
struct EchoServer {
    explicit EchoServer(AutomationListener& listener) {
        QObject::connect(&listener, &AutomationListener::newConnection, &listener,
                         [this](AutomationConnection* c) {
                             ++connections;
                             QObject::connect(c, &AutomationConnection::requestReceived, c,
                                              [this, c](const QJsonObject& request) {
                                                  served.push_back(request.value(u"member"_s).toString());
                                                  pending.push_back(c);
                                              });
                         });
    }
    // Answers the requests served so far, in turn.
    void answerAll() {
        for (AutomationConnection* c : pending)
            c->Reply({{u"status"_s, u"ok"_s}});
        pending.clear();
    }
    int connections = 0;
    QStringList served;
    std::vector<AutomationConnection*> pending;
};

TEST(AutomationMemory, OneRequestOfAConnectionAtATime) {
    application();
    MemoryAutomationServer server;
    EchoServer echo(server);
    std::unique_ptr<MemoryAutomationClient> client(server.Connect());
    int replies = 0;
    QObject::connect(client.get(), &AutomationClientChannel::replyReceived, client.get(), [&] { ++replies; });
    client->SendRaw("{\"member\":\"a\"}\n{\"member\":\"b\"}\n");
    ASSERT_TRUE(pumpUntil([&] { return echo.served.size() == 1; }));
    pumpUntil([] { return false; }, 50);
    EXPECT_EQ(echo.served, QStringList{u"a"_s}); // b waits for a's answer
    echo.answerAll();
    ASSERT_TRUE(pumpUntil([&] { return echo.served.size() == 2; }));
    echo.answerAll();
    ASSERT_TRUE(pumpUntil([&] { return replies == 2; }));

    // The client goes: the server's connection closes too.
    bool closed = false;
    QObject::connect(server.findChild<AutomationConnection*>(), &AutomationConnection::closed, &server,
                     [&] { closed = true; });
    client.reset();
    EXPECT_TRUE(pumpUntil([&] { return closed; }));
}

TEST(AutomationLocalSocket, TheFolderIsTheUsersOwnAndAStaleSocketIsReplaced) {
    application();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(u"automation"_s);
    ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0755), 0);
    const QString path = folder + u"/19"_s;

    // A server that ended without removing its socket.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);

    LocalAutomationServer server;
    ASSERT_TRUE(server.Listen(path)) << server.ErrorText().toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u); // narrowed
    EXPECT_TRUE(IsUserOnlyFolder(folder));

    // A second server on the same socket is refused while the first answers.
    LocalAutomationServer second;
    EXPECT_FALSE(second.Listen(path));
    EXPECT_TRUE(second.ErrorText().contains(u"already"_s));

    EchoServer echo(server);
    LocalAutomationClient client;
    ASSERT_TRUE(client.ConnectTo(path, 2000)) << client.ErrorText().toStdString();
    int replies = 0;
    QObject::connect(&client, &AutomationClientChannel::replyReceived, &client, [&] { ++replies; });
    client.Send({{u"member"_s, u"TestProc"_s}});
    ASSERT_TRUE(pumpUntil([&] { return echo.served.size() == 1; }));
    echo.answerAll();
    EXPECT_TRUE(pumpUntil([&] { return replies == 1; }));

    server.Close();
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(AutomationLocalSocket, PeersOfAnotherUserAreDroppedOnBothSides) {
    application();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"automation/19"_s);
    LocalAutomationServer server;
    ASSERT_TRUE(server.Listen(path));
    EchoServer echo(server);

    // The server sees a peer of another user.
    server.PeerUserId = [](qintptr) { return static_cast<qint64>(::getuid()) + 1; };
    LocalAutomationClient foreign;
    ASSERT_TRUE(foreign.ConnectTo(path, 2000));
    bool closed = false;
    QObject::connect(&foreign, &AutomationClientChannel::closed, &foreign, [&] { closed = true; });
    foreign.Send({{u"member"_s, u"TestProc"_s}});
    EXPECT_TRUE(pumpUntil([&] { return closed; }));
    EXPECT_EQ(server.ForeignPeersDropped(), 1);
    EXPECT_EQ(echo.connections, 0);

    // A peer whose user id cannot be told counts as foreign too.
    server.PeerUserId = [](qintptr) { return qint64(-1); };
    LocalAutomationClient unknown;
    ASSERT_TRUE(unknown.ConnectTo(path, 2000));
    EXPECT_TRUE(pumpUntil([&] { return server.ForeignPeersDropped() == 2; }));

    // The client sees a server of another user.
    server.PeerUserId = LocalPeerUserId;
    LocalAutomationClient careful;
    careful.PeerUserId = [](qintptr) { return static_cast<qint64>(::getuid()) + 1; };
    EXPECT_FALSE(careful.ConnectTo(path, 2000));
    EXPECT_TRUE(careful.ErrorText().contains(u"another user"_s));

    // A socket in a folder others may enter is not trusted.
    QTemporaryDir open;
    ASSERT_EQ(::chmod(QFile::encodeName(open.path()).constData(), 0755), 0);
    LocalAutomationClient wary;
    EXPECT_FALSE(wary.ConnectTo(open.filePath(u"19"_s), 2000));
}

TEST(AutomationLocalSocket, TheProductsSocketIsInTheRuntimeFolder) {
    EXPECT_TRUE(AutomationSocketPath(19).endsWith(u"/wrenfield-automation/19"_s));
    EXPECT_TRUE(AutomationSocketPath(19).startsWith(UserRuntimeFolder()));
}

} // namespace
} // namespace wf
