#pragma once

#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "platform/files.h"

namespace vidovaro::test {

/// A disk that takes no write until it is let go, except from the thread that made it, whose writes it only
/// counts. Hand its Hook to a write hook; let it go before the hook is removed.
class StalledDisk {
public:
    StalledDisk() : m_disk(m_letGo.get_future().share()) {}
    ~StalledDisk() { LetGo(); }
    StalledDisk(const StalledDisk&) = delete;
    StalledDisk& operator=(const StalledDisk&) = delete;

    void LetGo() {
        if (!std::exchange(m_isLetGo, true)) m_letGo.set_value();
    }

    std::function<void()> Hook() {
        return [disk = m_disk, caller = std::this_thread::get_id(), counts = m_counts] {
            if (std::this_thread::get_id() == caller) return void(++counts->byTheCaller);
            ++counts->stalled;
            counts->stalled.notify_all();
            disk.wait();
        };
    }

    /// Writes that the thread that made the disk made itself.
    int WritesByTheCaller() const { return m_counts->byTheCaller; }
    /// Writes of other threads that have met the disk, stalled or not.
    int OtherWrites() const { return m_counts->stalled; }
    /// Blocks until a write of another thread has met the disk.
    void WaitForOtherWrite() const { m_counts->stalled.wait(0); }

private:
    struct Counts {
        std::atomic<int> byTheCaller = 0;
        std::atomic<int> stalled = 0;
    };

    std::promise<void> m_letGo;
    std::shared_future<void> m_disk;
    std::shared_ptr<Counts> m_counts = std::make_shared<Counts>();
    bool m_isLetGo = false;
};

/// Runs a function before every file that the platform writes, on the thread that writes it, for as long as
/// it lives.
class FileWriteHook {
public:
    explicit FileWriteHook(std::function<void()> before) { platform::SetFileWriteHook(std::move(before)); }
    ~FileWriteHook() { platform::SetFileWriteHook({}); }
    FileWriteHook(const FileWriteHook&) = delete;
    FileWriteHook& operator=(const FileWriteHook&) = delete;
};

/// Makes every write of the process to a file fail, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit nothing{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_limit); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_limit{};
};

}  // namespace vidovaro::test
