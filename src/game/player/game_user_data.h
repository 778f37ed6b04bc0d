#pragma once

#include <string>

#include "engine/core/date_time.h"

/// The player's record. Every change is stored at once; counts never fall below zero or overflow.
/// The daily quests are in game/quests/mission_handler.h.
namespace vidovaro::TavrosiGameUserData {

inline constexpr int kMaxShields = 3;
inline constexpr int kMaxSpinKeys = 5;
inline constexpr int kSignInDays = 7;

/// Does nothing: the record is read on first use.
inline void Init() {}

// Launches

void OpenGame();
int GetGameRun();

// Sign-in

/// 0 before the first sign-in, then 1 to kSignInDays, cycling.
int GetConsecutiveDays();
/// Also makes today the last day.
void IncreaseConsecutiveDays();
std::string GetLastDay();
void SetLastDay(const std::string& day);
bool IsTodaySameLastDay();
/// From the second launch on, until the player has signed in today.
bool ShouldShowDailyReward();

// Vibration

bool IsVibrateOn();
void SwitchVibrate();
/// Vibrates once, if the switch is on.
void Vibrate();

// Chips

int GetChips();
void SetChips(int chips);
void AddChips(int chips);
/// Counts toward the quest for using chips.
void RemoveChips(int chips);
bool CanSpin();
/// When the free-chip clock last started.
DateTime GetChipsTime();
void ResetChipsTime();

// Keys of the lucky wheel

int GetSpinKeys();
void SetSpinKeys(int keys);
void AddSpinKeys(int keys);
void RemoveSpinKeys(int keys);
bool CanSpinOld();
/// When the key clock last started; `reset` starts it now.
DateTime GetKeysTime(bool reset);

// Stars

int GetTotalStar();
void SetTotalStars(int stars);
void AddStars(int stars);
/// False, and nothing is taken, when the player has fewer.
bool RemoveStars(int stars);

// The tutorial hand on the top bar

bool IsTUTPPShown();
void SetTUTPPShown();
void ResetTUTPPShown();

// Coins and shields, which the player's village record holds

int GetCoins();
void AddCoins(int coins);
/// Counts toward the quest for using coins.
void RemoveCoins(int coins);
int GetShields();
void AddShields(int shields);
void RemoveShields(int shields);

}  // namespace vidovaro::TavrosiGameUserData
