#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vidovaro::services {

/// The thread on which the stand-ins call back, as real providers do. Notifications are held until they are
/// released, so a caller that releases and waits between frames gets the same order of events in every run.
class NotificationThread {
public:
    NotificationThread();

    /// Any thread. What a notification posts waits for the next release.
    void Post(std::function<void()> notification);
    /// Lets the thread run, in order, all that was posted so far. Does not block.
    void Release();
    /// Blocks until everything released has run.
    void WaitUntilIdle();

private:
    void Run(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_changed;
    /// The first `m_released` of these may run. One that is running stays at the front until it returns.
    std::deque<std::function<void()>> m_queue;
    std::size_t m_released = 0;
    std::jthread m_thread;
};

}  // namespace vidovaro::services
