#pragma once

// The native-messaging host of the browser and mail extensions: the browsers start it and talk to it over
// its standard streams, each message a 32-bit length in the machine's byte order followed by that many
// bytes of UTF-8 JSON. The host relays each request to the plug-in server through the client library and
// answers with the member's status and value:
//   {"id": 7, "member": "Translate", "value": {"AppId": 1, "Document": {...}}}
//   {"id": 7, "status": "ok", "value": {...}}
// The browser takes no message above 1 MB from the host: a longer answer goes in pieces, each carrying
// a slice of the answer's JSON text, which the extension joins and reads:
//   {"id": 7, "piece": 0, "pieces": 3, "data": "{\"id\":7,\"status\":..."}
//
// The messages are outside input. A message longer than the limit, or one that is not a JSON object, ends
// the host with its reason on the standard error stream (the browser starts a new one when it needs it). A request of the wrong shape, or naming no
// member of the server, is answered "invalid" and goes nowhere. Nothing in a message chooses the program
// that runs or a file that is written: the server is the one its registration names.

#include "plugin-server/client/ext_client.h"

#include <QByteArray>
#include <QIODevice>
#include <QJsonObject>
#include <QList>

#include <deque>
#include <functional>

namespace wf {

// The longest message the host takes from the browser.
inline constexpr qint64 NativeMessageMaxLength = 16 * 1024 * 1024;
// The longest message the browser takes from the host.
inline constexpr qint64 NativeReplyMaxLength = 1024 * 1024;

enum class TNativeReadStatus {
    NeedMore,      // no whole message yet
    Message,       // a message was taken
    Oversize,      // the next message is longer than the limit: the stream cannot go on
    NotJsonObject, // the next message is not a JSON object: the stream cannot go on
};

// Cuts the bytes of the input stream into messages, however the reads split them.
class TNativeMessageDecoder {
public:
    explicit TNativeMessageDecoder(qint64 maxLength = NativeMessageMaxLength) : m_maxLength(maxLength) {}

    void Append(QByteArrayView bytes);
    // The next message; after Oversize or NotJsonObject the same status comes again.
    TNativeReadStatus Next(QJsonObject& message);
    // Bytes held that belong to no whole message yet.
    qint64 Pending() const { return m_buffer.size(); }

private:
    qint64 m_maxLength;
    QByteArray m_buffer;
    TNativeReadStatus m_failed = TNativeReadStatus::NeedMore;
};

// The message framed for the output stream.
QByteArray EncodeNativeMessage(const QJsonObject& message);
// The reply as it goes out: itself when its framed JSON fits the limit, else its pieces, each of which
// fits. The pieces never cut a character (or a surrogate pair) in two.
QList<QJsonObject> SplitNativeReply(const QJsonObject& reply, qint64 limit = NativeReplyMaxLength);

class TNativeHost {
public:
    // Calls a member of the server: the client library's Call by default.
    using Caller = std::function<TExtCallResult(const QString& member, const QJsonValue& value)>;

    explicit TNativeHost(Caller caller, qint64 replyLimit = NativeReplyMaxLength);

    // The reply (or its pieces) to one request, framed.
    QByteArray Handle(const QJsonObject& request);
    // Reads messages from input and writes the replies to output until the input ends (0) or a message
    // breaks the stream (1, with the reason in ErrorText).
    int Run(QIODevice& input, QIODevice& output, qint64 maxLength = NativeMessageMaxLength);
    QString ErrorText() const { return m_error; }

private:
    Caller m_caller;
    qint64 m_replyLimit;
    QString m_error;
};

// Whether the name is a member the extensions may call.
bool IsRelayedMember(const QString& member);

} // namespace wf
