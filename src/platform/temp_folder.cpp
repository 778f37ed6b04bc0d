#include "platform/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vidovaro::platform {

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "vidovaro-XXXXXX") {
    if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot create " + m_path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace vidovaro::platform
