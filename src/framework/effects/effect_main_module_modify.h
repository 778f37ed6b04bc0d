#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class ParticleSystem;

/// Thins out the particle system on the same node.
class EffectMainModuleModify : public Component {
public:
    ParticleSystem& GetParticle();
    void SetMaxParticles(int max);
    /// `per` is a share of the maximum that the system was built with: 1 is all of it.
    void SetMaxParticlesByPercentage(float per);
    void ResetMe();

private:
    int m_orgMaxParticles = 0;
    Handle<ParticleSystem> m_par;
};

}  // namespace vidovaro
