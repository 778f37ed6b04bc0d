#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/rules/init_info.h"
#include "sdk/rules/rules_config.h"

namespace vidovaro {

class Component;

/// Downloads the configuration: three attempts, 10 s apart. The last good one is kept in a file, which
/// takes over, however old, as soon as an attempt fails.
class TavrosiSDKMoreConfigManager {
public:
    /// Called exactly once; with nothing when the download and the file have both failed.
    using Completion = std::function<void(std::optional<TavrosiSDKMoreConfig>)>;

    static constexpr const char* fileName = "TavrosiSDKMore_config.dat";
    static constexpr int waitSeconds = 10;

    /// The requests and waits run on `mono`, which must not outlive the manager.
    TavrosiSDKMoreConfigManager(Component& mono, Completion loadConfigFinish, InitInfo initInfo)
        : m_mono(mono), m_loadConfigFinish(std::move(loadConfigFinish)), m_initInfo(std::move(initInfo)) {}

    void Init() { LoadConfig(); }

private:
    void LoadConfig();
    void LoadHttpSuccess(const std::optional<std::string>& text);
    void LoadFromFile();
    void LoadFailAndTryAgain();

    Component& m_mono;
    Completion m_loadConfigFinish;
    InitInfo m_initInfo;
    int m_tryTimes = 3;
};

}  // namespace vidovaro
