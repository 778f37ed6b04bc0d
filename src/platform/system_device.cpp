/*
 * Settles the install's id once, on construction, and looks at the network interfaces afresh on
 * each call. A new or taken-over id is set in the store but not committed here.
 */
#include "platform/system_device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <string_view>

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/owned.h"

namespace vidovaro::platform {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::size_t kIdLength = 32;
constexpr std::string_view kIdKey = "INSTALL_ID";
/// Where earlier versions kept the id, in the data folder.
constexpr std::string_view kIdFile = "/install_id";

bool IsId(const std::string& id) {
    return id.size() == kIdLength && id.find_first_not_of(kHexDigits) == std::string::npos;
}

std::string ReadOrCreateId(const std::string& dataFolder, Store& store) {
    const auto stored = store.Get(kIdKey);
    // A value of another type or a malformed id counts as none, and the search goes on to the
    // file.
    if (const auto* id = stored ? std::get_if<std::string>(&*stored) : nullptr; id && IsId(*id)) return *id;

    std::string id = ReadFile(dataFolder + std::string(kIdFile)).value_or("");
    if (!IsId(id)) {
        id = SecureRandomBytes(kIdLength);
        // 256 is a multiple of 16, so the remainder favours no digit: byte 31 gives 15, an "f".
        // Without the cast a negative char would index out of range.
        for (char& digit : id) digit = kHexDigits[static_cast<unsigned char>(digit) % kHexDigits.size()];
    }
    store.Set(kIdKey, id);
    return id;
}

bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const Owned<ifaddrs, freeifaddrs> owner(first);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // The loopback interface runs without a network too, so it proves nothing.
        if ((entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK)) return true;
    }
    return false;
}

}  // namespace

SystemDevice::SystemDevice(std::string dataFolder, Store& store, bool hasLocalServices)
    : m_dataFolder(std::move(dataFolder)),
      m_id(ReadOrCreateId(m_dataFolder, store)),
      m_hasLocalServices(hasLocalServices) {}

bool SystemDevice::IsNetworkReachable() const {
    return m_hasLocalServices || HasNetworkInterface();
}

}  // namespace vidovaro::platform
