/*
 * Checks the player's stored counters, the daily sign-in and the best stars per level, through
 * free functions whose values live in Prefs. Some cases write a key directly to plant a value, or
 * read one to pin the form in which it is stored.
 */
#include "game/player/game_user_data.h"

#include "game/dormant/level_user_data.h"
#include "game/quests/mission_handler.h"
#include "support/engine_test.h"

namespace vidovaro::TavrosiGameUserData {
namespace {

class PlayerRecord : public test::EngineTest {};

TEST_F(PlayerRecord, CountsStayInTheirRanges) {
    // The sum is capped at the largest int instead of wrapping below zero.
    AddChips(std::numeric_limits<int>::max());
    EXPECT_EQ(GetChips(), std::numeric_limits<int>::max());

    Prefs::SetInt("CHIPS_NUMBER", -8);
    // The stored -8 reads as 0 chips, yet the chip removed still counts toward the chip quest.
    RemoveChips(1);
    EXPECT_EQ(GetChips(), 0);
    EXPECT_EQ(MissionHandler::I().GetMission(Mission::Type::UseChip)->m_count, 1);

    SetSpinKeys(7);
    EXPECT_EQ(Prefs::GetInt("SPIN_KEYS_NUMBER"), 5);
    AddStars(2);
    EXPECT_FALSE(RemoveStars(3));
    EXPECT_EQ(GetTotalStar(), 2);
}

TEST_F(PlayerRecord, SignInIsOfferedOnceADayFromTheSecondLaunchAndCyclesWeekly) {
    OpenGame();
    EXPECT_FALSE(ShouldShowDailyReward());
    OpenGame();
    // The eighth day is 1 again, after a full week.
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1}) {
        EXPECT_TRUE(ShouldShowDailyReward());
        IncreaseConsecutiveDays();
        EXPECT_EQ(GetConsecutiveDays(), day);
        EXPECT_FALSE(ShouldShowDailyReward());
        m_clock.Skip(TotalSeconds(std::chrono::hours(24)));
    }
}

TEST_F(PlayerRecord, LevelStarsOnlyRise) {
    // The result is the gain over the stored best: 2 - 0, then 0 for a worse score, then 3 - 2.
    // Level 4 is kept under the key "l-5".
    EXPECT_EQ(SetLevelStars(4, 2), 2);
    EXPECT_EQ(SetLevelStars(4, 1), 0);
    EXPECT_EQ(SetLevelStars(4, 3), 1);
    EXPECT_EQ(Prefs::GetInt("l-5"), 3);
}

}  // namespace
}  // namespace vidovaro::TavrosiGameUserData
