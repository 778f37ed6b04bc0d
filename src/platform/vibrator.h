#pragma once

#include <optional>
#include <vector>

namespace vidovaro::platform {

/// A waveform. A single buzz is one step.
struct Vibration {
    static constexpr int kFullAmplitude = 255;

    struct Step {
        int millis = 0;
        /// 0 is a pause.
        int amplitude = kFullAmplitude;

        bool operator==(const Step&) const = default;
    };

    std::vector<Step> steps;
    /// The step to go back to after the last one; without it the waveform plays once.
    std::optional<int> repeatFrom;

    bool operator==(const Vibration&) const = default;
};

/// Best effort: on a device that cannot vibrate nothing happens.
class Vibrator {
public:
    static constexpr int kFirstLevelWithAmplitudes = 26;

    virtual ~Vibrator() = default;

    /// The Android API level whose vibrator this one matches. Older ones are only on or off.
    virtual int ApiLevel() const { return kFirstLevelWithAmplitudes; }

    /// Replaces whatever is playing.
    virtual void Play(const Vibration& vibration) = 0;
    virtual void Cancel() = 0;
};

/// The vibrator of a device that has none.
class NullVibrator final : public Vibrator {
public:
    void Play(const Vibration&) override {}
    void Cancel() override {}
};

}  // namespace vidovaro::platform
