#pragma once

#include <chrono>

namespace vidovaro::bench {

/// Makes SQLite's default file system one that forwards to the one it replaces, so that every store this
/// process opens afterwards goes through it. Call once, before the game opens its store.
void InstallSlowDisk();

/// While one exists, every sync of a file of the store takes that much longer, on whatever thread it runs.
class SlowDisk {
public:
    explicit SlowDisk(std::chrono::milliseconds delay);
    ~SlowDisk();
    SlowDisk(const SlowDisk&) = delete;
    SlowDisk& operator=(const SlowDisk&) = delete;
};

}  // namespace vidovaro::bench
