#pragma once

#include <vector>

#include "game/rewards/pending_rewards.h"
#include "game/village/visit_page.h"

namespace vidovaro {

class SwitchHand;

/// The attack: the player stops a swinging indicator over a lever, which drops a bomb on the opponent.
class UIAttack : public VisitPage {
public:
    /// Half-turns of the indicator's swing per second.
    static constexpr float SPEED_FACTOR = 0.95f;

    /// At least one.
    std::vector<Handle<SwitchHand>> m_switchHands;
    Handle<Node> m_indicator;
    /// Rests at an anchored y of 0.
    Handle<Node> m_stopButtonRect;
    Handle<Node> m_bonusBarRect;
    Handle<Node> m_x2RectTM;

    void OnButtonClicked(Button& button) override;

    /// Takes the price of the coming attack. It goes back to the player if the page is cancelled, or the
    /// game ends, before the bomb is dropped.
    void TakeDeposit(int price);
    /// Raises every lever.
    void UpdateStatus(bool reset);
    void Attack();
    /// Of two that are equally near the indicator, the earlier.
    SwitchHand& GetClosestSwitchHand() const;
    void StopButtonAnim();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void Arrive() override;
    void Leave() override;

private:
    bool IsAiming() const { return m_indicatorTime >= 0; }
    void SpendDeposit();
    Routine ReportAttack(int loot, bool isDouble);
    void ShowLoot(int coins);
    Routine DipStopButton();

    /// The phase of the swing in seconds; -1 once the player has stopped it.
    float m_indicatorTime = 0;
    Vec2 m_orgx2LP{0};
    TaskId m_buttonDip{};
    RewardId m_deposit{};
    RewardId m_questProgress{};
};

}  // namespace vidovaro
