/*
 * Fills the two sound managers from the "sounds" tuning table. Each manager gets its own node and
 * its own section, and each row of the section becomes one sound, in the order of the table.
 */
#include "content/effects/sounds.h"

#include <nlohmann/json.hpp>

#include "engine/core/settings.h"
#include "framework/sound/sound_manager.h"

namespace vidovaro::content {
namespace {

/// A row without a "clip" plays the file of its own name.
TavrosiSoundDesc ReadSound(const nlohmann::ordered_json& row) {
    // The name is required and `at` throws without it; the other keys fall back to defaults.
    const auto name = row.at("name").get<std::string>();
    return {.name = name,
            .clip = AudioClip(row.value("clip", name)),
            .volume = row.value("volume", 1.0f),
            .volumeVariance = row.value("volumeVariance", 0.0f),
            .pitch = row.value("pitch", 1.0f),
            .pitchVariance = row.value("pitchVariance", 0.0f)};
}

void Fill(SoundPool& manager, const std::string& table) {
    // Rows are appended, so filling the same pool twice would double its sounds. An unknown
    // section throws.
    for (const auto& row : Tuning("sounds").at(table)) manager.sounds.push_back(ReadSound(row));
}

}  // namespace

void AddSoundManagers(Node& scene) {
    Fill(scene.AddChild("SoundManager").Add<TavrosiSoundManager>(), "game");
    Fill(scene.AddChild("RatingSoundManager").Add<ZupAudioManager>(), "ratingPage");
}

}  // namespace vidovaro::content
