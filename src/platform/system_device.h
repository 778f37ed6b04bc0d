#pragma once

#include <string>

#include "platform/device.h"
#include "platform/store.h"

namespace vidovaro::platform {

/// This computer. The install's id is kept in the store, which saves it with the first commit; an id that an
/// earlier version kept in a file of the data folder is taken over.
class SystemDevice final : public Device {
public:
    /// With `hasLocalServices` some service runs on this machine, and so is reachable without a network.
    SystemDevice(std::string dataFolder, Store& store, bool hasLocalServices);

    std::string Id() const override { return m_id; }
    bool IsNetworkReachable() const override;
    std::string DataFolder() const override { return m_dataFolder; }

private:
    std::string m_dataFolder;
    std::string m_id;
    bool m_hasLocalServices;
};

}  // namespace vidovaro::platform
