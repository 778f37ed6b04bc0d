#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vidovaro::soundgen {

/// One overtone of an instrument, relative to its fundamental.
struct Partial {
    double ratio;
    double gain;
    /// How much faster than the fundamental it dies away.
    double damping;
};
using Timbre = std::span<const Partial>;

inline constexpr Partial kPure[] = {{1, 1, 1}};
inline constexpr Partial kWood[] = {{1, 1, 1}, {3.93, 0.28, 3}, {9.2, 0.05, 6}};
inline constexpr Partial kChime[] = {{1, 1, 1}, {2, 0.3, 1.5}, {3.01, 0.12, 2.4}, {4.2, 0.05, 4}};
inline constexpr Partial kMetal[] = {{1, 1, 1}, {1.51, 0.45, 1.3}, {2.76, 0.3, 2}, {4.07, 0.1, 3}};
inline constexpr Partial kHorn[] = {{1, 1, 1}, {2, 0.55, 1.1}, {3, 0.3, 1.4}, {4, 0.14, 1.8}, {5, 0.06, 2.2}};

/// Times are in seconds, pitches in hertz.
struct Tone {
    double at = 0;
    double length = 0.2;
    double pitch = 440;
    /// The pitch at the end over the pitch at the start.
    double glide = 1;
    double gain = 1;
    double attack = 0.003;
    /// The level falls by e to this power over the length.
    double decay = 5;
    Timbre timbre = kPure;
};

/// Noise in a band around `pitch`; the other fields are as for a tone.
struct Noise {
    double at = 0;
    double length = 0.2;
    double pitch = 1000;
    double glide = 1;
    double gain = 1;
    double attack = 0.003;
    double decay = 5;
};

/// The pitch of a key, counted in semitones with middle C at 60.
double Key(int key);

/// A sound being layered up. The same calls always give the same samples.
class Track {
public:
    Track& Add(const Tone& tone);
    Track& Add(const Noise& noise);
    /// Plays `tone` on each of `keys` in turn, `gap` seconds apart.
    Track& Run(const std::vector<int>& keys, double gap, Tone tone);
    /// Adds a few quiet echoes.
    Track& Room();

    /// The bytes of a mono 16-bit WAV file, with the peak just below full scale.
    std::string ToWave() const;

private:
    std::span<double> Reserve(double at, double length);
    double NextNoise();

    std::vector<double> m_samples;
    std::uint32_t m_noise = 1;
};

}  // namespace vidovaro::soundgen
