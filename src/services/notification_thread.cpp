/*
 * Queues notifications from any thread and runs them in order on its own, but only after Release.
 * The count m_released says how many at the front of the queue may still run.
 */
#include "services/notification_thread.h"

namespace vidovaro::services {

NotificationThread::NotificationThread() : m_thread([this](const std::stop_token& stop) { Run(stop); }) {}

void NotificationThread::Post(std::function<void()> notification) {
    const std::scoped_lock lock(m_mutex);
    m_queue.push_back(std::move(notification));
}

void NotificationThread::Release() {
    const std::scoped_lock lock(m_mutex);
    // Set, not added: with 1 still to run and 2 new, the queue holds 3, and so does the count.
    m_released = m_queue.size();
    if (m_released > 0) m_changed.notify_all();
}

void NotificationThread::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_released == 0; });
}

void NotificationThread::Run(const std::stop_token& stop) {
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return m_released > 0; })) {
        const std::function<void()> notification = std::move(m_queue.front());
        // Unlocked so that the notification can itself call Post. Its emptied entry stays queued
        // until it returns, so a Release meanwhile still counts it.
        lock.unlock();
        notification();
        lock.lock();
        m_queue.pop_front();
        if (--m_released == 0) m_changed.notify_all();
    }
}

}  // namespace vidovaro::services
