/*
 * Puts a layer under SQLite that hands each file-system call to the default VFS and sleeps before
 * each file sync. InstallSlowDisk finds that default, builds a VFS around it and registers it as
 * the new default; from then on Open wraps each file, and the callbacks unwrap it again. A
 * SlowDisk object only changes the shared delay, so files opened before the installation do not
 * feel it.
 */
#include "bench/slow_disk.h"

#include <sqlite3.h>

#include <array>
#include <atomic>
#include <stdexcept>
#include <thread>

namespace vidovaro::bench {
namespace {

// Atomic because a sync may run on another thread than the one that sets the delay.
std::atomic<std::chrono::milliseconds> syncDelay{};
sqlite3_vfs* original = nullptr;
sqlite3_vfs slowDisk{};

/// What SQLite allocates for a file of the slow disk: this, followed by the original's own file.
struct File {
    // Has to come first: SQLite knows only a sqlite3_file and reads its method table from here,
    // and the casts rely on both having the same address.
    sqlite3_file header;
    sqlite3_file* original;
};

sqlite3_file* Original(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->original;
}

// Looks up the table of this very file on each call, since files of one VFS may have different
// ones. The file must be open, as the pointer may be null otherwise.
const sqlite3_io_methods& Methods(sqlite3_file* file) {
    return *Original(file)->pMethods;
}

int Sync(sqlite3_file* file, int flags) {
    // Holds up the thread that syncs; the real sync follows, and its result goes back unchanged.
    std::this_thread::sleep_for(syncDelay.load());
    return Methods(file).xSync(Original(file), flags);
}

/// The same as the original's files offer, with the sync delayed; one for each version of the methods.
std::array<sqlite3_io_methods, 4> methods = [] {
    std::array<sqlite3_io_methods, 4> versions{};
    for (int version = 0; version < static_cast<int>(versions.size()); ++version) {
        sqlite3_io_methods& m = versions[version];
        // The index is the version, so entry 3 announces version 3. The functions are the same in
        // each entry, and SQLite goes by this number to tell which of them it may call.
        m.iVersion = version;
        m.xClose = [](sqlite3_file* f) { return Methods(f).xClose(Original(f)); };
        m.xRead = [](sqlite3_file* f, void* data, int size, sqlite3_int64 offset) {
            return Methods(f).xRead(Original(f), data, size, offset);
        };
        m.xWrite = [](sqlite3_file* f, const void* data, int size, sqlite3_int64 offset) {
            return Methods(f).xWrite(Original(f), data, size, offset);
        };
        m.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return Methods(f).xTruncate(Original(f), size);
        };
        m.xSync = Sync;
        m.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Methods(f).xFileSize(Original(f), size);
        };
        m.xLock = [](sqlite3_file* f, int level) { return Methods(f).xLock(Original(f), level); };
        m.xUnlock = [](sqlite3_file* f, int level) { return Methods(f).xUnlock(Original(f), level); };
        m.xCheckReservedLock = [](sqlite3_file* f, int* held) {
            return Methods(f).xCheckReservedLock(Original(f), held);
        };
        m.xFileControl = [](sqlite3_file* f, int operation, void* argument) {
            return Methods(f).xFileControl(Original(f), operation, argument);
        };
        m.xSectorSize = [](sqlite3_file* f) { return Methods(f).xSectorSize(Original(f)); };
        m.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Methods(f).xDeviceCharacteristics(Original(f));
        };
        // Shared memory came with version 2 of the methods. A version 1 entry has these pointers
        // too, but its number keeps SQLite from calling them, and so from reading past the end of
        // an older table.
        m.xShmMap = [](sqlite3_file* f, int region, int size, int extend, void volatile** memory) {
            return Methods(f).xShmMap(Original(f), region, size, extend, memory);
        };
        m.xShmLock = [](sqlite3_file* f, int offset, int count, int flags) {
            return Methods(f).xShmLock(Original(f), offset, count, flags);
        };
        m.xShmBarrier = [](sqlite3_file* f) { Methods(f).xShmBarrier(Original(f)); };
        m.xShmUnmap = [](sqlite3_file* f, int deleting) {
            return Methods(f).xShmUnmap(Original(f), deleting);
        };
        m.xFetch = [](sqlite3_file* f, sqlite3_int64 offset, int size, void** page) {
            return Methods(f).xFetch(Original(f), offset, size, page);
        };
        m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
            return Methods(f).xUnfetch(Original(f), offset, page);
        };
    }
    return versions;
}();

int Open(sqlite3_vfs* /*vfs*/, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapped = reinterpret_cast<File*>(file);
    // MakeSlowDisk asked for enough bytes to hold both. With 8-byte pointers File takes 16 of
    // them, so the original's file begins at byte 16 and is freed along with the wrapper.
    wrapped->original = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    // Cleared first, so that the test below meets no leftovers if the original returns without
    // setting it.
    wrapped->original->pMethods = nullptr;
    const int code = original->xOpen(original, name, wrapped->original, flags, outFlags);
    // SQLite closes a file whose methods are set, even when opening it failed.
    const sqlite3_io_methods* own = wrapped->original->pMethods;
    // Offers what the original's file offers: version 1 gets entry 1, while a version 4 would get
    // entry 3, the last. A null table tells SQLite that there is nothing to close.
    wrapped->header.pMethods =
        own ? &methods.at(std::min<std::size_t>(own->iVersion, methods.size() - 1)) : nullptr;
    return code;
}

sqlite3_vfs MakeSlowDisk() {
    sqlite3_vfs vfs{};
    vfs.iVersion = 3;
    vfs.szOsFile = static_cast<int>(sizeof(File)) + original->szOsFile;
    vfs.mxPathname = original->mxPathname;
    vfs.zName = "slow-disk";
    vfs.xOpen = Open;
    // Only the sync of a file is delayed; the directory sync that a deletion may ask for is passed
    // on at once.
    vfs.xDelete = [](sqlite3_vfs*, const char* name, int syncDirectory) {
        return original->xDelete(original, name, syncDirectory);
    };
    vfs.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* result) {
        return original->xAccess(original, name, flags, result);
    };
    vfs.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
        return original->xFullPathname(original, name, size, out);
    };
    vfs.xDlOpen = [](sqlite3_vfs*, const char* name) { return original->xDlOpen(original, name); };
    vfs.xDlError = [](sqlite3_vfs*, int size, char* message) { original->xDlError(original, size, message); };
    vfs.xDlSym = [](sqlite3_vfs*, void* library, const char* symbol) {
        return original->xDlSym(original, library, symbol);
    };
    vfs.xDlClose = [](sqlite3_vfs*, void* library) { original->xDlClose(original, library); };
    vfs.xRandomness = [](sqlite3_vfs*, int size, char* out) {
        return original->xRandomness(original, size, out);
    };
    vfs.xSleep = [](sqlite3_vfs*, int microseconds) { return original->xSleep(original, microseconds); };
    vfs.xCurrentTime = [](sqlite3_vfs*, double* now) { return original->xCurrentTime(original, now); };
    vfs.xGetLastError = [](sqlite3_vfs*, int size, char* message) {
        return original->xGetLastError(original, size, message);
    };
    vfs.xCurrentTimeInt64 = [](sqlite3_vfs*, sqlite3_int64* now) {
        return original->xCurrentTimeInt64(original, now);
    };
    vfs.xSetSystemCall = [](sqlite3_vfs*, const char* name, sqlite3_syscall_ptr call) {
        return original->xSetSystemCall(original, name, call);
    };
    vfs.xGetSystemCall = [](sqlite3_vfs*, const char* name) {
        return original->xGetSystemCall(original, name);
    };
    vfs.xNextSystemCall = [](sqlite3_vfs*, const char* name) {
        return original->xNextSystemCall(original, name);
    };
    return vfs;
}

}  // namespace

void InstallSlowDisk() {
    // Once installed, the default is the slow disk itself, and wrapping that would make each
    // callback call itself without end.
    if (original) return;
    original = sqlite3_vfs_find(nullptr);
    // The callbacks forward to members that exist only from version 3 on, such as xSetSystemCall,
    // without testing for them.
    if (!original || original->iVersion < 3)
        throw std::runtime_error("SQLite has no default file system to wrap");
    slowDisk = MakeSlowDisk();
    if (sqlite3_vfs_register(&slowDisk, 1) != SQLITE_OK)
        throw std::runtime_error("cannot install the slow disk");
}

SlowDisk::SlowDisk(std::chrono::milliseconds delay) {
    syncDelay = delay;
}

// Goes back to zero, not to an earlier delay, so the lifetimes of two objects should not overlap.
SlowDisk::~SlowDisk() {
    syncDelay = std::chrono::milliseconds{};
}

}  // namespace vidovaro::bench
