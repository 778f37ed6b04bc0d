/*
 * Turns the save into a flat map of amounts, so that tests can compare what a player holds before
 * and after a move with a plain ==. Village and quests come from encrypted JSON records, the rest
 * from plain keys.
 */
#include "play/holdings.h"

#include <nlohmann/json.hpp>

#include "engine/core/settings.h"
#include "framework/records/saver.h"
#include "game/quests/mission.h"
#include "game/village/building_handler.h"
#include "play/steps.h"

namespace vidovaro::test {
namespace {

using Json = nlohmann::json;
using TavrosiGameUserData::Mission;

std::string Password() {
    return Settings::Bundled().Text("savePassword");
}

std::string RecordKey(const std::string& tag) {
    return std::string(ZupSaver::SAVE_FILE_NAME) + tag;
}

// A record that cannot be decrypted or parsed throws, which fails the test instead of reading as
// nothing held.
Json ReadRecord(Player& player, const std::string& tag) {
    return Json::parse(ZupSaver::TryDecrypt(player.GetText(RecordKey(tag)), Password()).value());
}

// Rounds, because 100 * 0.29 is slightly below 29 in a double and would be cut to 28.
std::int64_t Hundredths(Player& player, const std::string& currency) {
    return std::llround(100 * std::stod(player.GetText("DATAUPLOADMore_cash_amount_" + currency, "0")));
}

// Counts all steps since the first building as one number. Fields missing from the record stand
// for 0.
int StepsBuilt(const Json& village) {
    using namespace BuildingHandler;
    const int levels = village.value("Index", 0) * kLevelsPerBuilding + village.value("Level", 0);
    return levels * kStepsPerLevel + village.value("StepIndex", 0);
}

}  // namespace

Holdings ReadHoldings(Player& player) {
    const Json village = ReadRecord(player, "USER_me");
    Holdings holdings{{"chips", Chips(player)},
                      {"coins", village.at("Coins")},
                      {"stars", player.GetInt("TOTAL_STARS")},
                      {"shields", village.value("Shields", 0)},
                      {"steps", StepsBuilt(village)},
                      {"Pearl", Hundredths(player, "Pearl")},
                      {"Amber", Hundredths(player, "Amber")}};
    const Json quests = ReadRecord(player, "ZUP_MISSIONS");
    for (const Json& quest : quests.at("m_missions")) {
        holdings["quests"] += quest.value("m_isCollected", false);
        if (quest.at("m_type") == Mission::Type::Upgrade) holdings["upgrades"] = quest.at("m_count");
    }
    // Adding nothing drops the entries that are 0, without which equal holdings could differ as
    // maps.
    return holdings + Holdings{};
}

Holdings operator+(Holdings holdings, const Holdings& change) {
    for (const auto& [name, amount] : change) holdings[name] += amount;
    // Coins 5 plus coins -5 leaves no entry, not a 0.
    std::erase_if(holdings, [](const auto& entry) { return entry.second == 0; });
    return holdings;
}

void SetRecord(Player& player, const std::string& tag, const std::string& json) {
    player.Set(RecordKey(tag), ZupSaver::Encrypt(json, Password()).value());
}

}  // namespace vidovaro::test
