#pragma once

#include <functional>
#include <vector>

#include "framework/pages/ui_page.h"

namespace vidovaro {
class Text;
}

namespace vidovaro::services {

/// What the local mediation plays in place of an ad: a few seconds of game tips above all other pages, with a
/// countdown that gives way to the close button.
class UISampleVideo final : public TavrosiUIPage {
public:
    static constexpr float kSeconds = 5;
    static constexpr int kTipsPerVideo = 2;

    /// One is active at a time; each video goes on where the last one stopped.
    std::vector<Handle<Node>> m_tips;
    Handle<Image> m_progress;
    Handle<Node> m_countdown;
    Handle<Text> m_countdownText;
    Handle<Node> m_closeButton;

    /// A LocalMediation::VideoPlayer. False when there is no such page, or it is playing already.
    static bool Play(std::function<void()> onClosed);

    /// However the page comes to be disabled, the video ends and says so.
    void Enable(bool enable) override;
    void OnButtonClicked(Button& button) override;
    void OnBackButtonDown() override;

private:
    void OnFrame() override;

    void ShowMoment(float seconds);
    bool IsOver() const { return m_timer >= kSeconds; }

    std::function<void()> m_onClosed;
    int m_firstTip = 0;
    int m_secondsShown = 0;
};

}  // namespace vidovaro::services
