/*
 * Runs the slot reels in the launched game and checks where they stop, how they freeze under an
 * open page, and how long the separate 3D drum turns. The reels are driven directly in the target
 * tests and through the machine in the pause test. Game time advances through RunSeconds,
 * RunFrames and RunUntil, so a spin takes its full length in game time.
 */
#include "content/slot/reel.h"

#include <gmock/gmock.h>

#include <set>

#include "framework/pages/all_ui_handler.h"
#include "game/dormant/spin_slot_3d.h"
#include "game/quests/ui_daily_quest.h"
#include "support/game_test.h"

namespace vidovaro {
namespace {

class Reels : public test::GameTest {
protected:
    /// Turns the reels without the machine's knowledge, so that nothing is paid.
    PayLine SpinTo(SlotSymbol target) {
        SlotMachine& machine = *SlotMachine::I;
        for (SpinSlotEntity* reel : machine.m_slots) {
            // A random start makes the reel reach its target from different places. The target has
            // to be set before Spin, and Invalid leaves the result to chance.
            reel->RandomStartSlot();
            reel->SetResultItem(target);
            reel->Spin(0);
        }
        EXPECT_TRUE(RunUntil([&] { return machine.HaveAllReelsHalted(); }, 5));
        return machine.GetPayLine();
    }

    void ExpectEveryTargetIsHit(bool isCashOut) {
        for (int round = 0; round < 4 * kSlotSymbolCount; ++round) {
            const auto target = static_cast<SlotSymbol>(round % kSlotSymbolCount);
            // Without prizes the reels carry six symbols and no cash-out ones, so those cannot be
            // a target.
            if (isCashOut || !IsCashOutItem(target)) {
                EXPECT_EQ(ToText(SpinTo(target)), ToText(PayLine(3, target)));
            }
            // The free wins are pending, so chance never gives their symbols.
            EXPECT_THAT(SpinTo(SlotSymbol::Invalid),
                        testing::Each(testing::Not(testing::Truly(IsCashOutItem))));
        }
    }
};

TEST_F(Reels, StopOnTheirTargetWithSixSymbols) {
    Launch(Prizes::Off);
    ExpectEveryTargetIsHit(false);
    EXPECT_FALSE(SlotMachine::I->m_slots[0]->GetItemIndex(SlotSymbol::PP));
}

TEST_F(Reels, StopOnTheirTargetWithEightSymbols) {
    Launch(Prizes::On);
    ExpectEveryTargetIsHit(true);
}

TEST_F(Reels, FreezeWhileAPageIsOpenAndListenersHearOfItOnce) {
    Launch(Prizes::Off);
    SlotMachine& machine = *SlotMachine::I;
    std::vector<bool> heard;
    // Both registrations name the same owner and must count as one, or every change would be heard
    // twice.
    for (int i = 0; i < 2; ++i)
        machine.AddStatusCallbackList(machine, [&](bool paused) { heard.push_back(paused); });

    ASSERT_TRUE(machine.Spin(0));
    // Stops in the middle of the spin, so that the page freezes moving reels.
    RunSeconds(0.3);
    EnablePage<UIDailyQuest>();
    // The pause gets a moment to take hold before the position is noted.
    RunSeconds(0.2);
    const Vec2 frozenAt = machine.m_slots[0]->m_holder->Position();
    RunSeconds(5);
    EXPECT_EQ(machine.m_slots[0]->m_holder->Position(), frozenAt);

    UIDailyQuest::I->Dismiss();
    RunFrames();
    EXPECT_THAT(heard, testing::ElementsAre(false, true, false));
    // The interrupted spin goes on after the page closes and still comes to its end.
    EXPECT_TRUE(RunUntil([&] { return !machine.IsBusy(); }, 5));
}

TEST_F(Reels, TheDrumStopsWithinTwoSecondsAndReportsTheSymbolInFront) {
    Launch(Prizes::On);
    auto& drum = *Build([](Node& node) {
                      auto& reel = node.Add<SpinSlot3D>();
                      for (int i = 0; i < kSlotSymbolCount; ++i)
                          reel.m_spinHolderItems.emplace_back(content::ReelPlace(node));
                  }).Get<SpinSlot3D>();

    std::set<SlotSymbol> results;
    for (int spin = 0; spin < 12; ++spin) {
        drum.Spin(0);
        // The drum must still be turning after 0.95 seconds and stand by 2.05.
        RunSeconds(0.95);
        EXPECT_FALSE(drum.IsStopped());
        ASSERT_TRUE(RunUntil([&] { return drum.IsStopped(); }, 1.1));
        // Eight items stand 45 degrees apart, so the one in front is at most half of that off
        // centre.
        EXPECT_LE(std::abs(drum.GetClosetItem()->Owner().Tilt()), 22.5f);
        results.insert(drum.GetResultItem());
    }
    // Twelve spins must give at least three different symbols, which a drum stuck in one place
    // would not.
    EXPECT_GT(results.size(), 2u);
}

}  // namespace
}  // namespace vidovaro
