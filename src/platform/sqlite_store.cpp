/*
 * Keeps the preferences in one SQLite table, read whole at construction and written afterwards by
 * one thread. `Commit` copies the changed values into `m_handedOver` under `m_mutex`; the writer
 * moves them into `m_saving` and writes them as one transaction without holding the lock. After a
 * failure they stay in `m_saving`, later commits are merged over them, and the attempts grow
 * further apart. Commits are numbered: `m_saved` trails `m_committed`, and `Flush` waits until it
 * catches up or an attempt fails.
 */
#include "platform/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/bounded_wait.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/overloaded.h"
#include "platform/owned.h"

namespace vidovaro::platform {
namespace {

using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    /// The content is at fault, not the disk or the permissions.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

std::string TextAt(sqlite3_stmt* row, int column) {
    // Fetched before its length is asked for, since the fetch may convert the value. A null
    // becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Store::Value ValueAt(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(row, column);
        case SQLITE_NULL: return std::numeric_limits<double>::quiet_NaN();  // How SQLite keeps a NaN.
        default: return TextAt(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int index, const Store::Value& value) {
    return std::visit(
        Overloaded{[&](std::int64_t number) { return sqlite3_bind_int64(statement, index, number); },
                   [&](double number) { return sqlite3_bind_double(statement, index, number); },
                   [&](const std::string& text) {
                       return sqlite3_bind_text64(statement, index, text.data(), text.size(),
                                                  SQLITE_TRANSIENT, SQLITE_UTF8);
                   }},
        value);
}

/// Why this process may not write `target`, which `what` names; nothing when it may, or when there is no
/// such file yet.
std::optional<std::string> WhyNotWritable(const std::string& target, const std::string& what) {
    // AT_EACCESS tests the effective user, as opening the file will.
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0) return std::nullopt;
    const int error = errno;
    if (error == ENOENT) return std::nullopt;
    if (error == EROFS) return what + " is on a read-only file system";
    struct stat status {};
    // Mode 0444 lets nobody write and is called read-only; 0644 owned by another user gets the
    // system's reason below.
    if (error == EACCES && stat(target.c_str(), &status) == 0 && (status.st_mode & 0222) == 0) {
        return what + " is read-only";
    }
    return what + " may not be written: " + std::strerror(error);
}

/// Where `SetAside` put a damaged file.
struct SetAsideAs {
    std::string file;
    /// Empty when there was no log that held anything.
    std::string log;
};

/// Renames the file to the first name that is free, with its write-ahead log if that holds anything, since
/// SQLite would read a log by the new name with the file. An empty log, as SQLite makes beside any file that
/// it opens, holds nothing of the save, and stays to be the log of the new file.
SetAsideAs SetAside(const std::string& path) {
    std::string name;
    // The empty name makes the body run at least once, so `.damaged-1` is tried first. A stray log
    // also rules a name out, as SQLite would read it with the renamed file.
    for (int number = 1; name.empty() || FileExists(name) || FileExists(name + "-wal"); ++number) {
        name = path + ".damaged-" + std::to_string(number);
    }
    SetAsideAs keptAs{.file = name};
    std::error_code noLog;
    // On failure `file_size` answers the largest number, which passes the first test, so the error
    // code has to be tested after it.
    if (std::filesystem::file_size(path + "-wal", noLog) > 0 && !noLog) {
        keptAs.log = name + "-wal";
        std::filesystem::rename(path + "-wal", keptAs.log);
    }
    std::filesystem::rename(path, name);
    return keptAs;
}

/// Between two attempts to save, while saving fails.
constexpr std::chrono::milliseconds kFirstPause{500};
constexpr std::chrono::milliseconds kLongestPause{30'000};

}  // namespace

/// An open connection. Every failure throws a `DatabaseError`.
class SqliteStore::Database {
public:
    explicit Database(const std::string& path) {
        sqlite3* connection = nullptr;
        const int code = sqlite3_open(path.c_str(), &connection);
        // SQLite hands back a connection even when opening fails. Owning it before the check frees
        // it, and lets the check read its message.
        m_connection.reset(connection);
        Check(code);
        // Nothing may write to the file until it has proved sound.
        SetCheckpointOnClose(false);
        Run("PRAGMA locking_mode = EXCLUSIVE");
        CheckIntegrity();
        Run("PRAGMA journal_mode = WAL");
        // In WAL mode this syncs the log at each commit; `m_saved` counts on a finished write
        // being durable.
        Run("PRAGMA synchronous = FULL");
        // `value` has no declared type, so SQLite converts nothing: an integer 3 and a double 3.0
        // come back as they were bound.
        Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    }

    void ReadInto(Store& store) {
        const Statement rows = Prepare("SELECT key, value FROM preferences");
        while (Step(rows)) store.Set(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
        // Not before the last row has been read, so that closing a damaged file leaves its log as
        // it was.
        SetCheckpointOnClose(true);
    }

    void Write(const Changes& changes) {
        // An earlier write failed inside its transaction, which is still open; BEGIN would fail
        // within it.
        if (!sqlite3_get_autocommit(m_connection.get())) Run("ROLLBACK");
        Run("BEGIN");
        for (const auto& [key, value] : changes) {
            if (value) {
                Run("REPLACE INTO preferences VALUES (?, ?)", {key, *value});
            } else {
                // A change without a value stands for an erased key.
                Run("DELETE FROM preferences WHERE key = ?", {key});
            }
        }
        Run("COMMIT");
    }

    void SetCheckpointOnClose(bool enabled) {
        // The option turns the checkpoint off, hence the reversed values.
        sqlite3_db_config(m_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
    }

private:
    void Check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
        throw DatabaseError(code, sqlite3_errmsg(m_connection.get()));
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(m_connection.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    /// True when there is a row to read.
    bool Step(const Statement& statement) {
        const int code = sqlite3_step(statement.get());
        Check(code);
        return code == SQLITE_ROW;
    }

    void Run(const char* sql, std::initializer_list<Value> parameters = {}) {
        const Statement statement = Prepare(sql);
        int index = 0;
        for (const Value& parameter : parameters) Check(Bind(statement.get(), ++index, parameter));
        while (Step(statement)) continue;
    }

    void CheckIntegrity() {
        // A sound file gives the single row `ok`; the argument ends the check at the first fault.
        const Statement findings = Prepare("PRAGMA quick_check(1)");
        if (!Step(findings) || TextAt(findings.get(), 0) != "ok") {
            throw DatabaseError(SQLITE_CORRUPT, "it fails the integrity check");
        }
    }

    // `sqlite3_close` refuses while a statement is unfinalized, so statements are kept local to
    // the methods above.
    Owned<sqlite3, sqlite3_close> m_connection;
};

// Tests the folder, or the nearest one above it that exists, then the file, then its log, and
// throws the first reason found.
void SqliteStore::RequireWritable(const std::string& path) {
    namespace fs = std::filesystem;
    std::string folder = fs::path(path).parent_path();
    if (folder.empty()) folder = ".";
    auto why = WhyNotWritable(folder, "the folder " + folder);
    std::error_code noFolder;
    if (!why && !fs::exists(folder, noFolder)) {
        // It is to be made in the nearest folder above it that there is.
        fs::path above = fs::path(folder).parent_path();
        while (above.has_relative_path() && !fs::exists(above, noFolder)) above = above.parent_path();
        // For `a/b/save` with no `a`, the walk up ends at an empty path, which means the current
        // folder.
        if (above.empty()) above = ".";
        why = WhyNotWritable(above, "the folder " + above.string() + " that would hold it");
    }
    if (!why) why = WhyNotWritable(path, "the file");
    if (!why) why = WhyNotWritable(path + "-wal", "its log " + path + "-wal");
    if (why) throw std::runtime_error("cannot write the save " + path + ": " + *why);
}

SqliteStore::SqliteStore(std::string path) : m_path(std::move(path)) {
    RequireWritable(m_path);
    try {
        Load();
    } catch (const DatabaseError& error) {
        // A disk or permission fault says nothing against the content, so the file stays where it
        // is.
        if (!error.IsDamage()) throw std::runtime_error("cannot open " + m_path + ": " + error.what());
        // Closes the connection, if the fault came while reading rows, before the files are
        // renamed.
        m_database.reset();
        // Drops the rows that were read before the damage was met.
        for (const std::string& key : Keys()) Erase(key);
        const SetAsideAs keptAs = SetAside(m_path);
        ReportError("the saved game is damaged (" + std::string(error.what()) + "); " +
                    (keptAs.log.empty()
                         ? "it is kept, whole, as " + keptAs.file + " (its log held nothing)"
                         : "it is kept as " + keptAs.file + ", with its log as " + keptAs.log) +
                    ", and a new game starts");
        Load();
    }
    // Started last: up to here this thread uses the database without a lock, and from here on it
    // belongs to the writer.
    m_writer = std::thread([this] { SaveUntilStopped(); });
}

SqliteStore::~SqliteStore() {
    {
        const std::scoped_lock lock(m_mutex);
        // Makes the writer due at once, even during a retry pause, for one last attempt. Changes
        // that were never committed are not part of it.
        m_stopping = true;
    }
    m_toWriter.notify_one();
    m_writer.join();
}

void SqliteStore::Load() {
    m_database = std::make_unique<Database>(m_path);
    m_database->ReadInto(*this);
    // What was just read needs no writing back.
    m_pendingKeys.clear();
}

// The answer is whether saving is failing at present, not whether these changes have reached the
// disk; `Flush` tells that.
bool SqliteStore::Commit() {
    const bool failing = m_failing;
    if (m_pendingKeys.empty()) return !failing;
    Changes changes;
    // Copied on the caller's thread, so that the writer never reads the store's own values.
    for (const std::string& key : m_pendingKeys) changes.emplace(key, Get(key));
    ++m_committed;
    m_pendingKeys.clear();
    {
        const std::scoped_lock lock(m_mutex);
        MergeInto(m_handedOver, std::move(changes));
        // Set under the same lock as the changes, so the writer never takes a number without the
        // changes it counts.
        m_handedOverUpTo = m_committed;
    }
    m_toWriter.notify_one();
    return !failing;
}

void SqliteStore::RetryNow() {
    const std::scoped_lock lock(m_mutex);
    RetryNowLocked();
}

// The caller holds `m_mutex`. Unless saving fails there is nothing to hurry, as handed-over
// changes wake the writer by themselves.
void SqliteStore::RetryNowLocked() {
    if (!m_failing) return;
    m_retryNow = true;
    m_toWriter.notify_one();
}

bool SqliteStore::Flush(double maxSeconds) {
    std::unique_lock lock(m_mutex);
    const std::uint64_t wanted = m_committed;
    // A failure counted after this ends the wait, so the caller does not sit through the retry
    // pauses.
    const std::uint64_t failedBefore = m_failedAttempts;
    RetryNowLocked();
    WaitAtMost(m_toWaiters, lock, maxSeconds,
               [&] { return m_saved >= wanted || m_failedAttempts > failedBefore; });
    return m_saved >= wanted;
}

void SqliteStore::SaveUntilStopped() {
    std::unique_lock lock(m_mutex);
    auto pause = kFirstPause;
    auto retryAt = std::chrono::steady_clock::now();
    // `isLast` is read after the wait, so a request to stop still gets one full pass.
    for (bool isLast = false; !isLast;) {
        const auto isDue = [&] { return m_stopping || m_retryNow || (!m_handedOver.empty() && !m_failing); };
        // While saving fails, the next attempt waits for its time, whatever is committed meanwhile.
        if (m_failing) {
            m_toWriter.wait_until(lock, retryAt, isDue);
        } else {
            m_toWriter.wait(lock, isDue);
        }
        isLast = m_stopping;
        m_retryNow = false;
        Changes commits = std::exchange(m_handedOver, {});
        // Taken together with the changes: if commit 6 arrives while 4 and 5 are being written,
        // `m_saved` becomes 5 and the next pass takes 6.
        m_savingUpTo = m_handedOverUpTo;
        // `Commit` can hand over more while the disk is busy.
        lock.unlock();
        MergeInto(m_saving, std::move(commits));
        // Nothing to write, as when stopping after everything is saved, counts as success.
        const bool saved = m_saving.empty() || TrySave(isLast);
        lock.lock();
        if (saved) {
            m_saved = m_savingUpTo;
            pause = kFirstPause;
        } else {
            ++m_failedAttempts;
            retryAt = std::chrono::steady_clock::now() + pause;
            // Failures in a row are followed by pauses of 0.5, 1, 2, 4, 8 and 16 seconds, then 30
            // each time.
            pause = std::min(2 * pause, kLongestPause);
        }
        m_failing = !saved;
        // After a failure too, since `Flush` waits for either outcome.
        m_toWaiters.notify_all();
    }
    lock.unlock();
    // Closing would copy the log into the file. After a slow save that is skipped to keep the exit
    // short; the commits stay in the log, which SQLite reads at the next opening.
    if (m_lastSaveTook > std::chrono::duration<double>(kBackgroundWaitSeconds))
        m_database->SetCheckpointOnClose(false);
    m_database.reset();
}

// The newer value wins: {a: 1, b: 2} with {b: 3, c: erased} gives {a: 1, b: 3, c: erased}. The
// erasure is kept because the row may still be in the table.
void SqliteStore::MergeInto(Changes& older, Changes newer) {
    if (older.empty()) {
        older = std::move(newer);
        return;
    }
    for (auto& [key, value] : newer) older.insert_or_assign(key, std::move(value));
}

// On failure `m_saving` keeps its changes for the next attempt. A run of failures is reported
// once, and again if the last attempt fails.
bool SqliteStore::TrySave(bool isLast) {
    const auto start = std::chrono::steady_clock::now();
    try {
        m_database->Write(m_saving);
        m_lastSaveTook = std::chrono::steady_clock::now() - start;
    } catch (const DatabaseError& error) {
        m_lastSaveTook = std::chrono::steady_clock::now() - start;
        if (isLast) {
            ReportError("cannot save to " + m_path + ": " + error.what() +
                        "; what was played since the last save is lost");
        } else if (!m_failureReported) {
            ReportError("cannot save to " + m_path + ": " + error.what() + "; will try again");
        }
        m_failureReported = true;
        return false;
    }
    m_saving.clear();
    m_failureReported = false;
    return true;
}

}  // namespace vidovaro::platform
