/*
 * Works out loot, timed attacks, the contents of safes and building progress from a village record
 * or a coin count. The loot functions return amounts and leave the record alone; BuildStep alone
 * advances it. Chance comes from the random source passed in.
 */
#include "game/village/village_rules.h"

#include "engine/core/random.h"

namespace vidovaro::VillageRules {

namespace {

constexpr int kLeastRaidCoins = 10'000;
constexpr float kBombChance = 0.75f;
constexpr float kDoubleBombChance = 0.25f;
/// A safe's share below this is replaced by kLeastRaidCoins.
constexpr int kLeastFullShare = 100'000;

int SafeShare(int coins, float fraction) {
    // Of 1,000,000 coins, a fraction of 0.05 is below the limit and becomes 10,000, while 0.3
    // stays 300,000.
    const int share = BuildingHandler::WholeThousands(static_cast<float>(coins) * fraction);
    return share < kLeastFullShare ? kLeastRaidCoins : share;
}

}  // namespace

int BombLoot(const BuildingHandler::SaveData& village, bool isDouble) {
    return village.Shields > 0 ? 0 : std::min(isDouble ? 2 * kBombCoins : kBombCoins, village.Coins);
}

int RaidLoot(const BuildingHandler::SaveData& village, int wanted) {
    // The cap comes last, so a village with 4,000 coins loses 4,000 whatever is wanted.
    return std::min(std::max(wanted, kLeastRaidCoins), village.Coins);
}

TimedAttack DrawTimedAttack(int playerCoins, bool isFirstEver, RandomSource& random) {
    using Kind = TimedAttack::Kind;
    // For an even draw from 0 to 1, three attacks in four are bombs, and a quarter of those are
    // double.
    if (random.Value() <= kBombChance || isFirstEver)
        return {random.Value() <= kDoubleBombChance ? Kind::DoubleBomb : Kind::Bomb};
    return {Kind::Raid, Saturate(static_cast<float>(playerCoins) * random.Float(0.1f, 0.25f))};
}

std::array<Safe, 4> FillSafes(int opponentCoins, RandomSource& random) {
    const int small = SafeShare(opponentCoins, random.Float(0.015f, 0.075f));
    const int middle = SafeShare(opponentCoins, random.Float(0.1f, 0.105f));
    const int large = SafeShare(opponentCoins, random.Float(0.25f, 0.35f));
    // Equal amounts get equal gems. With 200,000 coins all three shares fall to 10,000, so all are
    // pearls.
    const Safe::Gem middleGem = middle == small || middle == large ? Safe::Gem::Pearl : Safe::Gem::Amber;

    std::array<Safe, 4> safes{
        {{}, {small, Safe::Gem::Pearl}, {middle, middleGem}, {large, Safe::Gem::Pearl}}};
    random.Shuffle(safes);
    return safes;
}

bool BuildStep(BuildingHandler::SaveData& village) {
    // Each call runs only if the one before returned true, so the building advances last.
    return village.IncreaseStepLevel() && village.NextLevel() && village.NextBuilding();
}

}  // namespace vidovaro::VillageRules
