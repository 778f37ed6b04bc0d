#pragma once

#include <string>

#include "platform/device.h"

namespace vidovaro::platform {

/// This computer. The install's id is kept in a file of the data folder.
class SystemDevice final : public Device {
public:
    /// With `hasLocalServices` some service runs on this machine, and so is reachable without a network.
    SystemDevice(std::string dataFolder, bool hasLocalServices);

    std::string Id() const override { return m_id; }
    bool IsNetworkReachable() const override;
    std::string DataFolder() const override { return m_dataFolder; }

private:
    std::string m_dataFolder;
    std::string m_id;
    bool m_hasLocalServices;
};

}  // namespace vidovaro::platform
