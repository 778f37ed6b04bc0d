/*
 * Sums sine partials and filtered noise into one buffer of samples, then packs it as a WAV file.
 * Both forms of Add get their stretch of the buffer from Reserve and add to what is there, so
 * layers may overlap and exceed 1 until ToWave scales them. The noise generator's state carries on
 * from one noise layer to the next, so reordering those layers changes the samples.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vidovaro::soundgen {
namespace {

constexpr int kRate = 32000;
// Must stay below 16000 Hz, half the sample rate, beyond which a sine folds back to a wrong, lower
// pitch.
constexpr double kHighestPitch = 11000;
constexpr double kPeak = 0.85;
constexpr double kPi = std::numbers::pi;

std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(seconds * kRate);
}

/// Starts and ends at zero, so that no layer clicks.
double Envelope(double progress, double attackShare, double decay) {
    // The last fifth fades out in a straight line: at progress 0.9 the factor is 0.5.
    constexpr double kReleaseShare = 0.2;
    return std::min(1.0, progress / attackShare) * std::exp(-decay * progress) *
           std::min(1.0, (1 - progress) / kReleaseShare);
}

// Keeps just the lowest `size` bytes, so a negative sample cast to an unsigned value comes out in
// two's complement: -1 becomes FF FF.
void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string WaveHeader(std::size_t dataSize) {
    std::string bytes = "RIFF";
    // The size leaves out the first 8 bytes of the file; the other 36 of the header are counted.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);         // size of this chunk
    AppendLittleEndian(bytes, 1, 2);          // PCM
    AppendLittleEndian(bytes, 1, 2);          // channels
    AppendLittleEndian(bytes, kRate, 4);      // samples a second
    AppendLittleEndian(bytes, kRate * 2, 4);  // bytes a second
    AppendLittleEndian(bytes, 2, 2);          // bytes a sample
    AppendLittleEndian(bytes, 16, 2);         // bits a sample
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    return bytes;
}

}  // namespace

double Key(int key) {
    return 440 * std::exp2((key - 69) / 12.0);
}

Track& Track::Add(const Tone& tone) {
    const std::span<double> out = Reserve(tone.at, tone.length);
    for (const Partial& partial : tone.timbre) {
        // A glide upwards is judged by its end and one downwards by its start, so no partial
        // passes the limit midway.
        if (tone.pitch * partial.ratio * std::max(1.0, tone.glide) > kHighestPitch) continue;
        double phase = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double progress = static_cast<double>(i) / static_cast<double>(out.size());
            // The phase is summed step by step because the pitch changes with each sample;
            // multiplying the current pitch by the elapsed time would bend the glide.
            phase += 2 * kPi * tone.pitch * partial.ratio * std::pow(tone.glide, progress) / kRate;
            out[i] += tone.gain * partial.gain * std::sin(phase) *
                      Envelope(progress, tone.attack / tone.length, tone.decay * partial.damping);
        }
    }
    return *this;
}

Track& Track::Add(const Noise& noise) {
    const std::span<double> out = Reserve(noise.at, noise.length);
    double low = 0;
    double band = 0;
    double smooth = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(out.size());
        // Coefficient of a state-variable filter, worked out anew for each sample so that the band
        // follows the glide. At 1000 Hz it is about 0.196.
        const double tuning = 2 * std::sin(kPi * noise.pitch * std::pow(noise.glide, progress) / kRate);
        low += tuning * band;
        band += tuning * (NextNoise() - low - band);
        smooth += tuning * (band - smooth);
        // A narrow band passes less of the noise; the square root evens that out.
        out[i] += noise.gain * smooth / std::sqrt(tuning) *
                  Envelope(progress, noise.attack / noise.length, noise.decay);
    }
    return *this;
}

// The tone is a copy, so moving its start leaves the caller's alone; the pitch it came with is
// overwritten.
Track& Track::Run(const std::vector<int>& keys, double gap, Tone tone) {
    for (const int key : keys) {
        tone.pitch = Key(key);
        Add(tone);
        tone.at += gap;
    }
    return *this;
}

Track& Track::Room() {
    // The echoes are taken from a copy, as reading the growing buffer would echo the earlier
    // echoes too.
    const std::vector<double> dry = m_samples;
    for (const auto& [delay, gain] : {std::pair{0.047, 0.18}, {0.101, 0.11}, {0.173, 0.06}}) {
        // The extra sample makes up for Samples rounding down, so the stretch is never shorter
        // than the dry sound.
        const std::span<double> out = Reserve(delay, static_cast<double>(dry.size() + 1) / kRate);
        for (std::size_t i = 0; i < dry.size(); ++i) out[i] += gain * dry[i];
    }
    return *this;
}

std::string Track::ToWave() const {
    // Starting above zero keeps a silent track from dividing by zero. The loudest sample becomes
    // 0.85 times 32767, about 27852.
    double peak = 1e-9;
    for (const double sample : m_samples) peak = std::max(peak, std::abs(sample));
    std::string bytes = WaveHeader(m_samples.size() * 2);
    for (const double sample : m_samples) {
        AppendLittleEndian(bytes, static_cast<std::size_t>(std::lround(sample / peak * kPeak * 32767)), 2);
    }
    return bytes;
}

std::span<double> Track::Reserve(double at, double length) {
    // The two lengths are rounded separately, just as in the subspan below, so that it always
    // fits. Growing may move the buffer, so a span is good only until the next Reserve.
    m_samples.resize(std::max(m_samples.size(), Samples(at) + Samples(length)));
    return std::span(m_samples).subspan(Samples(at), Samples(length));
}

double Track::NextNoise() {
    // Unsigned overflow wraps at 2 to the 32nd, and the division maps the result to the range from
    // -1 up to, but not including, 1.
    m_noise = m_noise * 1664525U + 1013904223U;
    return m_noise / 2147483648.0 - 1;
}

}  // namespace vidovaro::soundgen
