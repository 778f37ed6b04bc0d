/*
 * Plays the booster shop on one save: a refusal without coins, two purchases once enough has been
 * won, then the way on to the Amber wallet.
 */
#include <gtest/gtest.h>

#include "play/steps.h"

namespace vidovaro::test {
namespace {

TEST(BoosterShopPlay, SellsBoostersForCoinsAndLeadsToTheWallets) {
    constexpr int kHammerPrice = 20'000;
    Player player;
    ReturnToMachine(player);
    player.Open("UIBuyBoosters");
    player.Press("UIBuyBoosters/BoostersButton");
    player.Wait(1);
    EXPECT_TRUE(player.State().Shows("Not enough coins"));
    EXPECT_FALSE(player.Get("HAMMER_NUMBER"));
    player.Press("UIBuyBoosters/BackButton");
    player.WaitForPageToClose("UIBuyBoosters");

    // Spins until 10 * 20,000 = 200,000 coins are held. Only the first purchase has its price
    // checked.
    SpinUntil(player, [&] { return Coins(player) >= 10 * kHammerPrice; });
    player.Open("UIBuyBoosters");
    player.Wait(1);
    const auto coins = Coins(player);
    player.Press("UIBuyBoosters/BoostersButton");
    EXPECT_EQ(Coins(player), coins - kHammerPrice);
    player.Press("UIBuyBoosters/Offer[4]/BoostersButton");
    // Totals after both purchases. The hammer key was absent before the first, not merely 0.
    EXPECT_EQ(player.GetInt("HAMMER_NUMBER"), 2);
    EXPECT_EQ(player.GetInt("REPLAYMENT_NUMBER"), 6);
    player.Wait(2);
    player.Shot("booster_shop");

    player.Press("UIBuyBoosters/AmberButton");
    player.WaitUntil([](const GameState& state) { return state.Shows("Amber balance"); });
}

}  // namespace
}  // namespace vidovaro::test
