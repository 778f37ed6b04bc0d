#pragma once

#include <memory>
#include <string>

namespace vidovaro {
namespace platform {
struct SoundData;
}

/// The sound assets/sounds/<name>.wav. It is read when first needed, and copies share it from then on.
class AudioClip {
public:
    /// No sound.
    AudioClip() = default;
    explicit AudioClip(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    /// Null when there is no sound. A file that is missing or damaged is reported once.
    std::shared_ptr<const platform::SoundData> Data() const;
    double Seconds() const;

private:
    std::string m_name;
};

}  // namespace vidovaro
