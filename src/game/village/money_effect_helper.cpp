/*
 * Sets the particle count of a coin burst, then restarts the effect from nothing at the given
 * position.
 */
#include "game/village/money_effect_helper.h"

#include "framework/effects/combine_effect.h"
#include "framework/effects/effect_main_module_modify.h"

namespace vidovaro {

void MoneyEffectHelper::Play(Vec2 position, float percentage) {
    // AddMoney passes whole numbers: 0 still gives a tenth of the particles, and 3 is capped at 1.
    m_helper->SetMaxParticlesByPercentage(std::clamp(percentage, 0.1f, 1.0f));
    m_effect->Stop(true);
    m_effect->ClearAll();
    m_effect->Play(position, nullptr);
}

Routine MoneyEffectHelper::Ondd(Vec2 position) {
    for (int frame = 0; frame < 4; ++frame) co_await EndOfFrame();
    m_effect->Play(position, nullptr);
}

}  // namespace vidovaro
