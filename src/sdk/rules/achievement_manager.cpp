/*
 * Keeps balances and counters in the key-value store and holds no state of its own, so each getter
 * reads the store anew. A currency has two balances: the total, and the share of it that random
 * rules paid. Values out of range are corrected on reading, by GetBalance for balances and
 * GetCount for counters, and changes start from the corrected value.
 */
#include "sdk/rules/achievement_manager.h"

#include "engine/core/math.h"
#include "sdk/rules/rules_base.h"
#include "sdk/rules/rules_config.h"
#include "sdk/rules/rules_store.h"

namespace vidovaro::TavrosiSDKMoreAchievementManager {
namespace {

namespace Store = TavrosiSDKMoreStore;

constexpr std::string_view ACTIVE_DAY = TavrosiSDKMoreItemCondition::kActiveDay;
constexpr std::string_view LAST_DATE = "last_date";
constexpr std::string_view CASH_AMOUNT = "cash_amount";
constexpr std::string_view RAND_CASH_AMOUNT = "rand_cash_amount";
constexpr std::string_view SHOW_AD_NUMBER = TavrosiSDKMoreItemCondition::kShowAdNumber;
constexpr std::string_view REVIEW_ID = "review_ids";
constexpr std::string_view CP_LEVEL = TavrosiSDKMoreItemCondition::kLevel;
constexpr std::string_view CP_TOLLGATE = "cp_tollgate";
constexpr std::string_view OPEN_TIMES = "open_times";

double GetBalance(const std::string& key) {
    return std::clamp(Store::GetDouble(key), 0.0, kMaxBalance);
}

/// Rounds the sum, so that a balance that reads 10.00 is never a hair short of a price of 10.
void ChangeBalance(const std::string& key, double amount) {
    constexpr double kStepsPerUnit = 10000;
    // An infinite amount would clamp to a full balance or to zero, and a NaN would pass through
    // the clamp, so both are dropped before they reach the store.
    if (!std::isfinite(amount)) return;
    const double balance = std::clamp(GetBalance(key) + amount, 0.0, kMaxBalance);
    // Keeps four decimals: 0.1 + 0.2 comes to a little over 0.3 and is stored as 3000 / 10000.
    // Adding 0.00004 to 0 stores 0.
    Store::SetDouble(key, std::round(balance * kStepsPerUnit) / kStepsPerUnit);
}

int GetCount(std::string_view name) {
    return std::max(0, Store::GetInt(name));
}

void RaiseCount(std::string_view name) {
    // A negative stored count is read as 0, so the next raise stores 1.
    Store::SetInt(name, SaturatingAdd(GetCount(name), 1));
}

}  // namespace

std::string GetCurrencyKey(std::string_view currency) {
    return std::string(CASH_AMOUNT).append("_").append(currency);
}

std::string GetRandCurrencyKey(std::string_view currency) {
    return std::string(RAND_CASH_AMOUNT).append("_").append(currency);
}

double GetCash(std::string_view currency) {
    return GetBalance(GetCurrencyKey(currency));
}

double GetRandCash(std::string_view currency) {
    return GetBalance(GetRandCurrencyKey(currency));
}

void AddCashWithType(CoinRuleType type, std::string_view currency, double value) {
    ChangeBalance(GetCurrencyKey(currency), value);
    if (type == CoinRuleType::Rand) ChangeBalance(GetRandCurrencyKey(currency), value);
}

void AddCash(const CanShowResult& result) {
    // A refusal names no currency.
    if (!result.currency.empty()) AddCashWithType(result.coinRuleType, result.currency, result.value);
}

void SubCash(std::string_view currency, double cash) {
    ChangeBalance(GetCurrencyKey(currency), -cash);
    // Spends the random share first, down to 0: with a total of 10, of which 3 are random, taking
    // 5 leaves 5 and 0.
    ChangeBalance(GetRandCurrencyKey(currency), -cash);
}

void ClearCash(std::string_view currency) {
    Store::SetDouble(GetCurrencyKey(currency), 0);
    Store::SetDouble(GetRandCurrencyKey(currency), 0);
}

void IncOpenTimes() {
    RaiseCount(OPEN_TIMES);
}

int GetOpenTimes() {
    return GetCount(OPEN_TIMES);
}

void SetLevel(int level) {
    Store::SetInt(CP_LEVEL, level);
}

int GetLevel() {
    return Store::GetInt(CP_LEVEL);
}

void SetTollgate(int level) {
    Store::SetInt(CP_TOLLGATE, level);
}

int GetTollgate() {
    return Store::GetInt(CP_TOLLGATE);
}

void IncShowAdNumber() {
    RaiseCount(SHOW_AD_NUMBER);
}

int GetShowAdNumber() {
    return GetCount(SHOW_AD_NUMBER);
}

void GetTimeSuccess(std::int64_t seconds) {
    const std::string date = ToText(LocalDayOf(TavrosiSDKMoreBase::FromTimestamp(seconds)));
    // Compares with the last counted day alone, so a return to an earlier date counts again. While
    // the count is 0, the day counts even if the date matches.
    if (GetActiveDay() > 0 && date == Store::GetString(LAST_DATE)) return;
    RaiseCount(ACTIVE_DAY);
    Store::SetString(LAST_DATE, date);
}

int GetActiveDay() {
    return GetCount(ACTIVE_DAY);
}

void SaveReviewID(std::string_view id) {
    // Each id is put after a comma, the first too: from an empty list, a and b give ,a,b.
    Store::SetString(REVIEW_ID, Store::GetString(REVIEW_ID).append(",").append(id));
}

TextMap GetAllAchievement() {
    return Store::GetAll();
}

}  // namespace vidovaro::TavrosiSDKMoreAchievementManager
