/*
 * Joins a client end and a server end inside one process by letting each hold a QPointer to the
 * other. A write becomes a queued call to receive on the far end, so the bytes arrive from the
 * event loop and not inside the sender's call. Closing an end clears its own pointer, then has the
 * far end clear its pointer and queue transportClosed. Bytes written before the close were queued
 * earlier, so they arrive first.
 */
#include "platform/automation_memory.h"

#include <QMetaObject>

#include <unistd.h>

namespace wf {

// The server's side of an in-memory connection.
class MemoryAutomationConnection : public AutomationConnection {
public:
    explicit MemoryAutomationConnection(MemoryAutomationClient* peer) : m_peer(peer) {}
    ~MemoryAutomationConnection() override { closeTransport(); }

    void deliver(const QByteArray& bytes) {
        QMetaObject::invokeMethod(
            this, [this, bytes] { receive(bytes); }, Qt::QueuedConnection);
    }
    // The pointer is cleared at once and not in the queued call, so writes made until that call
    // runs are dropped.
    void peerClosed() {
        m_peer = nullptr;
        QMetaObject::invokeMethod(
            this, [this] { transportClosed(); }, Qt::QueuedConnection);
    }

protected:
    void writeBytes(const QByteArray& bytes) override {
        if (m_peer) m_peer->deliver(bytes);
    }
    void closeTransport() override {
        if (MemoryAutomationClient* peer = m_peer) {
            m_peer = nullptr;
            peer->peerClosed();
        }
    }

private:
    QPointer<MemoryAutomationClient> m_peer;
};

MemoryAutomationClient::MemoryAutomationClient(QObject* parent) : AutomationClientChannel(parent) {}

MemoryAutomationClient::~MemoryAutomationClient() {
    closeTransport();
}

void MemoryAutomationClient::writeBytes(const QByteArray& bytes) {
    if (m_peer) m_peer->deliver(bytes);
}

void MemoryAutomationClient::closeTransport() {
    if (MemoryAutomationConnection* peer = m_peer) {
        m_peer = nullptr;
        peer->peerClosed();
    }
}

void MemoryAutomationClient::deliver(const QByteArray& bytes) {
    QMetaObject::invokeMethod(
        this, [this, bytes] { receive(bytes); }, Qt::QueuedConnection);
}

void MemoryAutomationClient::peerClosed() {
    m_peer = nullptr;
    QMetaObject::invokeMethod(
        this, [this] { transportClosed(); }, Qt::QueuedConnection);
}

MemoryAutomationServer::MemoryAutomationServer(QObject* parent) : AutomationListener(parent) {}

MemoryAutomationServer::~MemoryAutomationServer() = default;

// A peerUserId of -1 becomes getuid(), while 0 or more goes to offer unchanged, so a test can play
// another user.
MemoryAutomationClient* MemoryAutomationServer::Connect(qint64 peerUserId, QObject* parent) {
    auto* client = new MemoryAutomationClient(parent);
    auto* connection = new MemoryAutomationConnection(client);
    client->m_peer = connection;
    // Announced from the event loop, as a socket's connection would be.
    const qint64 peer = peerUserId < 0 ? static_cast<qint64>(::getuid()) : peerUserId;
    // The connection may be deleted before the queued offer runs; the guard is then null and
    // nothing is announced.
    QPointer<MemoryAutomationConnection> guard(connection);
    connection->setParent(this);
    QMetaObject::invokeMethod(
        this,
        [this, guard, peer] {
            if (guard) offer(guard, peer);
        },
        Qt::QueuedConnection);
    return client;
}

} // namespace wf
