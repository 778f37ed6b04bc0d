/*
 * Feeds stored records to the code that loads them and then uses what came out as the game would.
 * The first byte picks the record, the rest becomes its text, and UseRecord or UseLedger writes it
 * to the preferences before the matching handler is built. Many results are dropped, because the
 * calls are there to show crashes; Require covers the promises about values.
 */
#include <string>

#include "framework/records/saver.h"
#include "fuzz/fuzzer.h"
#include "game/quests/mission_handler.h"
#include "game/rewards/pending_rewards.h"
#include "game/slot/spawn_handler.h"
#include "game/village/building_handler.h"

namespace vidovaro::fuzz {
namespace {

void UseVillage() {
    auto village = BuildingHandler::SaveData::Load(BuildingHandler::kPlayerIndex);
    Require(village.Coins >= 0 && village.GetFixPrice() > 0, "a village has coins and prices");
    village.GetFormatName();
    village.GetCharacterNumber();
    village.Attack(village.GetUpgradePrice());
    village.AddToAttackList(1);
    // Adds what the village holds to itself, so a stored balance above half the type's range would
    // pass its limit.
    village.AddCoins(village.Coins);
    if (village.IncreaseStepLevel() && village.NextLevel()) village.NextBuilding();
}

void UseOutcomeBag() {
    SpawnHandler bag;
    Require(!IsCashOutItem(bag.GetRandomItem(false)), "no gem is drawn while prizes are off");
    bag.GetRandomItem(true);
}

void UseQuests() {
    MissionHandler quests;
    for (int index = 0; index < static_cast<int>(Mission::Type::Count); ++index) {
        const auto type = static_cast<Mission::Type>(index);
        quests.AddValue(type, 1);
        const Mission* quest = quests.GetMission(type);
        Require(quest && quest->GetTarget() > 0 && quest->GetChipReward() > 0,
                "every quest has a goal and pays");
        quest->GetRemainingText();
    }
    quests.GetTimeSpanText();
    quests.ResetAllMissions();
}

// Stores first, because `use` takes no argument and finds the record through the preferences.
void UseRecord(std::string_view tag, const std::string& stored, void (*use)()) {
    Prefs::SetString(std::string(ZupSaver::SAVE_FILE_NAME).append(tag), stored);
    use();
}

// The ledger is stored as plain text, unlike the other records. Promising one more reward makes it
// deal with a new entry next to the damaged ones.
void UseLedger(std::string_view stored) {
    Prefs::SetString("PENDING_REWARDS", stored);
    PendingRewards ledger;
    ledger.Promise(RewardKind::kChips, 1, "fuzz");
    ledger.PayLeftovers();
}

}  // namespace

/// The first byte says what the rest is: the JSON of the village, the bag, the quests or the ledger, or else
/// an enciphered record as it is stored.
void Fuzz(std::string_view input) {
    if (input.empty()) return;
    const std::string text(input.substr(1));
    const std::string password = Setting("savePassword");
    const std::string enciphered = ZupSaver::Encrypt(text, password).value();
    // For example, "q{}" enciphers "{}" and loads it as the quests, whereas "x{}" stores "{}" as
    // it is, which tests the deciphering of a village.
    switch (input.front()) {
        case 'v': return UseRecord("USER_me", enciphered, UseVillage);
        case 'b': return UseRecord("SPAWN_DATA", enciphered, UseOutcomeBag);
        case 'q': return UseRecord("ZUP_MISSIONS", enciphered, UseQuests);
        case 'l': return UseLedger(text);
        default: return UseRecord("USER_me", text, UseVillage);
    }
}

}  // namespace vidovaro::fuzz
