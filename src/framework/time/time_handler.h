#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace vidovaro {

/// The clock for everything that must not follow the device's: an anchor plus the real time since it was
/// taken. The anchor is the time-stamp service's answer, and the device's clock until there is one.
class TavrosiTimeHandler : public Component {
public:
    static constexpr std::string_view ACTIVE_DAY = "ZUP_QX_ACTIVE_DAY_212111";
    static constexpr std::string_view LAST_DATE = "ZUP_QX_LAST_DATE_2121232";
    /// At the service's last answer: its time, and how many seconds it was ahead of the device.
    static constexpr std::string_view LAST_ANSWER = "ZUP_QX_SERVER_LAST_ANSWER";
    static constexpr std::string_view DEVICE_OFFSET = "ZUP_QX_SERVER_DEVICE_OFFSET";

    /// Creates the service on first use.
    static TavrosiTimeHandler& I();

    /// Whatever decides on this clock waits for IsUpToDate: before it, Now is the device's clock.
    static inline std::function<void()> onServerTime;

    DateTime Now() const;
    /// What Now was at an earlier moment of this run, given as Time::RealElapsed then.
    DateTime NowAt(double realElapsed) const;
    /// The best guess of the service's time: Now once it has answered in this run. Before that, the device's
    /// clock corrected by the difference seen at the last answer, but never earlier than that answer.
    DateTime EstimatedNow() const;
    /// Asks the service, up to three times, unless it has answered or is being asked.
    void GetTimeFromSever();
    /// The service has answered in this run.
    bool IsUpToDate() const { return m_isUpToDate; }
    bool IsBusy() const { return m_isBusy; }

    /// Counts the day, given as "yyyy-MM-dd", unless it is the last one counted.
    static void ActiveDay(std::string_view dateText);
    static int GetDayActive();
    /// An instant of the last 50 hours.
    DateTime GetRamdonDateTime() const;

    void StartPlayTime() { m_playTimeStarted = true; }
    float GetPlayTime() const { return m_playTime; }
    void UpdatePlayTime() { m_playTime += Time::Delta(); }

    static void SetString(std::string_view key, std::string_view text);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Routine RequestTime();
    void Anchor(DateTime now);
    void OnServerTime(DateTime now);
    void OnRequestFailed(const std::string& error);

    static inline Handle<TavrosiTimeHandler> _i;

    DateTime m_dateTimeSinceStartup;
    double m_timeSinceStartup = 0;
    bool m_isUpToDate = false;
    bool m_isBusy = false;
    float m_playTime = 0;
    bool m_playTimeStarted = false;
};

/// Short for the server-anchored clock's Now.
inline DateTime ServerNow() {
    return TavrosiTimeHandler::I().Now();
}

/// The time service has answered in this run. Before it, nothing that a clock ends is decided, and no stored
/// date is written or rewritten.
inline bool ServerTimeKnown() {
    return TavrosiTimeHandler::I().IsUpToDate();
}

/// Keeps a time-debugging node from ever showing.
class TestTimeDebug : public Component {
protected:
    void OnCreate() override { Owner().SetActive(false); }
};

}  // namespace vidovaro
