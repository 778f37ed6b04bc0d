#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "prizes/collect/flying_icons.h"
#include "sdk/rules/can_show_result.h"

namespace vidovaro {

class CurrencyText;

/// The collect animation of one counter. Cash and coins are booked before any icon flies, so cutting it
/// short loses nothing; the counter only seems to count up as the icons land.
class UIGivePPHandler : public FlyingIcons {
public:
    using LandingCallBack = std::function<void(UIVornelDiamond& icon)>;

    /// Optional.
    Handle<CurrencyText> m_text;
    /// Landing icons clink.
    bool m_isPP = true;

    /// Credits the current wallet with a granted answer of the reward rules.
    void CollectPP(Vec2 position, const std::optional<CanShowResult>& result);
    /// Credits exactly `amount`, and spends one query of the event.
    void CollectPP(Vec2 position, std::string_view currency, std::string_view eventName, float amount);
    void CollectCoins(Vec2 position, int amount);
    /// Books nothing: the caller does, through the landing callback.
    void CollectChips(Vec2 position, int amount, float delay);

    void SetCallBack(LandingCallBack callBack) { m_onValueChanged = std::move(callBack); }

private:
    void OnLanded(UIVornelDiamond& icon) override;
    void PlayLandingSound() override;
    template <class Amount>
    void StartCountUp(Amount from, Amount to);
    template <class Amount>
    Routine CountUp(Amount from, Amount to);

    LandingCallBack m_onValueChanged;
    TaskId m_countUp{};
};

}  // namespace vidovaro
