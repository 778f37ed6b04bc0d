#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "framework/records/saver.h"
#include "game/quests/mission_handler.h"
#include "game/village/user_resources_manager.h"
#include "game/village/village_rules.h"
#include "support/engine_test.h"

namespace vidovaro {

namespace {

using BuildingHandler::Me;
using BuildingHandler::SaveData;
using VillageRules::Safe;

constexpr int kMost = std::numeric_limits<int>::max();
constexpr const char* kPlayerKey = "zup_savedataUSER_me";

class VillageRecord : public test::EngineTest {
protected:
    static void Store(const std::string& json) {
        Prefs::SetString(kPlayerKey, *ZupSaver::Encrypt(json, Setting("savePassword")));
    }
    static int CoinQuestCount() { return MissionHandler::I().GetMission(Mission::Type::UseCash)->m_count; }
};

TEST_F(VillageRecord, IsStoredAtItsFirstChangeWithItsFieldsInOrder) {
    EXPECT_EQ(Me().Name, "PLAYER");
    EXPECT_FALSE(Prefs::Has(kPlayerKey));
    Me().AddToAttackList(7);
    EXPECT_EQ(ZupSaver::TryDecrypt(Prefs::GetString(kPlayerKey), Setting("savePassword")),
              R"({"Name":"PLAYER","UserIndex":-1,"Coins":0,"Shields":0,"Brokens":0,"Chips":0,"Stars":0,)"
              R"("Index":0,"Level":0,"StepIndex":0,"m_attackedList":[7]})");
    EXPECT_EQ(SaveData::GetTag(141), "USER_142");
}

TEST_F(VillageRecord, WildStoredValuesAreBroughtIntoRange) {
    Store(
        R"({"UserIndex":9,"Coins":-5,"Index":2000000000,"Level":-3,"StepIndex":77,"m_attackedList":[-1,4]})");
    EXPECT_TRUE(Me().IsPlayer());
    EXPECT_EQ(Me().Coins, 0);
    EXPECT_EQ(Me().GetUpgradePrice(), 2'360'000);
    EXPECT_EQ(Me().m_attackedList, std::vector{4});
}

TEST_F(VillageRecord, CoinsSaturateAndOnlyThePlayersSpendingCountsForTheQuest) {
    Me().AddCoins(200);
    Me().RemoveCoins(500);
    BuildingHandler::Get(3).RemoveCoins(900);
    Me().Attack(900);
    EXPECT_EQ(Me().Coins, 0);
    EXPECT_EQ(CoinQuestCount(), 500);

    Me().AddCoins(kMost);
    Me().AddCoins(kMost);
    EXPECT_EQ(Me().Coins, kMost);
}

TEST_F(VillageRecord, KeepsTheLatestAttackersWithoutRepeats) {
    for (int attacker = 0; attacker < 52; ++attacker) Me().AddToAttackList(attacker);
    Me().AddToAttackList(1);
    ASSERT_EQ(Me().m_attackedList.size(), 51u);
    EXPECT_EQ(Me().m_attackedList.front(), 1);
    EXPECT_EQ(Me().m_attackedList.back(), 51);
}

TEST_F(VillageRecord, HundredStepsFinishTheVillageAtRisingPrices) {
    std::vector<int> prices;
    std::vector<std::size_t> completions;
    EXPECT_EQ(Me().GetFixPrice(), 40'000);
    while (!Me().IsFinishedAll()) {
        prices.push_back(Me().GetUpgradePrice());
        if (VillageRules::BuildStep(Me())) completions.push_back(prices.size());
    }
    EXPECT_EQ(completions, (std::vector<std::size_t>{25, 50, 75, 100}));
    EXPECT_EQ((std::vector{prices[0], prices[1], prices[5], prices[25], prices[99]}),
              (std::vector{100'000, 115'000, 200'000, 650'000, 2'210'000}));
    EXPECT_TRUE(SaveData::Load(-1).IsLevelFinished(4));
    EXPECT_EQ(Me().GetCharacterNumber(), 20);
}

TEST_F(VillageRecord, RosterNamesEveryOpponentOnceAndRemembersItsVillage) {
    std::vector<UserResourcesManager::User> users;
    NewNode().Add<UserResourcesManager>().Init(users);
    EXPECT_EQ(BuildingHandler::MAX_OPP, 142);

    const SaveData* first = &BuildingHandler::Get(0);
    std::set<std::string> names;
    for (int index = 0; index < 142; ++index) names.insert(BuildingHandler::Get(index).Name);
    EXPECT_EQ(names.size(), 142u);
    EXPECT_EQ(first, &BuildingHandler::Get(0));

    for (const auto& [index, country] : {std::pair{33, 0}, {34, 1}, {123, 5}, {141, 6}, {142, 0}, {-9, 0}})
        EXPECT_EQ(UserResourcesManager::GetCoutryByIndex(index), country) << index;
}

TEST(VillageRules, LootIsCappedByWhatTheVillageHolds) {
    SaveData village;
    village.Coins = 200'000;
    EXPECT_EQ(VillageRules::BombLoot(village, false), 125'000);
    EXPECT_EQ(VillageRules::BombLoot(village, true), 200'000);
    EXPECT_EQ(VillageRules::RaidLoot(village, 4'000), 10'000);
    village.Coins = 8'000;
    EXPECT_EQ(VillageRules::RaidLoot(village, 800), 8'000);
    village.Shields = 1;
    EXPECT_EQ(VillageRules::BombLoot(village, true), 0);
}

TEST(VillageRules, AQuarterOfTimedAttacksAreRaidsButNeverTheFirst) {
    using Kind = VillageRules::TimedAttack::Kind;
    RandomSource random(1);
    int raids = 0;
    for (int draw = 0; draw < 2000; ++draw) {
        EXPECT_NE(VillageRules::DrawTimedAttack(1'000'000, true, random).kind, Kind::Raid);
        const auto attack = VillageRules::DrawTimedAttack(1'000'000, false, random);
        if (attack.kind != Kind::Raid) continue;
        ++raids;
        EXPECT_NEAR(attack.coins, 175'000, 75'000);
    }
    EXPECT_NEAR(raids, 500, 70);
}

TEST(VillageRules, SafesHoldSharesOfTheOpponentsCoins) {
    RandomSource random(1);
    auto rich = VillageRules::FillSafes(1'000'000, random);
    std::ranges::sort(rich, {}, &Safe::coins);
    EXPECT_EQ(rich[0].coins, 0);
    EXPECT_EQ(rich[0].gem, Safe::Gem::None);
    EXPECT_EQ(rich[1].coins, 10'000);
    EXPECT_NEAR(rich[2].coins, 102'500, 2'500);
    EXPECT_EQ(rich[2].gem, Safe::Gem::Amber);
    EXPECT_NEAR(rich[3].coins, 300'000, 50'000);
    EXPECT_EQ(rich[3].coins % 1'000, 0);

    EXPECT_EQ(std::ranges::count(VillageRules::FillSafes(300'000, random), Safe::Gem::Pearl, &Safe::gem), 3);
}

}  // namespace

}  // namespace vidovaro
