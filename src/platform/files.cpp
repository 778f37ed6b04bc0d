#include "platform/files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/bounded_wait.h"
#include "platform/owned.h"

namespace vidovaro::platform {
namespace {

namespace fs = std::filesystem;
using File = Owned<std::FILE, std::fclose>;

std::mutex hookMutex;
std::function<void()> writeHook;

void RunWriteHook() {
    std::function<void()> hook;
    {
        const std::scoped_lock lock(hookMutex);
        hook = writeHook;
    }
    if (hook) hook();
}

bool WriteToDisk(const std::string& path, std::string_view bytes) {
    RunWriteHook();
    const File file(std::fopen(path.c_str(), "wbe"));
    if (!file) return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    return written && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

std::optional<std::string> ReadFromDisk(const std::string& path, std::error_code& error) {
    // A folder opens, and fails at the first read.
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) {
        error.assign(errno, std::generic_category());
        return std::nullopt;
    }
    std::string bytes;
    std::array<char, 16384> chunk;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
        bytes.append(chunk.data(), count);
    }
    if (std::ferror(file.get())) {
        error.assign(errno, std::generic_category());
        return std::nullopt;
    }
    error.clear();
    return bytes;
}

/// The thread that `WriteFileLater` hands its files to, started by the first of them.
class FileWriter {
public:
    static FileWriter& Instance() {
        static FileWriter writer;
        return writer;
    }

    ~FileWriter() {
        {
            const std::scoped_lock lock(m_mutex);
            m_stopping = true;
        }
        m_toWriter.notify_one();
        if (m_thread.joinable()) m_thread.join();
    }

    std::shared_future<bool> Write(std::string path, std::string bytes) {
        std::unique_lock lock(m_mutex);
        if (!m_thread.joinable()) m_thread = std::thread([this] { WriteUntilStopped(); });
        auto [job, isNew] = m_queued.try_emplace(std::move(path));
        job->second.bytes = std::move(bytes);
        if (isNew) job->second.written = job->second.done.get_future().share();
        std::shared_future<bool> written = job->second.written;
        lock.unlock();
        m_toWriter.notify_one();
        return written;
    }

    bool IsPending(const std::string& path) {
        const std::scoped_lock lock(m_mutex);
        return m_queued.contains(path) || (m_writing && m_writing->first == path);
    }

    std::optional<std::string> Pending(const std::string& path) {
        const std::scoped_lock lock(m_mutex);
        if (const auto queued = m_queued.find(path); queued != m_queued.end()) return queued->second.bytes;
        if (m_writing && m_writing->first == path) return m_writing->second.bytes;
        return std::nullopt;
    }

    bool WaitUntilIdle(double maxSeconds) {
        std::unique_lock lock(m_mutex);
        return WaitAtMost(m_toWaiters, lock, maxSeconds, [&] { return m_queued.empty() && !m_writing; });
    }

private:
    struct Job {
        std::string bytes;
        std::promise<bool> done;
        std::shared_future<bool> written;
    };

    void WriteUntilStopped() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_toWriter.wait(lock, [&] { return m_stopping || !m_queued.empty(); });
            if (m_queued.empty()) return;
            auto next = m_queued.extract(m_queued.begin());
            m_writing.emplace(std::move(next.key()), std::move(next.mapped()));
            lock.unlock();
            const bool written = WriteFileAtomically(m_writing->first, m_writing->second.bytes);
            lock.lock();
            // Readers go to the disk from now on.
            std::promise<bool> done = std::move(m_writing->second.done);
            m_writing.reset();
            done.set_value(written);
            m_toWaiters.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_toWriter;
    std::condition_variable m_toWaiters;
    std::map<std::string, Job> m_queued;
    std::optional<std::pair<std::string, Job>> m_writing;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace

bool FileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) || FileWriter::Instance().IsPending(path);
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    return ReadFile(path, error);
}

std::optional<std::string> ReadFile(const std::string& path, std::error_code& error) {
    if (auto pending = FileWriter::Instance().Pending(path)) {
        error.clear();
        return pending;
    }
    return ReadFromDisk(path, error);
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string draft = path + ".new";
    if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    RemoveFile(draft);
    return false;
}

bool RemoveFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

std::shared_future<bool> WriteFileLater(std::string path, std::string bytes) {
    return FileWriter::Instance().Write(std::move(path), std::move(bytes));
}

bool WaitForFileWrites(double maxSeconds) {
    return FileWriter::Instance().WaitUntilIdle(maxSeconds);
}

void SetFileWriteHook(std::function<void()> hook) {
    const std::scoped_lock lock(hookMutex);
    writeHook = std::move(hook);
}

}  // namespace vidovaro::platform
