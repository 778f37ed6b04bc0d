#pragma once

#include <string>

#include "game/player/stored_count.h"

/// The part of the player's record that belongs to the block puzzle and the older economy.
namespace vidovaro::TavrosiGameUserData {

inline constexpr int MAX_LEVELS = 50;

inline constexpr StoredCount PlayerLevel{"PLAYER_LEVEL"};
inline constexpr StoredCount PlayGames{"PLAY_GAMES"};
inline constexpr StoredCount CurrScore{"CURR_SCORE"};
inline constexpr StoredCount BestScore{"BEST_SCORE"};
inline constexpr StoredCount NotiShown{.key = "NOTI_SHOWN", .max = 1};
inline constexpr StoredCount TutShown{.key = "TUT_SHOWN", .max = 1};
inline constexpr StoredCount Carats{"CARATS_NUMBER"};
inline constexpr StoredCount FreeCaratsCollects{.key = "FREE_CARATS_COLLECT_NUMBER", .initial = 2};
/// Not the live coins and shields, which the village record holds.
inline constexpr StoredCount CoinNumber{"COIN_NUMBER"};
inline constexpr StoredCount ShieldNumber{.key = "SHIELD_NUMBER", .max = 3};
inline constexpr StoredCount Hammers{.key = "HAMMER_NUMBER", .initial = 1};
inline constexpr StoredCount Replayments{.key = "REPLAYMENT_NUMBER", .initial = 1};
/// The furthest level that is unlocked, from 0.
inline constexpr StoredCount LastLevel{.key = "LAST_LEVEL", .max = MAX_LEVELS};

/// The last level until another is chosen.
int GetCurrLevel();
void SetCurrLevel(int level);
bool IsLevelUnlocked(int level);
int GetLevelStars(int level);
/// Only ever raises the level's stars, and answers by how many.
int SetLevelStars(int level, int stars);
/// "Level-007" when the last level is 7.
std::string GetLevelId();
std::string GetLastLevelText();

/// A random bonus, to two decimals, that shrinks as Carats grows.
float GetBonusCarats();

}  // namespace vidovaro::TavrosiGameUserData
