#pragma once

// TTranslationRunController: the translations the translator's window starts, without the window. It owns
// the chain of runs of one translate command (each pair of a bundle pair after the other, and the two
// passes of a pair with a second main dictionary), the worker of the run going on, the HTML worker of a
// file translation, and the waits for their end.
//
// Everything is driven by events: a worker signals its end, the controller starts the next run of the
// chain or ends it, and says so (chainEnded, fileRunEnded). The window only starts runs, answers the few
// questions a chain puts (TRunWindowInterface) and follows the signals: the progress, the waits for the
// user, the errors and the ends. Everything here runs on the main thread.

#include "translator/main/translator_thread.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QTextEdit;

namespace wf {

class TDictionariesSet;
class TTransThreadHTML;
class TfraTranslationWindow;

// The pairs a bundle pair (49, 50, 51) runs, in order; a real pair runs itself.
QList<quint8> PairsOfBundle(int pair);

// What a chain of runs asks of the window it runs for.
class TRunWindowInterface {
public:
    virtual ~TRunWindowInterface() = default;
    // Before the first run of a chain that translates afresh: the window may offer to join the short
    // lines of the tab's source range [start, end); true when they were joined (the bounds moved with the
    // text).
    virtual bool OfferJoiningLines(TfraTranslationWindow& frame, qint32& start, qint32& end) = 0;
};

// What one translate command asks for: the tab, its two editors (the source may be the lower one), the
// range of the source ([StartPos, EndPos), -1 for its start and end), the step mode (0 continuous, 1
// sentence by sentence, 2 paragraph by paragraph), a re-translation of the target's selected sentence, and
// whether the translation is added after the target's text.
struct TRunRequest {
    TfraTranslationWindow* Frame = nullptr;
    QTextEdit* Source = nullptr;
    QTextEdit* Target = nullptr;
    qint32 StartPos = -1;
    qint32 EndPos = -1;
    quint8 Scope = 0;
    bool Retranslate = false;
    bool Append = false;
};

// How a chain of runs ended: the last worker's result (0 success, 1 out of memory, 2 any other failure),
// whether it reached the end of its range (or was stopped quietly), and whether it was stopped.
struct TRunOutcome {
    int Result = 0;
    bool ReachedEnd = false;
    bool Stopped = false;
};

class TTranslationRunController : public QObject, private TTranslationHost {
    Q_OBJECT
public:
    explicit TTranslationRunController(QObject* parent = nullptr);
    ~TTranslationRunController() override;

    // The window the chain asks (not owned; null asks nothing).
    void SetWindow(TRunWindowInterface* window) { m_window = window; }

    // ---- a chain of runs ----
    // Opens the dictionaries of the pairs the tab's pair runs and starts the chain's first run; false when
    // nothing started (a run goes on already, the request lacks an editor, or the first pair's main
    // dictionary is missing: then error names it).
    bool Start(const TRunRequest& request);
    // The tab the last chain translated (while it runs: the tab it translates), null when none.
    TfraTranslationWindow* TranslatingFrame() const;
    // The worker of the run going on, null between runs.
    TTranslatorThread* Worker() const { return m_worker.data(); }
    // A chain runs (from its start until chainEnded).
    bool ChainRunning() const { return m_chainRunning; }
    // Asks the run going on to stop; the chain ends after it.
    void Stop();
    // Holds the worker at its pause gate while ask() puts a question, then lets it go on, stopping it
    // quietly (no interruption notice) when ask() says yes. True when the user agreed or the run ended
    // meanwhile; false when no worker runs.
    bool ConfirmStop(const std::function<bool()>& ask);

    // ---- a file translation ----
    // Takes over the HTML worker of a file translation and starts it; fileRunEnded follows its end.
    void StartFileRun(TTransThreadHTML* worker);
    TTransThreadHTML* FileWorker() const { return m_fileWorker; }
    // Asks the file run to stop (the worker copies the rest of the file unchanged).
    void StopFileRun();

    // ---- waiting ----
    // A chain or a file translation runs.
    bool Busy() const { return m_chainRunning || m_fileWorker; }
    // Runs the command now when nothing runs, else once the runs going on have ended (after the signals
    // of their end); commands wait in order, and none runs while its context is gone.
    void WhenIdle(QObject* context, std::function<void()> command);
    // Runs the event loop until nothing runs, for a caller that needs the end before it can answer (the
    // close query, the commands that return what became of the tab).
    void WaitUntilIdle();
    // Ends a run going on at once, serving its calls until its thread has ended (the owner is going).
    void Abandon();

signals:
    // The chain's first run is about to start: the window shows it translates.
    void chainStarted();
    // A worker is about to start (in a direct connection its fields may still be set).
    void workerCreated(wf::TTranslatorThread* worker);
    // The chain has ended and its last worker is gone; the pair and the store order are back.
    void chainEnded(const wf::TRunOutcome& outcome);
    // The progress of the run going on (range and position in characters of the source).
    void progressMin(qint32 value);
    void progressMax(qint32 value);
    void progressPosition(qint32 value);
    // The position moved.
    void progressMoved();
    // The run waits for the user's answer (the run's clock stands still), or goes on.
    void waitingForUser(bool waiting);
    // Something went wrong that the user must be told (a missing main dictionary, a failed run); the
    // run waits until the slots have returned.
    void error(const QString& message);
    // An HTML worker is about to start.
    void htmlWorkerCreated(wf::TTransThreadHTML* worker);
    // The file run has ended: what it gave and its error code (0 none, 1 out of memory, 2 other).
    void fileRunEnded(const QString& output, int errorCode);

private:
    // One step of a chain: the pair it runs, whether it adds to the target, whether an empty line comes
    // first, and the double pass of a pair with a second main dictionary.
    struct TRunStep {
        quint8 Pair = 0;
        bool Append = false;
        bool EmptyLineBefore = false;
        bool FirstPass = false;
        bool SecondPass = false;
    };
    struct TRunChain {
        QPointer<QTextEdit> Source;
        QPointer<QTextEdit> Target;
        qint32 StartPos = -1;
        qint32 EndPos = -1;
        quint8 Scope = 0;
        bool Retranslate = false;
        // The tab's pair to come back to at the end (a bundle pair), -1 none.
        int RestorePair = -1;
        // A set in its double pass, and whether its stores are exchanged now.
        TDictionariesSet* PassSet = nullptr;
        bool Swapped = false;
        bool FirstStep = true;
    };
    // Starts a step of the chain on the translating tab; false when nothing could start.
    bool startStep(const TRunStep& step);
    // Starts one worker on the translating tab.
    void startSingleRun(bool append, bool askLineBreaks);
    void workerEnded();
    // Puts the pair, the double-pass flag and the store order back as they were before the chain.
    void endChain();
    void fileWorkerEnded();
    // Runs the commands waiting for the end, as long as nothing runs.
    void runWhenIdle();

    // ---- TTranslationHost: the worker's reports, passed on as signals ----
    void SetProgressMin(qint32 value) override { emit progressMin(value); }
    void SetProgressMax(qint32 value) override { emit progressMax(value); }
    void SetProgressPosition(qint32 value) override { emit progressPosition(value); }
    void SetProgressMoved() override { emit progressMoved(); }
    void SetWaitingForUser(bool waiting) override { emit waitingForUser(waiting); }
    void ShowMessage(const QString& text) override { emit error(text); }

    TRunWindowInterface* m_window = nullptr;
    QPointer<TfraTranslationWindow> m_frame;
    TRunChain m_chain;
    QList<TRunStep> m_steps;
    bool m_chainRunning = false;
    QPointer<TTranslatorThread> m_worker;
    TTransThreadHTML* m_fileWorker = nullptr;
    struct TIdleCommand {
        QPointer<QObject> Context;
        std::function<void()> Command;
    };
    QList<TIdleCommand> m_whenIdle;
};

} // namespace wf
