#pragma once

// A lock for the short critical sections of the lookup caches, asked per word: taking and releasing it
// when it is free costs one atomic exchange and one store, where a std::mutex calls into the thread
// library both ways. A thread that finds it taken spins a little, then yields until it is free, so it
// suits short sections only (a look-up in a table, a store's count); not re-entrant.

#include <atomic>
#include <thread>

namespace wf {

class TCacheLock {
public:
    TCacheLock() = default;
    TCacheLock(const TCacheLock&) = delete;
    TCacheLock& operator=(const TCacheLock&) = delete;

    void lock() noexcept {
        while (m_taken.exchange(true, std::memory_order_acquire))
            waitUntilFree();
    }
    bool try_lock() noexcept {
        return !m_taken.load(std::memory_order_relaxed) && !m_taken.exchange(true, std::memory_order_acquire);
    }
    void unlock() noexcept { m_taken.store(false, std::memory_order_release); }

private:
    void waitUntilFree() const noexcept {
        for (int spins = 0; m_taken.load(std::memory_order_relaxed); ++spins) {
            if (spins < 64) {
#if defined(__x86_64__) || defined(__i386__)
                __builtin_ia32_pause();
#endif
            } else {
                std::this_thread::yield();
            }
        }
    }

    std::atomic<bool> m_taken{false};
};

} // namespace wf
