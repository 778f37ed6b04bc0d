/*
 * Draws a scrolling log and a column of buttons from the overlay pass. OnStart reads the screen
 * size, which all the layout uses, and then lets the derived panel add its buttons through
 * InnerStart. From then on OnFrame turns drags into two scroll positions, and OnOverlay draws with
 * them. Button actions write back through GuiLog or AddLog, which rebuild the text that DrawLog
 * shows.
 */
#include "sdk/dormant/base_demo.h"

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/graphics/overlay.h"
#include "engine/scene/scenes.h"
#include "platform/log.h"
#include "sdk/core/sdk.h"

namespace vidovaro {
namespace {

// In pixels.
constexpr float kMargin = 5;
constexpr float kButtonGap = 10;
constexpr float kLogHeight = 2000;
constexpr float kRoomBelowButtons = 100;
constexpr float kLogFontSize = 30;
constexpr float kButtonFontSize = 28;

/// A drag above this share of the screen's height scrolls the log, one below it the buttons.
constexpr float kLogDragFrom = 0.75f;

}  // namespace

void TavrosiSDKBaseDemo::AddButtion(std::string name, std::function<void()> action) {
    m_buttons.push_back({std::move(name), std::move(action)});
}

void TavrosiSDKBaseDemo::GuiLog(std::string log) {
    platform::Log(log);
    AddLog(std::move(log));
}

void TavrosiSDKBaseDemo::AddLog(std::string log) {
    m_logs.push_front(std::move(log));
    // One entry came in, so dropping one is enough to keep the limit. Joining the text here spares
    // DrawLog from doing it on every frame.
    if (m_logs.size() > maxLogsCount) m_logs.pop_back();
    m_logText.clear();
    for (const std::string& line : m_logs) m_logText += line + "\n*************\n";
}

void TavrosiSDKBaseDemo::StartSdkCore() {
    // The next line relies on the new component having set TavrosiSDK::instance by the time Add
    // returns.
    if (!TavrosiSDK::instance) Scenes::Persistent().AddChild("TavrosiSDK").Add<TavrosiSDK>();
    TavrosiSDK::instance->Init(TavrosiSDKConfig::FromSetting("testPanelConfig", /*debug=*/true));
}

void TavrosiSDKBaseDemo::OnStart() {
    m_screenSize = Screen::Size();
    InnerStart();
}

void TavrosiSDKBaseDemo::OnFrame() {
    const Vec2 pointer = Input::PointerPosition();
    // The last position is kept up to date even when nothing is held, and the frame of the press
    // is skipped, so a new touch does not scroll by its distance from the previous one.
    const Vec2 movement = pointer - std::exchange(m_lastPointer, pointer);
    if (!Input::PointerHeld() || Input::PointerPressed()) return;
    if (pointer.y < m_screenSize.y * kLogDragFrom) {
        m_btnScrollPosition.y += movement.y;
    } else {
        m_logScrollPosition += Vec2{-movement.x, movement.y};
    }
}

void TavrosiSDKBaseDemo::OnOverlay() {
    if (!onFront) return;
    DrawLog();
    DrawButtons();
}

void TavrosiSDKBaseDemo::DrawLog() {
    const float width = m_screenSize.x - 2 * kMargin;
    Overlay::ScrollView({kMargin, 0, width, m_screenSize.y / 2}, m_logScrollPosition, {width, kLogHeight},
                        [&] {
                            Overlay::Label({0, 0, width, kLogHeight}, m_logText, kLogFontSize);
                        });
}

void TavrosiSDKBaseDemo::DrawButtons() {
    const Vec2 size = m_screenSize / Vec2{2, 13};
    const float top = m_screenSize.y / 2 + kMargin;
    const Overlay::Area view{kMargin, top, m_screenSize.x - 2 * kMargin, m_screenSize.y - top};
    // Ten buttons on a screen 1300 high are 100 tall each, which gives 10 * (100 + 10) + 100 =
    // 1200.
    const float contentHeight =
        static_cast<float>(m_buttons.size()) * (size.y + kButtonGap) + kRoomBelowButtons;

    // The action is copied out and run after the loop, because an action that adds a button could
    // move m_buttons while it is being walked.
    std::function<void()> pressed;
    Overlay::ScrollView(view, m_btnScrollPosition, {view.width, contentHeight}, [&] {
        Overlay::Area area{0, 0, size.x, size.y};
        for (const SmallButton& button : m_buttons) {
            if (Overlay::Button(area, button.name, kButtonFontSize)) pressed = button.action;
            area.y += size.y + kButtonGap;
        }
    });
    if (pressed) pressed();
}

}  // namespace vidovaro
