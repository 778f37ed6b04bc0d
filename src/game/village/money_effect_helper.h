#pragma once

#include "engine/scene/component.h"

namespace vidovaro {

class CombineEffect;
class EffectMainModuleModify;

/// A burst of coins whose size follows the amount won.
class MoneyEffectHelper : public Component {
public:
    Handle<CombineEffect> m_effect;
    Handle<EffectMainModuleModify> m_helper;

    /// `percentage` is the share of the coins, of which at least a tenth always flies.
    void Play(float percentage) { Play(Owner().WorldPosition(), percentage); }
    void Play(Vec2 position, float percentage);
    /// Plays the burst as it is, four frames from now.
    Routine Ondd(Vec2 position);

protected:
    /// Plays once off the screen, so that the first real burst finds everything loaded.
    void OnCreate() override { Play({10'000, 0}, 0); }
};

}  // namespace vidovaro
