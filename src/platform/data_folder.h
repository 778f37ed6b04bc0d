#pragma once

#include <string>

namespace vidovaro::platform {

/// "$XDG_DATA_HOME/vidovaro", or "~/.local/share/vidovaro". Throws when there is no home folder either.
std::string DefaultDataFolder();

/// The folder of one install, which this process has to itself for as long as the object lives.
class DataFolder {
public:
    /// Creates the folder if need be. Throws `std::runtime_error` if it cannot, or if the folder is in use.
    explicit DataFolder(const std::string& path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    int m_descriptor;
};

}  // namespace vidovaro::platform
