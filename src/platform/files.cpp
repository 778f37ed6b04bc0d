#include "platform/files.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/owned.h"

namespace vidovaro::platform {
namespace {

namespace fs = std::filesystem;
using File = Owned<std::FILE, std::fclose>;

bool WriteToDisk(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wbe"));
    if (!file) return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    return written && std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

bool FileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> chunk;
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
        bytes.append(chunk.data(), count);
    }
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string draft = path + ".new";
    if (WriteToDisk(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    RemoveFile(draft);
    return false;
}

bool RemoveFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

}  // namespace vidovaro::platform
