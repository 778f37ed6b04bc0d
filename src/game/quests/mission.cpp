/*
 * Derives a quest's target, reward and texts from its type, its count and its number of restarts.
 * The target is not stored but computed anew at each call from a fixed generator, so it is the
 * same after a relaunch. Changing a factor, a rung count or the generator therefore moves the
 * targets of quests already under way.
 */
#include "game/quests/mission.h"

#include "engine/core/math.h"
#include "framework/localisation/localizer.h"
#include "game/hud/coin_formats.h"

namespace vidovaro::TavrosiGameUserData {

namespace {

constexpr int kCoinsPerRung = 100'000;
constexpr int kMostChipsToUse = 30;

/// A seed that wraps at 32 bits.
std::int64_t NarrowSeed(int finishCount, std::uint32_t factor) {
    // Unsigned arithmetic keeps the overflow defined, and the cast can make the seed negative: one
    // restart with factor 2'010'198'743 gives 4'020'397'495, which becomes -274'569'801.
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(finishCount) + 1) * factor + 9);
}

std::int64_t WideSeed(int finishCount, std::uint64_t factor) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(finishCount) + 1) * factor + 9);
}

/// From 1 to `rungs`, and at most one more than the number of restarts.
int DrawRung(std::int64_t seed, int rungs, int finishCount) {
    // The remainder takes the sign of the number, so a negative draw lands on rung 1. A quest
    // never restarted always gets 1; after one restart it gets 1 or 2.
    return std::max(0, std::min(Mission::GetRandomQues(seed) % rungs, finishCount)) + 1;
}

int RewardForUsingCoins(int target) {
    // Targets of 100,000 and 200,000 pay 10; 300,000 and 400,000 pay 20.
    if (target < 100'000) return 5;
    return target < 250'000 ? 10 : 20;
}

}  // namespace

int Mission::GetRandomQues(std::int64_t seed) {
    const auto next = static_cast<std::int64_t>(static_cast<std::uint64_t>(seed) * 1'103'515'245 + 12'345);
    // The rounding to a float is part of the sequence.
    return Saturate(static_cast<float>(next % (std::int64_t{1} << 31)));
}

int Mission::GetTarget() const {
    const int restarts = m_finishCount;
    switch (m_type) {
        // 10, 20, then 30 for good. The product is a double so that a huge restart count cannot
        // overflow.
        case Type::UseChip: return std::min(Saturate(10.0 * restarts + 10), kMostChipsToUse);
        case Type::UseCash: return DrawRung(NarrowSeed(restarts, 2'010'198'743), 4, restarts) * kCoinsPerRung;
        case Type::Upgrade: return DrawRung(WideSeed(restarts, 20'101'987'123), 2, restarts);
        case Type::Raid: return DrawRung(NarrowSeed(restarts, 2'010'198'723), 3, restarts);
        case Type::Attack: return DrawRung(NarrowSeed(restarts, 20'101'987), 3, restarts);
        default: return -1;
    }
}

int Mission::GetChipReward() const {
    switch (m_type) {
        case Type::UseChip: return 10;
        case Type::UseCash: return RewardForUsingCoins(GetTarget());
        case Type::Upgrade: return GetTarget() * 10;
        case Type::Raid:
        case Type::Attack: return GetTarget() * 5;
        default: return 5;
    }
}

float Mission::GetRemainingPercentage() const {
    // The count may pass the target: 35 of 30 still gives 1.
    return Clamp01(static_cast<float>(m_count) / static_cast<float>(GetTarget()));
}

std::string Mission::GetText() const {
    switch (m_type) {
        case Type::UseChip: return Localised("MENU_DAILY_QUEST_USE_CHIPS_TEXT", GetTarget());
        case Type::UseCash:
            return Localised("MENU_DAILY_QUEST_USE_CASH_TEXT", CoinFormats::MoneyFormatNoCol(GetTarget()));
        case Type::Upgrade: return Localised("MENU_DAILY_QUEST_UPGRADE_TEXT", GetTarget());
        case Type::Raid: return Localised("MENU_DAILY_QUEST_RAID_TEXT", GetTarget());
        case Type::Attack: return Localised("MENU_DAILY_QUEST_ATTACK_TEXT", GetTarget());
        default: return {};
    }
}

std::string Mission::GetRemainingText() const {
    return Format(m_type == Type::UseCash ? "{0:n0}/{1:n0}" : "{0}/{1}", m_count, GetTarget());
}

// Fields not named here fall back to their defaults, which clears the count and all three flags.
void Mission::Restart() {
    *this = {.m_type = m_type, .m_finishCount = SaturatingAdd(m_finishCount, 1)};
}

void Mission::Collect() {
    // Its period has already ended, so it makes up the restart it missed.
    if (m_isCarriedOver) return Restart();
    m_isCollected = true;
}

}  // namespace vidovaro::TavrosiGameUserData
