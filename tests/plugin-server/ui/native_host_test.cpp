// The native-messaging host program between a page and a running server: framed requests on its input,
// a page snapshot with a frame translated and sent back, a bad message ending it.

#include "ext_server_fixture.h"
#include "foundation/language/language_table.h"
#include "plugin-server/native-host/native_messaging.h"
#include "plugin-server/ui/ext_server_program.h"
#include "tests/qt_event_loop.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>

using namespace Qt::StringLiterals;

namespace wf {
namespace {

const QString NativeHostPath = QStringLiteral(WRENFIELD_NATIVE_HOST);

// Each test gets its own server in this process and its own host process, which meet at a socket
// in a temporary runtime folder. The test thread has to keep its event loop turning while it
// waits, because the server answers from that thread; a blocking wait for an answer would stall
// both sides.
class NativeHostProgram : public ::testing::Test {
protected:
    NativeHostProgram() {
        // The translations expected further down rest on these three words, so a page text using
        // others would need its entries here.
        pair.main({u"house_0 Haus"_s, u"small_0 klein"_s, u"tree_0 Baum"_s}).subset();
        QDir(runtime.path()).mkpath(u"wrenfield-automation"_s);
        TExtServerOptions options;
        options.InstallEngine = false;
        options.GraceMs = 60000;
        // The host is given no socket path, only the runtime folder through XDG_RUNTIME_DIR below,
        // so the folder and file name here must agree with what the host derives from it.
        options.SocketPath = runtime.filePath(u"wrenfield-automation/19"_s);
        program = std::make_unique<TExtServerProgram>(options);
        QString error;
        // A constructor cannot hold an ASSERT, which returns from the function, so a failed start
        // is recorded and the test body still runs.
        EXPECT_EQ(program->Start(error), TExtServerProgram::StartResult::Serving) << error.toStdString();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
        host.setProcessEnvironment(environment);
        // The browser passes the extension's origin; it chooses nothing.
        host.start(NativeHostPath, {u"chrome-extension://dakcdomedeafbldcifeobcnnkbmechka/"_s});
        EXPECT_TRUE(host.waitForStarted(10000));
    }
    ~NativeHostProgram() override {
        // End of input lets the host leave by itself; kill is only the fallback. For a host that a
        // test has already brought to its end, waitForFinished returns false at once and kill has
        // nothing to do.
        host.closeWriteChannel();
        if (!host.waitForFinished(5000)) host.kill();
    }

    // The write is only queued here and goes out once the event loop runs, which receive() sees
    // to.
    void send(const QJsonObject& message) { host.write(EncodeNativeMessage(message)); }
    // The next whole answer from the host; an empty object when none came in time.
    QJsonObject receive() {
        QJsonObject message;
        testing::pumpUntil(
            [&] {
                decoder.Append(host.readAllStandardOutput());
                // An answer may arrive in pieces, so each turn appends what is there and tries
                // again. A host that has ended stops the wait early instead of using up the full
                // minute.
                return decoder.Next(message) == TNativeReadStatus::Message ||
                       host.state() == QProcess::NotRunning;
            },
            60000);
        return message;
    }

    testing::ServerEnvironment environment;
    testing::PairFactoryGuard factory{LanguageEnglish, LanguageGerman};
    testing::InMemoryPair pair{LanguageEnglish, LanguageGerman};
    // Members are destroyed in reverse order: the host goes before the server, and the server
    // before the folder that holds its socket.
    QTemporaryDir runtime;
    std::unique_ptr<TExtServerProgram> program;
    QProcess host;
    // Kept for the whole life of the host rather than per call, so bytes read beyond one answer
    // are still there for the next receive().
    TNativeMessageDecoder decoder{1 << 30};
};

// The requests build on each other: the direction set first is the one the page is translated in,
// here English to German.
TEST_F(NativeHostProgram, APageWithAFrameIsTranslatedThroughTheServer) {
    send({{u"id"_s, 1}, {u"member"_s, u"Direction"_s}, {u"value"_s, 14}});
    const QJsonObject direction = receive();
    EXPECT_EQ(direction[u"id"_s].toInt(), 1);
    ASSERT_EQ(direction[u"status"_s].toString(), u"ok"_s) << QJsonDocument(direction).toJson().toStdString();

    // The frame's content travels beside the body, not inside it: the body holds only the iframe
    // tag, and the text to translate is in the frames array. The answer has the same shape, so the
    // tag must come back unchanged and the frame's own body translated.
    const QJsonObject page{{u"title"_s, u"house"_s},
                           {u"bodyTag"_s, u"BODY"_s},
                           {u"body"_s, u"<iframe src=\"f.html\"></iframe><p>small house</p>"_s},
                           {u"frames"_s, QJsonArray{QJsonObject{{u"title"_s, u"f"_s},
                                                                {u"bodyTag"_s, u"BODY"_s},
                                                                {u"body"_s, u"<b>tree</b>"_s}}}}};
    send({{u"id"_s, 2},
          {u"member"_s, u"Translate"_s},
          {u"value"_s, QJsonObject{{u"AppId"_s, 1}, {u"Selection"_s, 0}, {u"Document"_s, page}}}});
    const QJsonObject answer = receive();
    ASSERT_EQ(answer[u"status"_s].toString(), u"ok"_s) << QJsonDocument(answer).toJson().toStdString();
    const QJsonObject translated = answer[u"value"_s].toObject();
    EXPECT_TRUE(translated[u"title"_s].toString().startsWith(u"Haus"_s));
    // Both the inflected and the plain adjective are accepted, since the entry gives only the base
    // form.
    EXPECT_TRUE(translated[u"body"_s].toString().contains(u"<p>kleines Haus</p>"_s) ||
                translated[u"body"_s].toString().contains(u"<p>klein Haus</p>"_s))
        << translated[u"body"_s].toString().toStdString();
    EXPECT_TRUE(translated[u"body"_s].toString().startsWith(u"<iframe src=\"f.html\"></iframe>"_s));
    EXPECT_TRUE(translated[u"frames"_s].toArray()[0][u"body"_s].toString().startsWith(u"<b>Baum</b>"_s));

    // The captions of the extensions, in the plug-ins' language.
    send({{u"id"_s, 3}, {u"member"_s, u"Captions"_s}, {u"value"_s, 5}});
    const QJsonObject captions = receive()[u"value"_s].toObject();
    EXPECT_EQ(captions[u"buttons"_s].toArray().size(), 3);
    EXPECT_EQ(captions[u"pairs"_s].toArray().size(), 2);
    EXPECT_TRUE(captions[u"failure"_s].toString().startsWith(u"An error occured.\r\n\r\nIn order"_s))
        << captions[u"failure"_s].toString().toStdString();
    EXPECT_EQ(captions[u"translate"_s].toString(), u"Translate message"_s);
    EXPECT_EQ(captions[u"pairs"_s].toArray()[0][u"pair"_s].toInt(), 13);

    // A message that is not JSON ends the host.
    QByteArray broken = EncodeNativeMessage({});
    // An empty object is encoded as a length and the two bytes of its braces. Exchanging two bytes
    // for two keeps the length right, so the frame is whole and only its content is bad.
    broken.chop(2);
    broken += "}{";
    host.write(broken);
    EXPECT_TRUE(testing::pumpUntil([&] { return host.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(host.exitCode(), 1);
}

TEST_F(NativeHostProgram, AMessageThatBreaksTheStreamEndsTheHostWithItsReasonOnStandardError) {
    // Not a JSON object.
    host.write(EncodeNativeMessage({}).chopped(2) + "[]");
    ASSERT_TRUE(testing::pumpUntil([&] { return host.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(host.exitCode(), 1);
    EXPECT_TRUE(host.readAllStandardError().contains("not a JSON object"));

    // Longer than the limit.
    QProcess oversize;
    oversize.start(NativeHostPath, {});
    ASSERT_TRUE(oversize.waitForStarted(10000));
    // As a length prefix this announces 2147483647 bytes, far over the limit of 16777216. No
    // content follows and the input stays open, so the host must refuse on the length alone.
    const quint32 length = 0x7fffffff;
    oversize.write(QByteArray(reinterpret_cast<const char*>(&length), sizeof length));
    ASSERT_TRUE(testing::pumpUntil([&] { return oversize.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(oversize.exitCode(), 1);
    EXPECT_TRUE(oversize.readAllStandardError().contains("longer than 16777216 bytes"));
}

TEST_F(NativeHostProgram, AFirstRequestAfterAQuietStartOnANonBlockingPipeIsAnswered) {
    // Browsers may hand the host a non-blocking pipe; the host started before the extension wrote, so its
    // first read finds nothing yet. That is not the end of its input: the request that follows is answered.
    QProcess quiet;
    // The same runtime folder leads this second host to the fixture's server.
    quiet.setProcessEnvironment(host.processEnvironment());
    // Runs in the child between fork and exec, when descriptor 0 is already the pipe. The flags
    // are read first so that only O_NONBLOCK is added to them.
    quiet.setChildProcessModifier([] { ::fcntl(0, F_SETFL, ::fcntl(0, F_GETFL) | O_NONBLOCK); });
    quiet.start(NativeHostPath, {u"chrome-extension://dakcdomedeafbldcifeobcnnkbmechka/"_s});
    ASSERT_TRUE(quiet.waitForStarted(10000));
    // The condition never holds, so this simply serves the loop for 1.5 seconds, time for the host
    // to make its first read on an empty pipe.
    testing::pumpUntil([] { return false; }, 1500);
    ASSERT_EQ(quiet.state(), QProcess::Running) << "the host ended before its first request";
    quiet.write(EncodeNativeMessage({{u"id"_s, 7}, {u"member"_s, u"Direction"_s}, {u"value"_s, 14}}));
    QJsonObject answer;
    // A separate stream needs its own decoder; the fixture's belongs to the other host.
    TNativeMessageDecoder answers{1 << 20};
    testing::pumpUntil(
        [&] {
            answers.Append(quiet.readAllStandardOutput());
            return answers.Next(answer) == TNativeReadStatus::Message ||
                   quiet.state() == QProcess::NotRunning;
        },
        60000);
    EXPECT_EQ(answer[u"id"_s].toInt(), 7);
    EXPECT_EQ(answer[u"status"_s].toString(), u"ok"_s) << QJsonDocument(answer).toJson().toStdString();
    quiet.closeWriteChannel();
    if (!quiet.waitForFinished(5000)) quiet.kill();
}

} // namespace
} // namespace wf
