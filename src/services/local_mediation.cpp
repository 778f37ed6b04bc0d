/*
 * Acts as an ad provider by turning each load and show into events for the subscriber of that kind
 * of ad. The events go through Notify to the notification thread, so a caller never hears its
 * answer from inside its own call. The slot's ready flag ties the steps together: delivering
 * Loaded sets it, and Show uses it up.
 */
#include "services/local_mediation.h"

#include "services/notification_thread.h"

namespace vidovaro::services {

void LocalMediation::Subscribe(TavrosiSDKAdType kind, Subscriber subscriber) {
    // Only the notification thread touches the subscribers.
    m_thread.Post([this, kind, subscriber = std::move(subscriber)] { SlotOf(kind).subscriber = subscriber; });
}

void LocalMediation::Initialize(std::function<void()> onInitialized) {
    m_thread.Post(std::move(onInitialized));
}

void LocalMediation::Load(TavrosiSDKAdType kind, const std::string& placementId) {
    if (m_fault == Fault::FailToLoad) return Notify(kind, Event::LoadFailed, placementId, kNoShow, "no fill");
    Notify(kind, Event::Loaded, placementId);
}

bool LocalMediation::IsReady(TavrosiSDKAdType kind, const std::string& /*placementId*/) const {
    return m_slots.at(static_cast<std::size_t>(kind)).ready;
}

void LocalMediation::Show(TavrosiSDKAdType kind, const std::string& placementId, ShowId show) {
    // The exchange tests and clears the flag in one step, so one load serves one show, even when
    // playback then fails.
    if (!SlotOf(kind).ready.exchange(false))
        return Notify(kind, Event::DisplayFailed, placementId, show, "not loaded");

    // The player may call this long after Show has returned, so it holds a handle and does nothing
    // once the object is gone.
    auto onClosed = [self = Handle<LocalMediation>(this), kind, placementId, show] {
        if (!self) return;
        if (kind == TavrosiSDKAdType::reward) self->Notify(kind, Event::RewardReceived, placementId, show);
        self->Notify(kind, Event::Hidden, placementId, show);
    };
    if (m_fault == Fault::FailToShow || !m_player(std::move(onClosed))) {
        return Notify(kind, Event::DisplayFailed, placementId, show, "cannot play");
    }
    Notify(kind, Event::Displayed, placementId, show);
}

void LocalMediation::CreateBanner(const std::string& placementId, BannerPosition /*position*/,
                                  Color /*background*/) {
    Load(TavrosiSDKAdType::banner, placementId);
}

void LocalMediation::Notify(TavrosiSDKAdType kind, Event event, const std::string& placementId, ShowId show,
                            std::string error) {
    AdNotification notification{event, placementId, AdInfo{"sample", placementId}, std::move(error), show};
    // The slot is captured by reference, so this object must outlive the delivery. The flag is set
    // before the subscriber runs, which lets a Loaded callback find IsReady true.
    m_thread.Post([&slot = SlotOf(kind), notification = std::move(notification)] {
        if (notification.event == Event::Loaded) slot.ready = true;
        if (slot.subscriber) slot.subscriber(notification);
    });
}

}  // namespace vidovaro::services
