#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/pages/ui_page.h"
#include "game/rewards/pending_rewards.h"
#include "sdk/ads/video_ad_button_behavior.h"

namespace vidovaro {

class UIGivePPHandler;

/// Base of the popups that pay a reward, at once or after a video. What the player has earned stands in the
/// ledger of pending rewards until it is collected, and is paid if the popup closes or the game ends first.
class RewardPopup : public TavrosiUIPage {
public:
    /// The popup's body, which goes as the icons start to fly.
    Handle<Node> m_holder;
    Handle<Node> m_collectWithAdHolder;
    Handle<Node> m_noThanksButton;
    Handle<VideoAdButtonBehavior> m_collectWithAdBehavior;

    void OnButtonClicked(Button& button) final;

protected:
    struct Video {
        std::string name;
        /// Runs in the frame in which the video counts as watched: the moment to Owe its reward.
        std::function<void()> onWatched;
        /// Runs a little later, when the gateway reports the success.
        std::function<void()> onSuccess;
    };

    void OnDisable() override;

    /// False while the popup ignores its buttons.
    virtual bool IsOffering() const = 0;
    virtual void OnPressed(Button& button) = 0;
    /// The last step of CloseWhenLanded.
    virtual void OnCollected() {}

    /// Wobbles the buttons instead when no video is loaded.
    void Watch(Video video, std::initializer_list<BuyButtonBehavior*> buttons);
    void Owe(RewardId reward) { m_owed.push_back(reward); }
    /// For a caller that books all that is owed in this frame.
    void SettleOwed();
    /// Hides the body now, and the page once the handlers' icons have landed.
    void CloseWhenLanded(std::vector<Handle<UIGivePPHandler>> handlers);

    /// For the parts that a layout may leave out.
    static void ShowPart(Node* part, bool show);

private:
    void PayOwed();
    Routine CloseAfter(std::vector<Handle<UIGivePPHandler>> handlers);

    std::vector<RewardId> m_owed;
};

}  // namespace vidovaro
