/*
 * Answers HTTPS requests from a table of prepared responses, all on the thread that owns the
 * server, which must run an event loop for it. A connection's bytes are collected until its header
 * block is complete; then the path and user agent are logged and one reply is written. After that
 * the connection is closed, or kept open and remembered if the response is to stall.
 */
#include "https_test_server.h"

#include "test_authority.h"

#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>

namespace wf::testing {

namespace {

QByteArray reasonOf(int status) {
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

HttpsTestServer::HttpsTestServer(bool untrusted) {
    const TestAuthority& authority = testAuthority();
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(untrusted ? authority.UntrustedCertificate : authority.ServerCertificate);
    configuration.setPrivateKey(untrusted ? authority.UntrustedKey : authority.ServerKey);
    // The server asks its clients for no certificate; checking the server's own is left to the
    // client.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(configuration);
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &HttpsTestServer::accept);
    // Port 0 lets the system choose a free port, which Port() then reports.
    m_server.listen(QHostAddress::LocalHost, 0);
}

HttpsTestServer::~HttpsTestServer() {
    // Clients may have hung up already and their sockets been deleted; the QPointer is null then.
    for (const QPointer<QSslSocket>& socket : m_stalled)
        if (socket) socket->abort();
}

QString HttpsTestServer::Url(const QString& path) const {
    return QStringLiteral("https://127.0.0.1:%1%2").arg(Port()).arg(path);
}

void HttpsTestServer::Redirect(const QString& path, const QString& location) {
    TestResponse response;
    response.Status = 302;
    response.Headers.append({"Location", location.toUtf8()});
    Serve(path, response);
}

void HttpsTestServer::accept() {
    while (m_server.hasPendingConnections()) {
        auto* socket = qobject_cast<QSslSocket*>(m_server.nextPendingConnection());
        if (!socket) continue;
        socket->setParent(this);
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { handle(socket); });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes that came before readyRead was connected raise no signal of their own, so they are
        // handled here.
        if (socket->bytesAvailable() > 0) handle(socket);
    }
}

void HttpsTestServer::handle(QSslSocket* socket) {
    QByteArray& pending = m_pending[socket];
    pending += socket->readAll();
    const qsizetype headerEnd = pending.indexOf("\r\n\r\n");
    // A request may come in several pieces. What has come so far stays in m_pending until the
    // blank line arrives.
    if (headerEnd < 0) return;
    const QList<QByteArray> lines = pending.left(headerEnd).split('\n');
    // The reference pending is invalid from here on; lines holds its own copies.
    m_pending.remove(socket);
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    // "GET /list HTTP/1.1" gives "/list", with percent signs and query left as sent. A malformed
    // line gives an empty path.
    const QString path = QString::fromLatin1(requestLine.value(1));
    QString userAgent;
    for (const QByteArray& line : lines) {
        // 11 is the length of "user-agent:". Only the copy that is compared is lowered, so the
        // value keeps its case.
        if (line.toLower().startsWith("user-agent:")) userAgent = QString::fromLatin1(line.mid(11).trimmed());
    }
    m_requests.append(path);
    m_userAgents.append(userAgent);

    TestResponse response = m_responses.value(path, TestResponse{404, "not here", {}, -1, -1});
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(response.Status) + ' ' + reasonOf(response.Status) + "\r\n";
    // A declared length of 1000 with the 9 bytes "only part" promises more than is sent before the
    // connection closes.
    const qint64 length = response.DeclaredLength >= 0 ? response.DeclaredLength : response.Body.size();
    reply += "Content-Length: " + QByteArray::number(length) + "\r\n";
    reply += "Content-Type: application/octet-stream\r\nConnection: close\r\n";
    for (const auto& [name, value] : response.Headers) reply += name + ": " + value + "\r\n";
    reply += "\r\n";
    // Content-Length still gives the full size: with 1000 bytes and StallAfter 10, the client
    // waits for 990 more.
    const QByteArray body = response.StallAfter >= 0 ? response.Body.left(response.StallAfter) : response.Body;
    reply += body;
    socket->write(reply);
    socket->flush();
    m_sent[path] += body.size();
    if (response.StallAfter >= 0) {
        m_stalled.append(socket);
    } else {
        // Closes only after the bytes still waiting have been written.
        socket->disconnectFromHost();
    }
    if (OnServed) OnServed(path);
}

quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    // The port is free again on return, so a connection to it is refused as long as no other
    // program takes it.
    probe.close();
    return port;
}

} // namespace wf::testing
