#include "foundation/base/base_thread.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <exception>

namespace wf {

TBaseThread::TBaseThread(QObject* parent) : QThread(parent) {}

TBaseThread::~TBaseThread() {
    Terminate();
    wait();
}

void TBaseThread::Start() {
    start();
}

void TBaseThread::Terminate() {
    FTerminated.store(true, std::memory_order_release);
    requestInterruption();
    Resume();
}

bool TBaseThread::IsTerminated() const {
    if (FPaused.load(std::memory_order_acquire) && QThread::currentThread() == this) PassPauseGate();
    return FTerminated.load(std::memory_order_acquire);
}

void TBaseThread::WaitFor() {
    wait();
}

void TBaseThread::PassPauseGate() const {
    std::unique_lock lock(FGateMutex);
    FGateOpened.wait(lock, [this] { return !FPaused.load(std::memory_order_acquire); });
}

void TBaseThread::Suspend() {
    {
        std::lock_guard lock(FGateMutex);
        FPaused.store(true, std::memory_order_release);
    }
    // A call that passed the gate before it closed is posted (or about to be) and its worker waits for
    // it: run it now, not inside the dialog the caller is about to show.
    QCoreApplication* app = QCoreApplication::instance();
    const bool mainThread = app && QThread::currentThread() == app->thread();
    std::unique_lock lock(FGateMutex);
    // A call that is running right now is the one that asked for the suspension.
    while (FCallInFlight && !FCallRunning) {
        if (!mainThread) {
            FCallEnded.wait(lock, [this] { return !FCallInFlight || FCallRunning; });
            break;
        }
        lock.unlock();
        QCoreApplication::sendPostedEvents();
        QThread::yieldCurrentThread();
        lock.lock();
    }
}

void TBaseThread::Resume() {
    {
        std::lock_guard lock(FGateMutex);
        FPaused.store(false, std::memory_order_release);
    }
    FGateOpened.notify_all();
}

void TBaseThread::Synchronize(const std::function<void()>& f) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        f();
        return;
    }
    {
        std::unique_lock lock(FGateMutex);
        FGateOpened.wait(lock, [this] { return !FPaused.load(std::memory_order_acquire); });
        FCallInFlight = true;
    }
    struct EndOfCall {
        TBaseThread* thread;
        ~EndOfCall() {
            {
                std::lock_guard lock(thread->FGateMutex);
                thread->FCallInFlight = false;
            }
            thread->FCallEnded.notify_all();
        }
    } endOfCall{this};
    // What f raises on the main thread is raised again here, where the worker's own handling is.
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        app,
        [this, &f, &failure] {
            setCallRunning(true);
            try {
                f();
            } catch (...) {
                failure = std::current_exception();
            }
            setCallRunning(false);
        },
        Qt::BlockingQueuedConnection);
    if (failure) std::rethrow_exception(failure);
}

void TBaseThread::setCallRunning(bool running) {
    std::lock_guard lock(FGateMutex);
    FCallRunning = running;
}

void TBaseThread::run() {
    Execute();
}

} // namespace wf
