#pragma once

// The automation service of the plug-in server: every connection that a listener of the automation
// channel hands out gets an automation object of its own (TMarlowenExtMarlowenExt), which serves the
// connection's requests one at a time through the one request dispatcher. The object belongs to its
// connection, known by an id of its own (the connection itself only through a QPointer, since it may go
// in any turn of the event loop). A connection that closes releases its object; what the object left open
// ends with it: its dialog is cancelled, a running translation is stopped and awaited, and the request it
// opened is closed, so that a client killed in the middle of a request never blocks the next one.
//
// Destroy the service before the dispatcher.

#include <QObject>
#include <QPointer>

#include <map>
#include <memory>

namespace wf {

class AutomationConnection;
class AutomationListener;
class TCommControl;
class TMarlowenExtMarlowenExt;

class TExtAutomationService : public QObject {
    Q_OBJECT
public:
    explicit TExtAutomationService(TCommControl& comm, QObject* parent = nullptr);
    ~TExtAutomationService() override;

    // Serves the connections the listener hands out from now on (one service may serve several).
    void Serve(AutomationListener& listener);
    // Automation objects alive.
    int ObjectCount() const { return static_cast<int>(m_clients.size()); }

signals:
    // The number of automation objects changed; 0 when the last one was released.
    void objectCountChanged(int count);

private:
    struct Client {
        QPointer<AutomationConnection> Connection;
        std::unique_ptr<TMarlowenExtMarlowenExt> Object;
        bool InFlight = false;
        bool Closed = false;
    };

    void accept(AutomationConnection* connection);
    void request(quint64 id, const QJsonObject& request);
    void closed(quint64 id);
    void release(quint64 id);

    TCommControl& m_comm;
    std::map<quint64, Client> m_clients;
    quint64 m_nextId = 1;
};

} // namespace wf
