#include "foundation/base/base_thread.h"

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
}

bool TBaseThread::IsTerminated() const {
    return FTerminated.load(std::memory_order_acquire);
}

void TBaseThread::WaitFor() {
    wait();
}

void TBaseThread::run() {
    Execute();
}

} // namespace wf
