#include "platform/system_device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <string_view>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/owned.h"

namespace vidovaro::platform {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::size_t kIdLength = 32;

std::string ReadOrCreateId(const std::string& path) {
    std::string id = ReadFile(path).value_or("");
    if (id.size() == kIdLength && id.find_first_not_of(kHexDigits) == std::string::npos) return id;

    id = SecureRandomBytes(kIdLength);
    for (char& digit : id) digit = kHexDigits[static_cast<unsigned char>(digit) % kHexDigits.size()];
    if (!WriteFileAtomically(path, id)) ReportError("cannot write " + path);
    return id;
}

bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const Owned<ifaddrs, freeifaddrs> owner(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

}  // namespace

SystemDevice::SystemDevice(std::string dataFolder, bool hasLocalServices)
    : m_dataFolder(std::move(dataFolder)),
      m_id(ReadOrCreateId(m_dataFolder + "/install_id")),
      m_hasLocalServices(hasLocalServices) {}

bool SystemDevice::IsNetworkReachable() const {
    return m_hasLocalServices || HasNetworkInterface();
}

}  // namespace vidovaro::platform
