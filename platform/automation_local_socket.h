#pragma once

// The automation channel over a local socket: "wrenfield-automation/<product id>" in the user's runtime
// folder, a folder of its own that only the user can enter. Each side checks the user id of the other
// (SO_PEERCRED) and drops a peer of another user.

#include "platform/automation_channel.h"

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace wf {

// "wrenfield-automation" in the user's runtime folder.
QString AutomationFolder();
// The socket of the product's server: AutomationFolder()/<product id>.
QString AutomationSocketPath(int productId);

class LocalAutomationServer : public AutomationListener {
    Q_OBJECT
public:
    explicit LocalAutomationServer(QObject* parent = nullptr);
    ~LocalAutomationServer() override;

    // Prepares the socket's folder (mode 0700; an existing one must belong to the user), removes a socket
    // file that nobody answers on any more and listens. False, with ErrorText, when that cannot be done,
    // for example because a server already listens there.
    bool Listen(const QString& socketPath);
    bool IsListening() const;
    void Close();
    QString SocketPath() const { return m_path; }
    QString ErrorText() const { return m_error; }

    // The user id of a connected peer (LocalPeerUserId); a seam for tests.
    std::function<qint64(qintptr socketDescriptor)> PeerUserId;

private:
    void acceptConnections();

    QLocalServer* m_server = nullptr;
    QString m_path;
    QString m_error;
};

class LocalAutomationClient : public AutomationClientChannel {
    Q_OBJECT
public:
    explicit LocalAutomationClient(QObject* parent = nullptr);
    ~LocalAutomationClient() override;

    // Connects, waiting at most the time given; false, with ErrorText, when nobody answers there, the
    // folder is not the user's own or the server runs under another user id.
    bool ConnectTo(const QString& socketPath, int timeoutMs);
    QString ErrorText() const { return m_error; }

    // The user id of the server (LocalPeerUserId); a seam for tests.
    std::function<qint64(qintptr socketDescriptor)> PeerUserId;

protected:
    void writeBytes(const QByteArray& bytes) override;
    void closeTransport() override;

private:
    QLocalSocket* m_socket = nullptr;
    QString m_error;
};

} // namespace wf
