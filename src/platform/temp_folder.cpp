#include "platform/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/files.h"

namespace vidovaro::platform {

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "vidovaro-XXXXXX") {
    if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot create " + m_path);
}

TempFolder::~TempFolder() {
    // A file still to be written here would make the folder again once it is gone.
    constexpr double kMostSecondsForWrites = 2;
    WaitForFileWrites(kMostSecondsForWrites);
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace vidovaro::platform
