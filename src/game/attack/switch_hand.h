/*
 * Shows a lever as two nodes, of which Pose activates one and hides the other. The pose isn't
 * stored apart: IsUp and IsDown read it from the nodes, so both handles must be set before
 * OnCreate.
 */
#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

/// One lever of the attack page.
class SwitchHand : public Component {
public:
    Handle<Node> m_upHand;
    Handle<Node> m_downHand;
    bool m_doubleBonus = false;

    void HandUp() { Pose(true); }
    void HandDown() { Pose(false); }
    bool IsUp() const { return m_upHand->IsActive(); }
    bool IsDown() const { return m_downHand->IsActive(); }
    bool IsDoubleBonus() const { return m_doubleBonus; }

protected:
    void OnCreate() override { HandUp(); }

private:
    void Pose(bool up) {
        m_upHand->SetActive(up);
        m_downHand->SetActive(!up);
    }
};

}  // namespace vidovaro
