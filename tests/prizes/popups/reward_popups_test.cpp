/*
 * Drives the reward popups by tapping their buttons and checks what reaches each wallet. A popup
 * takes a token, an event and perhaps an amount, and pays on collecting, after a video or when it
 * is dismissed. After closing, the tests act out the next launch, which pays whatever is still
 * pending, and only then compare balances. A reward that was lost, or paid and still left pending,
 * therefore shows up as a wrong sum.
 */
#include "content/popups/reward_popups.h"

#include "content/dormant/other_reward_popups.h"
#include "engine/ui/button.h"
#include "framework/pages/all_ui_handler.h"
#include "framework/touch/radius_raycast_handler.h"
#include "game/player/game_user_data.h"
#include "game/video/game_manager.h"
#include "prizes/dormant/ui_coins_add.h"
#include "prizes/dormant/ui_pp_add_token.h"
#include "prizes/popups/pp_show_helper.h"
#include "prizes/rules/pending_cash.h"
#include "support/prize_rules_test.h"

namespace vidovaro {
namespace {

using namespace TavrosiPPCardHandler;

class RewardPopups : public test::PrizeRulesTest {
protected:
    RewardPopups() {
        Build([](Node& pages) {
            pages.Stretch().Add<TavrosiRadiusRaycastHandler>();
            pages.Add<TavrosiAllUIHandler>();
            content::AddCashPopup(pages);
            content::AddOtherRewardPopups(pages);
        });
        NewNode().Add<TavrosiGameManager>();
        StartRules();
    }

    /// Null unless a button of that name is showing.
    Node* ShownButton(std::string_view name) {
        // The wait lets a popup finish appearing and its late buttons show, so every call moves
        // the game on by 1.5 seconds, even when the button is not found.
        RunSeconds(1.5);
        for (const Button* button : Scenes::FindAll<Button>()) {
            if (button->Owner().Name() == name) return &button->Owner();
        }
        return nullptr;
    }

    void Press(std::string_view name) {
        const Node* button = ShownButton(name);
        ASSERT_TRUE(button) << name;
        Tap(*button);
        RunFrames(3);
    }

    /// What the next launch would do if the game ended now.
    static void PayAsAtNextLaunch() {
        // A new object replaces the one in memory, so a reward must have been stored elsewhere to
        // survive. The payers are registered again before the leftovers are paid, as these need
        // them.
        PendingRewards::I() = PendingRewards();
        RegisterCashPayers();
        PendingRewards::I().PayLeftovers();
    }

    void ExpectToCloseWith(float pearls, float amber = 0) {
        // The popup must be gone before pending rewards are paid, or a reward still on its way
        // could be taken for a leftover.
        EXPECT_TRUE(RunUntil([] { return !UIPPAdd::IsShowing(); }, 5));
        PayAsAtNextLaunch();
        EXPECT_EQ(GetCash("Pearl"), pearls);
        EXPECT_EQ(GetCash("Amber"), amber);
    }
};

TEST_F(RewardPopups, ADirectGrantNeedsNoVideoAndATokenRequestPaysCash) {
    // The request names Diamond, yet in cash mode the amount of 1.5 goes to Pearl. Nothing is paid
    // before the button is pressed.
    ASSERT_TRUE(UIPPAdd::ShowPPUI("Diamond", "FreePP", false, 1.5f));
    EXPECT_FALSE(ShownButton("NoThanksButton"));
    EXPECT_EQ(GetCash("Pearl"), 0);
    Press("CollectButton");
    ExpectToCloseWith(1.5f);
}

TEST_F(RewardPopups, RefusalsShowNothingAndARequestDuringAPopupSpendsNoQuery) {
    EXPECT_FALSE(UIPPAdd::ShowPPUI("Pearl", "NoSuchEvent", true, 2));
    ASSERT_TRUE(UIPPAdd::ShowPPUI("Pearl", "SpinPP", false));
    EXPECT_FALSE(UIPPAdd::ShowPPUI("Pearl", "RarePP", false));
    // The request refused while a popup was open must leave the event's first value, 3, for the
    // next query.
    EXPECT_EQ(GetValueWithEvent("Pearl", "RarePP"), 3);
    Press("NoThanksButton");
    ExpectToCloseWith(0);
}

TEST_F(RewardPopups, AVideoPaysOnceAndTheOfferCannotBeDeclinedMeanwhile) {
    UIPPAdd::ShowPPUI("Pearl", "SpinPP", false);
    EXPECT_FALSE(ShownButton("CollectButton"));
    Press("CollectWithAdButton");
    // The video is still playing, so this tap must neither close the offer nor cancel its reward.
    Press("NoThanksButton");
    EXPECT_EQ(GetCash("Pearl"), 0);
    CloseVideo();
    ExpectToCloseWith(2);
}

TEST_F(RewardPopups, TheRewardIsSafeFromTheFrameInWhichItsVideoEnds) {
    UIPPAdd::ShowPPUI("Pearl", "SpinPP", false);
    Press("CollectWithAdButton");
    // Ends the video without the waiting that CloseVideo would add. The test can then stop in the
    // frame where the video counts as finished but the popup has not paid, and end the game there.
    m_closeVideo();
    ASSERT_TRUE(RunUntil([] { return Ads().IsRewaredVideoFinished(); }));
    ASSERT_EQ(GetCash("Pearl"), 0);
    PayAsAtNextLaunch();
    EXPECT_EQ(GetCash("Pearl"), 2);
}

TEST_F(RewardPopups, AFreeRewardReachesItsOwnWalletWhenThePopupIsSweptAway) {
    CurrWallet = Wallet::Puzzle;
    PPShowHelper::I().SetPPShow("FreePP", true, 7);
    // The second request must neither replace nor add to the one that is waiting: 7 is paid, not 9
    // or 16.
    PPShowHelper::I().SetPPShow("FreePP", true, 9);
    ASSERT_TRUE(PPShowHelper::I().ShowUI());
    // The wallet changes while the popup is open. The reward belongs to the wallet that was
    // current when it was shown, so Normal stays at 0 and Puzzle gets 7.
    CurrWallet = Wallet::Normal;
    UIPPAdd::I->Dismiss();
    ExpectToCloseWith(0);
    CurrWallet = Wallet::Puzzle;
    EXPECT_EQ(GetCash("Pearl"), 7);
}

TEST_F(RewardPopups, PromisedCashIsPaidOnceWithOrWithoutAPopup) {
    CurrWallet = Wallet::Lottery;
    // An unknown event shows no popup, but the promised 5 are paid at once. The 10 promised next
    // wait for the popup's button and bring the total to 15.
    EXPECT_FALSE(UIPPAdd::ShowPromised(PromiseCash(CurrWallet, "Pearl", 5, "Win"), "Pearl", "NoSuchEvent"));
    EXPECT_EQ(GetCash("Pearl"), 5);
    EXPECT_TRUE(UIPPAdd::ShowPromised(PromiseCash(CurrWallet, "Pearl", 10, "Win"), "Pearl", "SpinPP"));
    Press("CollectButton");
    ExpectToCloseWith(15);
}

TEST_F(RewardPopups, TheVideoForExtraAmberPaysBothAmounts) {
    UIPPAdd::ShowPPUI("Pearl", "SpinPP", false);
    // The test switches the offer of extra Amber on itself. Its video adds 4 Amber, and the Pearl
    // amount of 2 is collected with a separate button.
    UIPPAdd::I->m_collectWithAdWithAmberHolder->SetActive(true);
    Press("GetAMWithAdButton");
    CloseVideo();
    Press("CollectButton");
    ExpectToCloseWith(2, 4);
}

TEST_F(RewardPopups, OutsideCashModeTheTokenPopupPaysDiamonds) {
    UseCash = false;
    ASSERT_TRUE(UIPPAdd::ShowPPUI("Pearl", "FreeDA", false));
    // I2 is the token popup's own instance, so this tells it apart from the cash popup that the
    // same call opens in cash mode.
    EXPECT_TRUE(UIPPAddToken::I2->IsEnabled());
    Press("CollectButton");
    ExpectToCloseWith(0);
    EXPECT_EQ(GetCash("Diamond"), 5);
}

TEST_F(RewardPopups, TheCoinPopupPaysByModeAndChoice) {
    // Without doubling, declining pays nothing and the video pays 300. With doubling, 300 can be
    // taken freely and the video makes it 600.
    const struct {
        bool isDouble;
        const char* button;
        int paid;
    } cases[] = {{false, "NoThanksButton", 0},
                 {false, "GetWithAdButton", 300},
                 {true, "CollectButton", 300},
                 {true, "DoubleWithAdButton", 600}};
    for (const auto& choice : cases) {
        const int before = TavrosiGameUserData::GetCoins();
        UICoinsAdd::ShowPPUI(300, choice.isDouble);
        Press(choice.button);
        if (IsVideoPlaying()) CloseVideo();
        // The popup has to close before the next case opens it again. Balances add up over the
        // cases, so each one compares with its own starting amount.
        ASSERT_TRUE(RunUntil([] { return !UICoinsAdd::I->IsEnabled(); }, 5));
        PayAsAtNextLaunch();
        EXPECT_EQ(TavrosiGameUserData::GetCoins() - before, choice.paid) << choice.button;
    }
}

}  // namespace
}  // namespace vidovaro
