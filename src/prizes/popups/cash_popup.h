#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "prizes/popups/reward_popup.h"
#include "prizes/rules/currency.h"
#include "sdk/rules/can_show_result.h"

namespace vidovaro {

class Text;

/// Base of the popups that offer one grant of the reward rules. It goes to the wallet that was current when
/// the popup opened.
class CashPopup : public RewardPopup {
public:
    /// The amount; the icons start from it.
    Handle<Text> m_ppPlusText;
    Handle<Node> m_collectHolder;
    /// The picture of pearls.
    Handle<Node> m_ppHolder;
    Handle<UIGivePPHandler> m_ppHandler;
    Handle<UIGivePPHandler> m_amHandler;
    /// Collected without a video.
    bool m_isFree = false;

    /// Opens the popup for a grant above 0, and answers whether it did.
    bool InternalShowPPUI(std::string_view eventName, const std::optional<CanShowResult>& answer);
    /// With nothing to offer, the page closes again at once.
    void Enable(bool enable) override;

protected:
    void OnDisable() override;
    bool IsOffering() const override { return m_canShowResult.has_value(); }
    void OnPressed(Button& button) override;

    /// Lays the kept grant out.
    virtual void Present();
    /// Credits the grant, with icons from `label`, and closes once they have landed.
    void CollectFrom(const Text& label);
    virtual void Collect() { CollectFrom(*m_ppPlusText); }
    void CollectAfterVideo(std::initializer_list<BuyButtonBehavior*> buttons);
    /// Enters the offered grant in the ledger, unless it is there already.
    void OweGrant(const CanShowResult& grant);
    void OweCash(const CanShowResult& grant);
    /// Books a grant and flies its icons from `label`.
    void Credit(UIGivePPHandler& handler, const Text& label, const CanShowResult& grant) const;

    /// Diamonds share the pearls' picture and counter, all else the amber's.
    bool IsPearlSide() const;
    static std::string AmountText(const CanShowResult& grant);

    /// Empty once collected.
    std::optional<CanShowResult> m_canShowResult;
    std::string m_eventName;

private:
    UIGivePPHandler& CurrentHandler() const;

    Wallet m_wallet = Wallet::Normal;
    bool m_isOwed = false;
};

}  // namespace vidovaro
