#include "foundation/base/base_thread.h"

#include <gtest/gtest.h>

#include <atomic>

namespace wf {
namespace {

// Counts steps until asked to stop.
class CountingThread : public TBaseThread {
public:
    ~CountingThread() override {
        Terminate();
        WaitFor();
    }

    std::atomic<int> steps{0};
    std::atomic<bool> started{false};

protected:
    void Execute() override {
        started = true;
        while (!Terminated()) {
            ++steps;
            QThread::usleep(100);
        }
    }
};

TEST(TBaseThread, StopRequestIsSeenFromBothSides) {
    CountingThread thread;
    EXPECT_FALSE(thread.IsTerminated());
    thread.Start();
    while (!thread.started)
        QThread::yieldCurrentThread();
    EXPECT_FALSE(thread.IsTerminated());
    thread.Terminate();
    EXPECT_TRUE(thread.IsTerminated());
    thread.WaitFor();
    EXPECT_TRUE(thread.isFinished());
}

TEST(TBaseThread, TerminatedBeforeStartRunsNoStep) {
    CountingThread thread;
    thread.Terminate();
    thread.Start();
    thread.WaitFor();
    EXPECT_TRUE(thread.started);
    EXPECT_EQ(thread.steps, 0);
}

TEST(TBaseThread, WaitForANeverStartedThreadReturns) {
    CountingThread thread;
    thread.WaitFor();
    EXPECT_FALSE(thread.started);
}

TEST(TBaseThread, DestroyingARunningThreadStopsIt) {
    auto* thread = new CountingThread;
    thread->Start();
    while (!thread->started)
        QThread::yieldCurrentThread();
    delete thread; // asks it to stop and waits
    SUCCEED();
}

} // namespace
} // namespace wf
