#pragma once

#include "prizes/popups/reward_popup.h"

namespace vidovaro {

class CurrencyText;
class Text;

/// The coin popup. It offers coins for a video or, in double mode, gives them and offers to double them.
class UICoinsAdd : public RewardPopup {
public:
    static inline Handle<UICoinsAdd> I;

    Handle<Text> m_plusText;
    Handle<Node> m_doubleCoinHolder;
    Handle<Node> m_getCoinHolder;
    /// That of "GetWithAdButton"; m_collectWithAdBehavior is that of "DoubleWithAdButton".
    Handle<VideoAdButtonBehavior> m_getWithAdBehavior;
    Handle<UIGivePPHandler> m_CoinHandler;
    Handle<CurrencyText> m_coinsText;
    /// The coins on offer; 0 once collected.
    int m_coinsAdd = 0;

    /// Ignored while the popup is open.
    static void ShowPPUI(int coins, bool isDouble);
    /// With nothing to offer, the page closes again at once.
    void Enable(bool enable) override;

protected:
    void OnCreate() override;

private:
    bool IsOffering() const override { return m_coinsAdd > 0; }
    void OnPressed(Button& button) override;
    void CollectAfterVideo(std::string name, VideoAdButtonBehavior* button);
    void OweAmount(int coins);
    void Collect();
    Routine Decline();

    bool m_isDouble = false;
};

}  // namespace vidovaro
