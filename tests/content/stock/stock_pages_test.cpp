/*
 * Puts the stock pages (message box, text popup, rating page) above a simple page of the test's
 * own and presses them as a player would. That page records the clicks that reach it and the
 * answers sent to it, while a fake review manager counts requests and launches. Each test thus
 * sees what a popup did and also what slipped past it.
 */
#include "content/stock/stock_pages.h"

#include "content/kit/kit.h"
#include "framework/localisation/localizer.h"
#include "framework/pages/all_ui_handler.h"
#include "framework/pages/message_box.h"
#include "framework/pages/text_popup_menu.h"
#include "framework/rating/rate_popup.h"
#include "framework/rating/review_service.h"
#include "framework/touch/radius_raycast_handler.h"
#include "support/engine_test.h"

namespace vidovaro::content {
namespace {

/// One button over the whole screen. Like the game's overlay, it hides behind another page, and so
/// switches its raycaster back on beneath a modal one.
class Ground : public TavrosiUIPage {
public:
    int clicks = 0;
    std::vector<std::pair<MB, std::string>> answers;

    void OnButtonClicked(Button& /*button*/) override { ++clicks; }
    void OnMessageReceiver(MB answer, const std::string& id) override { answers.emplace_back(answer, id); }

private:
    void OnStart() override { m_helper.AddMenu(typeid(UIZupMessageBox)); }
};

struct FakeReview : ReviewManager {
    // Static because the factory makes the object out of the test's reach; this is how a test
    // steers it and reads its counts.
    static inline bool grants = true;
    static inline int requests = 0;
    static inline int launches = 0;

    void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> onAnswer) override {
        ++requests;
        // Answers within the call itself, an empty optional standing for a refusal.
        onAnswer(grants ? std::optional<ReviewInfo>("granted") : std::nullopt);
    }
    void LaunchReviewFlow(const ReviewInfo& /*info*/, std::function<void()> onEnd) override {
        ++launches;
        onEnd();
    }
};

class StockPagesTest : public test::EngineTest {
protected:
    // A point away from the buttons of the popups, where a tap meets the dark panel of an open
    // popup or, with none open, the ground page.
    static constexpr Vec2 kCorner{500, 900};

    StockPagesTest() {
        theTavrosiLocalizer::SetCountryCode("US");
        // Set before the pages are built, so that whatever asks for a review manager from then on
        // gets the fake.
        ReviewManager::factory = [] { return std::make_unique<FakeReview>(); };
        Build([this](Node& pages) {
            pages.Stretch().Add<TavrosiRadiusRaycastHandler>();
            pages.Add<TavrosiAllUIHandler>();
            AddStockPages(pages);
            m_ground = Page<Ground>(pages, Backing::None);
            Clickable(Group(*m_ground, "Everywhere"));
        });
        m_ground->Enable(true);
    }

    template <class T>
    static Node& Part(std::string_view name) {
        return *FindPage<T>()->Owner().FindDescendant(name);
    }

    template <class T>
    void Press(std::string_view name) {
        // Lets a page that was just opened settle before its button is tapped.
        RunSeconds(1);
        Tap(Part<T>(name));
    }

    Handle<Ground> m_ground;
};

TEST_F(StockPagesTest, TheMessageBoxSendsTheAnswerThatWasPressed) {
    auto& box = *UIZupMessageBox::instance;
    // The three answers belong to the first, second and third button, and INVALID leaves a button
    // out. Here the first is missing, so the dark panel has nothing to send.
    box.ShowMessage("Title", "Message", MB::INVALID, MB::YES, MB::NO, m_ground, "first");
    RunSeconds(1);
    EXPECT_EQ(box.m_tertiaryButton->GetInChildren<Text>()->GetText(), "NO");
    Tap(kCorner);
    EXPECT_TRUE(box.IsEnabled()) << "the dark panel answers only for the first button";
    Press<UIZupMessageBox>("TertiaryButton");
    EXPECT_FALSE(box.IsEnabled());

    box.ShowMessage("Title", "Message", MB::OK, MB::RETRY, MB::INVALID, m_ground, "second");
    RunSeconds(1);
    // With the third button gone, the second moves to the middle.
    EXPECT_EQ(box.m_secondaryButton->Position().x, 0);
    EXPECT_FALSE(box.m_tertiaryButton->IsActive());
    Tap(kCorner);
    // The order of the answers shows that the first corner tap sent nothing and the second one
    // sent OK, the answer of the first button.
    EXPECT_EQ(m_ground->answers, (decltype(Ground::answers){{MB::NO, "first"}, {MB::OK, "second"}}));
}

TEST_F(StockPagesTest, NoTouchAroundAModalPagesButtonSlipsThroughToThePageBelow) {
    auto& popup = *UITextPopupMenu::instance;
    popup.ShowText("Text", "OK");
    RunSeconds(1);
    const Rect button = Part<UITextPopupMenu>("GotItButton").WorldBounds();
    // Taps to the right of the button from 120 units away, 2 units closer each time, until one
    // closes the popup. It ends at 2 units, so the button itself is never hit.
    for (float beside = 120; popup.IsEnabled() && beside > 0; beside -= 2)
        Tap(button.max + Vec2{beside, -50});
    EXPECT_FALSE(popup.Owner().IsActive()) << "a near miss counts as a press";
    EXPECT_EQ(m_ground->clicks, 0);

    // The same ground page does take a click once the popup is gone, so the zero above means the
    // touches were held back.
    Tap(kCorner);
    EXPECT_EQ(m_ground->clicks, 1);
}

TEST_F(StockPagesTest, TheTextPopupLeadsOnOnlyToThePageItWasLastGiven) {
    auto& popup = *UITextPopupMenu::instance;
    // Leaves a page to follow and the crown rule behind; the plain ShowText after it must clear
    // both.
    popup.ShowCrownRule(FindPage<TavrosiRatePopup>());
    popup.ShowText("Text", "OK");
    EXPECT_FALSE(popup.m_crownRule->IsActive());
    Press<UITextPopupMenu>("GotItButton");
    EXPECT_FALSE(TavrosiRatePopup::IsShowing());

    popup.ShowText("Text", "OK", FindPage<TavrosiRatePopup>());
    Press<UITextPopupMenu>("GotItButton");
    EXPECT_TRUE(TavrosiRatePopup::IsShowing());
}

TEST_F(StockPagesTest, EvenOneStarLeadsToTheReviewAndOnlyOnce) {
    ASSERT_TRUE(TavrosiRatePopup::ShowRatePopup());
    // The button to rate stays hidden until a star has been chosen.
    EXPECT_FALSE(Part<TavrosiRatePopup>("RateButton").IsActive());
    Press<TavrosiRatePopup>("StarButton1");
    const auto& stars = FindPage<TavrosiRatePopup>()->m_stars;
    // The first star button fills index 0 alone; index 1 keeps another colour.
    EXPECT_EQ(stars[0]->m_fillStar->color, kWhite);
    EXPECT_NE(stars[1]->m_fillStar->color, kWhite);
    EXPECT_FALSE(TavrosiRateInAppReview::IsRated());

    Press<TavrosiRatePopup>("RateButton");
    // Asks a second time right after the button did; the single launch below shows that the repeat
    // has no effect.
    TavrosiRateInAppReview::Instance()->ShowReview();
    RunFrames(3);
    EXPECT_EQ(FakeReview::launches, 1);
    // Once rated, the popup refuses to open and says so by its return value.
    EXPECT_FALSE(TavrosiRatePopup::ShowRatePopup());
}

TEST_F(StockPagesTest, LeavingTheRatingPageCountsAsAskedWithoutAReview) {
    ASSERT_TRUE(TavrosiRatePopup::ShowRatePopup());
    Press<TavrosiRatePopup>("ExitButton");
    EXPECT_EQ(Prefs::GetInt("ZUP_QX_GAME_101__RATED"), 1);
    EXPECT_EQ(FakeReview::requests, 0);
}

TEST_F(StockPagesTest, ARefusedReviewIsNotLaunchedNorAskedForAgain) {
    FakeReview::grants = false;
    TavrosiRateInAppReview::Instance()->ShowReview();
    RunFrames(3);
    EXPECT_EQ(FakeReview::requests, 1);
    EXPECT_EQ(FakeReview::launches, 0);
    // Being asked is what counts, not the outcome: a refusal marks the game as rated too.
    EXPECT_TRUE(TavrosiRateInAppReview::IsRated());
}

}  // namespace
}  // namespace vidovaro::content
