/*
 * Plays scratch tickets by dragging a pointer over their covers, and checks the order of
 * scratching, the prizes, what is kept between visits, and the ticker that follows a withdrawal.
 * Rig decides whether a ticket wins, Rub scratches a surface, and Balance reads one wallet without
 * leaving it selected. The ball has to be scratched before the fields respond, so tests that play
 * a ticket begin with it. Leaving and reopening the page is the usual way to see what was saved.
 */
#include "prizes/lottery/lottery_page.h"

#include "engine/core/prefs.h"
#include "engine/graphics/clip_rect.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "framework/feedback/inform_scroll_text.h"
#include "framework/pages/all_ui_handler.h"
#include "game/tutorial/tut_page.h"
#include "prizes/lottery/eraser_image.h"
#include "prizes/lottery/lottery_table.h"
#include "prizes/lottery/ticket_nodes.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/record/dumbrel_user_data.h"
#include "prizes/redeem/package_entity.h"
#include "prizes/wallet/wallet_handler.h"
#include "prizes/wallet/withdraw_handler.h"
#include "support/game_test.h"

namespace vidovaro {
namespace {

using namespace TavrosiPPCardHandler;

class LotteryPage : public test::GameTest {
protected:
    void SetUp() override {
        Launch(Prizes::On);
        m_page = FindPage<TavrosiLottPage>();
        Open();
    }

    void Open() {
        m_page->Enable(true);
        RunSeconds(0.5);
    }

    void Press(std::string_view button) { Tap(*m_page->Owner().FindDescendant(button)); }
    EraserImage& Ball() { return m_page->m_targetNode->Surface(); }
    TavrosiLottPrizeNode& Field(std::size_t index) { return *m_page->m_prizeNodes[index]; }
    EraserImage& Cover(std::size_t index) { return *Field(index).m_eraseNode->m_eraseHandler; }

    void Rub(const EraserImage& surface) {
        // Shrinks the area by 35 on each side so that the stroke starts and ends well inside the
        // surface.
        const Rect rect = surface.Owner().WorldBounds().Widened(Margins::All(-35));
        PointerDown(rect.min);
        // With the starting corner this draws an S: along one edge, back through the middle and
        // along the opposite edge.
        for (const Vec2 corner : {Vec2{1, 0}, {1, 0.5f}, {0, 0.5f}, {0, 1}, {1, 1}})
            PointerMove(rect.At(corner));
        PointerUp(rect.max);
    }

    /// Makes the ticket one that the field wins, or with no field a losing one.
    void Rig(std::optional<std::size_t> winner) {
        for (std::size_t i = 0; i < m_page->m_prizeNodes.size(); ++i)
            Field(i).SetNumber(static_cast<int>(i) + 1);
        // The fields are numbered from 1, so 99 matches none of them as long as there are fewer
        // than 99 fields.
        m_page->m_targetNode->SetTargeNumber(winner ? Field(*winner).GetNumber() : 99);
    }

    void RubEverything() {
        Rub(Ball());
        for (std::size_t i = 0; i < m_page->m_prizeNodes.size(); ++i) Rub(Cover(i));
        // Time for the ticket to settle, so that the caller can look at its result or its popup.
        RunSeconds(2);
    }

    static float Balance(Wallet wallet) {
        // The scope selects the wallet only until the function returns, so reading a balance
        // leaves the page's own wallet in place.
        const WalletScope scope(wallet);
        return GetCash(_Pearl);
    }

    Handle<TavrosiLottPage> m_page;
};

/// The ticker's label is shown with a text, and its middle is inside the window that clips it.
bool IsLineInSight(const InformScrollText& ticker) {
    const Node& label = ticker.m_text->Owner();
    // Empty when no clip surrounds the label, so it is tested before it is used, and an unclipped
    // label counts as out of sight.
    const std::optional<Rect> window = ClipRect::Around(label);
    return label.IsActiveInScene() && !ticker.m_text->PlainText().empty() && window &&
           window->Contains(label.WorldBounds().Center());
}

TEST_F(LotteryPage, TheBallComesFirstAndEachHintShowsOnce) {
    // Empty braces give an empty optional and so a losing ticket, whereas Rig(0) makes field 0 the
    // winner.
    Rig({});
    EXPECT_TRUE(IsTutorialShowing());
    const float untouched = Cover(0).GetErasePercentage();
    Rub(Cover(0));
    // The ball is still covered, so rubbing a field must not change it.
    EXPECT_EQ(Cover(0).GetErasePercentage(), untouched);

    Rub(Ball());
    RunSeconds(2);
    // A second hint follows once the ball is scratched. On the next ticket neither may come back.
    EXPECT_TRUE(IsTutorialShowing());
    RubEverything();
    ASSERT_TRUE(m_page->IsTurnFinished());

    Press("LotteryNewTicketButton");
    RunSeconds(0.5);
    EXPECT_EQ(TavrosiLottPage::GetLotteryCount(), 2);
    EXPECT_EQ(Cover(0).GetErasePercentage(), untouched);
    EXPECT_FALSE(IsTutorialShowing());
    Rub(Ball());
    EXPECT_TRUE(TavrosiLottNumberTargetNode::IsScratched());
    EXPECT_FALSE(IsTutorialShowing());
}

TEST_F(LotteryPage, AFinishedTicketIsCoveredAndLockedOnTheNextVisit) {
    Rig({});
    RubEverything();
    EXPECT_TRUE(Field(0).m_noMatchTick->IsActive());
    Press("ExitButton");
    EXPECT_TRUE(IsNormalWallet());

    Open();
    // The finished ticket is covered again but no longer takes scratches. Only a new ticket
    // continues the game, and reopening the page does not count as one.
    Rub(Cover(0));
    EXPECT_LT(Cover(0).GetErasePercentage(), 0.1f);
    EXPECT_FALSE(Field(0).m_noMatchTick->IsActive());
    EXPECT_FALSE(m_page->m_targetNode->Owner().IsActive());
    EXPECT_TRUE(m_page->m_newTicketHolder->IsActive());
    EXPECT_EQ(TavrosiLottPage::GetLotteryCount(), 1);
}

TEST_F(LotteryPage, EveryPrizeOpensThePopupAndPaysTheNumberShownIntoTheLotteryWallet) {
    float won = 0;
    for (const BonusProbability* prize : LotteryTable::I().GetList()) {
        m_page->StartNewScatch();
        RunSeconds(0.5);
        Rig(0);
        // Set after the ticket is dealt and before it is rubbed, so that this prize is the one
        // paid.
        Field(0).SetBonusProbability(*prize);
        RubEverything();
        ASSERT_TRUE(UIPPAdd::IsShowing()) << prize->GetPPEventName();
        Tap(*UIPPAdd::I->Owner().FindDescendant("CollectButton"));
        ASSERT_TRUE(RunUntil([this] { return m_page->m_newTicketHolder->IsActive(); }));
        // The wallet is not emptied between prizes, so the expected value is a running total. The
        // macro evaluates its arguments once, which makes adding inside it sound.
        EXPECT_EQ(Balance(Wallet::Lottery), won += static_cast<float>(prize->m_bonus));
    }
    EXPECT_EQ(Balance(Wallet::Normal), 0);
    Press("ExitButton");
    EXPECT_FALSE(m_page->IsEnabled());
}

TEST_F(LotteryPage, LeavingBetweenAMatchAndItsPopupPaysAtOnce) {
    // Marks the hint as already shown, so that it does not come up between the ball and the field.
    Prefs::SetBool("TUT_SCRATCH_NUMBER_SHOWN", true);
    Rig(2);
    Rub(Ball());
    RunSeconds(1);
    Rub(Cover(2));
    // Leaves with no pause after the winning field is rubbed, before the popup can open, so the
    // prize has to be paid on the way out.
    Press("ExitButton");
    ASSERT_FALSE(m_page->IsEnabled());
    EXPECT_EQ(Balance(Wallet::Lottery), Field(2).GetBonusProbability()->m_bonus);

    Open();
    RunSeconds(1);
    // The reopened page still marks the winning field but offers no popup, as the prize was
    // already paid and must not be paid twice.
    EXPECT_FALSE(UIPPAdd::IsShowing());
    EXPECT_TRUE(Field(2).m_matchFrame->IsActive());
    EXPECT_EQ(Balance(Wallet::Lottery), Field(2).GetBonusProbability()->m_bonus);
}

TEST_F(LotteryPage, NothingIsScratchedThroughTheWalletView) {
    // With the hint out of the way, only the wallet view can be what stops the first rub.
    HideTutorial();
    RunSeconds(1);
    const float untouched = Ball().GetErasePercentage();
    Press("ScratchWithDrawButton");
    Rub(Ball());
    EXPECT_EQ(Ball().GetErasePercentage(), untouched);
    Press("WalletExitButton");
    Rub(Ball());
    EXPECT_TRUE(TavrosiLottNumberTargetNode::IsScratched());
}

TEST_F(LotteryPage, ADamagedTicketNeverBlocksTheLottery) {
    Rig(1);
    m_page->Dismiss();
    // Written while the page is closed, so that the next opening reads it. Field 1 then wins with
    // a prize that pays nothing, and the player can still go on to a new ticket.
    Prefs::SetInt(TavrosiLottPrizeNode::GetBonusProbabilitySaveText(1), 777);
    Open();
    RubEverything();
    EXPECT_TRUE(m_page->m_newTicketHolder->IsActive());
    EXPECT_EQ(Balance(Wallet::Lottery), 0);

    m_page->Dismiss();
    Prefs::SetString(TavrosiLottPrizeNode::GetNumberSaveText(3), "garbage");
    Open();
    // A number that cannot be read costs the whole ticket: opening the page deals the next one,
    // and the count goes to 2.
    EXPECT_EQ(TavrosiLottPage::GetLotteryCount(), 2);
}

TEST_F(LotteryPage, AWithdrawalKeepsALineInSightOnTheWalletsTickerUntilItIsDelivered) {
    // A line is out of sight for about a second while the next one comes in.
    constexpr float kChangeOfLine = 1.5f;
    HideTutorial();
    const UIPPWalletHandler& panel = *m_page->m_withdrawHandler->m_walletHandler;
    // The longest time for which the bar showed without a line.
    float gap = 0;
    float longestGap = 0;
    const auto runUntil = [&](const std::function<bool()>& done, double seconds) {
        // Runs one frame at a time because a gap can begin and end within a longer run. The
        // condition is checked before each frame, so the run stops as soon as it holds.
        for (auto frames = std::lround(seconds / kFrame); frames > 0 && !done(); --frames) {
            RunFrames();
            const bool empty = panel.m_tickerBar->IsActiveInScene() && !IsLineInSight(*panel.m_ticker);
            // A frame with a line in sight, or with the bar hidden, starts the count again, so
            // separate short gaps do not add up.
            gap = empty ? gap + kFrame : 0;
            longestGap = std::max(longestGap, gap);
        }
        return done();
    };
    const auto run = [&](double seconds) { runUntil([] { return false; }, seconds); };
    const auto press = [&](const Node& within, std::string_view name) {
        // Looks at active buttons only, so a hidden button of the same name is passed over, and a
        // missing one is reported as a failure.
        for (const Button* button : within.GetAllInChildren<Button>(Search::ActiveOnly)) {
            if (button->Owner().Name() == name) return Tap(button->Owner());
        }
        ADD_FAILURE() << "no " << name;
    };

    TavrosiDumbrelUserData::AddCarats("Pearl", 2);
    run(1);
    Press("ScratchWithDrawButton");
    run(1);
    // With no withdrawal under way there is no bar, so the checks that follow begin from a hidden
    // ticker.
    EXPECT_FALSE(panel.m_tickerBar->IsActiveInScene());
    press(m_page->Owner(), "PPWithdrawButton");
    run(1);
    press(m_page->Owner(), "SendReviewButton");
    run(1);
    EXPECT_TRUE(IsLineInSight(*panel.m_ticker));

    // The whole first stage, with the view and the page left and opened again on the way.
    run(100.2);
    Press("WalletExitButton");
    run(30);
    Press("ScratchWithDrawButton");
    run(200.3);
    Press("ExitButton");
    run(30);
    Open();
    Press("ScratchWithDrawButton");
    const UIPPPackage& row = *panel.m_pps.front();
    // Up to 600 seconds, but it ends on the first frame on which the row is ready for its
    // transfer.
    ASSERT_TRUE(runUntil([&] { return row.IsWaitingForTransfer(); }, 600));
    press(row.Owner(), "PPRedeemPassButton");
    ASSERT_TRUE(runUntil([] { return TavrosiDumbrelUserData::IsItemRedeemed("PearlLOTT", 0); }, 200));
    run(10);
    EXPECT_TRUE(IsLineInSight(*panel.m_ticker));
    // Covers all the frames run above, including those just after each reopening, where a missing
    // line would be easiest to overlook.
    EXPECT_LT(longestGap, kChangeOfLine);
}

}  // namespace
}  // namespace vidovaro
