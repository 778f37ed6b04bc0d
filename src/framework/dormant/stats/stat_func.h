#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/date_time.h"

namespace vidovaro {

/// What moves a weight toward its end value: nothing, time, the number of draws, or both.
enum class STAT_TYPE { STAT_NORMAL, STAT_TIME, STAT_TEST, STAT_COMBO };
enum class STAT_FUNC { FUNC_LINEAR, FUNC_SMOOTH, FUNC_INV_COS, FUNC_SIN };

/// How a result's weight recovers after it was drawn. Times are in tenths of a second.
struct StatWeight {
    float m_fWeight = 1;
    float m_fWeightEnd = 1;
    float m_fMinTime = 0;
    float m_fMaxTime = 0;
    int m_nMinTest = 0;
    int m_nMaxTest = 0;
    bool m_bInvalidResult = false;
};

template <class T>
struct StatResult : StatWeight {
    T m_value{};

    void Set(T value, float weight, float weightEnd, float minTime, float maxTime, int minTest, int maxTest) {
        *this = {{weight, weightEnd, minTime, maxTime, minTest, maxTest, m_bInvalidResult}, std::move(value)};
    }
};

/// The part of StatFunc that does not depend on the type of the results.
class StatChooser {
public:
    void SetType(STAT_TYPE type) { m_nType = type; }
    void SetTimeInterpolationFunction(STAT_FUNC curve) { m_nTimeInterpolation = curve; }
    void SetStepsInterpolationFunction(STAT_FUNC curve) { m_nStepsInterpolation = curve; }

protected:
    /// Since a result was added or last drawn.
    struct Age {
        DateTime since = DeviceNow();
        std::int64_t draws = 0;
    };

    /// Draws the index of one of the weights, which match m_ages; the last when none has any weight.
    std::size_t Draw(const std::vector<StatWeight>& weights);

    std::vector<Age> m_ages;

private:
    float CurrentWeight(const StatWeight& weight, const Age& age) const;

    STAT_TYPE m_nType = STAT_TYPE::STAT_NORMAL;
    STAT_FUNC m_nTimeInterpolation = STAT_FUNC::FUNC_LINEAR;
    STAT_FUNC m_nStepsInterpolation = STAT_FUNC::FUNC_LINEAR;
};

/// A weighted chooser whose weights recover with time and with the number of draws.
template <class T>
class StatFunc : public StatChooser {
public:
    void AddResult(StatResult<T> result) {
        m_results.push_back(std::move(result));
        m_ages.emplace_back();
    }

    void Clear() {
        m_results.clear();
        m_ages.clear();
    }

    int GetResultCount() const { return static_cast<int>(m_results.size()); }
    StatResult<T>& GetResult(int index) { return m_results.at(static_cast<std::size_t>(index)); }

    /// Null when there are no results.
    const StatResult<T>* TestStat() {
        return m_results.empty() ? nullptr : &m_results[Draw({m_results.begin(), m_results.end()})];
    }

private:
    std::vector<StatResult<T>> m_results;
};

}  // namespace vidovaro
