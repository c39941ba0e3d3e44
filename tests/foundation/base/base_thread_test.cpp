/*
 * Checks how a worker thread is stopped, held, released and destroyed, using a thread that counts
 * steps between stop tests. The test and the worker share atomics, and the tests spin on them
 * until the worker is known to be running before they suspend or stop it. A stop request has to
 * win over a suspension, or waiting for a held thread would never end. A last case follows an
 * exception from a synchronised call back into the thread.
 */
#include "foundation/base/base_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace wf {
namespace {

// Counts steps until asked to stop.
class CountingThread : public TBaseThread {
public:
    // Stopping and waiting belong in this destructor: Execute uses steps and started, which are
    // destroyed before the base destructor runs.
    ~CountingThread() override {
        Terminate();
        WaitFor();
    }

    std::atomic<int> steps{0};
    std::atomic<bool> started{false};

protected:
    void Execute() override {
        // Set before the first stop test, so a thread terminated before its start still reports
        // started, with steps at 0.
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
    // Nothing will ever finish here, so WaitFor has to return at once instead of blocking.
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

// The count a suspended thread settles at: after the gate closes it may finish the step it is in.
int settledCount(const CountingThread& thread) {
    // The pause is far longer than the 100 microseconds a step sleeps, so a step in progress is
    // counted before the read.
    QThread::msleep(50);
    return thread.steps;
}

TEST(TBaseThread, SuspendHoldsTheThreadAtItsStopTestUntilResume) {
    CountingThread thread;
    thread.Start();
    while (thread.steps < 3)
        QThread::yieldCurrentThread();
    thread.Suspend();
    EXPECT_TRUE(thread.IsSuspended());
    const int held = settledCount(thread);
    // A thread still running would have added many steps during the second pause.
    EXPECT_EQ(settledCount(thread), held);
    thread.Resume();
    EXPECT_FALSE(thread.IsSuspended());
    // The loop ends at held + 3, so a count held at 7 has to reach 10, which takes steps made
    // after Resume.
    while (thread.steps <= held + 2)
        QThread::yieldCurrentThread();
    SUCCEED();
}

TEST(TBaseThread, AStopReleasesASuspendedThread) {
    CountingThread thread;
    thread.Start();
    while (thread.steps < 1)
        QThread::yieldCurrentThread();
    thread.Suspend();
    thread.Terminate();
    // Terminate alone lifts the suspension; no Resume is called.
    EXPECT_FALSE(thread.IsSuspended());
    thread.WaitFor();
    EXPECT_TRUE(thread.isFinished());
}

TEST(TBaseThread, DestroyingASuspendedThreadReleasesAndStopsIt) {
    auto* thread = new CountingThread;
    thread->Start();
    while (thread->steps < 1)
        QThread::yieldCurrentThread();
    thread->Suspend();
    delete thread;
    SUCCEED();
}

// Runs one synchronised call that raises.
class RaisingCallThread : public TBaseThread {
public:
    // No Terminate is needed, as Execute makes one call and then ends by itself.
    ~RaisingCallThread() override { WaitFor(); }
    std::atomic<bool> ran{false};
    std::atomic<bool> caught{false};

protected:
    void Execute() override {
        try {
            // The exception must leave the lambda, pass through Synchronize and arrive in the
            // catch below; ran shows that the call was entered, caught that the exception came
            // back.
            Synchronize([this] {
                ran = true;
                throw std::runtime_error("refused");
            });
        } catch (const std::runtime_error&) {
            caught = true;
        }
    }
};

TEST(TBaseThread, WhatASynchronisedCallRaisesReachesTheThread) {
    // Without an application object the call runs on the thread itself.
    RaisingCallThread thread;
    thread.Start();
    thread.WaitFor();
    EXPECT_TRUE(thread.ran);
    EXPECT_TRUE(thread.caught);
}

} // namespace
} // namespace wf
