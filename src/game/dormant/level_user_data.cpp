/*
 * Keeps the level record in Prefs. LastLevel decides what is unlocked and stands in for the
 * current level until SetCurrLevel has stored one. Stars lie under a key for each level.
 */
#include "game/dormant/level_user_data.h"

#include <array>

#include "engine/core/format.h"
#include "engine/core/random.h"

namespace vidovaro::TavrosiGameUserData {

namespace {

constexpr std::string_view kCurrLevelKey = "CURR_LEVEL";

struct BonusBand {
    int fromCarats;
    float least;
    float most;
};

/// Richest first.
constexpr std::array<BonusBand, 3> kBonusBands{{{200, 1, 2}, {50, 2, 4}, {0, 4, 8}}};

// Keys count from 1, so level 0 has "l-1". The saturating sum keeps the largest int from
// overflowing.
std::string StarsKey(int level) {
    return Format("l-{0}", SaturatingAdd(level, 1));
}

}  // namespace

int GetCurrLevel() {
    return StoredCount{kCurrLevelKey, LastLevel.Get(), MAX_LEVELS}.Get();
}

void SetCurrLevel(int level) {
    Prefs::SetInt(kCurrLevelKey, level);
}

bool IsLevelUnlocked(int level) {
    return level <= LastLevel.Get();
}

int GetLevelStars(int level) {
    return std::max(0, Prefs::GetInt(StarsKey(level)));
}

// With 2 stars stored, 3 is stored and answers 1, while 1 stores nothing and answers 0.
int SetLevelStars(int level, int stars) {
    const int before = GetLevelStars(level);
    if (stars <= before) return 0;
    Prefs::SetInt(StarsKey(level), stars);
    return stars - before;
}

std::string GetLevelId() {
    return Format("Level-{0:D3}", LastLevel.Get());
}

std::string GetLastLevelText() {
    return std::to_string(LastLevel.Get());
}

float GetBonusCarats() {
    // The first match wins, so the order of the bands matters: 60 carats miss the band from 200
    // and draw between 2 and 4.
    const BonusBand band =
        *std::ranges::find_if(kBonusBands, [](const BonusBand& b) { return Carats.Get() >= b.fromCarats; });
    return std::round(Rng().Float(band.least, band.most) * 100) / 100;
}

}  // namespace vidovaro::TavrosiGameUserData
