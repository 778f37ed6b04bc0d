#pragma once

#include <initializer_list>

#include "engine/particles/particle_settings.h"
#include "framework/effects/combine_effect.h"

/// The pieces that the ready-made effects are put together from.
namespace vidovaro::content::fx {

/// An inactive effect with one particle system for each layer; later layers are drawn on top.
CombineEffect& AddEffect(Node& parent, std::string name, std::initializer_list<ParticleSettings> layers);

/// Grows quickly, holds, and shrinks away.
Keyframes<float> PopInAndOut();
/// Opaque until that share of the life has passed.
Keyframes<Color> FadeFrom(float life);

/// One sprite that swells to `width` as it fades.
ParticleSettings Flash(std::string sprite, Color color, float width, float seconds, float delay = 0);
/// Glints thrown to about `reach` from the centre.
ParticleSettings Sparks(int count, float reach, std::vector<Color> colors);

}  // namespace vidovaro::content::fx
