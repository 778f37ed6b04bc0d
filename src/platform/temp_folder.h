#pragma once

#include <string>

namespace vidovaro::platform {

/// An empty folder that is removed, with all that is in it, when the object goes, once the files given to be
/// written have been, for at most two seconds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + '/' + name; }

private:
    std::string m_path;
};

}  // namespace vidovaro::platform
