#pragma once

// The client library of the plug-in server: typed calls of the automation members over the automation
// channel. Each call sends one request and waits for its answer, running the calling thread's event loop
// meanwhile. When nobody answers on the server's socket, Connect starts the server from its registration
// record and tries again until its time limit.
//
//   TMarlowenExtClient client;
//   QString error;
//   if (!client.Connect(error)) ...;
//   client.SetDirection(14);
//   client.FFInit();
//   client.SetFFTextIn(u"The house."_s);
//   TExtCallResult out = client.FFTextOut();   // out.Text() is the translation when out.Ok()

#include "plugin-server/client/ext_protocol.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

namespace wf {

class AutomationClientChannel;

struct TExtCallResult {
    TExtStatus Status = TExtStatus::Error;
    QJsonValue Value;
    // Why, for a status of error or invalid.
    QString Message;

    bool Ok() const { return Status == TExtStatus::Ok; }
    QString Text() const { return Value.toString(); }
    int Number() const { return Value.toInt(); }
};

class TMarlowenExtClient {
public:
    // Opens a channel to the server; false, with the reason, when nobody answers.
    using Connector = std::function<std::unique_ptr<AutomationClientChannel>(QString& error)>;
    // Starts a program with the argument vector (program first) and does not wait for it.
    using Starter = std::function<bool(const QStringList& command, QString& error)>;

    // The default connector reaches the local socket of this product's server.
    explicit TMarlowenExtClient(Connector connector = {});
    ~TMarlowenExtClient();
    TMarlowenExtClient(const TMarlowenExtClient&) = delete;
    TMarlowenExtClient& operator=(const TMarlowenExtClient&) = delete;

    // A connector to the local socket at the path.
    static Connector LocalSocket(const QString& socketPath, int timeoutMs = 2000);

    // Connects; when nobody answers and starting the server is on, starts the server from its registration
    // record and tries again every retry interval until the start timeout has passed, or until the server
    // started (by the default starter) has ended without answering.
    bool Connect(QString& error);
    bool IsConnected() const;
    void Disconnect();

    // Whether Connect starts the server when nobody answers (on by default).
    void SetStartServer(bool start) { m_startServer = start; }
    // How long Connect waits for a started server (15 s by default) and how often it tries (every 100 ms).
    void SetStartTimeout(int milliseconds) { m_startTimeoutMs = milliseconds; }
    void SetRetryInterval(int milliseconds) { m_retryIntervalMs = milliseconds; }
    // How the server is started; by default detached, with its standard streams on the null device.
    void SetStarter(Starter starter) { m_startProgram = std::move(starter); }
    // The longest wait for one answer; 0 (the default) waits as long as the connection stays open.
    void SetCallTimeout(int milliseconds) { m_callTimeoutMs = milliseconds; }

    // One request; the answer, or the status error with a message when the connection is closed or the
    // answer does not come in time.
    TExtCallResult Call(const QString& member, const QJsonValue& value = QJsonValue());

    // The members.
    TExtCallResult Direction();
    TExtCallResult SetDirection(int pair);
    TExtCallResult Translate(int appId, bool selection);
    TExtCallResult ShowOptions(int appId = 0);
    TExtCallResult TestProc();
    TExtCallResult SetFFTextIn(const QString& text);
    TExtCallResult FFTextOut();
    TExtCallResult FFInit();
    TExtCallResult FFFinish();
    TExtCallResult FFStop();
    TExtCallResult SetFFHTMLTextIn(const QString& html);
    TExtCallResult FFHTMLTextOut();
    TExtCallResult ChooseDirection();

    // The channel in use (null before Connect); tests send raw lines through it.
    AutomationClientChannel* Channel() const { return m_channel.get(); }

private:
    void adopt(std::unique_ptr<AutomationClientChannel> channel);

    bool m_startServer = true;
    int m_startTimeoutMs = 15000;
    int m_retryIntervalMs = 100;
    Starter m_startProgram;
    int m_callTimeoutMs = 0;
    Connector m_connector;
    std::unique_ptr<AutomationClientChannel> m_channel;
    // The process the default starter started last (0: none, or started another way).
    qint64 m_startedPid = 0;
    // A call is waiting for its answer.
    bool m_inCall = false;
    // The reason of an error line that came while no call waited.
    QString m_refusal;
};

} // namespace wf
