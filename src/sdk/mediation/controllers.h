#pragma once

#include <atomic>
#include <string>

#include "sdk/mediation/listener_bases.h"
#include "sdk/mediation/mediation_service.h"

namespace vidovaro {

/// Keeps one kind of full-screen ad loaded: it loads again at once after a close or a failed show, and after
/// a failed load waits 2, 4, 8, 16, 32 and from then on 64 s.
///
/// Notifications may come on any thread; everything else is for the main thread.
class FullScreenAdController {
public:
    virtual ~FullScreenAdController() = default;

    /// A placement id of fewer than four characters leaves the kind switched off.
    virtual void Init(MediationService& service, const std::string& placementId);
    bool IsReady() const;
    /// Every notification of the show carries `show`.
    void Show(ShowId show = kNoShow);

protected:
    FullScreenAdController(TavrosiSDKAdType kind, const char* logName) : m_kind(kind), m_logName(logName) {}

private:
    virtual const AdEventLog& Events() const = 0;
    /// Passes on what happens to an ad that is shown.
    virtual void Forward(const AdNotification& notification) const = 0;

    void OnNotification(const AdNotification& notification);
    void Load();
    void LoadAfterBackOff();

    const TavrosiSDKAdType m_kind;
    const char* const m_logName;
    // Set once, before the first load.
    MediationService* m_service = nullptr;
    std::string m_placementId;
    std::atomic<int> m_retryAttempt = 0;
};

class MediationRewardController final : public FullScreenAdController {
public:
    MediationRewardController() : FullScreenAdController(TavrosiSDKAdType::reward, "reward") {}

    BaseRewardListener events;

private:
    const AdEventLog& Events() const override { return events; }
    void Forward(const AdNotification& notification) const override;
};

class MediationInterController final : public FullScreenAdController {
public:
    MediationInterController() : FullScreenAdController(TavrosiSDKAdType::interstitial, "inter") {}

    BaseIntersitialListener events;

private:
    const AdEventLog& Events() const override { return events; }
    void Forward(const AdNotification& notification) const override;
};

class MediationAppOpenController final : public FullScreenAdController {
public:
    MediationAppOpenController() : FullScreenAdController(TavrosiSDKAdType::appopen, "appopen") {}

    void Init(MediationService& service, const std::string& placementId) override;

    BaseAppOpenListener events;

private:
    const AdEventLog& Events() const override { return events; }
    void Forward(const AdNotification& notification) const override;
};

/// The banner, which the service refreshes by itself. It is never destroyed, only hidden.
class MediationBannerController {
public:
    void Init(MediationService& service, const std::string& placementId, BannerPosition position);
    void SetVisible(bool visible);

    BaseBannerListener events;

private:
    MediationService* m_service = nullptr;
    std::string m_placementId;
};

}  // namespace vidovaro
