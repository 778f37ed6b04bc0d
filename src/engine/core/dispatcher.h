#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace vidovaro {

/// Brings actions from any thread to the main one. The engine's runs at the start of each frame:
/// `Engine::Current().MainThread().Post(action)`.
class Dispatcher {
public:
    void Post(std::function<void()> action);
    /// Runs the actions posted so far, in order. What they post waits for the next call.
    void RunPending();

private:
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_pending;
};

}  // namespace vidovaro
