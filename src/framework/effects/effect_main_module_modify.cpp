/*
 * Changes the maximum particle count of a system, either directly or as a share of the count it
 * had when first looked up.
 */
#include "framework/effects/effect_main_module_modify.h"

#include "engine/particles/particle_system.h"

namespace vidovaro {

ParticleSystem& EffectMainModuleModify::GetParticle() {
    if (!m_par) {
        m_par = Owner().Get<ParticleSystem>();
        // The setters reach the system through this method, so the count is read before they
        // change it. Repeated percentages therefore start from the original count and do not build
        // on each other.
        m_orgMaxParticles = m_par->MaxParticles();
    }
    return *m_par;
}

void EffectMainModuleModify::SetMaxParticles(int max) {
    GetParticle().SetMaxParticles(max);
}

void EffectMainModuleModify::SetMaxParticlesByPercentage(float per) {
    ParticleSystem& system = GetParticle();
    system.SetMaxParticles(Saturate(static_cast<float>(m_orgMaxParticles) * per));
}

void EffectMainModuleModify::ResetMe() {
    SetMaxParticlesByPercentage(1);
}

}  // namespace vidovaro
