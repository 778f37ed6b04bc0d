#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "sdk/mediation/show_id.h"

namespace vidovaro {

enum class TavrosiSDKAdType { reward, interstitial, banner, appopen };
inline constexpr std::size_t kAdTypeCount = 4;

enum class BannerPosition { TopCenter, BottomCenter };

/// What the mediation service knows about an ad.
struct AdInfo {
    std::string networkName;
    std::string adUnitId;
    double revenue = 0;
};

/// Something that happened to the ad of one placement id.
struct AdNotification {
    enum class Event {
        Loaded,
        LoadFailed,
        Displayed,
        DisplayFailed,
        Clicked,
        Hidden,
        RewardReceived,
        RevenuePaid
    };

    Event event = Event::Loaded;
    std::string unitId;
    AdInfo info;            ///< Of every event but the two failures.
    std::string error;      ///< Of the two failures.
    ShowId show = kNoShow;  ///< The show that the event is of: the id that Show was given. None for loads.
};

/// The provider that fetches and displays ads. It may notify on any thread, and its operations may be called
/// from within a notification.
///
/// A load ends in exactly one of Loaded and LoadFailed, a show in Hidden or DisplayFailed, and an ad is ready
/// only while it is loaded and not yet shown.
class MediationService {
public:
    using Subscriber = std::function<void(const AdNotification&)>;

    virtual ~MediationService() = default;

    /// Short and in lower case.
    virtual std::string Name() const = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void Subscribe(TavrosiSDKAdType kind, Subscriber subscriber) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void ShowDebugger() = 0;

    /// For rewarded, interstitial and app-open ads.
    virtual void Load(TavrosiSDKAdType kind, const std::string& placementId) = 0;
    virtual bool IsReady(TavrosiSDKAdType kind, const std::string& placementId) const = 0;
    /// Every notification of this show, from its display or failure to its end, carries `show`.
    virtual void Show(TavrosiSDKAdType kind, const std::string& placementId, ShowId show) = 0;

    /// The banner loads by itself and stays hidden until it is shown.
    virtual void CreateBanner(const std::string& placementId, BannerPosition position, Color background) = 0;
    virtual void SetBannerVisible(const std::string& placementId, bool visible) = 0;
};

}  // namespace vidovaro
