#include "platform/automation_local_socket.h"

#include "platform/instance_channel.h"
#include "platform/user_socket_folders.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <sys/socket.h>

#include <unistd.h>

namespace wf {

namespace {

// How long a refused peer may go on sending before its socket is closed for good.
constexpr int RefusedLingerMs = 5000;

// The server's side of a local-socket connection.
class LocalAutomationConnection : public AutomationConnection {
public:
    explicit LocalAutomationConnection(QLocalSocket* socket) : m_socket(socket) {
        m_socket->setParent(this);
        connect(m_socket, &QLocalSocket::readyRead, this, [this] { receive(m_socket->readAll()); });
        connect(m_socket, &QLocalSocket::disconnected, this, [this] { transportClosed(); });
    }
    // Bytes that came with the connection, before the signals were connected.
    void readWaiting() {
        if (m_socket && m_socket->bytesAvailable() > 0) receive(m_socket->readAll());
        if (m_socket && m_socket->state() != QLocalSocket::ConnectedState) transportClosed();
    }

protected:
    void writeBytes(const QByteArray& bytes) override {
        if (m_socket) m_socket->write(bytes);
    }
    void closeTransport() override {
        if (!m_socket) return;
        disconnect(m_socket, nullptr, this, nullptr);
        // An answer or error line written last goes out before the connection closes.
        m_socket->flush();
        m_socket->abort();
    }
    void closeTransportAfterRefusal() override {
        // Closed at once, the socket would make the peer's next write fail, and the peer would lose the error
        // line with it. Only the server's side of the stream ends; what the peer still sends is read and
        // dropped until it closes, or for a while at most. The socket outlives this connection.
        QLocalSocket* socket = m_socket;
        disconnect(socket, nullptr, this, nullptr);
        socket->flush();
        ::shutdown(static_cast<int>(socket->socketDescriptor()), SHUT_WR);
        socket->setParent(parent());
        m_socket = nullptr;
        connect(socket, &QLocalSocket::readyRead, socket, [socket] { socket->readAll(); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(RefusedLingerMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        if (socket->state() != QLocalSocket::ConnectedState) socket->deleteLater();
    }

private:
    QLocalSocket* m_socket;
};

} // namespace

QString AutomationFolder() {
    return UserRuntimeFolder() + QStringLiteral("/wrenfield-automation");
}

QString AutomationSocketPath(int productId) {
    return AutomationFolder() + u'/' + QString::number(productId);
}

// ---- server ----

LocalAutomationServer::LocalAutomationServer(QObject* parent)
    : AutomationListener(parent), PeerUserId(LocalPeerUserId) {}

LocalAutomationServer::~LocalAutomationServer() {
    Close();
}

bool LocalAutomationServer::IsListening() const {
    return m_server && m_server->isListening();
}

bool LocalAutomationServer::Listen(const QString& socketPath) {
    if (IsListening()) return true;
    m_error.clear();
    m_path = socketPath;
    if (!PrepareUserOnlyFolder(QFileInfo(socketPath).absolutePath(), m_error)) return false;
    const QFileInfo existing(socketPath);
    if (existing.exists() || existing.isSymLink()) {
        if (existing.isDir() || existing.isSymLink()) {
            m_error = QStringLiteral("%1 is not a socket").arg(socketPath);
            return false;
        }
        QLocalSocket probe;
        probe.connectToServer(socketPath);
        if (probe.waitForConnected(1000)) {
            probe.abort();
            m_error = QStringLiteral("a server already listens on %1").arg(socketPath);
            return false;
        }
        // A server that ended without removing its socket.
        QLocalServer::removeServer(socketPath);
    }
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &LocalAutomationServer::acceptConnections);
    }
    if (!m_server->listen(socketPath)) {
        m_error = m_server->errorString();
        return false;
    }
    return true;
}

void LocalAutomationServer::Close() {
    if (m_server) m_server->close(); // removes the socket file
}

void LocalAutomationServer::acceptConnections() {
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        const qint64 peer = PeerUserId ? PeerUserId(socket->socketDescriptor()) : -1;
        auto* connection = new LocalAutomationConnection(socket);
        offer(connection, peer);
        if (connection->IsOpen()) connection->readWaiting();
    }
}

// ---- client ----

LocalAutomationClient::LocalAutomationClient(QObject* parent)
    : AutomationClientChannel(parent), PeerUserId(LocalPeerUserId) {}

LocalAutomationClient::~LocalAutomationClient() {
    if (m_socket) {
        disconnect(m_socket, nullptr, this, nullptr);
        m_socket->abort();
    }
}

bool LocalAutomationClient::ConnectTo(const QString& socketPath, int timeoutMs) {
    m_error.clear();
    if (!IsUserOnlyFolder(QFileInfo(socketPath).absolutePath())) {
        m_error = QStringLiteral("%1 is not in a folder of this user only").arg(socketPath);
        return false;
    }
    auto* socket = new QLocalSocket(this);
    socket->connectToServer(socketPath);
    if (!socket->waitForConnected(timeoutMs)) {
        m_error = socket->errorString();
        delete socket;
        return false;
    }
    const qint64 peer = PeerUserId ? PeerUserId(socket->socketDescriptor()) : -1;
    if (peer < 0 || peer != static_cast<qint64>(::getuid())) {
        m_error = QStringLiteral("the server on %1 runs under another user").arg(socketPath);
        socket->abort();
        delete socket;
        return false;
    }
    if (m_socket) {
        disconnect(m_socket, nullptr, this, nullptr);
        m_socket->abort();
        m_socket->deleteLater();
    }
    m_socket = socket;
    connect(m_socket, &QLocalSocket::readyRead, this, [this] { receive(m_socket->readAll()); });
    connect(m_socket, &QLocalSocket::disconnected, this, [this] { transportClosed(); });
    if (m_socket->bytesAvailable() > 0) receive(m_socket->readAll());
    return true;
}

void LocalAutomationClient::writeBytes(const QByteArray& bytes) {
    if (m_socket) m_socket->write(bytes);
}

void LocalAutomationClient::closeTransport() {
    if (!m_socket) return;
    disconnect(m_socket, nullptr, this, nullptr);
    // What was sent goes out before the connection closes.
    m_socket->flush();
    m_socket->abort();
}

} // namespace wf
