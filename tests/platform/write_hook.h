#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <functional>
#include <utility>

namespace vidovaro::platform {

/// Runs a function before every write to a database file, on the thread that writes, for as long as it
/// lives. Lay it while no write is under way.
class WriteHook {
public:
    explicit WriteHook(std::function<void()> before) {
        hook = std::move(before);
        Install(reinterpret_cast<sqlite3_syscall_ptr>(Write));
    }
    ~WriteHook() {
        Install(nullptr);
        hook = {};
    }
    WriteHook(const WriteHook&) = delete;
    WriteHook& operator=(const WriteHook&) = delete;

private:
    static ssize_t Write(int file, const void* bytes, size_t size, off64_t offset) {
        hook();
        return pwrite64(file, bytes, size, offset);
    }

    /// Which of the two SQLite calls depends on how it was built; none puts its own back.
    static void Install(sqlite3_syscall_ptr call) {
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        for (const char* name : {"pwrite", "pwrite64"}) files->xSetSystemCall(files, name, call);
    }

    static inline std::function<void()> hook;
};

}  // namespace vidovaro::platform
