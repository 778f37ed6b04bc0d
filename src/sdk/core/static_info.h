#pragma once

#include <string>

namespace vidovaro {

/// The identity of the app, the install and the run, which every log record carries.
struct StaticInfo {
    /// What the services call the platform, on every device.
    static constexpr const char* kSystem = "android";

    StaticInfo() = default;
    /// Reads the device and begins a new session.
    StaticInfo(std::string gameName, std::string attrid);

    /// The advertising id and the Android id. A desktop has neither, so both are empty.
    static std::string GetGaid() { return {}; }
    static std::string GetAndroidID() { return {}; }

    std::string toJson() const;

    std::string gameName;
    std::string pn;  ///< The package name.
    std::string appVersion;
    std::string deviceid;
    std::string platform;
    std::string idfa;
    std::string uid;
    std::string sessionId;
    std::string idfv;
    std::string android_id;
    std::string attrid;
};

}  // namespace vidovaro
