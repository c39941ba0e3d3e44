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
#include <QPointer>
#include <QTemporaryDir>

#include "tests/qt_event_loop.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace wf {
namespace {

using namespace Qt::StringLiterals;
using testing::application;
using testing::pumpUntil;

// The round trip uses non-ASCII letters and a line break in one value, so it covers both the
// encoding of the text and the framing by line ends.
TEST(AutomationLines, OneJsonObjectALine) {
    const QJsonObject message{{u"member"_s, u"FFTextIn"_s}, {u"value"_s, u"Grüße\nzwei Zeilen"_s}};
    const QByteArray line = EncodeAutomationMessage(message);
    EXPECT_TRUE(line.endsWith('\n'));
    EXPECT_EQ(line.count('\n'), 1); // a line break in a value is escaped
    QJsonObject read;
    ASSERT_TRUE(DecodeAutomationLine(line, read));
    EXPECT_EQ(read, message);

    // The refused inputs include an empty line, a bare word, JSON values that are not objects, two
    // objects on one line, two lines handed over at once, and an object that stops in the middle.
    // The decoder takes a single object and nothing after it except blanks or a line end.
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
    // A CR before the line end, blanks around the object and a missing line end are all accepted.
    // The last matters because the line buffer hands its lines out without their line end.
    EXPECT_TRUE(DecodeAutomationLine("{\"a\":1}\r\n", read));
    EXPECT_TRUE(DecodeAutomationLine("  {\"a\":1}  ", read));
}

TEST(AutomationLines, TheBufferCutsLinesAndRefusesLongOnes) {
    // The bound of 10 counts the line end: nine characters and '\n' make ten bytes and pass, while
    // ten characters and '\n' make eleven and give TooLong.
    AutomationLineBuffer buffer(10);
    QByteArray line;
    // One append may carry a whole line and the start of the next. Here "de" stays in the buffer
    // after "abc" is taken and is joined with the later "fgh" to "defgh".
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
    // Eleven bytes without a line end must be reported at once. If the buffer waited for the end
    // before it measured, a line that never ends would make it grow without limit.
    AutomationLineBuffer open(10);
    open.append("12345678901"); // no end yet, and already too long
    EXPECT_EQ(open.takeLine(line), AutomationLineBuffer::Take::TooLong);
}

// Answers every request with its member, on the given transport's connections.
struct EchoServer {
    // Requests are only recorded here, not answered, so a test decides when a reply goes out and
    // can look at the state in between. Both lambdas hold this, while the connections belong to
    // the listener and to c, so the EchoServer has to be alive whenever events are delivered.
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
        // The QPointer turns null when its connection is destroyed, so a request whose connection
        // has gone is skipped.
        for (const QPointer<AutomationConnection>& c : pending)
            if (c) c->Reply({{u"status"_s, u"ok"_s}});
        // Without clearing, the next call would answer old requests a second time.
        pending.clear();
    }
    // Counts the connections announced by newConnection and does not go down when one closes.
    // Connections refused before that signal do not appear in it.
    int connections = 0;
    // Keeps the requests after they are answered, so tests compare its size with an expected total
    // or with a size noted earlier.
    QStringList served;
    // Held by QPointer: a connection refused for a bound goes while its request waits.
    std::vector<QPointer<AutomationConnection>> pending;
};

TEST(AutomationMemory, OneRequestOfAConnectionAtATime) {
    application();
    MemoryAutomationServer server;
    EchoServer echo(server);
    std::unique_ptr<MemoryAutomationClient> client(server.Connect());
    int replies = 0;
    QObject::connect(client.get(), &AutomationClientChannel::replyReceived, client.get(), [&] { ++replies; });
    // Both requests arrive in one write, so the second is already there while the first waits for
    // its answer.
    client->SendRaw("{\"member\":\"a\"}\n{\"member\":\"b\"}\n");
    ASSERT_TRUE(pumpUntil([&] { return echo.served.size() == 1; }));
    // The condition is never true, so this just runs the event loop for 50 ms. Without it, the
    // next check could pass merely because the server had no time to hand over b too early.
    pumpUntil([] { return false; }, 50);
    EXPECT_EQ(echo.served, QStringList{u"a"_s}); // b waits for a's answer
    echo.answerAll();
    ASSERT_TRUE(pumpUntil([&] { return echo.served.size() == 2; }));
    echo.answerAll();
    ASSERT_TRUE(pumpUntil([&] { return replies == 2; }));

    // The client goes: the server's connection closes too.
    bool closed = false;
    // The lookup relies on the connection being a child of the server and on there being just one.
    // The signal has to be connected before the client is destroyed, or the close could be missed.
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
    // The folder is made beforehand with rights for others, so the 0700 checked further down can
    // only come from Listen.
    ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0755), 0);
    const QString path = folder + u"/19"_s;

    // A server that ended without removing its socket.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure is zeroed and one byte less than its size is copied, so the path keeps its
    // terminating zero.
    std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path - 1);
    // Binding creates the socket file, and closing the descriptor does not remove it. What remains
    // is a name nobody listens on, and Listen has to replace it instead of failing because the
    // address is in use.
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
    // The path is the same as for the stale socket, but this time a server listens there. Listen
    // has to tell the two apart, or a second start would take the socket away from the running
    // server.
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

    // Closing removes the socket file as well, so an orderly end leaves no stale socket behind.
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
    // Connecting succeeds although the server will not accept this user. The refusal shows only
    // afterwards, as a closed signal, which is why the test waits for it.
    ASSERT_TRUE(foreign.ConnectTo(path, 2000));
    bool closed = false;
    QObject::connect(&foreign, &AutomationClientChannel::closed, &foreign, [&] { closed = true; });
    foreign.Send({{u"member"_s, u"TestProc"_s}});
    EXPECT_TRUE(pumpUntil([&] { return closed; }));
    EXPECT_EQ(server.ForeignPeersDropped(), 1);
    // The peer is dropped before newConnection is emitted, so code behind the listener does not
    // get to see it or its request.
    EXPECT_EQ(echo.connections, 0);

    // A peer whose user id cannot be told counts as foreign too.
    server.PeerUserId = [](qintptr) { return qint64(-1); };
    LocalAutomationClient unknown;
    ASSERT_TRUE(unknown.ConnectTo(path, 2000));
    // The count runs on over the life of the server: one peer from the step before and this one
    // make two.
    EXPECT_TRUE(pumpUntil([&] { return server.ForeignPeersDropped() == 2; }));

    // The client sees a server of another user.
    server.PeerUserId = LocalPeerUserId;
    LocalAutomationClient careful;
    // The server uses the real lookup again, so it is the client's own check that fails here. The
    // client reports it directly, by returning false from ConnectTo.
    careful.PeerUserId = [](qintptr) { return static_cast<qint64>(::getuid()) + 1; };
    EXPECT_FALSE(careful.ConnectTo(path, 2000));
    EXPECT_TRUE(careful.ErrorText().contains(u"another user"_s));

    // A socket in a folder others may enter is not trusted.
    QTemporaryDir open;
    // QTemporaryDir makes its folder for the owner alone, so the rights have to be widened first
    // to get a folder that others may enter.
    ASSERT_EQ(::chmod(QFile::encodeName(open.path()).constData(), 0755), 0);
    LocalAutomationClient wary;
    EXPECT_FALSE(wary.ConnectTo(open.filePath(u"19"_s), 2000));
}

// A peer over a plain socket, which goes on writing while the server reads and reads what the server
// sends until the server closes: it sees an error line even when the server closes in the middle of the
// bytes it sends.
class RawPeer {
public:
    explicit RawPeer(const QString& path) {
        // The test's thread also runs the event loop. A send or recv that blocked would keep the
        // loop from running, so the socket is non-blocking and the work is done in small rounds.
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // At most one byte less than the field is copied into the zeroed structure, which keeps
        // the path terminated.
        std::memcpy(address.sun_path, name.constData(), std::min<size_t>(name.size(), sizeof address.sun_path - 1));
        // Connecting a local socket succeeds or fails at once, so there is no later completion to
        // wait for. Callers check Connected before they use the peer.
        Connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawPeer() { ::close(m_fd); }
    // A copy would close the same descriptor a second time.
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    // Sends the bytes, as far as the server takes them, and reads until the server closes; false when the
    // server keeps the connection open.
    bool sendAndReadToEnd(const QByteArray& bytes, int milliseconds = 30000) {
        // The position starts anew with each call, but Received is not cleared. A second call with
        // no bytes therefore just reads on and adds to what came before.
        qsizetype sent = 0;
        bool writing = true;
        bool ended = false;
        return pumpUntil(
            [&] {
                while (writing && sent < bytes.size()) {
                    const size_t chunk = std::min<size_t>(bytes.size() - sent, 256 * 1024);
                    // Without MSG_NOSIGNAL, writing after the server has closed would raise
                    // SIGPIPE and end the whole test program.
                    const ssize_t n = ::send(m_fd, bytes.constData() + sent, chunk, MSG_NOSIGNAL);
                    if (n > 0) {
                        sent += n;
                        continue;
                    }
                    // A full socket buffer only ends this round, and sending goes on in the next.
                    // Another error stops the writing but not the reading, since the server's
                    // error line may still be waiting to be read.
                    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) writing = false;
                    break;
                }
                char buffer[4096];
                for (;;) {
                    const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
                    if (n > 0) {
                        Received.append(buffer, n);
                        continue;
                    }
                    // Zero means that the server closed in good order. It is tested first because
                    // errno says nothing in that case. Errors such as a reset also count as the
                    // end, and the bytes received until then are kept.
                    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) ended = true;
                    break;
                }
                return ended;
            },
            milliseconds);
    }
    // The lines the server sent.
    QList<QByteArray> lines() const {
        // Splitting "a\n" gives "a" and an empty piece, and the empty piece is dropped. Empty
        // input gives a single empty piece and so no lines at all. A last line without its end
        // still counts.
        QList<QByteArray> lines = Received.split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }

    bool Connected = false;
    QByteArray Received;

private:
    int m_fd = -1;
};

// The one line of a refusal: the error status and a reason; empty when the server sent anything else.
QString refusalReason(const RawPeer& peer) {
    // The reply must be a single line with just the two fields status and value, so an additional
    // reply or field also makes the result empty and fails the caller's check.
    const QList<QByteArray> lines = peer.lines();
    QJsonObject reply;
    if (lines.size() != 1 || !DecodeAutomationLine(lines.first(), reply)) return {};
    if (reply.value(u"status"_s).toString() != u"error"_s || reply.size() != 2) return {};
    return reply.value(u"value"_s).toString();
}

TEST(AutomationLocalSocket, EveryRefusedLineGetsAnErrorLineBeforeTheConnectionCloses) {
    application();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"automation/19"_s);
    LocalAutomationServer server;
    // Small bounds keep the cases short. They are the 65536 and 131072 bytes that the expected
    // reasons name.
    server.MaxLineBytes = 64 * 1024;
    server.MaxConnectionBytes = 128 * 1024;
    ASSERT_TRUE(server.Listen(path));
    EchoServer echo(server);

    const QByteArray request = "{\"member\":\"a\"}\n";
    QByteArray waiting;
    // Each line has 1026 bytes, so the loop stops after 128 lines with 131328 bytes, just past the
    // 131072 allowed. No single line comes near the line bound, so only the bound for waiting
    // bytes can refuse them.
    while (waiting.size() <= server.MaxConnectionBytes)
        waiting += "{\"member\":\"b\",\"value\":\"" + QByteArray(1000, 'x') + "\"}\n";
    // The reason is a part of the expected text, and a null reason marks the case that must not be
    // refused at once. In the UTF-8 case the letter e is written as \x65, because a plain e would
    // be read as one more digit of the hex escape before it.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"not JSON", "member\n", "not JSON"},
        {"an array", "[1,2]\n", "not a JSON object"},
        {"two objects", "{\"a\":1}{\"b\":2}\n", "not JSON"},
        {"empty", "\n", "empty line"},
        {"blank", "  \r\n", "empty line"},
        {"invalid UTF-8", "{\"member\":\"Gr\xfc\xdf\x65\"}\n", "UTF-8"},
        {"deeply nested", "{\"a\":" + QByteArray(3000, '[') + QByteArray(3000, ']') + "}\n", "nested too deeply"},
        {"a whole line past the bound", "{\"a\":\"" + QByteArray(64 * 1024, 'x') + "\"}\n", "longer than 65536 bytes"},
        {"a line past the bound that never ends", QByteArray(3 * 64 * 1024, 'x'), "longer than 65536 bytes"},
        {"too much waiting behind a request", request + waiting, "more than 131072 bytes wait"},
        {"a bad line behind a good one", request + "[]\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RawPeer peer(path);
        ASSERT_TRUE(peer.Connected);
        // The long time is only an upper limit, since the call returns as soon as the server
        // closes. The case that must stay open uses up its whole time, so it gets 300 ms.
        const bool closed = peer.sendAndReadToEnd(c.bytes, c.reason ? 30000 : 300);
        if (!c.reason) {
            // The bad line waits its turn: while the good one is served, nothing is refused.
            EXPECT_FALSE(closed);
            EXPECT_TRUE(peer.Received.isEmpty());
            echo.answerAll();
            // Nothing is left to send, so this only reads until the server closes. The answer to
            // the good line lets the bad one have its turn.
            ASSERT_TRUE(peer.sendAndReadToEnd({}));
            ASSERT_EQ(peer.lines().size(), 2);
            EXPECT_EQ(peer.lines().first(), "{\"status\":\"ok\"}");
            QJsonObject reply;
            ASSERT_TRUE(DecodeAutomationLine(peer.lines().last(), reply));
            EXPECT_EQ(reply.value(u"status"_s).toString(), u"error"_s);
            EXPECT_EQ(reply.value(u"value"_s).toString(), u"the line is not a JSON object"_s);
            continue;
        }
        ASSERT_TRUE(closed);
        const QString reason = refusalReason(peer);
        EXPECT_TRUE(reason.contains(QLatin1String(c.reason))) << peer.Received.left(300).toStdString();
        // The case with too much waiting leaves its served request in the pending list, though its
        // connection has gone. This empties the list before the next case.
        echo.answerAll();
    }
    // The server serves on.
    RawPeer next(path);
    ASSERT_TRUE(next.Connected);
    // Earlier cases have added to the served list, so the check is for one more than now, not for
    // a fixed number.
    const qsizetype served = echo.served.size();
    next.sendAndReadToEnd(request, 200);
    EXPECT_TRUE(pumpUntil([&] { return echo.served.size() == served + 1; }));
}

TEST(AutomationLocalSocket, ALineLongerThanTheDefaultBoundIsRefused) {
    application();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"automation/19"_s);
    LocalAutomationServer server;
    ASSERT_TRUE(server.Listen(path));
    EchoServer echo(server);
    RawPeer peer(path);
    ASSERT_TRUE(peer.Connected);
    // The value alone is as long as the bound, so the text around it takes the line past it.
    ASSERT_TRUE(peer.sendAndReadToEnd("{\"member\":\"FFTextIn\",\"value\":\"" +
                                      QByteArray(AutomationMaxLineBytes, 'x') + "\"}\n"));
    EXPECT_EQ(refusalReason(peer), u"a line is longer than 16777216 bytes"_s) << peer.Received.left(300).toStdString();
    EXPECT_TRUE(echo.served.isEmpty());
}

TEST(AutomationLocalSocket, AConnectionBeyondTheLastIsRefusedWithAnErrorLine) {
    application();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"automation/19"_s);
    LocalAutomationServer server;
    ASSERT_TRUE(server.Listen(path));
    EchoServer echo(server);
    EXPECT_EQ(server.MaxConnections, AutomationMaxConnections);
    EXPECT_EQ(server.MaxLineBytes, AutomationMaxLineBytes);
    EXPECT_EQ(server.MaxConnectionBytes, AutomationMaxConnectionBytes);

    // The clients are kept in a list because destroying one would close its connection and free a
    // place.
    std::vector<std::unique_ptr<LocalAutomationClient>> clients;
    for (int i = 0; i < AutomationMaxConnections; ++i) {
        clients.push_back(std::make_unique<LocalAutomationClient>());
        ASSERT_TRUE(clients.back()->ConnectTo(path, 5000)) << i;
        // Waiting until the server has taken each connection keeps the count exact and stops
        // connections from piling up unaccepted.
        ASSERT_TRUE(pumpUntil([&] { return echo.connections == i + 1; })) << i;
    }
    RawPeer beyond(path);
    ASSERT_TRUE(beyond.Connected);
    ASSERT_TRUE(beyond.sendAndReadToEnd("{\"member\":\"a\"}\n"));
    // The socket accepts this peer, but the server answers with an error line and closes, without
    // announcing the connection or serving its request.
    EXPECT_TRUE(refusalReason(beyond).contains(u"at most 64 connections"_s)) << beyond.Received.toStdString();
    EXPECT_EQ(echo.connections, AutomationMaxConnections);
    EXPECT_TRUE(echo.served.isEmpty());

    // One goes: the next is taken.
    clients.front().reset();
    // The server learns of the closed connection only in the event loop. A peer that came before
    // that would still be one too many.
    ASSERT_TRUE(pumpUntil([&] { return server.OpenConnections() == AutomationMaxConnections - 1; }));
    RawPeer next(path);
    // The count includes the connection that has gone, so it reaches one more than the maximum
    // although no more than the maximum are open.
    EXPECT_TRUE(pumpUntil([&] { return echo.connections == AutomationMaxConnections + 1; }))
        << server.OpenConnections() << " " << next.Received.toStdString();
    next.sendAndReadToEnd("{\"member\":\"a\"}\n", 200);
    EXPECT_TRUE(pumpUntil([&] { return echo.served.size() == 1; }));
}

TEST(AutomationLocalSocket, TheProductsSocketIsInTheRuntimeFolder) {
    // Only the path is computed, and no server is started. The number passed in becomes the name
    // of the socket in the folder.
    EXPECT_TRUE(AutomationSocketPath(19).endsWith(u"/wrenfield-automation/19"_s));
    EXPECT_TRUE(AutomationSocketPath(19).startsWith(UserRuntimeFolder()));
}

} // namespace
} // namespace wf
