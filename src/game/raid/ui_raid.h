#pragma once

#include <vector>

#include "game/rewards/pending_rewards.h"
#include "game/village/visit_page.h"

namespace vidovaro {

class CombineEffect;
class MoneyEffectHelper;
class RaidKeyHandler;
class SafeBoxNode;
class StoleMoneyCounter;
class Text;

/// The raid: three keys for four of the opponent's safes, one of which is empty.
class UIRaid : public VisitPage {
public:
    Handle<RaidKeyHandler> m_raidKeyHandler;
    /// Four.
    std::vector<Handle<SafeBoxNode>> m_boxNodes;
    Handle<MoneyEffectHelper> m_moneyEffect;
    Handle<CombineEffect> m_noMoneyEffect;
    Handle<StoleMoneyCounter> m_moneyCounter;
    Handle<Node> m_stoleCoinsBar;
    Handle<Text> m_stoleCoinsText;

    void OnButtonClicked(Button& button) override;

    /// Closes the safes and fills them from the opponent's coins.
    void UpdateStatus(bool reset);
    /// Shows what the safe held and moves it to the player; meanwhile it is pending.
    void AddCoins(SafeBoxNode& box);

protected:
    void Arrive() override;
    void Leave() override;

private:
    void OpenSafe(SafeBoxNode& box);
    Routine EmptySafe(Handle<SafeBoxNode> box);
    Routine ShrinkBar();
    Routine Finish();

    /// From the opening of a safe until its amount, and any cash popup, has been shown.
    TaskId m_emptying{};
    RewardId m_loot{};
    RewardId m_questProgress{};
};

}  // namespace vidovaro
