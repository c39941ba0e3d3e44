/*
 * Each connection gets a record in m_clients under a number that is not used twice, and requests
 * and answers find their way by that number. A request sets InFlight and its answer clears it; a
 * close sets Closed. If a member is still running at the close, its answer releases the record,
 * otherwise the close does so itself.
 */
#include "plugin-server/ext_automation_service.h"

#include "platform/automation_channel.h"
#include "plugin-server/marlowen_ext.h"

#include <QMetaObject>

namespace wf {

TExtAutomationService::TExtAutomationService(TCommControl& comm, QObject* parent)
    : QObject(parent), m_comm(comm) {}

TExtAutomationService::~TExtAutomationService() {
    // Answers still due go nowhere now (they check that the service is alive); the objects close the
    // requests they opened.
    for (auto& [id, client] : m_clients) {
        if (client.InFlight) m_comm.AbandonOwner(client.Object.get());
    }
    // The object destructors call ReleaseOwner, so the dispatcher must still exist here.
    m_clients.clear();
}

void TExtAutomationService::Serve(AutomationListener& listener) {
    connect(&listener, &AutomationListener::newConnection, this, &TExtAutomationService::accept);
}

void TExtAutomationService::accept(AutomationConnection* connection) {
    const quint64 id = m_nextId++;
    Client& client = m_clients[id];
    client.Connection = connection;
    client.Object = std::make_unique<TMarlowenExtMarlowenExt>(m_comm);
    connect(connection, &AutomationConnection::requestReceived, this,
            [this, id](const QJsonObject& message) { request(id, message); });
    connect(connection, &AutomationConnection::closed, this, [this, id] { closed(id); });
    emit objectCountChanged(ObjectCount());
}

void TExtAutomationService::request(quint64 id, const QJsonObject& message) {
    const auto found = m_clients.find(id);
    if (found == m_clients.end() || found->second.Closed) return;
    // Set before Invoke, because a member such as Direction answers before Invoke returns; set
    // afterwards, the flag would stay on.
    found->second.InFlight = true;
    QPointer<TExtAutomationService> alive(this);
    found->second.Object->Invoke(message, [alive, id](const TExtAnswer& answer) {
        if (!alive) return;
        const auto client = alive->m_clients.find(id);
        // A second answer to the same request finds the flag cleared and is dropped.
        if (client == alive->m_clients.end() || !client->second.InFlight) return;
        client->second.InFlight = false;
        if (client->second.Closed) {
            alive->release(id);
        } else if (client->second.Connection) {
            client->second.Connection->Reply(answer.ToJson());
        }
    });
}

void TExtAutomationService::closed(quint64 id) {
    const auto found = m_clients.find(id);
    if (found == m_clients.end() || found->second.Closed) return;
    Client& client = found->second;
    // Set before AbandonOwner: an answer that comes at once must see it, to release the record
    // instead of replying.
    client.Closed = true;
    // A member still running is ended first; the object goes when its answer is in.
    if (client.InFlight)
        m_comm.AbandonOwner(client.Object.get());
    else
        release(id);
}

void TExtAutomationService::release(quint64 id) {
    // Never from inside a call of the object itself.
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            // A record already erased gives 0 here, so the signal is not sent twice.
            if (m_clients.erase(id) > 0) emit objectCountChanged(ObjectCount());
        },
        Qt::QueuedConnection);
}

} // namespace wf
