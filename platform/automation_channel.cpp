/*
 * Exchanges newline-ended JSON objects between a server and its clients, leaving the moving of
 * bytes to the transport. On the server side received bytes gather in a line buffer; one line at a
 * time is decoded and emitted as a request, and the next waits until Reply has been called. A line
 * that is too long or cannot be decoded is answered with an error and ends the connection. The
 * client side emits the complete replies in a loop as they arrive, and closes on a bad one. The
 * listener admits connections of the process's own user up to a limit, and lowers its count as
 * they close.
 */
#include "platform/automation_channel.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaObject>
#include <QStringDecoder>

#include <unistd.h>

namespace wf {

QByteArray EncodeAutomationMessage(const QJsonObject& message) {
    QByteArray line = QJsonDocument(message).toJson(QJsonDocument::Compact);
    line += '\n';
    return line;
}

QByteArray EncodeAutomationError(const QString& reason) {
    return EncodeAutomationMessage(QJsonObject{{QStringLiteral("status"), QStringLiteral("error")},
                                               {QStringLiteral("value"), reason}});
}

// `message` is written only on success, so a refused line leaves the caller's object as it was.
// `reason` may be null.
bool DecodeAutomationLine(const QByteArray& line, QJsonObject& message, QString* reason) {
    const auto refuse = [reason](const QString& why) {
        if (reason) *reason = why;
        return false;
    };
    QByteArray text = line;
    // The line feed goes first, so that the carriage return before it is then last: "{}\r\n"
    // becomes "{}".
    if (text.endsWith('\n')) text.chop(1);
    if (text.endsWith('\r')) text.chop(1);
    // One line holds one object: a line break inside would be a second line.
    if (text.contains('\n')) return refuse(QStringLiteral("a line holds one JSON object"));
    if (text.trimmed().isEmpty()) return refuse(QStringLiteral("an empty line"));
    // The JSON reader would take broken UTF-8 with replacement characters in its place.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // hasError tells of decoding already done, so the text is decoded though the string is not
    // used.
    [[maybe_unused]] const QString decoded = utf8.decode(text);
    if (utf8.hasError()) return refuse(QStringLiteral("the line is not valid UTF-8"));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error == QJsonParseError::DeepNesting)
        return refuse(QStringLiteral("the line's JSON is nested too deeply"));
    if (error.error != QJsonParseError::NoError)
        return refuse(QStringLiteral("the line is not JSON: %1 at offset %2").arg(error.errorString()).arg(error.offset));
    if (!document.isObject()) return refuse(QStringLiteral("the line is not a JSON object"));
    message = document.object();
    return true;
}

// `line` is set only for Take::Line. TooLong leaves the bytes in the buffer, so asking again gives
// the same answer until the caller clears it.
AutomationLineBuffer::Take AutomationLineBuffer::takeLine(QByteArray& line) {
    const qsizetype end = m_bytes.indexOf('\n');
    if (end < 0) return m_bytes.size() > m_max ? Take::TooLong : Take::None;
    // The newline counts towards the bound: with m_max 10, nine bytes and a newline pass, ten and
    // a newline do not.
    if (end + 1 > m_max) return Take::TooLong;
    line = m_bytes.left(end);
    m_bytes.remove(0, end + 1);
    return Take::Line;
}

// ---- server side ----

AutomationConnection::AutomationConnection(QObject* parent) : QObject(parent) {}

AutomationConnection::~AutomationConnection() = default;

void AutomationConnection::receive(const QByteArray& bytes) {
    if (!m_open) return;
    m_buffer.append(bytes);
    // A line past its own bound is refused as such, before the bound of the whole connection.
    serveNext();
    // serveNext may have closed the connection, hence the second look at m_open. While a request
    // awaits its reply, serveNext takes nothing and the bytes pile up to this bound.
    if (m_open && m_buffer.size() > m_maxBytes)
        Refuse(QStringLiteral("more than %1 bytes wait on this connection").arg(m_maxBytes));
}

void AutomationConnection::serveNext() {
    m_servePending = false;
    if (!m_open || m_serving) return;
    QByteArray line;
    switch (m_buffer.takeLine(line)) {
    case AutomationLineBuffer::Take::None: return;
    case AutomationLineBuffer::Take::TooLong:
        Refuse(QStringLiteral("a line is longer than %1 bytes").arg(m_buffer.maxLineBytes()));
        return;
    case AutomationLineBuffer::Take::Line: break;
    }
    QJsonObject request;
    QString reason;
    if (!DecodeAutomationLine(line, request, &reason)) {
        Refuse(reason);
        return;
    }
    // Set before the signal, since a slot may call Reply at once and Reply does nothing unless a
    // request is being served.
    m_serving = true;
    // A depth, not a flag: a slot that replies and then runs an event loop can have the next
    // request served inside it. Only the outermost emission carries out a postponed deletion.
    ++m_dispatching;
    emit requestReceived(request);
    if (--m_dispatching == 0 && m_deleteWhenIdle) deleteLater();
}

// While requestReceived is being emitted the deletion is only noted, and serveNext does it
// afterwards; an event loop run by a slot could otherwise delete the object under the emission.
void AutomationConnection::DeleteWhenIdle() {
    if (m_dispatching > 0)
        m_deleteWhenIdle = true;
    else
        deleteLater();
}

// The error is written first, while the connection still counts as open.
void AutomationConnection::Refuse(const QString& reason) {
    if (!m_open) return;
    writeBytes(EncodeAutomationError(reason));
    closeTransportAfterRefusal();
    transportClosed();
}

// Each request gets one reply: a second one, or one after closing, is dropped.
void AutomationConnection::Reply(const QJsonObject& reply) {
    if (!m_open || !m_serving) return;
    m_serving = false;
    writeBytes(EncodeAutomationMessage(reply));
    // The next waiting line is served from the event loop, never from inside the reply.
    if (!m_servePending) {
        m_servePending = true;
        QMetaObject::invokeMethod(
            this, [this] { serveNext(); }, Qt::QueuedConnection);
    }
}

void AutomationConnection::Close() {
    if (!m_open) return;
    closeTransport();
    transportClosed();
}

void AutomationConnection::transportClosed() {
    if (!m_open) return;
    // Cleared before the signal, so a slot that calls Close or Refuse returns at once and closed
    // is not emitted again.
    m_open = false;
    m_serving = false;
    m_buffer.clear();
    emit closed();
}

// ---- client side ----

AutomationClientChannel::AutomationClientChannel(QObject* parent) : QObject(parent) {}

AutomationClientChannel::~AutomationClientChannel() = default;

void AutomationClientChannel::Send(const QJsonObject& request) {
    SendRaw(EncodeAutomationMessage(request));
}

void AutomationClientChannel::SendRaw(const QByteArray& bytes) {
    if (m_open) writeBytes(bytes);
}

void AutomationClientChannel::Close() {
    if (!m_open) return;
    closeTransport();
    transportClosed();
}

void AutomationClientChannel::receive(const QByteArray& bytes) {
    if (!m_open) return;
    m_buffer.append(bytes);
    for (;;) {
        QByteArray line;
        const AutomationLineBuffer::Take take = m_buffer.takeLine(line);
        if (take == AutomationLineBuffer::Take::None) return;
        QJsonObject reply;
        if (take == AutomationLineBuffer::Take::TooLong || !DecodeAutomationLine(line, reply)) {
            Close();
            return;
        }
        emit replyReceived(reply);
        // The slot may have closed the channel, which ends the loop.
        if (!m_open) return;
    }
}

void AutomationClientChannel::transportClosed() {
    if (!m_open) return;
    m_open = false;
    m_buffer.clear();
    emit closed();
}

// ---- listener ----

AutomationListener::AutomationListener(QObject* parent) : QObject(parent) {}

AutomationListener::~AutomationListener() = default;

// Takes ownership through the parent before either check. A connection turned away here is not yet
// counted or connected to the closed handler, so the open count stays right.
void AutomationListener::offer(AutomationConnection* connection, qint64 peerUserId) {
    connection->setParent(this);
    // A negative id is dropped like another user's, without an error message; this comes before
    // the limit, whose refusal does answer.
    if (peerUserId < 0 || peerUserId != static_cast<qint64>(::getuid())) {
        ++m_foreignDropped;
        connection->Close();
        connection->deleteLater();
        return;
    }
    if (m_openConnections >= MaxConnections) {
        ++m_refused;
        connection->Refuse(QStringLiteral("the server serves at most %1 connections at once").arg(MaxConnections));
        connection->deleteLater();
        return;
    }
    connection->SetMaxLineBytes(MaxLineBytes);
    connection->SetMaxConnectionBytes(MaxConnectionBytes);
    ++m_openConnections;
    // Deleted from the event loop once closed and idle: whoever keeps it across a turn of the loop holds a
    // QPointer.
    connect(connection, &AutomationConnection::closed, this, [this, connection] {
        --m_openConnections;
        connection->DeleteWhenIdle();
    });
    // Emitted last, with the bounds set and the connection counted, so a slot may close it
    // straight away.
    emit newConnection(connection);
}

} // namespace wf
