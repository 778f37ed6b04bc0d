#pragma once

#include <array>
#include <atomic>

#include "engine/scene/handle.h"
#include "sdk/mediation/mediation_service.h"

namespace vidovaro::services {

class NotificationThread;

/// Stands in for an ad-mediation provider. Every load succeeds, every full-screen ad is the sample video, and
/// the banner has no picture. It serves one placement per kind of ad.
class LocalMediation final : public MediationService, public Object {
public:
    enum class Fault { None, FailToLoad, FailToShow };

    /// Starts a video, on the main thread, and calls `onClosed` when the player has closed it. False when it
    /// cannot start.
    using VideoPlayer = std::function<bool(std::function<void()> onClosed)>;

    LocalMediation(NotificationThread& thread, VideoPlayer player)
        : m_thread(thread), m_player(std::move(player)) {}

    /// Holds for every load or show from now on.
    void SetFault(Fault fault) { m_fault = fault; }
    bool IsBannerVisible() const { return m_bannerVisible; }

    std::string Name() const override { return "local"; }
    // There is no account to sign in to, no log of its own and nothing to debug.
    void SetSdkKey(const std::string& /*key*/) override {}
    void SetVerboseLogging(bool /*verbose*/) override {}
    void ShowDebugger() override {}

    void Subscribe(TavrosiSDKAdType kind, Subscriber subscriber) override;
    void Initialize(std::function<void()> onInitialized) override;
    void Load(TavrosiSDKAdType kind, const std::string& placementId) override;
    bool IsReady(TavrosiSDKAdType kind, const std::string& placementId) const override;
    /// Main thread only.
    void Show(TavrosiSDKAdType kind, const std::string& placementId, ShowId show) override;
    void CreateBanner(const std::string& placementId, BannerPosition position, Color background) override;
    void SetBannerVisible(const std::string& /*placementId*/, bool visible) override {
        m_bannerVisible = visible;
    }

private:
    using Event = AdNotification::Event;

    struct Slot {
        Subscriber subscriber;
        std::atomic<bool> ready = false;
    };

    void Notify(TavrosiSDKAdType kind, Event event, const std::string& placementId, ShowId show = kNoShow,
                std::string error = {});
    Slot& SlotOf(TavrosiSDKAdType kind) { return m_slots.at(static_cast<std::size_t>(kind)); }

    NotificationThread& m_thread;
    VideoPlayer m_player;
    std::atomic<Fault> m_fault = Fault::None;
    std::atomic<bool> m_bannerVisible = false;
    std::array<Slot, kAdTypeCount> m_slots;
};

}  // namespace vidovaro::services
