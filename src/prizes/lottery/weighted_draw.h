#pragma once

#include <functional>
#include <ranges>

#include "engine/core/random.h"

namespace vidovaro {

/// An element of the range, each as likely as its weight says; null when no weight is above 0.
template <class Range, class Weight>
const std::ranges::range_value_t<Range>* PickByWeight(const Range& range, Weight weightOf,
                                                      RandomSource& random) {
    float total = 0;
    for (const auto& element : range) total += std::invoke(weightOf, element);

    float rest = random.Float(0, total);
    const std::ranges::range_value_t<Range>* picked = nullptr;
    for (const auto& element : range) {
        const float weight = std::invoke(weightOf, element);
        if (weight <= 0) continue;
        picked = &element;
        if (rest <= weight) break;
        rest -= weight;
    }
    return picked;
}

}  // namespace vidovaro
