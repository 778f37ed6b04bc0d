#pragma once

#include <vector>

#include "framework/pages/ui_page.h"

namespace vidovaro {

class SwitchHand;

/// The attack: the player stops a swinging indicator over a lever, which drops a bomb on the opponent.
class UIAttack : public TavrosiUIPage {
public:
    /// Half-turns of the indicator's swing per second.
    static constexpr float SPEED_FACTOR = 0.95f;

    /// At least one.
    std::vector<Handle<SwitchHand>> m_switchHands;
    Handle<Node> m_indicator;
    Handle<Node> m_stopButtonRect;
    Handle<Node> m_bonusBarRect;
    Handle<Node> m_x2RectTM;

    void Enable(bool enable) override;
    void OnButtonClicked(Button& button) override;

    /// Raises every lever.
    void UpdateStatus(bool reset);
    void Attack();
    /// Of two that are equally near the indicator, the earlier.
    SwitchHand& GetClosestSwitchHand() const;
    void StopButtonAnim();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Prepare();
    bool IsAiming() const { return m_indicatorTime >= 0; }
    Routine ReportAttack(bool isDouble);
    void ShowLoot(int coins);
    Routine ShowBonusBanner();

    /// The phase of the swing in seconds; -1 once the player has stopped it.
    float m_indicatorTime = 0;
    Vec2 m_orgx2LP{0};
    TaskId m_buttonPress{};
};

}  // namespace vidovaro
