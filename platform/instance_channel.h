#pragma once

// Notices between the running programs of the suite on this desktop (user dictionaries saved, plug-in host
// shutting down). Every program listens on a local socket of its own in one folder that only the user can
// enter; a notice goes to every socket in that folder, the sender's own included, and never waits for the
// receivers. A socket nobody listens on any more is removed when a notice finds it dead.
//
// The receiver takes a notice only from a peer running under the same user id, and only when it is one
// well-formed record line: name, product id, program mode, parameter and the sender's instance id, each
// separated by a tab.

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;

namespace wf {

struct TInstanceNotice {
    QString Name;        // the message name, e.g. "OBWUserDictChange"
    int ProductId = 0;   // 0..65535
    int ProgramMode = 0; // 0..65535
    qint64 LParam = 0;
    QString InstanceId;  // the sender's channel id
};

// The record line of a notice, and its reading; false for anything that is not one well-formed record.
QByteArray EncodeInstanceNotice(const TInstanceNotice& notice);
bool DecodeInstanceNotice(const QByteArray& line, TInstanceNotice& notice);

class InstanceChannel : public QObject {
    Q_OBJECT
public:
    // programName names this program's socket (letters and digits); folder is where the sockets live
    // (DefaultFolder when empty).
    explicit InstanceChannel(const QString& programName, const QString& folder = QString(),
                             QObject* parent = nullptr);
    ~InstanceChannel() override;

    // The folder of the running user's sockets: "wrenfield-notices" in the runtime directory.
    static QString DefaultFolder();

    // Creates the folder (mode 0700; an existing one must belong to the user and is narrowed to 0700) and
    // starts listening. False, with ErrorText set, when that cannot be done; notices can still be sent.
    bool Listen();
    bool IsListening() const;
    QString ErrorText() const { return m_error; }

    // A random id drawn when the channel is made; every notice this channel sends carries it.
    QString InstanceId() const { return m_instanceId; }
    QString Folder() const { return m_folder; }
    QString SocketPath() const;

    // Sends the notice (with this channel's instance id) to every socket of the folder and returns at once;
    // the deliveries finish in the event loop.
    void Broadcast(TInstanceNotice notice);

    // Called on the channel's thread for each notice received.
    std::function<void(const TInstanceNotice&)> OnNotice;

private:
    void acceptConnections();
    void readFrom(QLocalSocket* socket);

    QString m_programName;
    QString m_folder;
    QString m_instanceId;
    QString m_error;
    QLocalServer* m_server = nullptr;
};

// The user id of the peer of a connected local socket; -1 when it cannot be told.
qint64 LocalPeerUserId(qintptr socketDescriptor);

} // namespace wf
