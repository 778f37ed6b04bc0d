#pragma once

#include <string>
#include <vector>

#include "engine/animation/keyframes.h"

namespace vidovaro {

/// Each particle draws its own value from the range.
struct FloatRange {
    float min = 0;
    float max = min;
};

struct ParticleBurst {
    float time = 0;
    int count = 0;
};

/// Lengths are in the units of the system's node, times in seconds, angles in degrees counter-clockwise.
struct ParticleSettings {
    /// Names for Sprite::Load; each particle takes one.
    std::vector<std::string> sprites;
    /// Each particle takes one; white when there are none.
    std::vector<Color> colors;

    /// How long the system emits. Bursts lie within it.
    float duration = 0.1f;
    bool loop = false;
    bool playOnEnable = false;
    std::vector<ParticleBurst> bursts;
    /// Particles a second.
    float rate = 0;
    int maxParticles = 200;

    /// Half the size of the box in which particles are born.
    Vec2 area{0};
    /// The middle of the cone (90 is up) and its whole width.
    float direction = 90;
    float cone = 360;
    FloatRange lifetime{1};
    FloatRange speed;
    /// Downward acceleration.
    float gravity = 0;
    /// How fast speed is lost: by the factor e in 1/drag seconds.
    float drag = 0;

    /// The width; the height follows the sprite's shape.
    FloatRange size{64};
    FloatRange rotation;
    /// Degrees a second.
    FloatRange spin;
    /// Degrees a second about the particle's upright axis, as a coin or a scrap of paper turns over.
    FloatRange tumble;

    /// Factors by age, from 0 at birth to 1 at death.
    Keyframes<float> sizeOverLife;
    Keyframes<Color> colorOverLife;
};

}  // namespace vidovaro
