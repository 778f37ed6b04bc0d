#pragma once

#include <vector>

#include "engine/core/math.h"

namespace vidovaro {

/// How a value travels to a key from the one before.
enum class KeyEase {
    Smooth,
    Linear,
    /// Starts slowly.
    In,
    /// Ends slowly.
    Out,
    /// Swings past the key and settles back.
    Overshoot,
    /// Jumps when the key's time comes.
    Step
};

template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    KeyEase ease = KeyEase::Smooth;
};

/// Keys in order of time.
template <class T>
using Keyframes = std::vector<Keyframe<T>>;

float ApplyEase(KeyEase ease, float progress);

/// The first and last keys hold before and after them. Without keys the result is `fallback`.
template <class T>
T Sample(const Keyframes<T>& keys, float time, const T& fallback) {
    if (keys.empty()) return fallback;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin()) return next->value;
    const Keyframe<T>& last = *(next - 1);
    if (next == keys.end()) return last.value;
    const float progress = (time - last.time) / (next->time - last.time);
    return last.value + (next->value - last.value) * ApplyEase(next->ease, progress);
}

}  // namespace vidovaro
