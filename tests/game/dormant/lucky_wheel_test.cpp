/*
 * Spins the prize wheel, first as bare rules over thousands of runs and then in the launched game.
 * The rules part steps a WheelSpin to its end and looks its sector up in SectorTable. The game
 * part opens the page, taps the wheel, and compares the text of the chosen item with the change in
 * wealth and keys.
 */
#include "game/dormant/wheel/lucky_wheel.h"

#include <set>

#include "engine/text/text.h"
#include "framework/pages/all_ui_handler.h"
#include "game/dormant/wheel/ui_lucky_spin.h"
#include "game/player/game_user_data.h"
#include "prizes/dormant/ui_coins_add.h"
#include "prizes/popups/ui_pp_add.h"
#include "support/game_test.h"

namespace vidovaro::test {
namespace {

using namespace TavrosiGameUserData;

int SectorAfterRelease(bool steered, RandomSource& random) {
    WheelSpin spin(random.Float(0, 360), steered, random);
    spin.Step(true, 1.0f / 60);
    while (!spin.IsOver()) spin.Step(false, 1.0f / 60);
    // The % operator keeps the sign in C++, so two full turns are added to give a negative angle a
    // valid sector: -1 becomes kWheelSectors - 1.
    return (static_cast<int>(std::lround(spin.Angle() / kSectorDegrees)) + 2 * kWheelSectors) % kWheelSectors;
}

TEST(WheelRules, OnlyASteeredWheelFavoursPearlAndAmber) {
    constexpr int kSpins = 6000;
    const auto table = SectorTable(1, 1);
    // A fixed seed makes the counts repeatable, so the tolerance cannot be missed by chance now
    // and then.
    RandomSource random(7);
    for (const bool steered : {false, true}) {
        double pearl = 0;
        double amber = 0;
        for (int i = 0; i < kSpins; ++i) {
            const SupplyBoxItem& reward =
                table.at(static_cast<std::size_t>(SectorAfterRelease(steered, random))).reward;
            pearl += reward.m_pp > 0;
            amber += reward.m_am > 0;
        }
        // Steering sends 0.3 of the spins to pearl and 0.3 to amber; the remaining 0.4 falls
        // evenly, a sixth of it on each, giving about 0.367 against 0.167.
        const double expected = steered ? 0.3 + 0.4 / 6 : 1.0 / 6;
        EXPECT_NEAR(pearl / kSpins, expected, 0.025);
        EXPECT_NEAR(amber / kSpins, expected, 0.025);
    }
}

class LuckyWheelTest : public GameTest {
protected:
    LuckyWheel& Open(Prizes prizes) {
        Launch(prizes);
        EnablePage<UILuckySpin>();
        return *FindPage<UILuckySpin>()->m_luckyWheel;
    }

    /// Coins, pearls and amber together.
    static double Wealth() {
        // Summed, the change in wealth shows the payout whichever of the three a sector pays.
        return static_cast<double>(GetCoins()) + TavrosiPPCardHandler::GetCash("Pearl") +
               TavrosiPPCardHandler::GetCash("Amber");
    }

    /// A tap that lasts no frame still turns the wheel. Popups are closed, which pays them.
    void Spin(LuckyWheel& wheel) {
        RunSeconds(1.1);
        Tap(Vec2{0, 0});
        ASSERT_TRUE(wheel.IsStarted());
        ASSERT_TRUE(RunUntil([&wheel] {
            UICoinsAdd::I->Dismiss();
            UIPPAdd::I->Dismiss();
            return !wheel.IsStarted();
        }));
    }
};

TEST_F(LuckyWheelTest, EverySectorPaysWhatItShowsAndCostsOneKey) {
    LuckyWheel& wheel = Open(Prizes::On);
    std::set<std::string> seen;
    for (int spin = 0; spin < 200 && seen.size() < 9; ++spin) {
        SetSpinKeys(2);
        const double before = Wealth();
        Spin(wheel);
        const std::string shown = wheel.GetClosetItem().m_text2->GetText();
        const bool paysKeys = shown == "x3";
        // The x3 and empty texts must be sorted out first, as stod throws on both.
        EXPECT_NEAR(Wealth() - before, paysKeys || shown.empty() ? 0 : std::stod(shown), 0.001) << shown;
        // Starting from 2 keys, a spin leaves 1, and three won make it 4.
        EXPECT_EQ(GetSpinKeys(), paysKeys ? 4 : 1) << shown;
        seen.insert(shown);
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST_F(LuckyWheelTest, WithPrizesOffTheirSectorsPayCoins) {
    const LuckyWheel& wheel = Open(Prizes::Off);
    for (const auto& [sector, coins] : {std::pair{0u, "4"}, {2u, "2"}, {7u, "10"}, {9u, "8"}}) {
        EXPECT_EQ(wheel.m_items[sector]->m_text2->GetText(), coins);
    }
}

}  // namespace
}  // namespace vidovaro::test
