#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace vidovaro {

class Text;

/// The top bar's chest. It is away for 30 seconds and there for 20, with Pearl and Amber in turn.
class CountdownChest : public Component {
public:
    static constexpr const char* FREE_CHEST = "ZUP_QX_COUNT_DOWN_CHEST";

    Handle<Node> m_holder;
    /// The seconds left of either phase.
    Handle<Text> m_timerText;

    void OnClicked();
    /// Sends the chest away, to come back after the whole wait.
    void ResetMe();
    void ResetTimer() { m_timeRem = Time::Elapsed(); }
    double GetTimeSinceRem() const { return Time::Elapsed() - m_timeRem; }
    /// The first chest of an install asks for no video.
    static bool ShouldFree();
    static void SetNoFree();

private:
    void OnEnable() override { ResetMe(); }
    void OnFrame() override;
    Routine LeaveAfterPopup();
    double SecondsLeft() const;

    /// When the present phase began.
    double m_timeRem = 0;
    /// The chests that were opened or missed.
    int m_count = 0;
    TaskId m_leaving{};
    std::optional<int> m_shownSeconds;
};

}  // namespace vidovaro
