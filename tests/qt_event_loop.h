#pragma once

// For tests of code that delivers through the event loop: one application object for the test program,
// and a wait that runs the loop until a condition holds or the time is up.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace wf::testing {

// The running application, made once when the test program has none.
inline QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "wrenfield_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* made = QCoreApplication::instance() ? nullptr : new QCoreApplication(argc, argv);
    (void)made;
    return *QCoreApplication::instance();
}

template <typename Predicate>
bool pumpUntil(Predicate done, int milliseconds = 5000) {
    QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return done();
}

} // namespace wf::testing
