#pragma once

#include "framework/pages/ui_page.h"

namespace vidovaro {

class UIChestContain;
class UIChestReward;
class UIGivePPHandler;

/// The pick-a-chest page: shows its rewards, shuffles them under chests, and gives the first pick free.
class UILuckyReward : public TavrosiUIPage {
public:
    using Rewards = std::vector<Handle<UIChestReward>>;

    static inline Handle<UILuckyReward> I;

    std::vector<Handle<UIChestContain>> m_chests;
    Rewards m_ppItems;
    /// In place of the cash rewards, unless the reward rules grant every one of those.
    Rewards m_coinsItems;
    Handle<Node> m_exitButton;
    /// Shown once a chest may be picked.
    Handle<Node> m_selectBoxText;
    Handle<UIGivePPHandler> m_ppHandler;
    Handle<UIGivePPHandler> m_amHandler;
    Handle<UIGivePPHandler> m_coinHandler;

    void Enable(bool enable) override;
    void OnButtonClicked(Button& button) override;

protected:
    void OnCreate() override;

private:
    enum class Face { Up, Down };

    Routine Shuffle();
    Routine Gather();
    Routine Leave();
    void ChooseRewards();
    void Deal(Face face);
    void Pick(UIChestContain& chest);
    void Pay(const UIChestReward& reward);
    /// A popup, a video or flying icons are under way.
    bool IsPaying() const;

    Rewards m_items;
    bool m_isFree = true;
};

}  // namespace vidovaro
