#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vidovaro {

/// A few threads that run tasks in the order they came, and stay for the next ones. Each thread keeps
/// what the allocator gave it, so memory does not scatter over a new thread for every task.
class WorkerPool {
public:
    explicit WorkerPool(std::size_t threads);
    /// Tasks not yet begun are dropped, and their futures report a broken promise; running ones finish.
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    template <typename Task>
    auto Run(Task task) -> std::future<decltype(task())> {
        auto packaged = std::make_shared<std::packaged_task<decltype(task())()>>(std::move(task));
        auto result = packaged->get_future();
        Push([packaged] { (*packaged)(); });
        return result;
    }

private:
    void Push(std::function<void()> task);
    void Work(const std::stop_token& stop);

    std::mutex m_mutex;
    std::condition_variable_any m_waiting;
    std::deque<std::function<void()>> m_tasks;
    /// Last, so that the threads have stopped before the rest goes.
    std::vector<std::jthread> m_threads;
};

}  // namespace vidovaro
