#pragma once

#include <vector>

#include "framework/effects/combine_effect.h"

namespace vidovaro {

/// Plays effects from their start whenever it is enabled.
class EffectsOnEnable : public Component {
public:
    std::vector<Handle<CombineEffect>> m_effects;

private:
    void OnEnable() override {
        for (CombineEffect* effect : m_effects) {
            effect->Stop(true);
            effect->Play();
        }
    }
};

}  // namespace vidovaro
