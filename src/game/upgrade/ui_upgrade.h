#pragma once

#include "game/upgrade/upgrade_page_base.h"

namespace vidovaro {

class ZupMovOnEnable;

/// Sells the next step of the building in progress or, while the village is broken, its repair.
class UIUpgrade : public UpgradePageBase {
public:
    static constexpr std::string_view UPGRATE_PRICE_FORMAT = "<size=70%>{0}\n</size>{1}";
    static constexpr std::string_view FIX_PRICE_FORMAT = UPGRATE_PRICE_FORMAT;

    Handle<Text> m_fixPriceText;
    Handle<Node> m_upgradeButton;
    Handle<Node> m_fixButton;
    Handle<ZupMovOnEnable> m_moveHelper;

    void UpdateStatus(bool reset) override;
    void OnButtonClicked(Button& button) override;

private:
    void BuyStep();
    void BuyFix();
    Routine Celebrate(bool buildingCompleted);
    Routine OfferCash();

    int m_price = 0;
    TaskId m_celebration{};
};

}  // namespace vidovaro
