#pragma once

#include <cstddef>

#include "platform/vibrator.h"

namespace vidovaro::platform {

class Clock;

/// Vibrates the first game controller that can rumble. Controllers are looked for at the first vibration.
class RumbleVibrator final : public Vibrator {
public:
    explicit RumbleVibrator(const Clock& clock) : m_clock(clock) {}
    ~RumbleVibrator() override;
    RumbleVibrator(const RumbleVibrator&) = delete;
    RumbleVibrator& operator=(const RumbleVibrator&) = delete;

    void Play(const Vibration& vibration) override;
    void Cancel() override;
    /// Moves a waveform on to its next step; call once a frame.
    void Update();

private:
    void FindController();
    void StartStep(std::size_t index);
    void Rumble(Vibration::Step step) const;

    const Clock& m_clock;
    bool m_started = false;
    int m_controllerId = -1;
    int m_controllersSeen = 0;
    Vibration m_vibration;
    std::size_t m_step = 0;
    double m_stepEndsAt = 0;
};

}  // namespace vidovaro::platform
