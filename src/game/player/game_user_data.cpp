/*
 * Reads and writes the player's counts, dates and switches in the preferences store, and forwards
 * coins and shields to the village record. The counts go through StoredCount, which clamps on
 * reading and on writing, so the functions here need no range checks. The two clocks are the
 * exception to reading the store each time: they keep their start in memory.
 */
#include "game/player/game_user_data.h"

#include <optional>

#include "framework/haptics/haptics.h"
#include "game/player/stored_count.h"
#include "game/quests/mission_handler.h"
#include "game/village/building_handler.h"

namespace vidovaro::TavrosiGameUserData {

namespace {

/// The start of a clock, read from the store once because it is asked for every frame.
class StoredClock {
public:
    constexpr explicit StoredClock(std::string_view key) : m_key(key) {}

    DateTime Get() {
        // Empty means not read yet. From then on the store is not asked again, so a date written
        // there by other means would go unnoticed.
        if (!m_start) m_start = Prefs::GetOrStartDate(m_key, DeviceNow());
        return *m_start;
    }

    DateTime Restart() {
        // Memory and store change together, so Get answers the new start at once and the next
        // launch finds it too.
        m_start = DeviceNow();
        Prefs::SetDate(m_key, *m_start);
        return *m_start;
    }

private:
    // Only a view: the text has to outlive the clock, as the string literals below do.
    std::string_view m_key;
    std::optional<DateTime> m_start;
};

constexpr StoredCount kGameRun{"GAME_RUN"};
constexpr StoredCount kConsecutiveDays{.key = "CONSECUTIVE_DAYS", .max = kSignInDays};
constexpr StoredCount kChips{.key = "CHIPS_NUMBER", .initial = 50};
constexpr StoredCount kSpinKeys{.key = "SPIN_KEYS_NUMBER", .initial = kMaxSpinKeys, .max = kMaxSpinKeys};
constexpr StoredCount kStars{"TOTAL_STARS"};
constexpr std::string_view kLastDayKey = "LAST_DAY";
constexpr std::string_view kVibrateKey = "ZUP_VIBRATE";
constexpr std::string_view kTutorialShownKey = "ZUP_QX_TUT_PP_SHOWN";

// Ready before any code runs, so other static objects may ask for the time. Not const, because Get
// fills the cache.
constinit StoredClock chipsClock{"ZUP_VORNEL_CHIPS_TIME"};
constinit StoredClock keysClock{"ZUP_SPIN_KEYS_TIME"};

std::string Today() {
    return ToText(LocalDayOf(DeviceNow()));
}

}  // namespace

void OpenGame() {
    kGameRun.Add(1);
}

int GetGameRun() {
    return kGameRun.Get();
}

int GetConsecutiveDays() {
    return kConsecutiveDays.Get();
}

void IncreaseConsecutiveDays() {
    // 0 becomes 1 and 6 becomes 7; then 7 % 7 + 1 gives 1 and the cycle starts again.
    kConsecutiveDays.Set(GetConsecutiveDays() % kSignInDays + 1);
    SetLastDay(Today());
}

std::string GetLastDay() {
    return Prefs::GetString(kLastDayKey);
}

void SetLastDay(const std::string& day) {
    Prefs::SetString(kLastDayKey, day);
}

bool IsTodaySameLastDay() {
    // Compares for equality, so any other day counts as new, even an earlier one after the clock
    // was set back.
    return GetLastDay() == Today();
}

bool ShouldShowDailyReward() {
    return GetGameRun() >= 2 && !IsTodaySameLastDay();
}

bool IsVibrateOn() {
    // On until the player switches it off.
    return Prefs::GetInt(kVibrateKey, 1) == 1;
}

void SwitchVibrate() {
    Prefs::SetBool(kVibrateKey, !IsVibrateOn());
    // Comes after the change is stored: switching on gives a pulse, switching off stays silent.
    Vibrate();
}

void Vibrate() {
    if (IsVibrateOn()) Haptics::Default();
}

int GetChips() {
    return kChips.Get();
}

// Unlike RemoveChips, this reports nothing to the quests, even when it lowers the count.
void SetChips(int chips) {
    kChips.Set(chips);
}

void AddChips(int chips) {
    kChips.Add(chips);
}

void RemoveChips(int chips) {
    MissionHandler::I().AddValue(Mission::Type::UseChip, chips);
    kChips.Remove(chips);
}

bool CanSpin() {
    return GetChips() > 0;
}

DateTime GetChipsTime() {
    return chipsClock.Get();
}

void ResetChipsTime() {
    chipsClock.Restart();
}

int GetSpinKeys() {
    return kSpinKeys.Get();
}

void SetSpinKeys(int keys) {
    kSpinKeys.Set(keys);
}

void AddSpinKeys(int keys) {
    kSpinKeys.Add(keys);
}

void RemoveSpinKeys(int keys) {
    kSpinKeys.Remove(keys);
}

bool CanSpinOld() {
    return GetSpinKeys() > 0;
}

DateTime GetKeysTime(bool reset) {
    return reset ? keysClock.Restart() : keysClock.Get();
}

int GetTotalStar() {
    return kStars.Get();
}

void SetTotalStars(int stars) {
    kStars.Set(stars);
}

void AddStars(int stars) {
    kStars.Add(stars);
}

bool RemoveStars(int stars) {
    // Tested first because Remove would stop at 0 and take what there is: with 2 stars and a price
    // of 3, both stars stay.
    if (GetTotalStar() < stars) return false;
    kStars.Remove(stars);
    return true;
}

bool IsTUTPPShown() {
    return Prefs::GetBool(kTutorialShownKey);
}

void SetTUTPPShown() {
    Prefs::SetBool(kTutorialShownKey, true);
}

void ResetTUTPPShown() {
    Prefs::SetBool(kTutorialShownKey, false);
}

int GetCoins() {
    return BuildingHandler::Me().Coins;
}

void AddCoins(int coins) {
    BuildingHandler::Me().AddCoins(coins);
}

void RemoveCoins(int coins) {
    BuildingHandler::Me().RemoveCoins(coins);
}

int GetShields() {
    return BuildingHandler::Me().Shields;
}

void AddShields(int shields) {
    BuildingHandler::Me().AddShields(shields);
}

void RemoveShields(int shields) {
    BuildingHandler::Me().RemoveShields(shields);
}

}  // namespace vidovaro::TavrosiGameUserData
