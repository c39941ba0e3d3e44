/*
 * Runs a translation as a fixed row of steps on a worker thread. Execute builds the sentence list,
 * calls the derived class's steps, then closes, frees the list and reports a failure, each stage
 * guarded so that an exception in one does not keep the later ones from running. Steps reach the
 * main thread through Synchronize.
 */
#include "engine/workers/trans_threads.h"

#include "engine/sentences/expressions.h"
#include "foundation/product/language_pairs.h"
#include "foundation/settings/trans_settings.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <new>

namespace wf {

TCustomTransThread::TCustomTransThread(QObject* parent) : TBaseThread(parent) {}

TCustomTransThread::~TCustomTransThread() = default;

void TCustomTransThread::SetLanguagePair(int pair) {
    int source = SourceLanguage;
    int target = TargetLanguage;
    DecodeLanguagePair(pair, source, target);
    Pair = quint8(pair);
    SourceLanguage = quint8(source);
    TargetLanguage = quint8(target);
}

TCustomTransThread2::TCustomTransThread2(QObject* parent) : TCustomTransThread(parent) {}

TCustomTransThread2::~TCustomTransThread2() {
    Terminate();
    WaitFor();
}

void TCustomTransThread2::Synchronize(const std::function<void()>& f) {
    QCoreApplication* app = QCoreApplication::instance();
    // A blocking queued call to the thread one is already on would deadlock, so f is called
    // directly there.
    if (!SynchronizeEvents || !app || QThread::currentThread() == app->thread()) {
        f();
        return;
    }
    QMetaObject::invokeMethod(app, f, Qt::BlockingQueuedConnection);
}

void TCustomTransThread2::DoProgressStart() {
    if (OnProgressStart) OnProgressStart(*this, ProgressStart, ProgressPosition, ProgressEnd);
}

void TCustomTransThread2::DoProgress() {
    if (OnProgress) OnProgress(*this, ProgressStart, ProgressPosition, ProgressEnd);
}

void TCustomTransThread2::Execute() {
    int failure = 0;
    auto guarded = [&failure](const std::function<void()>& step) {
        try {
            step();
        } catch (const std::bad_alloc&) {
            // The first failure stands: memory running out in MainStep gives 1, and an exception
            // in ClosingStep leaves it at 1.
            if (failure == 0) failure = 1;
        } catch (...) {
            if (failure == 0) failure = 2;
        }
    };
    // One guard spans these steps: an exception in one skips the rest of them.
    guarded([this] {
        BeforeListStep();
        Expressions = std::make_unique<TExpressions>(this, SourceLanguage, TargetLanguage, Settings);
        Expressions->KeepsAnalysisText = false; // these workers show no analysis dump
        AfterListStep1();
        AfterListStep2();
        MainStep();
        AfterMainStep();
    });
    Finishing = true;
    guarded([this] { ClosingStep(); });
    guarded([this] {
        CurrentSentence = nullptr;
        EmittedSentence = nullptr;
        CurrentWord = nullptr;
        Expressions.reset();
    });
    guarded([this] { ListFreedStep(); });
    if (failure != 0) {
        // Set before ErrorStep, which can then read it.
        ErrorCode = failure;
        guarded([this] { ErrorStep(); });
    }
    Done = true;
}

} // namespace wf
