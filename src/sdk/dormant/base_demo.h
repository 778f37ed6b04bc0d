#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vidovaro {

/// A developer's panel in the overlay pass: a log in the upper half of the screen and buttons in the lower.
/// The panels take over the SDK's listeners, so they belong in a scene of their own, not beside the game.
class TavrosiSDKBaseDemo : public Component {
public:
    static constexpr std::size_t maxLogsCount = 30;
    /// The panels draw only while this is set.
    static inline bool onFront = true;

    void AddButtion(std::string name, std::function<void()> action);
    /// To the panel's log and the engine's.
    void GuiLog(std::string log);
    /// To the panel's log only.
    void AddLog(std::string log);

protected:
    /// Adds the buttons.
    virtual void InnerStart() = 0;
    /// Starts the SDK core, made if the scene has none, with the setting "testPanelConfig" and debug on.
    static void StartSdkCore();

private:
    struct SmallButton {
        std::string name;
        std::function<void()> action;
    };

    void OnStart() override;
    void OnFrame() override;
    void OnOverlay() override;

    void DrawLog();
    void DrawButtons();

    /// Newest first.
    std::deque<std::string> m_logs;
    std::string m_logText;
    std::vector<SmallButton> m_buttons;
    Vec2 m_screenSize{0};
    Vec2 m_btnScrollPosition{0};
    Vec2 m_logScrollPosition{0};
    Vec2 m_lastPointer{0};
};

}  // namespace vidovaro
