#pragma once

// For tests of code that makes a thread wait for a lock: whether a thread of this process is blocked on a
// given mutex, read from the kernel (the futex system call it sleeps in and the word it sleeps on), so a test
// waits for that state instead of for a time.

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <mutex>

#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace wf::testing {

// The id of the calling thread, for ThreadWaitsOn.
inline pid_t currentThreadId() {
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

// Whether thread (an id from currentThreadId) sleeps in the futex call on the word at address.
inline bool threadSleepsOn(pid_t thread, const void* address) {
    QFile file(QStringLiteral("/proc/self/task/%1/syscall").arg(thread));
    if (!file.open(QIODevice::ReadOnly)) return false;
    // "<number> <first argument> ...", both as the kernel writes them (the number decimal, the arguments hex).
    const QList<QByteArray> fields = file.readAll().trimmed().split(' ');
    if (fields.size() < 2 || fields[0].toLong() != SYS_futex) return false;
    bool ok = false;
    const quintptr word = fields[1].startsWith("0x") ? fields[1].mid(2).toULongLong(&ok, 16) : 0;
    return ok && word == reinterpret_cast<quintptr>(address);
}

// Waits until the thread is blocked in locking the mutex (a glibc mutex sleeps on its first word); false when
// it has not come to that within the limit, which only a thread that never tries the lock reaches.
template <typename Mutex>
bool waitUntilThreadWaitsFor(pid_t thread, Mutex& mutex, int limitMilliseconds = 60000) {
    const void* word = mutex.native_handle();
    QDeadlineTimer deadline(limitMilliseconds);
    while (!threadSleepsOn(thread, word)) {
        if (deadline.hasExpired()) return false;
        QThread::yieldCurrentThread();
    }
    return true;
}

} // namespace wf::testing
