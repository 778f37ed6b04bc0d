/*
 * Keeps a current value together with its lower and upper bound. Add and Minus clamp after the
 * change, while Init, Reset and operator+ store their results as they come, so a caller with
 * values out of range has to call Clamp.
 */
#pragma once

#include "engine/core/random.h"

namespace vidovaro {

/// A value between two bounds.
struct EntityStat {
    float m_fMinValue = 0;
    float m_fMaxValue = 0;
    float m_fCurrValue = 0;

    void Init(float min, float max, float current) { *this = {min, max, current}; }
    /// `share` of the maximum.
    void Reset(float share) { m_fCurrValue = m_fMaxValue * share; }
    // The lower bound is applied last and so wins when the bounds are crossed: 5 and 3 give 5.
    void Clamp() { m_fCurrValue = std::max(m_fMinValue, std::min(m_fCurrValue, m_fMaxValue)); }
    void FloorValue() { Init(std::floor(m_fMinValue), std::floor(m_fMaxValue), std::floor(m_fCurrValue)); }

    void Add(float amount) {
        m_fCurrValue += amount;
        Clamp();
    }
    void Minus(float amount) { Add(-amount); }

    bool IsReachMax() const { return m_fCurrValue >= m_fMaxValue; }
    /// A value above 0 never counts as spent, even at its minimum.
    bool IsReachMin() const { return m_fCurrValue <= m_fMinValue && m_fCurrValue <= 0; }
    float RandomValue() const { return Rng().Float(m_fMinValue, m_fMaxValue); }

    // Bounds add up as well as values: {0, 10, 4} + {0, 5, 5} is {0, 15, 9}.
    EntityStat operator+(const EntityStat& other) const {
        return {m_fMinValue + other.m_fMinValue, m_fMaxValue + other.m_fMaxValue,
                m_fCurrValue + other.m_fCurrValue};
    }
};

}  // namespace vidovaro
