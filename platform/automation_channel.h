#pragma once

// The automation channel: how host programs and extensions talk to the plug-in server. A client sends one
// request at a time as one JSON object on one line ({"member": ..., "value": ...}) and reads the server's
// answer, again one JSON object on one line ({"status": ..., "value": ...}). Lines end with LF; the text
// is UTF-8.
//
// The server takes a connection only from a peer running under its own user id, and serves one request of
// a connection at a time: lines that arrive while a request is being served wait until it is answered.
//
// Bounds (each a named constant below): the bytes of one line, the bytes a connection may have waiting
// (its unfinished line and the lines not yet served), and the connections open at once. A line past a
// bound, or one that is not exactly one JSON object in valid UTF-8 (empty, not JSON, an array, nested too
// deeply), is refused: the peer gets one error line {"status": "error", "value": "<reason>"} and the
// connection closes. So does a connection beyond the last one the server takes.
//
// Two transports carry the bytes: a local socket in a folder of the user's runtime folder that only the
// user can enter (automation_local_socket.h), and an in-memory one for tests (automation_memory.h). Both
// deliver through the event loop of the thread their objects live in.

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

namespace wf {

// The longest line either side accepts, its line end included.
inline constexpr qsizetype AutomationMaxLineBytes = 16 * 1024 * 1024;
// The most bytes the server keeps of one connection that it has not served yet: the unfinished line and
// the complete lines waiting behind the request being served.
inline constexpr qsizetype AutomationMaxConnectionBytes = 16 * 1024 * 1024;
// The most connections the server keeps open at once; one more is refused with an error line.
inline constexpr int AutomationMaxConnections = 64;

// The compact JSON text of the object followed by LF.
QByteArray EncodeAutomationMessage(const QJsonObject& message);
// The line that refuses a line or a connection: {"status":"error","value":"<reason>"} and LF.
QByteArray EncodeAutomationError(const QString& reason);
// True, with the object, when the line (with or without its LF) is exactly one JSON object in valid
// UTF-8; otherwise false, with the reason in reason when one is given.
bool DecodeAutomationLine(const QByteArray& line, QJsonObject& message, QString* reason = nullptr);

// Collects the bytes of a stream and cuts them into lines.
class AutomationLineBuffer {
public:
    explicit AutomationLineBuffer(qsizetype maxLineBytes = AutomationMaxLineBytes) : m_max(maxLineBytes) {}
    void append(const QByteArray& bytes) { m_bytes += bytes; }
    enum class Take { Line, None, TooLong };
    // The next complete line (without its LF) when there is one; TooLong when the next line, complete or
    // not, is already longer than the limit.
    Take takeLine(QByteArray& line);
    void clear() { m_bytes.clear(); }
    // The bytes held: the unfinished line and the complete lines not taken yet.
    qsizetype size() const { return m_bytes.size(); }
    qsizetype maxLineBytes() const { return m_max; }
    void setMaxLineBytes(qsizetype bytes) { m_max = bytes; }

private:
    QByteArray m_bytes;
    qsizetype m_max;
};

// The server's side of one connection. The listener that made it owns it and deletes it after it closed.
class AutomationConnection : public QObject {
    Q_OBJECT
public:
    explicit AutomationConnection(QObject* parent = nullptr);
    ~AutomationConnection() override;

    // Answers the request being served, then goes on with the next line the peer sent. Nothing when the
    // connection is closed or no request is being served.
    void Reply(const QJsonObject& reply);
    // Closes the connection; closed() follows.
    void Close();
    // Sends the error line with the reason, then closes the connection.
    void Refuse(const QString& reason);
    bool IsOpen() const { return m_open; }
    bool IsServing() const { return m_serving; }
    // Deletes the connection from the event loop, once no requestReceived of it is running: a request
    // may show a modal dialog, and the connection (its socket with it) may close while the dialog waits,
    // with the connection's own code still on the stack beneath it.
    void DeleteWhenIdle();
    void SetMaxLineBytes(qsizetype bytes) { m_buffer.setMaxLineBytes(bytes); }
    void SetMaxConnectionBytes(qsizetype bytes) { m_maxBytes = bytes; }

signals:
    // One request: a JSON object. Answer it with Reply.
    void requestReceived(const QJsonObject& request);
    // The peer went away or the connection was closed for a bad line; emitted once.
    void closed();

protected:
    // For the transports: bytes from the peer, the peer gone.
    void receive(const QByteArray& bytes);
    void transportClosed();
    virtual void writeBytes(const QByteArray& bytes) = 0;
    virtual void closeTransport() = 0;
    // Closes after a refusal: what was written still reaches the peer, even one that goes on writing.
    virtual void closeTransportAfterRefusal() { closeTransport(); }

private:
    void serveNext();

    AutomationLineBuffer m_buffer;
    qsizetype m_maxBytes = AutomationMaxConnectionBytes;
    int m_dispatching = 0;
    bool m_deleteWhenIdle = false;
    bool m_open = true;
    bool m_serving = false;
    bool m_servePending = false;
};

// The client's side of one connection.
class AutomationClientChannel : public QObject {
    Q_OBJECT
public:
    explicit AutomationClientChannel(QObject* parent = nullptr);
    ~AutomationClientChannel() override;

    // Sends one request line.
    void Send(const QJsonObject& request);
    // Sends the bytes as they are (tests of the server's line checks).
    void SendRaw(const QByteArray& bytes);
    void Close();
    bool IsOpen() const { return m_open; }
    void SetMaxLineBytes(qsizetype bytes) { m_buffer.setMaxLineBytes(bytes); }

signals:
    void replyReceived(const QJsonObject& reply);
    // The server went away, or sent a line that is not a JSON object; emitted once.
    void closed();

protected:
    void receive(const QByteArray& bytes);
    void transportClosed();
    virtual void writeBytes(const QByteArray& bytes) = 0;
    virtual void closeTransport() = 0;

private:
    AutomationLineBuffer m_buffer;
    bool m_open = true;
};

// Hands out the connections of peers of the running user; drops any other.
class AutomationListener : public QObject {
    Q_OBJECT
public:
    explicit AutomationListener(QObject* parent = nullptr);
    ~AutomationListener() override;

    // The bounds of the connections made from now on.
    qsizetype MaxLineBytes = AutomationMaxLineBytes;
    qsizetype MaxConnectionBytes = AutomationMaxConnectionBytes;
    int MaxConnections = AutomationMaxConnections;
    // Connections dropped because their peer ran under another user id.
    int ForeignPeersDropped() const { return m_foreignDropped; }
    // Connections open now; connections refused because MaxConnections were open.
    int OpenConnections() const { return m_openConnections; }
    int ConnectionsRefused() const { return m_refused; }

signals:
    // A new connection of the running user, owned by the listener (deleted after it closed).
    void newConnection(wf::AutomationConnection* connection);

protected:
    // Takes a connection the transport made: keeps and announces it when peerUserId is the running
    // user's, else closes and deletes it.
    void offer(AutomationConnection* connection, qint64 peerUserId);

private:
    int m_foreignDropped = 0;
    int m_openConnections = 0;
    int m_refused = 0;
};

} // namespace wf
