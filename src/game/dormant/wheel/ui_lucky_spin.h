#pragma once

#include "framework/pages/ui_page.h"

namespace vidovaro {

class BuyButtonBehavior;
class LuckyWheel;
class SpinKeyHandler;
class UIGivePPHandler;

/// The page of the lucky wheel. A spin costs a key; a player who has none may watch a video for one.
class UILuckySpin : public TavrosiUIPage {
public:
    Handle<LuckyWheel> m_luckyWheel;
    /// The offer of the video.
    Handle<Node> m_spinAgainHolder;
    Handle<BuyButtonBehavior> m_spinAgainButton;
    Handle<UIGivePPHandler> m_coinHandler;
    Handle<UIGivePPHandler> m_ppHandler;
    Handle<SpinKeyHandler> m_spinKeyHandler;

    /// Takes the spin's key, in the frame that pays its reward.
    void OnRewardPaid();
    /// The reward's popup has closed.
    void OnRewardShown() { AwaitSpin(); }
    bool AreIconsFlying() const;
    void SetFullKeys();

    void OnButtonClicked(Button& button) override;
    void OnBackButtonDown() override;

private:
    void OnCreate() override;
    void OnEnable() override;

    bool IsBusy() const;
    void ShowKeys();
    void AwaitSpin();
    void WatchForKey();
    Routine Leave(bool askForAd);
};

}  // namespace vidovaro
