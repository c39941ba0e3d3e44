#pragma once

#include <QThread>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace wf {

// Base of the worker threads. A derived thread puts its work in Execute and polls Terminated() (or,
// from outside the thread object, IsTerminated()) between steps; Terminate() asks it to stop.
//
// The pause gate: Suspend() (main thread) holds the worker at its next stop test or synchronised call
// until Resume(); a question shown to the user meanwhile cannot be overtaken by a call of the worker.
// Suspend() returns only when no synchronised call of the worker is running or waiting to run, so the
// caller may then open a dialog with its own event loop.
//
// A derived thread that may still be running when it is destroyed calls Terminate() and WaitFor() in its
// own destructor: the destructor here stops and waits too, but by then the derived part is gone.
class TBaseThread : public QThread {
public:
    explicit TBaseThread(QObject* parent = nullptr);
    ~TBaseThread() override;

    // Starts Execute on the new thread.
    void Start();
    // Sets the stop request and opens the pause gate; the thread ends at its next poll. A derived thread
    // that parks on waits of its own wakes them here too (calling this first).
    virtual void Terminate();
    // The stop request; may be read from any thread. Read by the thread itself while it is suspended,
    // it first waits at the pause gate.
    bool IsTerminated() const;
    // Blocks until Execute has returned (at once when the thread never started).
    void WaitFor();

    // Closes the pause gate and waits until no synchronised call of the thread is in flight (the calls
    // posted meanwhile run here). Main thread only.
    void Suspend();
    // Opens the gate again.
    void Resume();
    bool IsSuspended() const { return FPaused.load(std::memory_order_acquire); }

protected:
    virtual void Execute() = 0;
    bool Terminated() const { return IsTerminated(); }
    // Runs f on the main thread and blocks until it is done, after passing the pause gate; runs it here
    // when this is the main thread or there is no application object.
    void Synchronize(const std::function<void()>& f);
    // Waits while the gate is closed (the thread's own calls only).
    void PassPauseGate() const;

private:
    void run() final;
    void setCallRunning(bool running);

    std::atomic<bool> FTerminated{false};
    std::atomic<bool> FPaused{false};
    mutable std::mutex FGateMutex;
    mutable std::condition_variable FGateOpened;
    std::condition_variable FCallEnded;
    bool FCallInFlight = false; // a synchronised call passed the gate and has not returned
    bool FCallRunning = false;  // ... and the main thread is running it
};

} // namespace wf
