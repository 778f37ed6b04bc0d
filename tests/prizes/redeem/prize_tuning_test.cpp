/*
 * Checks the figures that decide what prizes pay: the exchange of a balance into coins, the price
 * and worth of each prize, the size of wins as the balance grows, and how often a popup asks for a
 * video. The first test uses a table of its own; the others launch the game and read the figures
 * that it runs with.
 */
#include <climits>

#include "game/slot/spawn_handler.h"
#include "prizes/redeem/prize.h"
#include "sdk/rules/rules_api.h"
#include "support/game_test.h"

namespace vidovaro::test {
namespace {

using PrizeTuning = GameTest;

TEST_F(PrizeTuning, AWholeBalancePaysItsShownHundredthsAndNeverOverflows) {
    const PrizeTable table{.prizes = {}, .COINS_PER_CARAT = 150};
    // The balance is taken in whole hundredths before it is multiplied: 0.58f lies just below
    // 0.58, and truncating its product with 150 would give 86, while 58 * 150 / 100 gives 87. One
    // hundredth is worth 1.5 coins and pays 1. A negative balance pays nothing, and a huge one
    // stops at INT_MAX.
    const std::pair<float, int> cases[] = {{0, 0},      {-4, 0},        {0.01f, 1},
                                           {0.58f, 87}, {12.34f, 1851}, {3e38f, INT_MAX}};
    for (const auto& [carats, coins] : cases)
        EXPECT_EQ(table.ForBalance(carats), (Prize{0, coins})) << carats;
}

TEST_F(PrizeTuning, EveryPrizeHasAPriceAndSavingPearlsPaysALittleMoreThanTheExchange) {
    Launch(Prizes::On);
    const PrizeTable& table = PrizeTable::I();
    for (const Currency currency : {Currency::Pearl, Currency::Amber}) {
        for (int id = 0; id < 3; ++id) {
            const float price = TavrosiPPCardHandler::GetTargetAmount(NameOf(currency), id);
            const Prize prize = table.Find(currency, id).value();
            EXPECT_GT(price, 0);
            EXPECT_FALSE(prize.IsEmpty());
            if (currency != Currency::Pearl) continue;
            // The prize must beat the plain exchange of its own price, but by less than a quarter.
            EXPECT_GT(prize.coins, table.ForBalance(price).coins);
            EXPECT_LT(prize.coins, table.ForBalance(price).coins * 1.25);
        }
    }
}

TEST_F(PrizeTuning, NoBalanceMakesAPrizeSymbolPayNothingOrDwindle) {
    Launch(Prizes::On);
    for (const auto& [currency, event] : {std::pair{"Pearl", "SpinPP"}, {"Amber", "SpinAM"}}) {
        const std::string& firstBracket =
            TavrosiPPCardHandler::GetConfig()->currencyMap.at(currency).cashRule.rules.at(0);
        // The number after the last comma of the first bracket is the yardstick for wins at higher
        // balances.
        const double firstBest = std::stod(firstBracket.substr(firstBracket.rfind(',') + 1));
        while (TavrosiSDKMoreApi::GetCash(currency) < 200) {
            const CanShowResult win = TavrosiSDKMoreApi::ShowCollectWithEvent(currency, event);
            ASSERT_TRUE(win.canShow);
            ASSERT_GE(win.value, firstBest / 4)
                << "at " << TavrosiSDKMoreApi::GetCash(currency) << " " << currency;
            // Collecting raises the balance and so moves the loop on through the brackets toward
            // 200.
            TavrosiSDKMoreApi::CollectCash(win);
        }
    }
}

TEST_F(PrizeTuning, AtMostOnePopupInThreeAsksForAVideo) {
    Launch(Prizes::On);
    const auto asksForVideo = [](std::string_view event) {
        const CanShowResult grant =
            TavrosiSDKMoreApi::ShowCollectWithEvent(event.ends_with("PP") ? "Pearl" : "Amber", event);
        EXPECT_TRUE(grant.canShow) << event;
        return grant.pickCondition != PickCondition::direct;
    };
    for (const char* event :
         {"UpgradePP", "BoxPP", "BoxAM", "CountPP", "CountAM", "FlyPP", "SignPP", "OnlineAM"})
        EXPECT_FALSE(asksForVideo(event)) << event;

    int popups = 0;
    int videos = 0;
    while (popups < 1000) {
        const SlotSymbol symbol = SpawnHandler::I().GetRandomItem(true);
        // Other symbols are drawn too but open no prize popup, so they do not count toward the
        // thousand.
        if (symbol != SlotSymbol::PP && symbol != SlotSymbol::AM) continue;
        ++popups;
        videos += asksForVideo(symbol == SlotSymbol::PP ? "SpinPP" : "SpinAM");
    }
    // Integer division makes the limit 333 videos for 1000 popups.
    EXPECT_LE(videos, popups / 3);
}

}  // namespace
}  // namespace vidovaro::test
