#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace vidovaro {

/// A seeded generator that gives the same numbers with every compiler.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint64_t Next();
    /// In [min, max); `min` when the range is empty.
    int Int(int min, int max);
    /// In [min, max].
    float Float(float min, float max);
    /// In [0, 1].
    float Value();
    Vec3 InsideUnitSphere();

    /// One element of a range that is not empty.
    template <class Range>
    auto& Pick(Range& range) {
        return range[static_cast<std::size_t>(Int(0, static_cast<int>(std::size(range))))];
    }

    template <class Range>
    void Shuffle(Range& range) {
        for (int i = static_cast<int>(std::size(range)) - 1; i > 0; --i)
            std::swap(range[i], range[Int(0, i + 1)]);
    }

private:
    std::uint64_t m_state;
};

/// The draws that decide the game: spins, opponents, prizes.
RandomSource& Rng();
/// The draws that only decide how things look and sound, so that changing an effect changes no outcome.
RandomSource& CosmeticRng();

}  // namespace vidovaro
