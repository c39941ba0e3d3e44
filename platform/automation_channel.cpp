#include "platform/automation_channel.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QMetaObject>

#include <unistd.h>

namespace wf {

QByteArray EncodeAutomationMessage(const QJsonObject& message) {
    QByteArray line = QJsonDocument(message).toJson(QJsonDocument::Compact);
    line += '\n';
    return line;
}

bool DecodeAutomationLine(const QByteArray& line, QJsonObject& message) {
    QByteArray text = line;
    if (text.endsWith('\n')) text.chop(1);
    if (text.endsWith('\r')) text.chop(1);
    // One line holds one object: a line break inside would be a second line.
    if (text.contains('\n')) return false;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return false;
    message = document.object();
    return true;
}

AutomationLineBuffer::Take AutomationLineBuffer::takeLine(QByteArray& line) {
    const qsizetype end = m_bytes.indexOf('\n');
    if (end < 0) return m_bytes.size() > m_max ? Take::TooLong : Take::None;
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
    serveNext();
}

void AutomationConnection::serveNext() {
    m_servePending = false;
    if (!m_open || m_serving) return;
    QByteArray line;
    switch (m_buffer.takeLine(line)) {
    case AutomationLineBuffer::Take::None: return;
    case AutomationLineBuffer::Take::TooLong: Close(); return;
    case AutomationLineBuffer::Take::Line: break;
    }
    QJsonObject request;
    if (!DecodeAutomationLine(line, request)) {
        Close();
        return;
    }
    m_serving = true;
    emit requestReceived(request);
}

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

void AutomationListener::offer(AutomationConnection* connection, qint64 peerUserId) {
    connection->setParent(this);
    if (peerUserId < 0 || peerUserId != static_cast<qint64>(::getuid())) {
        ++m_foreignDropped;
        connection->Close();
        connection->deleteLater();
        return;
    }
    connection->SetMaxLineBytes(MaxLineBytes);
    connect(connection, &AutomationConnection::closed, connection, &QObject::deleteLater);
    emit newConnection(connection);
}

} // namespace wf
