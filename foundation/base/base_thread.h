#pragma once

#include <QThread>

#include <atomic>

namespace wf {

// Base of the worker threads. A derived thread puts its work in Execute and polls Terminated() (or,
// from outside the thread object, IsTerminated()) between steps; Terminate() asks it to stop.
//
// A derived thread that may still be running when it is destroyed calls Terminate() and WaitFor() in its
// own destructor: the destructor here stops and waits too, but by then the derived part is gone.
class TBaseThread : public QThread {
public:
    explicit TBaseThread(QObject* parent = nullptr);
    ~TBaseThread() override;

    // Starts Execute on the new thread.
    void Start();
    // Sets the stop request; the thread ends at its next poll.
    void Terminate();
    // The stop request; may be read from any thread.
    bool IsTerminated() const;
    // Blocks until Execute has returned (at once when the thread never started).
    void WaitFor();

protected:
    virtual void Execute() = 0;
    bool Terminated() const { return IsTerminated(); }

private:
    void run() final;

    std::atomic<bool> FTerminated{false};
};

} // namespace wf
