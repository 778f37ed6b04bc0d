#pragma once

#include "game/rewards/pending_rewards.h"
#include "game/upgrade/upgrade_page_base.h"

namespace vidovaro {

class ZupMovOnEnable;

/// Sells the next step of the building in progress or, while the village is broken, its repair. A purchase
/// is booked at the press; the page shows it once the star has landed, and takes no input meanwhile.
class UIUpgrade : public UpgradePageBase {
public:
    static constexpr std::string_view UPGRATE_PRICE_FORMAT = "<size=70%>{0}\n</size>{1}";
    static constexpr std::string_view FIX_PRICE_FORMAT = UPGRATE_PRICE_FORMAT;

    Handle<Text> m_fixPriceText;
    Handle<Node> m_upgradeButton;
    Handle<Node> m_fixButton;
    /// Takes the place of the buttons and the step bar when there is nothing left to build.
    Handle<Node> m_finishedNote;
    Handle<ZupMovOnEnable> m_moveHelper;

    void UpdateStatus(bool reset) override;
    void OnButtonClicked(Button& button) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void BuyStep();
    void BuyFix();
    Routine Celebrate(bool buildingCompleted);
    Routine OfferCash(RewardId offer);

    int m_price = 0;
};

}  // namespace vidovaro
