#pragma once

#include <string>
#include <vector>

#include "sdk/mediation/mediation_service.h"

namespace vidovaro::test {

/// Serves rewarded videos that come on screen and go only when the test says so, and report the show that
/// they are of. A new video is ready once the last has ended, or when the test reports it loaded.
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
        if (kind == TavrosiSDKAdType::reward) Report(Event::Loaded, kNoShow);
    }
    bool IsReady(TavrosiSDKAdType kind, const std::string&) const override {
        return kind == TavrosiSDKAdType::reward && ready;
    }
    void Show(TavrosiSDKAdType, const std::string&, ShowId show) override {
        ready = false;
        shows.push_back(show);
    }
    void CreateBanner(const std::string&, BannerPosition, Color) override {}
    void SetBannerVisible(const std::string&, bool) override {}

    /// Of the show asked for last, unless another is named.
    void Report(Event event) { Report(event, LastShow()); }
    void Report(Event event, ShowId show) {
        ready = ready || event == Event::Loaded;
        if (video) video({event, "scripted-reward", AdInfo{"scripted", "scripted-reward"}, "", show});
    }
    void Close() { Close(LastShow()); }
    void Close(ShowId show) {
        Report(Event::RewardReceived, show);
        Report(Event::Hidden, show);
    }

    ShowId LastShow() const { return shows.empty() ? kNoShow : shows.back(); }

    Subscriber video;
    bool ready = false;
    /// In the order asked for.
    std::vector<ShowId> shows;
};

}  // namespace vidovaro::test
