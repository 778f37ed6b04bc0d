#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/store.h"

namespace vidovaro::platform {

/// The store in one SQLite file. A commit is one transaction, on disk before `Commit` returns.
class SqliteStore final : public MemoryStore {
public:
    /// Reads the whole file, creating it if need be. A damaged file is reported and set aside as
    /// "PATH.damaged-N", and the store starts empty. Any other failure throws `std::runtime_error`.
    explicit SqliteStore(std::string path);
    ~SqliteStore() override;

    bool Commit() override;

private:
    class Database;

    void OnWrite(std::string_view key) override { m_pendingKeys.emplace(key); }
    void Load();

    std::string m_path;
    std::unique_ptr<Database> m_database;
    std::set<std::string> m_pendingKeys;
    bool m_failureReported = false;
};

}  // namespace vidovaro::platform
