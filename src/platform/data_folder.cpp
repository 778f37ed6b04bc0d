#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace vidovaro::platform {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) throw std::system_error(error, "cannot create the data folder " + path);
    return fs::canonical(path);
}

}  // namespace

std::string DefaultDataFolder() {
    if (const auto data = Environment("XDG_DATA_HOME"); !data.empty()) return data + "/vidovaro";
    if (const auto home = Environment("HOME"); !home.empty()) return home + "/.local/share/vidovaro";
    throw std::runtime_error("there is no home folder to save in; name a folder with --data");
}

DataFolder::DataFolder(const std::string& path)
    : m_path(CreateFolder(path)), m_descriptor(open(m_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (m_descriptor < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open the data folder " + m_path);
    }
    // The system drops the lock however the process ends, so a crash leaves nothing stale behind.
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_descriptor);
        throw std::runtime_error("another copy of the game is already running on " + m_path);
    }
}

DataFolder::~DataFolder() {
    close(m_descriptor);
}

}  // namespace vidovaro::platform
