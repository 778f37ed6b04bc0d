/*
 * Derives integers, floats and points from one 64-bit state that Next advances, so the seed and
 * the order of calls fix the whole sequence.
 */
#include "engine/core/random.h"

namespace vidovaro {

// SplitMix64.
std::uint64_t RandomSource::Next() {
    std::uint64_t mixed = m_state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int RandomSource::Int(int min, int max) {
    if (max <= min) return min;
    // The subtraction is done in 64 bits because the distance between two ints can exceed an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Float(float min, float max) {
    return std::lerp(min, max, Value());
}

float RandomSource::Value() {
    // A float holds 24-bit integers exactly, so both 0 and 1 can come up.
    constexpr std::uint64_t kLargest = (1 << 24) - 1;
    return static_cast<float>(Next() & kLargest) / kLargest;
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        // Points of the cube outside the sphere are redrawn, so the number of draws varies.
        const Vec3 point{Float(-1, 1), Float(-1, 1), Float(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace vidovaro
