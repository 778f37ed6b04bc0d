/*
 * Routes ad events to the log and to one listener for each kind of ad. AdEventLog does the
 * logging, BaseAdListener adds the listener pointer and the two ways of calling it, and the four
 * final classes fix the kind, the class name and the listener type. Ad information travels as a
 * MediationCallback, which a deferred call copies, since the reporter's object may be gone by the
 * time the call runs.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sdk/mediation/ad_listeners.h"
#include "sdk/mediation/mediation_service.h"

namespace vidovaro {

/// The mediation service's ad information, as the listeners see it.
class MediationCallback final : public CallbackInfo {
public:
    explicit MediationCallback(AdInfo adinfo) : m_adinfo(std::move(adinfo)) {}

    std::string GetNetworkFirmId() const override { return m_adinfo.networkName; }
    // AdInfo has no placement and no further fields to give, so this and GetAdditionInfo answer
    // with empty values.
    std::string GetNetworkPlacement() const override { return {}; }
    std::string GetAdSourceId() const override { return m_adinfo.adUnitId; }
    TextMap GetAdditionInfo() const override { return {}; }
    double GetRevenue() const { return m_adinfo.revenue; }

private:
    AdInfo m_adinfo;
};

/// Turns the events of one kind of ad into debug lines and log records, on the thread that reports them.
class AdEventLog {
public:
    // Both load events are public here and need no listener type, so a caller holding an
    // AdEventLog reference can report loads for whichever kind it has.
    void OnLoaded(const std::string& unitId) const;
    void OnLoadFailed(const std::string& unitId, const std::string& code, const std::string& message) const;

protected:
    // Keeps the pointer and not a copy of the name; the classes below pass string literals, which
    // last as long as the program.
    AdEventLog(const char* className, TavrosiSDKAdType kind) : m_className(className), m_kind(kind) {}

    void Trace(std::string_view event, const std::string& unitId) const;
    void LogShow(const std::string& unitId, const CallbackInfo& info) const;
    void LogClick(const std::string& unitId, const CallbackInfo& info) const;
    /// Runs `action` on the main thread, a frame after the one that it reaches first.
    static void RunNextFrame(std::function<void()> action);

private:
    const char* m_className;
    TavrosiSDKAdType m_kind;
};

/// Also hands the events to the game's listener of that kind.
template <class Listener>
class BaseAdListener : public AdEventLog {
public:
    // Does not take ownership, and a second call replaces the first listener. The pointer has no
    // lock, so set it on the main thread, where deliveries read it; null turns delivery off and
    // leaves the logging on.
    void SetListener(Listener* listener) { m_listener = listener; }

protected:
    using AdEventLog::AdEventLog;

    template <class Operation, class... Arguments>
    void Deliver(Operation operation, const Arguments&... arguments) const {
        // The listener is looked up when the call is made: a deferred event goes to the one set at
        // that moment, not to the one set when the event came in.
        if (m_listener) (m_listener->*operation)(arguments...);
    }

    template <class Operation, class... Arguments>
    void DeliverNextFrame(Operation operation, const Arguments&... arguments) const {
        // Copies the arguments, because the references are good only until the reporting call
        // returns. It captures this as a bare pointer, so the object must still exist when the
        // queued call runs.
        RunNextFrame([this, operation, arguments...] { Deliver(operation, arguments...); });
    }

private:
    Listener* m_listener = nullptr;
};

class BaseRewardListener final : public BaseAdListener<TavrosiSDKRewardedVideoListener> {
public:
    BaseRewardListener() : BaseAdListener("BaseRewardListener", TavrosiSDKAdType::reward) {}

    void onRewardedVideoAdPlayStart(const std::string& unitId, ShowId show,
                                    const MediationCallback& info) const;
    void onRewardedVideoAdPlayFail(const std::string& unitId, ShowId show, const std::string& code,
                                   const std::string& message) const;
    void onRewardedVideoAdPlayClosed(const std::string& unitId, ShowId show,
                                     const MediationCallback& info) const;
    void onRewardedVideoAdPlayClicked(const std::string& unitId, ShowId show,
                                      const MediationCallback& info) const;
    void onRewarded(const std::string& unitId, ShowId show, const MediationCallback& info) const;
};

// These events carry no ShowId, so unlike a reward listener, the game's listener cannot tell two
// shows of the same unit apart by id.
class BaseIntersitialListener final : public BaseAdListener<TavrosiSDKInterstitialAdListener> {
public:
    BaseIntersitialListener() : BaseAdListener("BaseIntersitialListener", TavrosiSDKAdType::interstitial) {}

    void onInterstitialAdShow(const std::string& unitId, const MediationCallback& info) const;
    void onInterstitialAdFailedToShow(const std::string& unitId) const;
    void onInterstitialAdClose(const std::string& unitId, const MediationCallback& info) const;
    void onInterstitialAdClick(const std::string& unitId, const MediationCallback& info) const;
};

/// Calls its listener at once, so its events must come on the main thread.
class BaseBannerListener final : public BaseAdListener<TavrosiSDKBannerAdListener> {
public:
    BaseBannerListener() : BaseAdListener("BaseBannerListener", TavrosiSDKAdType::banner) {}

    void onAdImpress(const std::string& unitId, const MediationCallback& info) const;
    void onAdClick(const std::string& unitId, const MediationCallback& info) const;
};

class BaseAppOpenListener final : public BaseAdListener<TavrosiSDKAppOpenAdListener> {
public:
    BaseAppOpenListener() : BaseAdListener("BaseAppOpenListener", TavrosiSDKAdType::appopen) {}

    void onAppOpenAdShow(const std::string& unitId, const MediationCallback& info) const;
    void onAppOpenAdFailedToShow(const std::string& unitId) const;
    void onAppOpenAdClose(const std::string& unitId, const MediationCallback& info) const;
    void onAppOpenAdClick(const std::string& unitId, const MediationCallback& info) const;
};

}  // namespace vidovaro
