/*
 * Carries calls to the plug-in server as JSON requests over a channel that m_connector opens.
 * Connect tries the connector once, then may start the server and go on trying until it answers,
 * its process ends or the deadline passes. The typed members all go through Call, which sends one
 * request and runs a nested event loop until an answer, a close or a timeout. m_inCall tells the
 * listener set up by adopt whether a line answers a call; if not, its value is kept in m_refusal
 * for the message of a later failure.
 */
#include "plugin-server/client/ext_client.h"

#include "foundation/product/product_record.h"
#include "platform/automation_local_socket.h"
#include "plugin-server/client/ext_registration.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QEventLoop>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>

namespace wf {

namespace {

// Starts the server on its own, its standard streams on the null device: it outlives the client, and must
// not hold the client's output open (a caller reading it to its end would wait for the server too).
bool startDetached(const QStringList& command, QString& error, qint64& pid) {
    pid = 0;
    if (command.isEmpty()) {
        error = QStringLiteral("no program to start");
        return false;
    }
    QProcess process;
    process.setProgram(command.first());
    process.setArguments(command.mid(1));
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (!process.startDetached(&pid)) {
        error = QStringLiteral("cannot start %1").arg(command.first());
        return false;
    }
    return true;
}

// Whether the process has ended (it may linger as a zombie until its new parent reaps it).
bool processEnded(qint64 pid) {
    // Without a known pid the process counts as running, and Connect then relies on its deadline
    // alone. It also keeps kill from being called with 0 or a negative number, which mean process
    // groups.
    if (pid <= 0) return false;
    // Signal 0 only tests for existence. Any error but ESRCH, such as a lack of permission, does
    // not show that the process is gone.
    if (::kill(static_cast<pid_t>(pid), 0) != 0) return errno == ESRCH;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    // "pid (name) S ...": the state follows the name's closing parenthesis.
    const qsizetype close = line.lastIndexOf(')');
    // The name may itself hold spaces and parentheses, hence the search from the end: in "12 (a)
    // b) Z 1" the last parenthesis is at 8 and the state at 10.
    if (close < 0 || close + 2 >= line.size()) return false;
    const char state = line.at(close + 2);
    return state == 'Z' || state == 'X';
}

TExtCallResult failure(const QString& message) {
    TExtCallResult result;
    result.Status = TExtStatus::Error;
    result.Message = message;
    return result;
}

} // namespace

// The default starter records the pid in m_startedPid. One set with SetStarter does not, which
// turns off the check for an ended process in Connect.
TMarlowenExtClient::TMarlowenExtClient(Connector connector)
    : m_startProgram([this](const QStringList& command, QString& error) {
          return startDetached(command, error, m_startedPid);
      }),
      m_connector(std::move(connector)) {
    if (!m_connector) m_connector = LocalSocket(AutomationSocketPath(CurrentProductId()));
}

TMarlowenExtClient::~TMarlowenExtClient() = default;

// The path and the time limit are captured by value, so the connector may outlive the arguments.
// Every call makes a new client, which is dropped when it cannot connect.
TMarlowenExtClient::Connector TMarlowenExtClient::LocalSocket(const QString& socketPath, int timeoutMs) {
    return [socketPath, timeoutMs](QString& error) -> std::unique_ptr<AutomationClientChannel> {
        auto client = std::make_unique<LocalAutomationClient>();
        if (!client->ConnectTo(socketPath, timeoutMs)) {
            error = client->ErrorText();
            return nullptr;
        }
        return client;
    };
}

bool TMarlowenExtClient::IsConnected() const {
    return m_channel && m_channel->IsOpen();
}

void TMarlowenExtClient::Disconnect() {
    if (m_channel) m_channel->Close();
    m_channel.reset();
}

// Accepts null, the result of a failed attempt, and forgets the refusal of the channel before. The
// listener has the channel as its context and so goes when the channel is replaced or reset.
void TMarlowenExtClient::adopt(std::unique_ptr<AutomationClientChannel> channel) {
    m_channel = std::move(channel);
    m_refusal.clear();
    if (!m_channel) return;
    // A line the server sends when no call waits is its refusal of the connection (one too many).
    QObject::connect(m_channel.get(), &AutomationClientChannel::replyReceived, m_channel.get(),
                     [this](const QJsonObject& reply) {
                         if (!m_inCall) m_refusal = reply.value(QLatin1String(ExtFieldValue)).toString();
                     });
}

// An open connection is closed first, even if the new attempt then fails. When the server is not
// to be started, error holds the connector's reason.
bool TMarlowenExtClient::Connect(QString& error) {
    Disconnect();
    adopt(m_connector(error));
    if (m_channel) return true;
    if (!m_startServer) return false;

    QStringList command;
    if (!ReadExtRegistration(command, error)) return false;
    // Cleared so that a starter that records no pid does not leave that of an earlier server to be
    // watched.
    m_startedPid = 0;
    if (!m_startProgram || !m_startProgram(command, error)) return false;
    const qint64 started = m_startedPid;
    // The deadline is looked at after an attempt, so even a start timeout of 0 gives one try. With
    // the defaults, 15000 ms at intervals of 100 ms, there are at most about 150 rounds.
    QDeadlineTimer deadline(m_startTimeoutMs);
    for (;;) {
        // The server needs a moment to listen; a server of this process is served meanwhile.
        QEventLoop wait;
        QTimer::singleShot(m_retryIntervalMs, &wait, &QEventLoop::quit);
        wait.exec();
        QString attempt;
        adopt(m_connector(attempt));
        if (m_channel) return true;
        if (processEnded(started)) {
            // It may have ended because another server answers by now: one more try.
            adopt(m_connector(attempt));
            if (m_channel) return true;
            error = QStringLiteral("the plug-in server %1 ended before it answered: %2").arg(command.first(), attempt);
            return false;
        }
        if (deadline.hasExpired()) {
            error = QStringLiteral("the plug-in server did not answer within %1 ms: %2")
                        .arg(m_startTimeoutMs)
                        .arg(attempt);
            return false;
        }
    }
}

// Answers carry nothing that ties them to a request: the first line to arrive during the wait is
// taken as the answer. Calls must therefore follow one another, and must not be made from events
// handled during the wait.
TExtCallResult TMarlowenExtClient::Call(const QString& member, const QJsonValue& value) {
    if (!IsConnected()) {
        if (!m_refusal.isEmpty()) return failure(QStringLiteral("the plug-in server refused: %1").arg(m_refusal));
        return failure(QStringLiteral("not connected to the plug-in server"));
    }
    AutomationClientChannel* channel = m_channel.get();
    QJsonObject request{{QLatin1String(ExtFieldMember), member}};
    // A null value is left out like an undefined one, so it makes the request a read. Values such
    // as 0 or an empty string are sent.
    if (!value.isUndefined() && !value.isNull()) request.insert(QLatin1String(ExtFieldValue), value);

    QEventLoop wait;
    std::optional<QJsonObject> reply;
    bool closed = false;
    const QMetaObject::Connection replied = QObject::connect(channel, &AutomationClientChannel::replyReceived,
                                                             &wait, [&](const QJsonObject& answer) {
                                                                 // The first answer is kept; another that arrives
                                                                 // before the loop has ended is ignored.
                                                                 if (!reply) reply = answer;
                                                                 wait.quit();
                                                             });
    const QMetaObject::Connection lost =
        QObject::connect(channel, &AutomationClientChannel::closed, &wait, [&] {
            closed = true;
            wait.quit();
        });
    bool timedOut = false;
    QTimer timer;
    if (m_callTimeoutMs > 0) {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &wait, [&] {
            timedOut = true;
            wait.quit();
        });
        timer.start(m_callTimeoutMs);
    }
    m_inCall = true;
    channel->Send(request);
    // If the answer or the close arrives within Send, quit was called before the loop ran and has
    // no effect on it; exec would then wait for an event that has already passed.
    if (!reply && !closed) wait.exec();
    m_inCall = false;
    QObject::disconnect(replied);
    QObject::disconnect(lost);

    // An answer that has arrived counts even when the channel closed or the timer ran out as well.
    if (!reply) {
        if (timedOut) {
            // An answer that comes later would be taken for the next call's.
            Disconnect();
            return failure(QStringLiteral("no answer to %1 within %2 ms").arg(member).arg(m_callTimeoutMs));
        }
        // This reason came before the call began, since a refusal that arrives during the wait is
        // taken as the answer.
        if (!m_refusal.isEmpty()) return failure(QStringLiteral("the plug-in server refused: %1").arg(m_refusal));
        return failure(QStringLiteral("the plug-in server closed the connection"));
    }
    TExtCallResult result;
    // A missing status reads as an empty string, which is no known name, and so ends here too.
    if (!ExtStatusOfName(reply->value(QLatin1String(ExtFieldStatus)).toString(), result.Status)) {
        return failure(QStringLiteral("an answer without a known status"));
    }
    result.Value = reply->value(QLatin1String(ExtFieldValue));
    result.Message = reply->value(QLatin1String(ExtFieldMessage)).toString();
    // The server's refusal of a line carries its reason as the value.
    if (result.Status == TExtStatus::Error && result.Message.isEmpty() && result.Value.isString())
        result.Message = result.Value.toString();
    return result;
}

// In this and the other members, a failure of the connection has the same status, Error, as a
// failure reported by the server; only the message tells them apart.
TExtCallResult TMarlowenExtClient::Direction() {
    return Call(QLatin1String(ExtMember::Direction));
}

// Uses the same member name as Direction; the value makes it a write. Pair 0 is sent as well.
TExtCallResult TMarlowenExtClient::SetDirection(int pair) {
    return Call(QLatin1String(ExtMember::Direction), pair);
}

// The selection flag travels as the number 1 or 0, not as a JSON boolean.
TExtCallResult TMarlowenExtClient::Translate(int appId, bool selection) {
    return Call(QLatin1String(ExtMember::Translate),
                QJsonObject{{QLatin1String(ExtFieldAppId), appId},
                            {QLatin1String(ExtFieldSelection), selection ? 1 : 0}});
}

TExtCallResult TMarlowenExtClient::ShowOptions(int appId) {
    return Call(QLatin1String(ExtMember::ShowOptions), appId);
}

TExtCallResult TMarlowenExtClient::TestProc() {
    return Call(QLatin1String(ExtMember::TestProc));
}

// An empty text is still a JSON string, so it is sent as a value and does not turn into a read.
TExtCallResult TMarlowenExtClient::SetFFTextIn(const QString& text) {
    return Call(QLatin1String(ExtMember::FFTextIn), text);
}

TExtCallResult TMarlowenExtClient::FFTextOut() {
    return Call(QLatin1String(ExtMember::FFTextOut));
}

TExtCallResult TMarlowenExtClient::FFInit() {
    return Call(QLatin1String(ExtMember::FFInit));
}

TExtCallResult TMarlowenExtClient::FFFinish() {
    return Call(QLatin1String(ExtMember::FFFinish));
}

TExtCallResult TMarlowenExtClient::FFStop() {
    return Call(QLatin1String(ExtMember::FFStop));
}

TExtCallResult TMarlowenExtClient::SetFFHTMLTextIn(const QString& html) {
    return Call(QLatin1String(ExtMember::FFHTMLTextIn), html);
}

TExtCallResult TMarlowenExtClient::FFHTMLTextOut() {
    return Call(QLatin1String(ExtMember::FFHTMLTextOut));
}

TExtCallResult TMarlowenExtClient::ChooseDirection() {
    return Call(QLatin1String(ExtMember::ChooseDirection));
}

} // namespace wf
