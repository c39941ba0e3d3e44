#pragma once

// The word processor the main window hands text to: show it, start a new document, insert text. The
// office suite of the system stands in for it: TOfficeWordProcessor starts the suite once, listening on a
// pipe of its own, and drives it through a small script over the suite's UNO bridge (python3 with the
// suite's "uno" module); each call runs the script with an argument list, the text to insert goes to its
// standard input.

#include <QString>
#include <QStringList>

#include <memory>

namespace wf {

class TWordProcessor {
public:
    virtual ~TWordProcessor() = default;
    // Each call is false when the word processor did not answer or failed.
    virtual bool AppShow() = 0;
    virtual bool FileNew() = 0;
    virtual bool Insert(const QString& text) = 0;
};

class TOfficeWordProcessor : public TWordProcessor {
public:
    // office: the suite's program; script: the bridge script (empty: the built-in one, written to a
    // private folder); python: the interpreter that runs it.
    TOfficeWordProcessor(QString office, QString python, QString script = QString());
    ~TOfficeWordProcessor() override;

    // The suite on the search path with the system's python3 and the built-in script; null without a
    // suite.
    static std::unique_ptr<TOfficeWordProcessor> Detect();

    // Starts the suite on the object's pipe (once: a suite already started is not started again unless
    // restart is set); false when it could not start.
    bool Start(bool restart = false);
    bool Started() const { return m_started; }

    bool AppShow() override;
    bool FileNew() override;
    bool Insert(const QString& text) override;

    // Without a window (tests and machines without a display); off by default.
    void SetHeadless(bool headless) { m_headless = headless; }
    // How long the first call after a start waits for the suite to come up (60 s by default), and how long
    // a call may run once connected (30 s).
    void SetStartWait(int milliseconds) { m_startWaitMs = milliseconds; }
    void SetTimeLimit(int milliseconds) { m_timeLimitMs = milliseconds; }
    // The suite's process once started (0 before).
    qint64 ProcessId() const { return m_processId; }

    // The text of the document the last FileNew made (empty when the suite did not answer).
    QString DocumentText();
    // Ends the suite (with the documents in it) and waits, at most the time limit, until its process is gone.
    bool Terminate();

    QString PipeName() const { return m_pipe; }
    // The arguments of the suite's start.
    QStringList OfficeArguments() const;

private:
    bool m_headless = false;
    int m_startWaitMs = 60000;
    int m_timeLimitMs = 30000;

    bool call(const QString& command, int waitSeconds, const QByteArray& input = QByteArray());

    QString m_office;
    QString m_python;
    QString m_script;
    QString m_pipe;
    QString m_profile;
    QString m_privateFolder;
    QString m_document;
    QString m_output;
    qint64 m_processId = 0;
    bool m_started = false;
    bool m_justStarted = false;
};

// The text of the built-in bridge script.
QString WordProcessorBridgeScript();

} // namespace wf
