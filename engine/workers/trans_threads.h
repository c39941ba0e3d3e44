#pragma once

// The worker bases every translation runs on. TCustomTransThread holds the language pair, the texts and
// the output options of a run; TCustomTransThread2 runs a fixed sequence of overridable steps around the
// sentence list of the run, catches every failure in them, always runs its closing steps and sets Done
// as its very last action, so that a creator waiting for Done never hangs.
//
// A creator makes the worker, sets Pair (SetLanguagePair), the texts, the options and the settings
// snapshot (taken on the main thread before the start), starts it, and polls Done.

#include "foundation/base/base_thread.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

namespace wf {

class TBaseExprWord;
class TBaseExpression;
class TExpressions;
struct TSettingsSnapshot;

class TCustomTransThread : public TBaseThread {
public:
    explicit TCustomTransThread(QObject* parent = nullptr);
    ~TCustomTransThread() override;

    // Stores the pair and its source and target languages.
    void SetLanguagePair(int pair);

    quint8 Pair = 0;
    quint8 SourceLanguage = 0;
    quint8 TargetLanguage = 0;
    // The sentence list of the run; exists only while the steps run.
    std::unique_ptr<TExpressions> Expressions;
    TBaseExpression* CurrentSentence = nullptr;
    TBaseExpression* EmittedSentence = nullptr;
    TBaseExprWord* CurrentWord = nullptr;
    qint32 CurrentWordIndex = 0;
    QString SourceText;
    QString SegmentText;
    QString ResultText;
    bool MarkUnknown = false;
    QString StartMark;
    QString EndMark;
    QString UntranslatedMark;
    bool EnterEndMark = false;
    bool InitialSentenceStart = false;
    QString UnknownMark;
    QString ExtraMark1;
    QString ExtraMark2;
    bool WithSource = false;
    bool AlignmentMarkup = false;
    qint32 CharLimit = 0;
    bool LimitReached = false;
    QString LimitNotice;
    qint32 CharCount = 0;
    // The settings the run reads; a null snapshot reads the defaults.
    std::shared_ptr<const TSettingsSnapshot> Settings;
};

class TCustomTransThread2 : public TCustomTransThread {
public:
    // (Sender, Start, Position, End).
    using TProgressEvent = std::function<void(TCustomTransThread2& sender, int start, int position, int end)>;

    explicit TCustomTransThread2(QObject* parent = nullptr);
    ~TCustomTransThread2() override;

    void DoProgressStart();
    void DoProgress();

    TProgressEvent OnProgressStart;
    TProgressEvent OnProgress;
    qint32 ProgressStart = 0;
    qint32 ProgressEnd = 0;
    qint32 ProgressPosition = 0;
    // Set as the very last action of Execute; the creator polls it.
    std::atomic<bool> Done{false};
    std::atomic<bool> Finishing{false};
    // 0 none, 1 out of memory, 2 any other failure.
    std::atomic<int> ErrorCode{0};
    bool ReportWords = true;
    bool SynchronizeEvents = true;

protected:
    void Execute() override;
    // Runs f on the main thread, blocking until it is done, when SynchronizeEvents is on and an
    // application object exists on another thread; otherwise here.
    void Synchronize(const std::function<void()>& f);

    virtual void BeforeListStep() = 0;
    virtual void AfterListStep1() = 0;
    virtual void AfterListStep2() = 0;
    virtual void MainStep() = 0;
    virtual void AfterMainStep() = 0;
    virtual void ClosingStep() = 0;
    virtual void ListFreedStep() = 0;
    virtual void ErrorStep() = 0;
};

} // namespace wf
