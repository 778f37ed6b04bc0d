#include "playtest/kill_switch.h"

#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace vidovaro::playtest {
namespace {

/// The save is written on a thread of its own.
std::atomic<int> writesLeft = 0;

template <typename Count>
void CountDown(Count& left) {
    if (--left <= 0) std::raise(SIGKILL);
}

ssize_t WriteAndCount(int file, const void* bytes, size_t size, off64_t offset) {
    const ssize_t written = pwrite64(file, bytes, size, offset);
    CountDown(writesLeft);
    return written;
}

class FrameFuse : public Component {
public:
    explicit FrameFuse(int frames) : m_framesLeft(frames) {}

private:
    void OnLateFrame() override { CountDown(m_framesLeft); }

    int m_framesLeft;
};

}  // namespace

void KillInFrame(int frames) {
    Scenes::Persistent().AddChild("FrameFuse").Add<FrameFuse>(frames);
}

void KillAfterWrites(int writes) {
    writesLeft = writes;
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    // Which of the two it calls depends on how SQLite was built.
    for (const char* name : {"pwrite", "pwrite64"}) {
        files->xSetSystemCall(files, name, reinterpret_cast<sqlite3_syscall_ptr>(WriteAndCount));
    }
}

void FillDisk(bool full) {
    // A write past the limit fails with EFBIG, and the signal that it also raises is ignored.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = full ? 0 : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace vidovaro::playtest
