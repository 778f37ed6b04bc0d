#pragma once

#include <array>

#include "game/village/building_handler.h"

namespace vidovaro {

class RandomSource;

/// What bombs, raids and building steps do to a village.
namespace VillageRules {

inline constexpr int kBombCoins = 125'000;
inline constexpr int kRevengePrice = 200'000;
/// A village with no more than this is left alone by the timed attacks.
inline constexpr int kCoinsNotWorthTaking = 5'000;

/// What a bomb takes from `village`: nothing through a shield, and never more than it holds.
int BombLoot(const BuildingHandler::SaveData& village, bool isDouble);
/// What a raider who is after `wanted` coins takes from `village`.
int RaidLoot(const BuildingHandler::SaveData& village, int wanted);

/// What an opponent does to the player when the timer runs out.
struct TimedAttack {
    enum class Kind { Bomb, DoubleBomb, Raid };

    Kind kind = Kind::Bomb;
    /// What a raider is after.
    int coins = 0;
};

/// The very first one on a device is always a bomb.
TimedAttack DrawTimedAttack(int playerCoins, bool isFirstEver, RandomSource& random);

/// What a safe of the raid page holds.
struct Safe {
    enum class Gem { None, Pearl, Amber };

    int coins = 0;
    Gem gem = Gem::None;
};

/// One empty safe and three shares of the opponent's coins, in random order.
std::array<Safe, 4> FillSafes(int opponentCoins, RandomSource& random);

/// Adds one step, moving on to the next level or building when it is the last. True when it completes the
/// building.
bool BuildStep(BuildingHandler::SaveData& village);

}  // namespace VillageRules

}  // namespace vidovaro
