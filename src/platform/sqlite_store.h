#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "platform/store.h"

namespace vidovaro::platform {

/// The store in one SQLite file. Memory serves every read, and a thread of the store's own saves the
/// commits, so that a commit costs the caller no wait for the disk. Each commit is one transaction, or part
/// of one: commits that queue up while the disk is busy are merged into one set of changes, which holds a
/// key once however often it was written, and saved together, whole or not at all. A failed save is tried
/// again after a pause that grows from half a second to half a minute, and at once by `Flush`, by `RetryNow`
/// and on quitting.
class SqliteStore final : public MemoryStore {
public:
    /// Throws `std::runtime_error`, saying why, unless this process may write the file at `path`, its
    /// write-ahead log and its folder, in which SQLite makes and removes the log, or, where there is no such
    /// folder yet, the nearest folder above it. Creates and opens nothing, so that a save that is refused is
    /// left as it was, with nothing new beside it.
    static void RequireWritable(const std::string& path);

    /// Reads the whole file, creating it if need be. A file that this process may not write, or whose log or
    /// folder it may not write, throws `std::runtime_error`, saying why, before anything is opened. A damaged
    /// file is reported and set aside as "PATH.damaged-N", with its log as "PATH.damaged-N-wal" if that holds
    /// anything, and the store starts empty. Any other failure throws `std::runtime_error`.
    explicit SqliteStore(std::string path);
    /// Waits until everything committed is saved; after a failure it tries once more. Closing the file then
    /// checkpoints its write-ahead log into it, unless the last save took longer than the background wait:
    /// a disk that slow would make the quit wait as long again, and the next launch reads the log as well.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool Commit() override;
    std::uint64_t LastWrite() const override { return m_committed + (m_pendingKeys.empty() ? 0 : 1); }
    std::uint64_t LastSaved() const override { return m_saved; }
    bool Flush(double maxSeconds = kForever) override;
    void RetryNow() override;

private:
    class Database;
    /// What a commit sets, by key; an empty value erases the key.
    using Changes = std::map<std::string, std::optional<Value>, std::less<>>;

    /// What `newer` sets replaces what `older` set for the same key.
    static void MergeInto(Changes& older, Changes newer);

    void OnWrite(std::string_view key) override { m_pendingKeys.emplace(key); }
    void Load();
    /// Under the lock.
    void RetryNowLocked();
    void SaveUntilStopped();
    /// On the writer's thread, without the lock.
    bool TrySave(bool isLast);

    std::string m_path;
    // The caller's thread alone.
    std::set<std::string> m_pendingKeys;
    std::uint64_t m_committed = 0;

    // Shared, under the lock.
    std::mutex m_mutex;
    std::condition_variable m_toWriter;
    std::condition_variable m_toWaiters;
    Changes m_handedOver;
    std::uint64_t m_handedOverUpTo = 0;
    std::uint64_t m_failedAttempts = 0;
    bool m_retryNow = false;
    bool m_stopping = false;
    std::atomic<std::uint64_t> m_saved = 0;
    std::atomic<bool> m_failing = false;

    // The writer's thread alone, once it runs.
    std::unique_ptr<Database> m_database;
    Changes m_saving;
    std::uint64_t m_savingUpTo = 0;
    bool m_failureReported = false;
    std::chrono::steady_clock::duration m_lastSaveTook{};
    std::thread m_writer;
};

}  // namespace vidovaro::platform
