/*
 * Opens the request dialog over the finished exchange and checks that no drawn part of the
 * exchange sticks out around it. Then it closes the request in three ways, by its exit button, by
 * the back button and by sending it, and expects the exchange to be drawn again after each.
 */
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/graphic.h"
#include "framework/pages/all_ui_handler.h"
#include "prizes/redeem/exchange_panel.h"
#include "prizes/redeem/redeem_cash_page.h"
#include "prizes/redeem/send_review_handler.h"
#include "support/layout_test.h"

namespace vidovaro {
namespace {

using namespace std::chrono_literals;

/// The request dialog opened over the 24-hour exchange, in windows of the tallest, the reference and the
/// widest shape.
class ExchangeLayout : public test::GameInWindow {
protected:
    static TavrosiRedeemCashPage& Page() { return *FindPage<TavrosiRedeemCashPage>(); }

    /// The parts of the exchange's dialog that are drawn, whatever lies over them.
    static std::vector<const Graphic*> ExchangeInSight() {
        const Node& dialog = Page().m_24ExchangeHandler->m_canvasGroup->Owner();
        std::vector<const Graphic*> parts;
        for (const Graphic* part : dialog.GetAllInChildren<Graphic>(Search::ActiveOnly)) {
            // Active parts that are not visible are left out, so the exchange may either be hidden
            // or lie wholly under the request.
            if (part->IsVisible()) parts.push_back(part);
        }
        return parts;
    }

    void Press(std::string_view name) {
        Tap(*Page().Owner().FindDescendant(name));
        RunSeconds(1);
    }
};

TEST_P(ExchangeLayout, TheRequestOverTheExchangeLeavesNoneOfItsRibbonCloseButtonOrEdgesInSight) {
    TavrosiPPCardHandler::CollectCash("Pearl", "PearlPP", 12);
    TavrosiRedeemCashPage::OpenExchange();
    // One hour more than the exchange's 24; the second that follows lets the page take notice of
    // the new time.
    m_clock.Advance(TotalSeconds(25h));
    RunSeconds(1);
    ASSERT_FALSE(ExchangeInSight().empty());

    Press("PPExchangeButton");
    ASSERT_TRUE(Page().m_sendReveiwHandler->IsShowing());
    const Rect request = Page().m_sendReveiwHandler->Owner().FindChild("Dialog")->WorldBounds();
    for (const Graphic* part : ExchangeInSight()) {
        const Rect bounds = part->Owner().WorldBounds();
        // The intersection equals the bounds only if the part lies wholly inside the request. A
        // part from x 10 to 50 under a request from 20 to 100 leaves 20 to 50 and fails.
        EXPECT_EQ(bounds.Intersection(request), bounds)
            << part->Owner().Name() << " shows around the request";
    }

    // Whichever way the request closes, the exchange is back.
    Press("SendReviewExitButton");
    EXPECT_FALSE(ExchangeInSight().empty());
    Press("PPExchangeButton");
    Page().OnBackButtonDown();
    RunFrames(1);
    EXPECT_FALSE(ExchangeInSight().empty());
    Press("PPExchangeButton");
    Press("SendReviewButton");
    // Sending also brings up this bar, which tells it apart from merely closing the request.
    EXPECT_TRUE(Page().Owner().FindDescendant("CashOutBar")->IsActiveInScene());
    EXPECT_FALSE(ExchangeInSight().empty());
}

INSTANTIATE_TEST_SUITE_P(Windows, ExchangeLayout, test::WindowShapes(), test::WindowName);

}  // namespace
}  // namespace vidovaro
