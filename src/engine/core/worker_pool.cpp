/*
 * Runs queued tasks on a fixed set of threads that share one queue under a mutex. Push adds a task
 * and wakes a thread, and Work is the loop in which the threads take tasks.
 */
#include "engine/core/worker_pool.h"

namespace vidovaro {

WorkerPool::WorkerPool(std::size_t threads) {
    m_threads.reserve(threads);
    for (std::size_t i = 0; i < threads; ++i) {
        m_threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

WorkerPool::~WorkerPool() {
    // Stopping them all before joining any lets the running tasks finish side by side.
    for (std::jthread& thread : m_threads) thread.request_stop();
    m_threads.clear();
}

void WorkerPool::Push(std::function<void()> task) {
    {
        const std::scoped_lock lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_waiting.notify_one();
}

void WorkerPool::Work(const std::stop_token& stop) {
    while (true) {
        std::function<void()> task;
        {
            std::unique_lock lock(m_mutex);
            m_waiting.wait(lock, stop, [this] { return !m_tasks.empty(); });
            // Checked before the queue, so a stop wins over tasks still waiting.
            if (stop.stop_requested()) return;
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        // Run without the lock, so other threads can take tasks meanwhile and a task may queue
        // another.
        task();
    }
}

}  // namespace vidovaro
