/*
 * Keeps the village records, moves them through steps, levels and buildings, and works out prices
 * from that progress. Adding or removing coins, stars and shields goes through Shift or Deduct and
 * is then stored at once. The player's record is loaded a single time, while opponents are made up
 * on first request and kept in a map, so callers can hold both by reference. UpdateAttackOpp ties
 * the two together by storing an attacker and listing it with the player.
 */
#include "game/village/building_handler.h"

#include <map>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/text/markup.h"
#include "framework/records/record_fields.h"
#include "framework/records/saver.h"
#include "game/quests/mission_handler.h"
#include "game/village/user_resources_manager.h"

namespace vidovaro::BuildingHandler {

VIDOVARO_RECORD_FIELDS(SaveData, Name, UserIndex, Coins, Shields, Brokens, Chips, Stars, Index, Level,
                       StepIndex, m_attackedList)

namespace {

constexpr int kFirstStepPrice = 100'000;
constexpr int kPricePerStep = 15'000;
constexpr int kPricePerLevel = 100'000;
constexpr int kPricePerBuilding = 550'000;
constexpr float kStepToFixPrice = 2.5f;

/// Moves a total by `amount`, stopping at 0 and at the largest int.
void Shift(int& total, double amount) {
    // The sum is made in double, which holds it exactly, so it cannot overflow before it is
    // limited: 2,147,483,000 plus 1,000 ends at 2,147,483,647.
    total = std::max(0, Saturate(total + amount));
}

void Deduct(int& total, int amount) {
    // Converted before the sign is turned, because negating the smallest int would overflow.
    Shift(total, -static_cast<double>(amount));
}

void BringIntoRange(SaveData& village) {
    for (int* total : {&village.Coins, &village.Shields, &village.Brokens, &village.Chips, &village.Stars})
        *total = std::max(0, *total);
    // Index may equal kBuildings, which means finished, while Level and StepIndex must stay below
    // their counts.
    village.Index = std::clamp(village.Index, 0, kBuildings);
    village.Level = std::clamp(village.Level, 0, kLevelsPerBuilding - 1);
    // IncreaseStepLevel can store a StepIndex of 5. If the run ends before NextLevel or
    // NextBuilding resets it, the record comes back with 4.
    village.StepIndex = std::clamp(village.StepIndex, 0, kStepsPerLevel - 1);

    std::vector<int>& attackers = village.m_attackedList;
    std::erase_if(attackers, [](int index) { return index < 0; });
    // AddToAttackList lets the list grow to MAX_OPP_ATTACK + 1, so the newest 51 entries are kept
    // here too.
    if (attackers.size() > MAX_OPP_ATTACK)
        attackers.erase(attackers.begin(), attackers.end() - (MAX_OPP_ATTACK + 1));
}

SaveData MakeUpOpponent(int index) {
    SaveData opponent(index);
    opponent.Random();
    return opponent;
}

}  // namespace

SaveData::SaveData(int userIndex) : Name(userIndex == kPlayerIndex ? "PLAYER" : ""), UserIndex(userIndex) {}

SaveData SaveData::Load(int index) {
    SaveData village = ZupSaver::Load<SaveData>(GetTag(index)).value_or(SaveData(index));
    // The requested index wins over the stored one, so that Save writes to the tag the record was
    // read from.
    village.UserIndex = index;
    BringIntoRange(village);
    return village;
}

void SaveData::Save() const {
    ZupSaver::Save(*this, GetTag());
}

std::string SaveData::GetTag(int index) {
    // Numbers in tags start at 1: index 0 gives USER_1, and the player gets USER_me. The wider
    // type keeps the addition from overflowing.
    return Format("{0}_{1}", TAG, index < 0 ? "me" : std::to_string(std::int64_t{index} + 1));
}

void SaveData::SetName(std::string name) {
    Name = std::move(name);
    Save();
}

std::string SaveData::GetFormatName() const {
    return Format("<size=105%><color=#101010ff>{0}</color></size>", EscapeMarkup(ToUpper(Name)));
}

void SaveData::AddCoins(int coins) {
    Shift(Coins, coins);
    Save();
}

void SaveData::RemoveCoins(int coins) {
    if (IsPlayer()) MissionHandler::I().AddValue(Mission::Type::UseCash, coins);
    Deduct(Coins, coins);
    Save();
}

void SaveData::AddStars(int stars) {
    Shift(Stars, stars);
    Save();
}

void SaveData::RemoveStars(int stars) {
    Deduct(Stars, stars);
    Save();
}

void SaveData::AddShields(int shields) {
    Shift(Shields, shields);
    Save();
}

void SaveData::RemoveShields(int shields) {
    Deduct(Shields, shields);
    Save();
}

void SaveData::Attack(int coins) {
    Deduct(Coins, coins);
    Shift(Brokens, 1);
    Save();
}

void SaveData::Fixes() {
    Brokens = 0;
    Save();
}

void SaveData::AddToAttackList(int userIndex) {
    // An opponent already listed keeps its old place, and nothing is stored.
    if (std::ranges::count(m_attackedList, userIndex) > 0) return;
    if (m_attackedList.size() > MAX_OPP_ATTACK) m_attackedList.erase(m_attackedList.begin());
    m_attackedList.push_back(userIndex);
    Save();
}

// On true, StepIndex is left at kStepsPerLevel. NextLevel sets it back to 0 or, at the last level,
// NextBuilding does.
bool SaveData::IncreaseStepLevel() {
    ++StepIndex;
    Save();
    return StepIndex >= kStepsPerLevel;
}

bool SaveData::NextLevel() {
    if (Level + 1 >= kLevelsPerBuilding) return true;
    ++Level;
    StepIndex = 0;
    Save();
    return false;
}

bool SaveData::NextBuilding() {
    if (IsFinishedAll()) return false;
    // Finishing the last building takes Index to kBuildings, after which IsFinishedAll holds and
    // further calls change nothing.
    ++Index;
    Level = 0;
    StepIndex = 0;
    Save();
    return true;
}

int SaveData::GetUpgradePrice() const {
    // With Index 1, Level 2 and StepIndex 3 this is 100,000 + 550,000 + 200,000 + 45,000 =
    // 895,000, and the fix price is then 358,000.
    return kFirstStepPrice + Index * kPricePerBuilding + Level * kPricePerLevel + StepIndex * kPricePerStep;
}

int SaveData::GetFixPrice() const {
    return WholeThousands(static_cast<float>(GetUpgradePrice()) / kStepToFixPrice);
}

int SaveData::GetCharacterNumber() const {
    // Index 1 and Level 2 give 7. A finished village at Level 0 gives 20, the upper limit.
    return std::clamp(Index * kLevelsPerBuilding + Level, 0, kBuildings * kLevelsPerBuilding);
}

float SaveData::GetProgress() const {
    // Level 2 and StepIndex 3 are 13 of 25 steps, so 0.52.
    return Clamp01(static_cast<float>(Level * kStepsPerLevel + StepIndex) /
                   (kLevelsPerBuilding * kStepsPerLevel));
}

void SaveData::CopyFrom(const SaveData& other) {
    // Built aside first, so the call also works when `other` is this very record, as it is when an
    // attacker obtained from Get reaches UpdateAttackOpp.
    SaveData copy = other;
    copy.Stars = Stars;
    copy.m_attackedList = m_attackedList;
    *this = std::move(copy);
}

void SaveData::Random() {
    Name = UserResourcesManager::GetWithName(UserIndex)._name;
    Coins = Rng().Int(10, 20) * 100'000;
    // Both parts are whole thousands, so the made-up total is one too.
    Coins += Rng().Int(1, 10) * 1'000;
    Level = Rng().Int(0, kLevelsPerBuilding - 1);
    Index = Rng().Int(0, kBuildings);
}

int WholeThousands(float coins) {
    return Saturate(coins) / 1'000 * 1'000;
}

SaveData& Me() {
    static SaveData me = SaveData::Load(kPlayerIndex);
    return me;
}

SaveData& Get(int index) {
    return index == kPlayerIndex ? Me() : GetOppOrCreate(index);
}

SaveData& GetOppOrCreate(int index) {
    // Inserting into a map does not move its other elements, which keeps references handed out
    // earlier valid.
    static std::map<int, SaveData> opponents;
    if (!opponents.contains(index)) opponents.emplace(index, MakeUpOpponent(index));
    return opponents.at(index);
}

int GetRandomOppIndex() {
    return Rng().Int(0, MAX_OPP);
}

SaveData GetRandomOpp() {
    return MakeUpOpponent(Rng().Int(1, MAX_OPP));
}

void UpdateAttackOpp(const SaveData& attacker) {
    SaveData& entry = GetOppOrCreate(attacker.UserIndex);
    // An attacker that is not the map's own record is copied in, so that a later look-up by its
    // index shows the same village.
    entry.CopyFrom(attacker);
    entry.Save();
    Me().AddToAttackList(attacker.UserIndex);
}

}  // namespace vidovaro::BuildingHandler
