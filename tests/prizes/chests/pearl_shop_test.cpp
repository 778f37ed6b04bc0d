/*
 * Checks that the pearl shop locks exactly the rows whose price is above the player's coins, by
 * comparing the rows that show a lock with the full price list as coins are added.
 */
#include "framework/pages/all_ui_handler.h"
#include "game/player/game_user_data.h"
#include "prizes/chests/ui_buy_pp.h"
#include "support/game_test.h"

namespace vidovaro {
namespace {

class PearlShop : public test::GameTest {
protected:
    void SetUp() override {
        Launch(Prizes::On);
        TavrosiAllUIHandler::I->GotoMenu(typeid(UIBuyPP), false, false);
        RunSeconds(1);
    }

    /// The prices of the rows whose lock shows.
    static std::vector<int> LockedPrices() {
        std::vector<int> prices;
        for (const UIPPItem* row : FindPage<UIBuyPP>()->Owner().GetAllInChildren<UIPPItem>()) {
            const Node* lock = row->Owner().FindDescendant("Short");
            if (lock && lock->IsActiveInScene()) prices.push_back(row->m_price);
        }
        return prices;
    }

    static std::vector<int> Prices() {
        std::vector<int> prices;
        for (const UIPPItem* row : FindPage<UIBuyPP>()->Owner().GetAllInChildren<UIPPItem>())
            prices.push_back(row->m_price);
        return prices;
    }
};

TEST_F(PearlShop, ARowTheCoinsDoNotPayForIsLockedAndTheLockFollowsTheCoins) {
    const std::vector<int> prices = Prices();
    // Guards prices[1] and begin() + 2 below, which need at least two rows.
    ASSERT_GE(prices.size(), 2u);
    EXPECT_EQ(TavrosiGameUserData::GetCoins(), 0);
    EXPECT_EQ(LockedPrices(), prices);

    TavrosiGameUserData::AddCoins(prices[1]);
    RunFrames();
    // The coins now equal the second price, so the first two rows open. This relies on the prices
    // rising from row to row.
    EXPECT_EQ(LockedPrices(), std::vector(prices.begin() + 2, prices.end()));

    // Added on top of the earlier coins, so the balance is above the highest price.
    TavrosiGameUserData::AddCoins(prices.back());
    RunFrames();
    EXPECT_TRUE(LockedPrices().empty());
}

}  // namespace
}  // namespace vidovaro
