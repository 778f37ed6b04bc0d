/*
 * Checks the collections page, its order panel and the cards that hand out skin pieces, by writing
 * saved state directly and then reading the live page. A package's number depends on which tab
 * holds its collection, so the first test moves collections through the tabs and reopens the page
 * each time. The card test fills every skin and then opens gaps in two of them, which fixes in
 * advance what a draw can give.
 */
#include <set>

#include "engine/text/text.h"
#include "framework/pages/all_ui_handler.h"
#include "prizes/dormant/collections/ui_pp_package_coin.h"
#include "prizes/dormant/collections/ui_pp_redeem_token.h"
#include "prizes/dormant/skins/skin_popups.h"
#include "prizes/dormant/skins/ui_pp_package_skin.h"
#include "prizes/redeem/video_stages.h"
#include "support/game_test.h"

namespace vidovaro::test {
namespace {

class CollectionsTest : public GameTest {
protected:
    static UIPPRedeemToken& OpenPage() {
        // Dismissing first makes a page that is already open go through its opening again, so it
        // takes up the token list just written.
        FindPage<UIPPRedeemToken>()->Dismiss();
        EnablePage<UIPPRedeemToken>();
        return *FindPage<UIPPRedeemToken>();
    }

    static UIPPPackageCoin& Package(const UIPPRedeemToken& page, std::size_t index) {
        return *page.m_waletHandler->m_game->m_nodes[index];
    }

    static void CompleteAllSkins() {
        for (const TokenAssets& assets : GameResources::I().m_gameAssets) {
            for (int index = 0; const auto& skin : assets.m_skins) {
                // A skin is complete when its saved count reaches m_star, so no card can be dealt
                // for it afterwards.
                UIPPPackageSkin::SetPuzzleNumber(assets.m_game, index++, skin.m_star);
            }
        }
    }
};

TEST_F(CollectionsTest, PackagesAreNumberedByTheirTabAndEachHasAPriceAndAPrize) {
    Launch(Prizes::On);
    UIPPRedeemToken& page = OpenPage();
    EXPECT_EQ(page.GetCurrGame(), Collection::Meadow);
    EXPECT_EQ(Package(page, 1).m_id, 1);

    // Fills the three tabs with three collections in a row, for example 4, 5 and 6, and stops when
    // fewer than three are left.
    for (int first = 1; first + 2 < static_cast<int>(Collection::Count); first += 3) {
        for (int slot = 0; slot < 3; ++slot)
            GameEntity::TokenList::SetTokenByIndex(CollectionAt(first + slot), slot);
        EXPECT_EQ(OpenPage().GetCurrGame(), CollectionAt(first));
        for (int id = 0; id < 6; ++id) {
            // Two packages per tab: id 5 is the second package of the third tab, as 5 / 2 is 2 and
            // 5 % 2 is 1.
            page.SetCurrGame(CollectionAt(first + id / 2), false);
            const UIPPPackageCoin& package = Package(page, static_cast<std::size_t>(id % 2));
            EXPECT_EQ(package.m_id, id);
            EXPECT_NE(package.GetVoskItem(), nullptr);
            EXPECT_FALSE(package.GetPrize().value().IsEmpty());
            EXPECT_FALSE(page.m_waletHandler->m_game->m_nameText->GetText().empty());
        }
    }
}

TEST_F(CollectionsTest, TheOrderPanelCountsVideosAndClosesWhenTheyAreWatched) {
    Launch(Prizes::On);
    UIPPRedeemToken& page = OpenPage();
    UIPPPackageCoin& package = Package(page, 0);
    package.StartProcessing();
    package.ProcessingEnd(true);
    ASSERT_EQ(page.m_waletHandler->GetOrderPackage(), &package);

    Node& panel = page.m_orderRequestHandler->Owner();
    page.m_orderRequestHandler->Show(package);
    for (int video = 0; video < PrizeTable::I().ORDER_VIDEOS; ++video) {
        RunSeconds(3);
        // The panel must still be open before each video, and so may close only after the last
        // one.
        ASSERT_TRUE(panel.IsActive());
        Tap(*panel.FindDescendant("PPRedeemWatchButton"));
        RunSeconds(0.5);
        CloseVideo();
    }
    EXPECT_TRUE(package.IsWaitingForTransfer());
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(CollectionsTest, CardsCarryOnlyMissingPiecesAndTheDrawEndsWithThem) {
    Launch(Prizes::On);
    CompleteAllSkins();
    const int needed = GameResources::I().FindSkin(Collection::Desert, 4)->m_star;
    UIPPPackageSkin::SetPuzzleNumber(Collection::Desert, 4, needed - 2);
    UIPPPackageSkin::SetPuzzleNumber(Collection::Harbor, 4, 0);

    SkinSpawnHandler spawner(GameResources::I());
    std::set<std::pair<Collection, int>> seen;
    // Drawing does not book pieces, so the same two skins stay open through all the draws. With
    // only two to choose from, a request for three cards returns two. The many draws make it
    // likely that each possible count turns up.
    for (int draw = 0; draw < 200; ++draw) {
        const auto cards = spawner.DrawCards(3);
        ASSERT_EQ(cards.size(), 2u);
        for (const SkinPieces& card : cards) seen.emplace(card.game, card.count);
    }
    using enum Collection;
    // Desert lacks two pieces, and its cards carry one.
    EXPECT_EQ(seen,
              (decltype(seen){{Desert, 1}, {Harbor, 1}, {Harbor, 2}, {Harbor, 3}, {Harbor, 4}, {Harbor, 5}}));

    auto& popup = *FindPage<UIPPPuzzleRandom>();
    popup.ShowPPUI();
    // Two cards stand mirrored about the middle, and the unused third is hidden.
    EXPECT_EQ(popup.m_cards[0]->Owner().Position().x, -popup.m_cards[1]->Owner().Position().x);
    EXPECT_FALSE(popup.m_cards[2]->Owner().IsActive());

    popup.Dismiss();
    CompleteAllSkins();
    popup.ShowPPUI();
    // With nothing left to give, the popup does not open at all.
    EXPECT_FALSE(popup.IsEnabled());
}

}  // namespace
}  // namespace vidovaro::test
