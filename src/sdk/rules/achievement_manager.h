#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/core/json_text.h"
#include "sdk/rules/can_show_result.h"

/// The stored balances and counters of the reward-rules SDK.
namespace vidovaro::TavrosiSDKMoreAchievementManager {

/// Balances stay between 0 and this, whatever the store holds.
inline constexpr double kMaxBalance = 1e9;

std::string GetCurrencyKey(std::string_view currency);
std::string GetRandCurrencyKey(std::string_view currency);

double GetCash(std::string_view currency);
/// The part of the balance that random coin rules paid.
double GetRandCash(std::string_view currency);
void AddCashWithType(CoinRuleType type, std::string_view currency, double value);
void AddCash(const CanShowResult& result);
void SubCash(std::string_view currency, double cash);
void ClearCash(std::string_view currency);

void IncOpenTimes();
int GetOpenTimes();
void SetLevel(int level);
int GetLevel();
void SetTollgate(int level);
int GetTollgate();
void IncShowAdNumber();
int GetShowAdNumber();

/// Counts the local day of the service's time as active, unless it was the last one counted.
void GetTimeSuccess(std::int64_t seconds);
int GetActiveDay();

void SaveReviewID(std::string_view id);
TextMap GetAllAchievement();

}  // namespace vidovaro::TavrosiSDKMoreAchievementManager
