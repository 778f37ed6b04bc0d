#pragma once

#include <string>

#include "sdk/core/static_info.h"

namespace vidovaro {

/// What the reward-rules SDK starts with.
struct InitInfo {
    InitInfo() = default;
    explicit InitInfo(const StaticInfo& identity)
        : gameId(identity.gameName),
          system(StaticInfo::kSystem),
          appVersion(identity.appVersion),
          deviceId(identity.deviceid),
          packageName(identity.pn) {}

    std::string gameId;
    std::string system;
    std::string appVersion;
    std::string deviceId;
    std::string packageName;
};

}  // namespace vidovaro
