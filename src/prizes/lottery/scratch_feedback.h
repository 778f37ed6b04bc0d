#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class ParticleSystem;

/// What the player hears and sees of scratching any surface beneath this node: the rasp, a coin under the
/// pointer, and crumbs of foil.
class ScratchFeedback : public Component {
public:
    Handle<Node> m_coin;
    Handle<ParticleSystem> m_crumbs;

protected:
    void OnCreate() override;
    void OnEnable() override { m_coin->SetActive(false); }
    void OnLateFrame() override;

private:
    void OnScratched(Vec2 worldPoint);

    double m_nextRasp = 0;
};

}  // namespace vidovaro
