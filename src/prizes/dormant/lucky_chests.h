#pragma once

#include "engine/scene/component.h"
#include "prizes/rules/currency.h"

namespace vidovaro {

class Image;
class Text;

/// A reward of the pick-a-chest page, which shows either itself or a closed chest.
class UIChestReward : public Component {
public:
    Currency m_currency = Currency::Coin;
    /// The reward event of a cash reward.
    std::string m_event;
    /// Set for coins; for cash, what UpdateValue last found.
    float m_value = 0;
    Handle<Image> m_rewardIcon;
    Handle<Image> m_chestIcon;
    Handle<Text> m_numberText;

    /// Asks the reward rules what a cash reward pays. False when they grant nothing.
    bool UpdateValue();
    void Open() { ShowFace(true); }
    void Close() { ShowFace(false); }

    bool IsCoinCurrency() const { return !IsPPCurrency() && !IsAMCurrency(); }
    bool IsPPCurrency() const { return m_currency == Currency::Pearl; }
    bool IsAMCurrency() const { return m_currency == Currency::Amber; }

private:
    void ShowFace(bool open);
};

/// A place that a reward is dealt to. It sits on the place's button.
class UIChestContain : public Component {
public:
    /// The reward is put there at once with `reset`, and flies there without. Null empties the place.
    void SetReward(UIChestReward* reward, bool reset);
    UIChestReward* GetChestReward() const { return m_reward; }
    /// No reward is on its way here.
    bool IsSettled() const;

private:
    Routine FlyIn();

    Handle<UIChestReward> m_reward;
};

}  // namespace vidovaro
