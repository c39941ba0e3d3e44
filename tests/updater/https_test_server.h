#pragma once

// A small HTTPS server on 127.0.0.1 for the updater tests, running on the test's own thread (the
// updater's requests run in a local event loop, which serves it too). Each path answers as set with
// Serve; an unknown path gets 404. Each connection serves one request and is closed.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslServer>
#include <QString>
#include <QStringList>

#include <functional>

class QSslSocket;

namespace wf::testing {

struct TestResponse {
    int Status = 200;
    QByteArray Body;
    QList<QPair<QByteArray, QByteArray>> Headers;
    // A Content-Length other than the body's (-1: the body's size).
    qint64 DeclaredLength = -1;
    // Send only this many bytes of the body, then keep the connection open without sending more (-1: all).
    qint64 StallAfter = -1;
};

class HttpsTestServer : public QObject {
    Q_OBJECT
public:
    // With untrusted the server shows a certificate that no trusted authority signed.
    explicit HttpsTestServer(bool untrusted = false);
    ~HttpsTestServer() override;

    bool IsListening() const { return m_server.isListening(); }
    quint16 Port() const { return m_server.serverPort(); }
    // "https://127.0.0.1:<port>" followed by the path.
    QString Url(const QString& path) const;

    void Serve(const QString& path, const TestResponse& response) { m_responses.insert(path, response); }
    void Serve(const QString& path, const QByteArray& body) { Serve(path, TestResponse{200, body, {}, -1, -1}); }
    void Redirect(const QString& path, const QString& location);

    // The request paths received, in order (as the request line gives them), and their user agents.
    const QStringList& Requests() const { return m_requests; }
    const QStringList& UserAgents() const { return m_userAgents; }
    int RequestCount(const QString& path) const { return static_cast<int>(m_requests.count(path)); }
    // Body bytes sent so far for the path.
    qint64 BytesSent(const QString& path) const { return m_sent.value(path); }
    // Called once a response has been sent (its path).
    std::function<void(const QString&)> OnServed;

private:
    void accept();
    void handle(QSslSocket* socket);

    QSslServer m_server;
    QHash<QString, TestResponse> m_responses;
    QHash<QSslSocket*, QByteArray> m_pending;
    QList<QPointer<QSslSocket>> m_stalled;
    QStringList m_requests;
    QStringList m_userAgents;
    QHash<QString, qint64> m_sent;
};

// A port on 127.0.0.1 where nothing listens.
quint16 closedPort();

} // namespace wf::testing
