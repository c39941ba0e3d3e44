#include "translator/main/word_processor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

namespace wf {

namespace {

// The bridge: connects to the suite's pipe (waiting up to --wait seconds for it to come up) and runs one
// command ("appshow", "filenew", "insert", "text": the document's text, "terminate": ends the suite).
// "filenew" prints the new document's id, which "insert" takes with --document; the text to
// insert comes on standard input in UTF-8, its line breaks becoming paragraph breaks. Exit status 0 on
// success, 2 when the suite does not answer, 1 on any other failure. The script leaves through os._exit:
// the interpreter's own clean-up tears down the UNO bridge while its threads still run and now and then
// crashes after the command has done its work, which would turn a done command into a failed one.
const char* const BridgeScript = R"PY(import os
import sys
import time


def connect(pipe, wait):
    import uno
    from com.sun.star.connection import NoConnectException
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    deadline = time.time() + wait
    while True:
        try:
            context = resolver.resolve(
                "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
            return context.ServiceManager.createInstanceWithContext(
                "com.sun.star.frame.Desktop", context)
        except NoConnectException:
            if time.time() >= deadline:
                raise
            time.sleep(0.25)


def find_document(desktop, document_id):
    if document_id:
        components = desktop.getComponents().createEnumeration()
        while components.hasMoreElements():
            component = components.nextElement()
            try:
                if component.RuntimeUID == document_id:
                    return component
            except Exception:
                pass
    component = desktop.getCurrentComponent()
    if component is not None and component.supportsService("com.sun.star.text.TextDocument"):
        return component
    return None


def app_show(desktop):
    frame = desktop.getCurrentFrame()
    if frame is None:
        return
    window = frame.getContainerWindow()
    if window is None:
        return
    window.setVisible(True)
    try:
        window.toFront()
    except Exception:
        pass


def file_new(desktop):
    document = desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, ())
    if document is None:
        raise RuntimeError("no document")
    sys.stdout.write(document.RuntimeUID + "\n")


def insert(desktop, document_id):
    from com.sun.star.text.ControlCharacter import PARAGRAPH_BREAK
    text = sys.stdin.buffer.read().decode("utf-8")
    document = find_document(desktop, document_id)
    if document is None:
        raise RuntimeError("no text document")
    body = document.getText()
    cursor = body.createTextCursor()
    cursor.gotoEnd(False)
    lines = text.replace("\r\n", "\n").replace("\r", "\n").split("\n")
    for index, line in enumerate(lines):
        if index > 0:
            body.insertControlCharacter(cursor, PARAGRAPH_BREAK, False)
        if line:
            body.insertString(cursor, line, False)


def main(argv):
    pipe = ""
    wait = 0.0
    document_id = ""
    command = ""
    index = 1
    while index < len(argv):
        argument = argv[index]
        if argument in ("--pipe", "--wait", "--document") and index + 1 < len(argv):
            value = argv[index + 1]
            if argument == "--pipe":
                pipe = value
            elif argument == "--wait":
                wait = float(value)
            else:
                document_id = value
            index += 2
            continue
        command = argument
        index += 1
    try:
        desktop = connect(pipe, wait)
    except Exception as error:
        sys.stderr.write("no connection: %s\n" % error)
        return 2
    try:
        if command == "appshow":
            app_show(desktop)
        elif command == "filenew":
            file_new(desktop)
        elif command == "insert":
            insert(desktop, document_id)
        elif command == "text":
            document = find_document(desktop, document_id)
            if document is None:
                raise RuntimeError("no text document")
            sys.stdout.write(document.getText().getString())
        elif command == "terminate":
            try:
                desktop.terminate()
            except Exception:
                pass
        else:
            sys.stderr.write("unknown command %s\n" % command)
            return 1
    except Exception as error:
        sys.stderr.write("%s failed: %s\n" % (command, error))
        return 1
    return 0


if __name__ == "__main__":
    status = main(sys.argv)
    sys.stdout.flush()
    sys.stderr.flush()
    os._exit(status)
)PY";

// A call right after the suite was started waits this long for it at least; a kept suite that does not
// answer at once is taken as closed.
constexpr int KeptSuiteWaitSeconds = 3;

// Whether the process lives (a zombie no longer counts): the suite was started detached, so it is no
// child of ours to wait for.
bool processRunning(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    // "pid (name) state ...": the name may hold spaces and brackets, the state follows the last ')'.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0 || close + 2 >= line.size()) return false;
    const char state = line.at(close + 2);
    return state != 'Z' && state != 'X';
}

} // namespace

QString WordProcessorBridgeScript() {
    return QString::fromUtf8(BridgeScript);
}

TOfficeWordProcessor::TOfficeWordProcessor(QString office, QString python, QString script)
    : m_office(std::move(office)), m_python(std::move(python)), m_script(std::move(script)) {
    m_pipe = QStringLiteral("wrenfield-%1-%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
    m_profile = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                QStringLiteral("/wrenfield/office-profile");
}

TOfficeWordProcessor::~TOfficeWordProcessor() {
    // The suite keeps running: the user's document lives in it. Only the script goes.
    if (!m_privateFolder.isEmpty()) QDir(m_privateFolder).removeRecursively();
}

std::unique_ptr<TOfficeWordProcessor> TOfficeWordProcessor::Detect() {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) return nullptr;
    // The suite's "uno" module belongs to the system's interpreter.
    QString python = QStringLiteral("/usr/bin/python3");
    if (!QFileInfo(python).isExecutable()) python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) return nullptr;
    return std::make_unique<TOfficeWordProcessor>(office, python);
}

QStringList TOfficeWordProcessor::OfficeArguments() const {
    QStringList arguments;
    if (m_headless) arguments << QStringLiteral("--headless");
    arguments << QStringLiteral("--nologo") << QStringLiteral("--norestore") << QStringLiteral("--nodefault")
              << QStringLiteral("--nolockcheck")
              << QStringLiteral("-env:UserInstallation=%1")
                     .arg(QString::fromUtf8(QUrl::fromLocalFile(m_profile).toEncoded()))
              << QStringLiteral("--accept=pipe,name=%1;urp;StarOffice.ComponentContext").arg(m_pipe);
    return arguments;
}

bool TOfficeWordProcessor::Start(bool restart) {
    if (m_started && !restart) return true;
    if (m_script.isEmpty()) {
        QTemporaryDir folder;
        if (!folder.isValid()) return false;
        folder.setAutoRemove(false);
        m_privateFolder = folder.path();
        m_script = m_privateFolder + QStringLiteral("/word_bridge.py");
        QFile file(m_script);
        if (!file.open(QIODevice::WriteOnly) || file.write(BridgeScript) < 0) return false;
    }
    QDir().mkpath(m_profile);
    // Detached: the suite and the user's documents in it outlive the window.
    m_document.clear();
    m_started = QProcess::startDetached(m_office, OfficeArguments(), QString(), &m_processId);
    m_justStarted = m_started;
    return m_started;
}

bool TOfficeWordProcessor::call(const QString& command, int waitSeconds, const QByteArray& input) {
    if (!m_started) return false;
    QStringList arguments{m_script, QStringLiteral("--pipe"), m_pipe, QStringLiteral("--wait"),
                          QString::number(waitSeconds)};
    if ((command == u"insert" || command == u"text") && !m_document.isEmpty()) arguments << QStringLiteral("--document") << m_document;
    arguments << command;
    QProcess process;
    process.start(m_python, arguments);
    if (!process.waitForStarted(10000)) return false;
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(waitSeconds * 1000 + m_timeLimitMs)) {
        process.kill();
        process.waitForFinished(2000);
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return false;
    m_output = QString::fromUtf8(process.readAllStandardOutput());
    if (command == u"filenew") m_document = m_output.trimmed();
    return true;
}

bool TOfficeWordProcessor::AppShow() {
    // Right after a start the call waits for the suite to come up; later a suite that does not answer
    // within a few seconds was closed.
    const int wait = m_justStarted ? std::max(1, m_startWaitMs / 1000) : KeptSuiteWaitSeconds;
    m_justStarted = false;
    return call(QStringLiteral("appshow"), wait);
}

bool TOfficeWordProcessor::FileNew() {
    return call(QStringLiteral("filenew"), KeptSuiteWaitSeconds);
}

bool TOfficeWordProcessor::Insert(const QString& text) {
    return call(QStringLiteral("insert"), KeptSuiteWaitSeconds, text.toUtf8());
}

QString TOfficeWordProcessor::DocumentText() {
    return call(QStringLiteral("text"), KeptSuiteWaitSeconds) ? m_output : QString();
}

bool TOfficeWordProcessor::Terminate() {
    bool ended = call(QStringLiteral("terminate"), KeptSuiteWaitSeconds);
    m_started = false;
    // The suite ends after it answered: wait (bounded) until its process is gone, so that its profile is
    // no longer written when the caller goes on.
    if (ended && m_processId > 0) {
        QDeadlineTimer deadline(m_timeLimitMs);
        while (processRunning(m_processId)) {
            if (deadline.hasExpired()) {
                ended = false;
                break;
            }
            QThread::msleep(50);
        }
    }
    return ended;
}

} // namespace wf
