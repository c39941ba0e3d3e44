/*
 * Carries one-line records between processes over local sockets. Broadcast encodes a notice once
 * and opens a client socket for each socket file in the folder; at the receiving end
 * acceptConnections checks who is calling, and readFrom waits for a full line, decodes it and
 * hands it to OnNotice. Receiving needs a successful Listen, sending does not. Deliveries and
 * reads run as signal handlers, so the channel's thread needs a running event loop.
 */
#include "platform/instance_channel.h"

#include "platform/user_socket_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRandomGenerator>

#include <limits>

#include <sys/socket.h>
#include <unistd.h>

namespace wf {

namespace {

// A record line is short; anything longer is not one of ours.
constexpr int MaxRecordBytes = 512;
// Shared by SocketPath and the name filter in Broadcast; a socket with another ending would not be
// found by the senders.
constexpr char SocketSuffix[] = ".sock";

// Both bounds are inclusive, and value keeps its old content on failure. With 0..65535, "65535"
// passes while "65536" and an empty text fail.
bool parseInt(const QByteArray& text, qint64 low, qint64 high, qint64& value) {
    bool ok = false;
    const qint64 parsed = text.toLongLong(&ok, 10); // C locale: never the process locale
    if (!ok || parsed < low || parsed > high) return false;
    value = parsed;
    return true;
}

// Accepts lower-case hex digits only, the form the constructor produces, so decoding the id as
// Latin-1 loses nothing.
bool isInstanceId(const QByteArray& text) {
    if (text.isEmpty() || text.size() > 64) return false;
    for (char c : text) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!hex) return false;
    }
    return true;
}

// Guards both message names and the program name that becomes part of a file name: no slash, dot
// or tab gets through. The ASCII test is needed because isLetterOrNumber accepts letters of other
// scripts too.
bool isPlainName(const QString& text) {
    if (text.isEmpty() || text.size() > 64) return false;
    for (QChar c : text) {
        if (c.unicode() > 127 || !(c.isLetterOrNumber() || c == u'_' || c == u'-')) return false;
    }
    return true;
}

} // namespace

// Fields are written unchecked. A name with a space or a product id of 70000 still gives a line,
// which DecodeInstanceNotice then refuses at the receiver.
QByteArray EncodeInstanceNotice(const TInstanceNotice& notice) {
    QByteArray line = notice.Name.toUtf8();
    line += '\t';
    line += QByteArray::number(notice.ProductId);
    line += '\t';
    line += QByteArray::number(notice.ProgramMode);
    line += '\t';
    line += QByteArray::number(notice.LParam);
    line += '\t';
    line += notice.InstanceId.toUtf8();
    line += '\n';
    return line;
}

// The notice is filled only after all five fields have passed, so a false result leaves it
// unchanged. Empty fields survive the split and fail their own check; an extra tab gives six
// fields and is refused.
bool DecodeInstanceNotice(const QByteArray& line, TInstanceNotice& notice) {
    if (line.size() > MaxRecordBytes || !line.endsWith('\n')) return false;
    const QList<QByteArray> fields = line.chopped(1).split('\t');
    if (fields.size() != 5) return false;
    const QString name = QString::fromUtf8(fields[0]);
    if (!isPlainName(name)) return false;
    qint64 product = 0, mode = 0, lParam = 0;
    if (!parseInt(fields[1], 0, 65535, product) || !parseInt(fields[2], 0, 65535, mode) ||
        !parseInt(fields[3], std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), lParam) ||
        !isInstanceId(fields[4])) {
        return false;
    }
    notice.Name = name;
    notice.ProductId = static_cast<int>(product);
    notice.ProgramMode = static_cast<int>(mode);
    notice.LParam = lParam;
    notice.InstanceId = QString::fromLatin1(fields[4]);
    return true;
}

// The kernel supplies these credentials, not the peer's data. The unsigned user id is widened to
// 64 bits, so no real id can equal the -1 of a failure.
qint64 LocalPeerUserId(qintptr socketDescriptor) {
    if (socketDescriptor < 0) return -1;
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0 ||
        size != sizeof credentials) {
        return -1;
    }
    return static_cast<qint64>(credentials.uid);
}

InstanceChannel::InstanceChannel(const QString& programName, const QString& folder, QObject* parent)
    : QObject(parent), m_programName(isPlainName(programName) ? programName : QStringLiteral("program")),
      m_folder(folder.isEmpty() ? DefaultFolder() : folder) {
    const quint64 high = QRandomGenerator::system()->generate64();
    const quint64 low = QRandomGenerator::system()->generate64();
    // Padding keeps the id at 32 digits: a half of 0xab becomes "00000000000000ab". Without it,
    // different pairs of halves could join into the same text.
    m_instanceId = QString::number(high, 16).rightJustified(16, u'0') + QString::number(low, 16).rightJustified(16, u'0');
}

InstanceChannel::~InstanceChannel() {
    if (m_server) {
        m_server->close(); // removes the socket file
    }
}

QString InstanceChannel::DefaultFolder() {
    return UserRuntimeFolder() + QStringLiteral("/wrenfield-notices");
}

QString InstanceChannel::SocketPath() const {
    // The random id keeps two runs of one program apart. Linux limits a socket path to 108 bytes,
    // so a very long folder makes listen() fail.
    return m_folder + u'/' + m_programName + u'-' + m_instanceId + QLatin1String(SocketSuffix);
}

bool InstanceChannel::IsListening() const { return m_server && m_server->isListening(); }

// May be called again after a failure: the server object is kept and reused, so newConnection is
// connected once.
bool InstanceChannel::Listen() {
    if (IsListening()) return true;
    m_error.clear();
    if (!PrepareUserOnlyFolder(m_folder, m_error)) return false;
    if (!m_server) {
        m_server = new QLocalServer(this);
        // Has to be set before listen(), which applies the access rights when it creates the
        // socket.
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::acceptConnections);
    }
    if (!m_server->listen(SocketPath())) {
        m_error = m_server->errorString();
        return false;
    }
    return true;
}

// Takes the notice by value because the id in it is overwritten with this channel's own.
void InstanceChannel::Broadcast(TInstanceNotice notice) {
    notice.InstanceId = m_instanceId;
    const QByteArray record = EncodeInstanceNotice(notice);
    const QDir folder(m_folder);
    // Qt counts sockets as system files, so without QDir::System the list would leave them out.
    const QStringList sockets =
        folder.entryList({QStringLiteral("*") + QLatin1String(SocketSuffix)}, QDir::System | QDir::Files);
    for (const QString& entry : sockets) {
        const QString path = folder.filePath(entry);
        auto* socket = new QLocalSocket(this);
        // The handlers are attached before connectToServer, since a local connection can succeed
        // or fail within that call. The record is captured by value because the write may happen
        // after Broadcast has returned.
        connect(socket, &QLocalSocket::connected, socket, [socket, record] {
            socket->write(record);
            socket->disconnectFromServer(); // flushes the record first
        });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::errorOccurred, socket, [socket, path](QLocalSocket::LocalSocketError error) {
            // Nobody listens there any more: the program ended without removing its socket.
            if (error == QLocalSocket::ConnectionRefusedError || error == QLocalSocket::ServerNotFoundError) {
                // Checked again at the time of the error: the entry may have gone since the
                // listing, and folders and links are left alone. Other errors, such as a timeout,
                // keep the file.
                const QFileInfo info(path);
                if (info.exists() && !info.isDir() && !info.isSymLink()) QFile::remove(path);
            }
            socket->deleteLater();
        });
        socket->connectToServer(path);
    }
}

void InstanceChannel::acceptConnections() {
    // One signal can stand for several waiting connections, so the queue is emptied. The user
    // check comes before any byte is read.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (LocalPeerUserId(socket->socketDescriptor()) != static_cast<qint64>(::getuid())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes that came in before readyRead was connected may raise no further signal, so they
        // are read here.
        if (socket->bytesAvailable() > 0) readFrom(socket);
    }
}

// Runs again as more data arrives; an incomplete line stays in the socket's buffer until its
// newline comes, unless it outgrows the limit.
void InstanceChannel::readFrom(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > MaxRecordBytes) socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(MaxRecordBytes + 1);
    socket->disconnectFromServer();
    TInstanceNotice notice;
    if (DecodeInstanceNotice(line, notice) && OnNotice) OnNotice(notice);
}

} // namespace wf
