/*
 * Collects actions under a mutex and runs them from a swapped-out list with the mutex free, so an
 * action may call Post without deadlock.
 */
#include "engine/core/dispatcher.h"

namespace vidovaro {

void Dispatcher::Post(std::function<void()> action) {
    const std::scoped_lock lock(m_mutex);
    m_pending.push_back(std::move(action));
}

void Dispatcher::RunPending() {
    std::vector<std::function<void()>> due;
    {
        const std::scoped_lock lock(m_mutex);
        due.swap(m_pending);
    }
    for (const auto& action : due) action();
}

}  // namespace vidovaro
