#pragma once

#include <string>

#include "sdk/mediation/mediation_service.h"

namespace vidovaro::test {

/// Serves one rewarded video at a time, which comes on screen and goes only when the test says so.
struct ScriptedMediation final : MediationService {
    using Event = AdNotification::Event;

    std::string Name() const override { return "scripted"; }
    void SetSdkKey(const std::string&) override {}
    void SetVerboseLogging(bool) override {}
    void Subscribe(TavrosiSDKAdType kind, Subscriber subscriber) override {
        if (kind == TavrosiSDKAdType::reward) video = std::move(subscriber);
    }
    void Initialize(std::function<void()> onInitialized) override { onInitialized(); }
    void ShowDebugger() override {}
    void Load(TavrosiSDKAdType kind, const std::string&) override {
        if (kind == TavrosiSDKAdType::reward) Report(Event::Loaded);
    }
    bool IsReady(TavrosiSDKAdType kind, const std::string&) const override {
        return kind == TavrosiSDKAdType::reward && ready;
    }
    void Show(TavrosiSDKAdType, const std::string&) override { ready = false; }
    void CreateBanner(const std::string&, BannerPosition, Color) override {}
    void SetBannerVisible(const std::string&, bool) override {}

    void Report(Event event) {
        ready = ready || event == Event::Loaded;
        if (video) video({event, "scripted-reward", AdInfo{"scripted", "scripted-reward"}, ""});
    }
    void Close() {
        Report(Event::RewardReceived);
        Report(Event::Hidden);
    }

    Subscriber video;
    bool ready = false;
};

}  // namespace vidovaro::test
