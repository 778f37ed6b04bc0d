/*
 * Picks an index at random in proportion to weights that change with age. Draw gets each present
 * weight from CurrentWeight, which uses Recovered and Ease to find how far it has moved toward its
 * end value, and then walks the list until a random share of the total is used up. The ages are
 * kept between draws: drawing raises the counters and starts the drawn entry's age afresh.
 */
#include "framework/dormant/stats/stat_func.h"

#include <numeric>
#include <optional>

#include "engine/core/random.h"
#include "framework/maths/math_helper.h"

namespace vidovaro {
namespace {

float Ease(STAT_FUNC curve, float progress) {
    switch (curve) {
        case STAT_FUNC::FUNC_LINEAR: break;
        case STAT_FUNC::FUNC_SMOOTH: return TavrosiMathHelper::SmoothStepFast(progress);
        case STAT_FUNC::FUNC_INV_COS: return 1 - std::cos(progress * kPi / 2);
        case STAT_FUNC::FUNC_SIN: return std::sin(progress * kPi / 2);
    }
    return progress;
}

/// The weight at `age` on its way from `from` to `to`; nothing before the way begins.
std::optional<float> Recovered(const StatWeight& weight, STAT_FUNC curve, float age, float from, float to) {
    // Testing the end first also covers an empty span: past both tests `to` is greater than
    // `from`, so the division below never divides by 0.
    if (age >= to) return weight.m_fWeightEnd;
    if (age < from) return std::nullopt;
    // On a linear curve from weight 0 to 1 over the ages 10 to 30, age 15 gives (15 - 10) / 20, a
    // weight of 0.25.
    return std::lerp(weight.m_fWeight, weight.m_fWeightEnd, Ease(curve, (age - from) / (to - from)));
}

}  // namespace

float StatChooser::CurrentWeight(const StatWeight& weight, const Age& age) const {
    if (weight.m_bInvalidResult) return 0;
    float current = weight.m_fWeight;

    const auto tenths = static_cast<float>(TotalSeconds(DeviceNow() - age.since) * 10);
    // The age is negative if the device clock was set back; the time part is then left out and the
    // starting weight stands.
    if ((m_nType == STAT_TYPE::STAT_TIME || m_nType == STAT_TYPE::STAT_COMBO) && tenths >= 0) {
        current = Recovered(weight, m_nTimeInterpolation, tenths, weight.m_fMinTime, weight.m_fMaxTime)
                      .value_or(current);
    }
    // Until the draw count reaches m_nMinTest, byDraws falls back on the value found so far, so
    // under STAT_COMBO the time result stands unchanged.
    if (m_nType == STAT_TYPE::STAT_TEST || m_nType == STAT_TYPE::STAT_COMBO) {
        const float byDraws =
            Recovered(weight, m_nStepsInterpolation, static_cast<float>(age.draws),
                      static_cast<float>(weight.m_nMinTest), static_cast<float>(weight.m_nMaxTest))
                .value_or(current);
        // Whichever of the two has come further counts.
        current =
            weight.m_fWeightEnd > weight.m_fWeight ? std::max(current, byDraws) : std::min(current, byDraws);
    }
    return current;
}

std::size_t StatChooser::Draw(const std::vector<StatWeight>& weights) {
    std::vector<float> current;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // The weight is taken before its counter goes up, so a result just added is judged at 0
        // draws.
        current.push_back(CurrentWeight(weights[i], m_ages[i]));
        if (m_nType != STAT_TYPE::STAT_NORMAL || !weights[i].m_bInvalidResult) ++m_ages[i].draws;
    }

    // For weights 1, 0, 3 and a random value of 0.5, `left` starts at 2 and falls to 1; the entry
    // without weight is passed over, and index 2 is drawn.
    float left = std::accumulate(current.begin(), current.end(), 0.0f) * Rng().Value();
    std::size_t drawn = 0;
    // The walk stops at the last entry without testing it, so it also takes whatever rounding
    // leaves over. The list must not be empty, which TestStat checks.
    for (; drawn + 1 < current.size(); ++drawn) {
        left -= current[drawn];
        if (current[drawn] > 0 && left <= 0) break;
    }
    // This follows the counting above, so the drawn entry restarts at 0 draws and the present
    // time.
    m_ages[drawn] = {};
    return drawn;
}

}  // namespace vidovaro
