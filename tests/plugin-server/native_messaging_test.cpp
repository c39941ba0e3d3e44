// The native-messaging host: its framing however the reads split the input, the messages that end it,
// the relay of requests and a reply above the browser's limit in pieces.

#include "plugin-server/native-host/native_messaging.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace wf {
namespace {

// Drives the native-messaging host from outside: this helper puts a four-byte length in the
// machine's own byte order before JSON bytes, and the decoder, the host and its stream loop are
// fed the result. The tests for single requests and for streams read the host's output back
// through decode(), so replies must obey the same framing as requests. The callbacks given to
// TNativeHost stand for the server and record or count what reaches them. Lengths are in bytes,
// not characters, which matters for the texts outside ASCII.
QByteArray frame(const QByteArray& json) {
    const quint32 length = static_cast<quint32>(json.size());
    QByteArray out(4, Qt::Uninitialized);
    std::memcpy(out.data(), &length, 4);
    return out + json;
}

// A device that gives at most a few bytes per read, as a pipe may.
class TricklingDevice : public QIODevice {
public:
    TricklingDevice(QByteArray data, qint64 step) : m_data(std::move(data)), m_step(step) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    // The base class adds what QIODevice has already buffered; m_at has moved past those bytes, so
    // without it they would seem to be gone.
    qint64 bytesAvailable() const override { return m_data.size() - m_at + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 size) override {
        // The smallest of the caller's room, the step and the rest. With a step of 3 even the
        // four-byte length needs two reads, and at the end of the data n is 0.
        const qint64 n = qMin(qMin(size, m_step), m_data.size() - m_at);
        std::memcpy(data, m_data.constData() + m_at, static_cast<size_t>(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    qint64 m_step;
    qint64 m_at = 0;
};

// The framed messages of an output stream.
QList<QJsonObject> decode(const QByteArray& bytes) {
    // A limit of 1 GiB keeps the size check out of the way, as the tests' outputs are far smaller.
    TNativeMessageDecoder decoder(1 << 30);
    decoder.Append(bytes);
    QList<QJsonObject> messages;
    QJsonObject message;
    while (decoder.Next(message) == TNativeReadStatus::Message) messages.append(message);
    // The loop also ends quietly on a half message, so the check for leftover bytes is what
    // exposes a truncated stream.
    EXPECT_EQ(decoder.Pending(), 0);
    return messages;
}

TEST(NativeMessaging, FramingAsTheReadsCome) {
    const QByteArray a = frame(R"({"id":1,"member":"Direction"})");
    // The Ü takes two bytes in UTF-8, so a length counted in characters would be one short.
    const QByteArray b = frame(R"({"id":2,"member":"FFStop","value":"Ü"})");
    const QByteArray big = frame(QByteArray(R"({"x":")") + QByteArray(100, 'a') + R"("})");
    const struct {
        const char* name;
        QList<QByteArray> chunks;
        int messages;
        TNativeReadStatus last;
    } cases[] = {
        {"one message whole", {a}, 1, TNativeReadStatus::NeedMore},
        {"two in one read", {a + b}, 2, TNativeReadStatus::NeedMore},
        {"length split", {a.left(2), a.mid(2)}, 1, TNativeReadStatus::NeedMore},
        {"body split", {a.left(9), a.mid(9, 5), a.mid(14) + b.left(3), b.mid(3)}, 2, TNativeReadStatus::NeedMore},
        {"a message not yet whole", {a + b.left(b.size() - 1)}, 1, TNativeReadStatus::NeedMore},
        {"over the limit", {big}, 0, TNativeReadStatus::Oversize},
        {"over the limit, known by its length alone", {big.left(4)}, 0, TNativeReadStatus::Oversize},
        {"over the limit after a good one", {a, big}, 1, TNativeReadStatus::Oversize},
        {"bad JSON", {frame("{\"id\":")}, 0, TNativeReadStatus::NotJsonObject},
        {"a list", {frame("[1,2]")}, 0, TNativeReadStatus::NotJsonObject},
        {"a text", {frame("\"x\"")}, 0, TNativeReadStatus::NotJsonObject},
        {"empty", {frame("")}, 0, TNativeReadStatus::NotJsonObject},
        {"nothing after bad JSON is read", {frame("nope") + a}, 0, TNativeReadStatus::NotJsonObject},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bodies of a and b have 29 and 39 bytes and fit into 64; that of big has 6 + 100 + 2
        // = 108 and does not.
        TNativeMessageDecoder decoder(64);
        int messages = 0;
        TNativeReadStatus status = TNativeReadStatus::NeedMore;
        // The decoder is drained after each chunk, as a host would do between reads. The status
        // left at the end is the one that stopped the last chunk's loop, and the count runs over
        // all chunks.
        for (const QByteArray& chunk : c.chunks) {
            decoder.Append(chunk);
            QJsonObject message;
            while ((status = decoder.Next(message)) == TNativeReadStatus::Message) ++messages;
        }
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(status, c.last);
    }
}

TEST(NativeMessaging, RequestsAreCheckedAndRelayed) {
    QStringList called;
    TNativeHost host([&](const QString& member, const QJsonValue& value) {
        called.append(member);
        TExtCallResult result;
        result.Status = TExtStatus::Ok;
        // A request without a value reaches the callback as undefined and gets 14; otherwise the
        // value is echoed. The checks below look at the status, not at this value.
        result.Value = value.isUndefined() ? QJsonValue(14) : value;
        return result;
    });
    const struct {
        const char* name;
        const char* request;
        const char* status;
        bool relayed;
    } cases[] = {
        {"a member", R"({"id": 1, "member": "Direction"})", "ok", true},
        {"a member with a value", R"({"id": 2, "member": "Translate", "value": {"AppId": 1}})", "ok", true},
        {"no member", R"({"id": 3})", "invalid", false},
        {"a member not of the server", R"({"id": 4, "member": "Shell", "value": "rm"})", "invalid", false},
        {"member a number", R"({"id": 5, "member": 3})", "invalid", false},
        {"id a text", R"({"id": "x", "member": "Direction"})", "invalid", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is shared by all cases through the lambda, so an earlier member would be
        // counted again.
        called.clear();
        const QList<QJsonObject> replies =
            decode(host.Handle(QJsonDocument::fromJson(c.request).object()));
        ASSERT_EQ(replies.size(), 1);
        EXPECT_EQ(replies[0]["status"].toString(), QLatin1String(c.status));
        // The status alone would not show that a refused request stayed away from the callback.
        EXPECT_EQ(called.size(), c.relayed ? 1 : 0);
    }
}

TEST(NativeMessaging, AReplyAboveTheLimitGoesInPieces) {
    // Letters of every width, quotes and control characters, and a surrogate pair at each place a cut
    // could fall.
    QString text;
    // One round is 7 UTF-16 units and 12 UTF-8 bytes, or 14 once the quote and the line feed are
    // escaped. 3000 rounds give about 42000 bytes of JSON, roughly ten times the limit of 4096.
    for (int i = 0; i < 3000; ++i) text += u"aé\"€\n\U0001F600"_s;
    TNativeHost host(
        [&](const QString&, const QJsonValue&) {
            TExtCallResult result;
            result.Status = TExtStatus::Ok;
            result.Value = text;
            return result;
        },
        4096);
    const QByteArray out = host.Handle(QJsonObject{{u"id"_s, 9}, {u"member"_s, u"FFTextOut"_s}});
    // Every framed piece fits the limit.
    TNativeMessageDecoder decoder(4096);
    // The decoder has the host's own limit, so a piece that is too long would stop the loop below
    // with Oversize instead of being collected.
    decoder.Append(out);
    QList<QJsonObject> pieces;
    QJsonObject piece;
    while (decoder.Next(piece) == TNativeReadStatus::Message) pieces.append(piece);
    EXPECT_EQ(decoder.Pending(), 0);
    // 42000 bytes cannot fit into ten pieces of 4096, so at least eleven are needed.
    ASSERT_GT(pieces.size(), 10);
    QString joined;
    // Pieces count from 0 and arrive in order, and each repeats the id and the total, so a
    // receiver can tell when it has the whole reply.
    for (int i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i]["id"].toInt(), 9);
        EXPECT_EQ(pieces[i]["piece"].toInt(), i);
        EXPECT_EQ(pieces[i]["pieces"].toInt(), pieces.size());
        joined += pieces[i]["data"].toString();
    }
    // The pieces are parts of the reply's JSON text and parse only once joined. Half a surrogate
    // pair would not survive a piece's own UTF-8 encoding, so a cut inside one would show up in
    // the comparison of the value.
    const QJsonObject reply = QJsonDocument::fromJson(joined.toUtf8()).object();
    EXPECT_EQ(reply["id"].toInt(), 9);
    EXPECT_EQ(reply["status"].toString(), u"ok"_s);
    EXPECT_EQ(reply["value"].toString(), text);

    // A short reply goes whole.
    EXPECT_EQ(SplitNativeReply(QJsonObject{{u"id"_s, 1}}, 4096).size(), 1);
}

TEST(NativeMessaging, TheHostRunsOverStreamsUntilTheyEndOrBreak) {
    int calls = 0;
    TNativeHost host([&](const QString&, const QJsonValue&) {
        ++calls;
        TExtCallResult result;
        result.Status = TExtStatus::Ok;
        return result;
    });
    const QByteArray a = frame(R"({"id":1,"member":"FFInit"})");
    const QByteArray b = frame(R"({"id":2,"member":"FFFinish"})");
    {
        // Three bytes per read split the length and the body of both messages.
        TricklingDevice input(a + b, 3);
        QBuffer output;
        output.open(QIODevice::WriteOnly);
        // Run gives 0 when the input ends between messages.
        EXPECT_EQ(host.Run(input, output), 0);
        const QList<QJsonObject> replies = decode(output.data());
        ASSERT_EQ(replies.size(), 2);
        EXPECT_EQ(replies[1]["id"].toInt(), 2);
    }
    {
        // An oversize message ends the host; the good message before it was answered.
        QByteArray big = frame(QByteArray(200, ' ') + "{}");
        TricklingDevice input(a + big + b, 7);
        QBuffer output;
        output.open(QIODevice::WriteOnly);
        // The limit of 100 lets the 26 bytes of a through and stops at the 202 of big. Those are
        // blanks and a valid empty object, so the size is the reason for the refusal; b behind it
        // gets no reply.
        EXPECT_EQ(host.Run(input, output, 100), 1);
        EXPECT_EQ(decode(output.data()).size(), 1);
    }
    // Two calls from the first stream and one from the second; b after the oversize message never
    // reached the callback.
    EXPECT_EQ(calls, 3);
}

} // namespace
} // namespace wf
