#pragma once

// The automation channel in memory, for tests: a server end and client ends joined without a socket. The
// bytes travel as they would through a socket (so the server's line checks apply), delivered from the
// event loop; closing one end closes the other.

#include "platform/automation_channel.h"

#include <QPointer>

namespace wf {

class MemoryAutomationConnection;

class MemoryAutomationClient : public AutomationClientChannel {
    Q_OBJECT
public:
    explicit MemoryAutomationClient(QObject* parent = nullptr);
    ~MemoryAutomationClient() override;

protected:
    void writeBytes(const QByteArray& bytes) override;
    void closeTransport() override;

private:
    friend class MemoryAutomationServer;
    friend class MemoryAutomationConnection;
    void deliver(const QByteArray& bytes);
    void peerClosed();

    QPointer<MemoryAutomationConnection> m_peer;
};

class MemoryAutomationServer : public AutomationListener {
    Q_OBJECT
public:
    explicit MemoryAutomationServer(QObject* parent = nullptr);
    ~MemoryAutomationServer() override;

    // A new client end connected to this server, owned by the caller. peerUserId stands for the user id
    // the server would read from a socket (-1: the running user's).
    MemoryAutomationClient* Connect(qint64 peerUserId = -1, QObject* parent = nullptr);
};

} // namespace wf
