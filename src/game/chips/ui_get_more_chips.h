#pragma once

#include "framework/pages/ui_page.h"
#include "game/rewards/pending_rewards.h"

namespace vidovaro {

class BuyButtonBehavior;
class Text;

/// Offers a few chips for a rewarded video to a player who has run out.
class UIGetMoreChips : public TavrosiUIPage {
public:
    static constexpr int FREE_CHIPS = 5;

    static inline Handle<UIGetMoreChips> I;

    Handle<BuyButtonBehavior> m_watchAdsButton;
    Handle<Text> m_priceText;

    /// Opens the page, if there is one.
    static void ShowGetMoreChips();

    void OnButtonClicked(Button& button) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void WatchVideo();
    void OnRewared(bool success);

    /// The chips of the video that has just been watched.
    RewardId m_promised{};
};

}  // namespace vidovaro
