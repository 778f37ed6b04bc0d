/*
 * Bends the even progress between two keys, 0 to 1, into the share of the way covered.
 */
#include "engine/animation/keyframes.h"

namespace vidovaro {

float ApplyEase(KeyEase ease, float progress) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - progress;
    switch (ease) {
        case KeyEase::Smooth: return glm::smoothstep(0.0f, 1.0f, progress);
        case KeyEase::In: return progress * progress;
        case KeyEase::Out: return 1 - left * left;
        // Halfway this gives 1 - 0.25 * (0.5 - 0.85) = 1.0875, already past the key.
        case KeyEase::Overshoot: return 1 - left * left * (left - kOvershoot * progress);
        // The earlier key's value holds until Sample moves on to the next pair.
        case KeyEase::Step: return 0;
        case KeyEase::Linear: break;
    }
    return progress;
}

}  // namespace vidovaro
