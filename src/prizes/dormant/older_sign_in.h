#pragma once

#include "engine/graphics/sprite.h"
#include "framework/pages/ui_page.h"
#include "prizes/rules/currency.h"
#include "prizes/sign_in/reward_nodes.h"

namespace vidovaro {

class UIGivePPHandler;

/// A day that shows what it pays. A cash day that the reward rules grant nothing for becomes a coin day.
class DailyRewardNode : public TrackNode {
public:
    Currency m_currency = Currency::Coin;
    /// Set for a coin day; for any other, what SetDay last found.
    float m_value = 0;
    Handle<Text> m_dayText;
    Handle<Text> m_numberText;
    /// Its own sprite is that of a coin day.
    Handle<Image> m_icon;
    Sprite m_ppIcon;
    Sprite m_amIcon;

    /// True for the node of that day.
    bool SetDay(int day);

private:
    void UpdateValue();
    void ShowValue();
};

/// A seven-day sign-in that pays coins or cash without a popup.
class UISign : public TavrosiUIPage {
public:
    static inline Handle<UISign> I;

    std::vector<Handle<DailyRewardNode>> m_nodes;
    Handle<UIGivePPHandler> m_ppHandler;
    Handle<UIGivePPHandler> m_amHandler;
    Handle<UIGivePPHandler> m_coinHandler;
    Handle<Node> m_getButton;

    /// When a day's reward is due: advances the sign-in day, opens the page and answers true.
    static bool CheckDailyReward();

    void Enable(bool enable) override;
    void OnButtonClicked(Button& button) override;

protected:
    void OnCreate() override;

private:
    /// Answers the handler whose icons fly.
    UIGivePPHandler& Collect(const DailyRewardNode& day);
    Routine CloseWhenLanded(Handle<UIGivePPHandler> handler);

    Handle<DailyRewardNode> m_currNode;
};

/// A list of what the seven days pay. It pays nothing itself.
class UIDailyRewardList : public TavrosiUIPage {
public:
    static inline Handle<UIDailyRewardList> I;

    Handle<Text> m_claimText;
    std::vector<Handle<DailyRewardNode>> m_rewardNodes;

    void OnButtonClicked(Button& button) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace vidovaro
