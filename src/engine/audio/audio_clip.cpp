/*
 * Loads sounds by name and shares the decoded data among all clips of that name.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "platform/audio/wave_file.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace vidovaro {
namespace {

using SharedSound = std::shared_ptr<const platform::SoundData>;

SharedSound ReadSound(const std::string& name) {
    const std::string path = "sounds/" + name + ".wav";
    const auto bytes = platform::ReadAsset(path);
    if (!bytes) return nullptr;
    auto sound = platform::DecodeWave(*bytes);
    if (!sound) {
        platform::ReportError("The asset " + path + " is not a mono 16-bit WAV file");
        return nullptr;
    }
    return std::make_shared<const platform::SoundData>(std::move(*sound));
}

}  // namespace

// The map entry is made before reading, and a failure stays in it as null, so a bad file is
// neither read nor reported again. Entries are never removed, so a sound stays in memory once
// loaded.
SharedSound AudioClip::Data() const {
    if (m_name.empty()) return nullptr;
    static std::map<std::string, SharedSound> sounds;
    const auto [entry, isNew] = sounds.try_emplace(m_name);
    if (isNew) entry->second = ReadSound(m_name);
    return entry->second;
}

// The first call for a name may read and decode the file.
double AudioClip::Seconds() const {
    const SharedSound sound = Data();
    return sound ? sound->Seconds() : 0;
}

}  // namespace vidovaro
