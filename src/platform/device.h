#pragma once

#include <string>
#include <string_view>

namespace vidovaro::platform {

inline constexpr std::string_view kApplicationId = "game.vidovaro";
inline constexpr std::string_view kApplicationVersion = "1.0.0";

/// The machine and this install on it. There is no advertising id.
class Device {
public:
    virtual ~Device() = default;

    /// 32 hexadecimal digits, drawn at random once per install.
    virtual std::string Id() const = 0;
    /// Whether a request has any chance of reaching the game's services.
    virtual bool IsNetworkReachable() const = 0;
    /// An existing folder for the install's files, without a trailing separator.
    virtual std::string DataFolder() const = 0;
};

}  // namespace vidovaro::platform
