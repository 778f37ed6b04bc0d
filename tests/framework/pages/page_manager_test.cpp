/*
 * Exercises the page managers with three small pages under one manager: which page is drawn on
 * top, which take touches, which hears the back key, and what is reopened when a page closes.
 * Pages are switched either directly with Enable or through the manager's stack with GotoMenu and
 * PopMenu, and the two leave different traces. Fades, hiding and destruction need simulated
 * frames, so many tests run some before they check. The last test covers the older manager, which
 * has its own rules for indices and reopening.
 */
#include <array>

#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "framework/animation/ui_mov_helper2.h"
#include "framework/dormant/ui_handler_b.h"
#include "framework/pages/all_ui_handler.h"
#include "framework/pages/ui_mov_helper.h"
#include "framework/touch/radius_raycaster.h"
#include "support/engine_test.h"

namespace vidovaro {
namespace {

// Counts openings and back presses, and lifts some members of the page class to public so that
// tests can reach them. Its back key handler replaces the inherited one, so the page stays open
// unless closesOnBack is set.
class CountingPage : public TavrosiUIPage {
public:
    using TavrosiUIPage::m_helper;

    using TavrosiUIPage::IsWaitingForAPage;
    using TavrosiUIPage::WaitFor;

    int openings = 0;
    int backPresses = 0;
    bool closesOnBack = false;

    void OnBackButtonDown() override {
        ++backPresses;
        if (closesOnBack) Enable(false);
    }
    float Alpha() const { return m_canvasGroup->alpha; }

private:
    void OnEnable() override { ++openings; }
};

// Each page needs a class of its own, because the managers look pages up by their exact type.
class Home : public CountingPage {};
class Modal : public CountingPage {};
class Banner : public CountingPage {};

template <class T>
T& AddPage(Node& pages) {
    // The page component goes on last, when the canvas, group and raycaster are already on the
    // node.
    Node& node = pages.AddChild("Page");
    node.Add<Canvas>();
    node.Add<CanvasGroup>();
    node.Add<TavrosiRadiusRaycaster>();
    return node.Add<T>();
}

class PageManagerTest : public test::EngineTest {
protected:
    // Builds a slider that rests at (10, 20), with a marker 300 above it as the place it comes
    // from. It is static and takes any parent, so that a test can also build one outside the
    // pages.
    template <class Slider>
    static Handle<Node> AddSlider(Node& parent) {
        Node& node = parent.AddChild("Drifter").SetPosition({10, 20});
        node.AddChild("markerOut").SetPosition({0, 300});
        node.Add<Slider>();
        return node;
    }

    PageManagerTest() {
        Build([this](Node& pages) {
            m_manager = pages.Add<TavrosiAllUIHandler>();
            m_home = AddPage<Home>(pages);
            // This child lies between two pages and must not be counted, which leaves the banner
            // with index 2 although it is the fourth child.
            pages.AddChild("NotAPage");
            m_modal = AddPage<Modal>(pages);
            // Only this page has a touchable dark panel, and it is the one that the tests expect
            // to block the pages beneath.
            m_modal->Owner().AddChild("DarkPanel").Add<Image>().raycastTarget = true;
            m_banner = AddPage<Banner>(pages);
            m_slider = m_banner->Owner().AddChild("Slider").SetPosition({10, 20});
            m_slider->AddChild("markerOut").SetPosition({0, 300});
            m_slider->Add<UIMovHelper>();
            // Unlike the slider above, this one moves by itself and must be left alone by the page
            // it stands in.
            m_drifter = AddSlider<UIMovHelper2>(m_banner->Owner());
        });
    }

    /// Opens the home page, which hides behind the banner, with a layer of its own drawn above the pages.
    void OpenHomeWithALayer() {
        Node& layer = m_home->Owner().AddChild("Layer");
        // One below the topmost order keeps the layer above counted pages. With its own raycaster
        // it would go on taking touches unless it is switched off together with the page.
        layer.Add<Canvas>(TavrosiUIPage::kTopmostOrder - 1);
        m_layer = layer.Add<TavrosiRadiusRaycaster>();
        m_home->m_helper.AddMenu(typeid(Banner));
        m_home->Enable(true);
        RunFrames();
    }

    // The page and its layer have separate raycasters, and both must agree.
    void ExpectHomeTakesTouches(bool takes) {
        EXPECT_EQ(m_home->TakesTouches(), takes);
        EXPECT_EQ(m_layer->IsRunning(), takes);
    }

    Handle<TavrosiAllUIHandler> m_manager;
    Handle<TavrosiRadiusRaycaster> m_layer;
    Handle<Home> m_home;
    Handle<Modal> m_modal;
    Handle<Banner> m_banner;
    Handle<Node> m_slider;
    Handle<Node> m_drifter;
};

TEST_F(PageManagerTest, PagesStartHiddenAndAreFoundByExactClass) {
    EXPECT_EQ(FindPage<Modal>(), m_modal.Get());
    // All three pages derive from this class, but a base class does not match.
    EXPECT_EQ(FindPage<CountingPage>(), nullptr);
    EXPECT_EQ(m_banner->GetIndex(), 2);
    EXPECT_TRUE(m_manager->IsMenuNotShowing(typeid(Home)));
    EXPECT_FALSE((IsPageEnabled<Home, Modal, Banner>()));
}

TEST_F(PageManagerTest, TouchesReachDownToTheFirstModalPage) {
    m_home->Enable(true);
    m_modal->Enable(true);
    m_banner->Enable(true);
    EXPECT_TRUE(m_banner->TakesTouches());
    EXPECT_TRUE(m_modal->TakesTouches());
    // The banner is not modal and lets touches through to the modal page, which stops them there.
    EXPECT_FALSE(m_home->TakesTouches());
    EXPECT_TRUE(m_manager->HaveModalNode());

    m_modal->Enable(false);
    EXPECT_TRUE(m_home->TakesTouches());
    EXPECT_FALSE(m_manager->HaveModalNode());
}

TEST_F(PageManagerTest, ADestroyedPageIsForgotten) {
    m_manager->GotoMenu(*m_home, false);
    m_manager->GotoMenu(*m_modal, false);
    m_modal->Owner().Destroy();
    // Frames must pass before the destroyed page is gone.
    RunFrames();
    m_banner->Enable(true);
    EXPECT_EQ(m_manager->ActivedMenus().size(), 1u);
    // The banner was only enabled and never put on the stack, so with the modal page gone the
    // current one is Home again.
    EXPECT_TRUE(m_manager->IsCurrMenu(typeid(Home)));
}

TEST_F(PageManagerTest, FadesAndSlidesInThenOutAndHides) {
    m_banner->Enable(true);
    // The slider jumps out to 20 + 300 = 320 as soon as the page is enabled, before a frame is
    // drawn, and then slides in.
    EXPECT_EQ(m_slider->Position(), Vec2(10, 320));
    RunSeconds(2);
    EXPECT_NEAR(m_banner->Alpha(), 1, 0.001);
    EXPECT_NEAR(m_slider->Position().y, 20, 0.1);

    m_banner->Enable(false);
    RunFrames(5);
    // The node stays active while the page fades out, and only the end of the fade switches it
    // off.
    EXPECT_TRUE(m_banner->Owner().IsActive());
    EXPECT_LT(m_banner->Alpha(), 0.9f);
    EXPECT_GT(m_slider->Position().y, 30);
    RunSeconds(1);
    EXPECT_FALSE(m_banner->Owner().IsActive());
}

TEST_F(PageManagerTest, ASliderThatMovesItselfIsNoPartOfItsPage) {
    const Handle<Node> loose = AddSlider<UIMovHelper2>(NewNode());
    m_banner->Enable(true);
    // Both sliders restart at the same moment, so the loose one shows where the other belongs if
    // the page does not interfere.
    for (const Node* slider : {m_drifter.Get(), loose.Get()}) slider->Get<UIMovHelper2>()->Reset();
    for (const bool pageEnabled : {true, false}) {
        m_banner->Enable(pageEnabled);
        RunFrames(10);
        // Still being on the way matters: two sliders at rest would be equal whatever the page
        // did.
        EXPECT_GT(m_drifter->Position().y, 20.5f);
        EXPECT_EQ(m_drifter->Position(), loose->Position()) << pageEnabled;
    }
}

TEST_F(PageManagerTest, PinnedPagesKeepTheirOrderUnlessTheManagerMovesThem) {
    m_home->m_dontChangeOrder = true;
    m_banner->SetSortingOrder(TavrosiUIPage::kTopmostOrder);
    m_banner->Enable(true);
    m_modal->Enable(true);
    m_home->Enable(true);
    // The list runs from the top page down. Home was enabled last but stays at the bottom, as its
    // order is pinned.
    EXPECT_EQ(m_manager->ActivedMenus(), (PageManager::Pages{m_banner, m_modal, m_home}));

    // An explicit call moves even the pinned banner, to one above the highest counted page.
    m_manager->UpdateSortingOrder(typeid(Banner));
    EXPECT_EQ(m_banner->GetSortingOrder(), m_modal->GetSortingOrder() + 1);
}

TEST_F(PageManagerTest, EndlessOpeningsNeverLiftAPageToWhatCoversAllPages) {
    m_banner->SetSortingOrder(TavrosiUIPage::kTopmostOrder);
    m_home->Enable(true);
    // One opening more than there are orders below the topmost: if each merely added one, the
    // count would pass the limit, so orders have to be reused along the way.
    for (int opening = 0; opening <= TavrosiUIPage::kTopmostOrder; ++opening) {
        m_modal->Enable(true);
        ASSERT_GT(m_modal->GetSortingOrder(), m_home->GetSortingOrder());
        ASSERT_LE(m_modal->GetSortingOrder(), TavrosiAllUIHandler::kLastCountedOrder);
    }
    EXPECT_EQ(m_banner->GetSortingOrder(), TavrosiUIPage::kTopmostOrder);
}

TEST_F(PageManagerTest, TheStackHoldsAPageOnceAndReopensWhatItUncovers) {
    m_manager->GotoMenu(typeid(Home), false, false);
    m_manager->GotoMenu(typeid(Modal), false, false);
    // Home is already on the stack and moves to its top, which leaves Modal and then Home. Modal
    // closes and Home opens for the second time.
    m_manager->GotoMenu(typeid(Home), false, false);
    EXPECT_FALSE(m_modal->IsEnabled());
    EXPECT_EQ(m_home->openings, 2);

    m_manager->PopMenu();
    EXPECT_TRUE(m_modal->IsEnabled());
    EXPECT_EQ(m_modal->openings, 2);
    // A popped page is off the stack, so this lookup no longer finds it.
    EXPECT_EQ(m_manager->GetUIPage<Home>(), nullptr);

    m_manager->GotoMenu(typeid(Banner), false, true);
    m_manager->PopMenu();
    // The first call takes off the banner and this one Modal, the last page left. Had Home been
    // stacked twice, a page would remain.
    m_manager->PopMenu();
    EXPECT_EQ(m_manager->GetCurrMenu(), nullptr);
    EXPECT_TRUE(m_manager->ActivedMenus().empty());
}

TEST_F(PageManagerTest, APageHidesWhileOneOfItsListedPagesIsEnabled) {
    m_home->m_helper.AddMenu(typeid(Banner));
    m_home->Enable(true);
    m_banner->Enable(true);
    RunFrames();
    // The page stays enabled and is only made invisible, so it can come back without being opened
    // again.
    EXPECT_EQ(m_home->Alpha(), 0);
    EXPECT_FALSE(m_home->TakesTouches());

    m_banner->Enable(false);
    RunFrames();
    EXPECT_EQ(m_home->Alpha(), 1);
    EXPECT_TRUE(m_home->TakesTouches());
    EXPECT_TRUE(m_home->m_helper.HasChanged());
}

TEST_F(PageManagerTest, AModalPageOpenedOverOneItHidesBehindLeavesThatOneItsTouches) {
    // Such as a shop entered from a notice above a reward popup, when the shop lists the popup only once
    // it has started.
    m_home->Enable(true);
    m_banner->Enable(true);
    m_modal->Enable(true);
    m_modal->m_helper.AddMenu(typeid(Banner));
    RunFrames();
    // An invisible modal page must not block either, or the banner beneath would be in plain sight
    // and yet dead to touches.
    EXPECT_FALSE(m_modal->TakesTouches());
    EXPECT_TRUE(m_banner->TakesTouches());
    EXPECT_FALSE(m_manager->HaveModalNode());

    m_banner->Enable(false);
    RunFrames();
    EXPECT_TRUE(m_modal->TakesTouches());
    EXPECT_FALSE(m_home->TakesTouches());
    EXPECT_TRUE(m_manager->HaveModalNode());
}

TEST_F(PageManagerTest, ALayerOfItsOwnHidesWithThePageAndTakesNoTouchesMeanwhile) {
    // Such as a dialog that stands above the pages that are opened over its page.
    OpenHomeWithALayer();
    ExpectHomeTakesTouches(true);

    m_banner->Enable(true);
    RunFrames();
    ExpectHomeTakesTouches(false);

    m_banner->Enable(false);
    RunFrames();
    ExpectHomeTakesTouches(true);
}

TEST_F(PageManagerTest, APageUnderAModalOneTakesNoTouchesThroughItsLayersOrItsHidingList) {
    // Such as the result bar of an attack, drawn in front of the pages, under the rating dialog.
    OpenHomeWithALayer();
    m_modal->Enable(true);
    RunFrames();
    ExpectHomeTakesTouches(false);

    // Its hiding page comes and goes beneath the modal one.
    m_banner->Enable(true);
    // The banner has just opened on top, and enabling the modal page again lifts it back above.
    m_modal->Enable(true);
    RunFrames();
    // This ends the reason for Home to hide, but not the cover of the modal page. Showing Home
    // again must not switch its layer's touches back on.
    m_banner->Enable(false);
    RunFrames();
    ExpectHomeTakesTouches(false);

    m_modal->Enable(false);
    RunFrames();
    ExpectHomeTakesTouches(true);
}

// One set-up of open pages and the presses expected after a single back key.
struct BackKeyCase {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* name;
    /// Home is enabled first, then the modal page, then the banner, each if it is listed.
    bool modal;
    bool banner;
    bool modalTakesNoTouches;
    /// Whether the page on top closes itself on the back key.
    bool topCloses;
    /// The back presses of home, the modal page and the banner.
    std::array<int, 3> presses;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. It makes messages show the case's name instead of its bytes.
void PrintTo(const BackKeyCase& backKeyCase, std::ostream* out) {
    *out << backKeyCase.name;
}

class BackKeyTest : public PageManagerTest, public testing::WithParamInterface<BackKeyCase> {};

TEST_P(BackKeyTest, OnlyThePageOnTopThatTakesTouchesHearsIt) {
    const BackKeyCase& pages = GetParam();
    m_modal->m_dontUseRaycaster = pages.modalTakesNoTouches;
    m_home->Enable(true);
    if (pages.modal) m_modal->Enable(true);
    if (pages.banner) m_banner->Enable(true);
    // The handles have different types, so the list names the common base for them to convert to.
    for (CountingPage* page : std::initializer_list<CountingPage*>{m_home, m_modal, m_banner}) {
        page->closesOnBack = pages.topCloses;
    }
    // A page hears the key only after its fade, so the fades must end before the key is sent.
    RunSeconds(1);
    Send(platform::KeyEvent{platform::Key::Back});
    RunFrames();
    // When the banner closes on the key, the modal page beneath comes to the top but must not
    // receive the same press, hence {0, 0, 1}.
    EXPECT_EQ((std::array{m_home->backPresses, m_modal->backPresses, m_banner->backPresses}), pages.presses);
}

// The flags follow the struct's order: modal, banner, modalTakesNoTouches, topCloses. A modal page
// without touches is passed over, so Home hears the key.
INSTANTIATE_TEST_SUITE_P(
    Pages, BackKeyTest,
    testing::Values(BackKeyCase{"Alone", false, false, false, false, {1, 0, 0}},
                    BackKeyCase{"UnderABanner", false, true, false, false, {0, 0, 1}},
                    BackKeyCase{"UnderAModalPage", true, false, false, false, {0, 1, 0}},
                    BackKeyCase{"UnderAPageThatTakesNoTouches", true, false, true, false, {1, 0, 0}},
                    BackKeyCase{"UnderAPageThatClosesOnIt", true, true, false, true, {0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageManagerTest, ThePageOnTopHearsTheBackKeyOnlyOnceItHasFadedIn) {
    m_home->Enable(true);
    RunSeconds(1);
    m_banner->Enable(true);
    Send(platform::KeyEvent{platform::Key::Back});
    // The banner is still fading in, and Home is no longer on top, so the press is lost for both.
    EXPECT_EQ(m_home->backPresses + m_banner->backPresses, 0);
}

TEST_F(PageManagerTest, APageIsNeverDrawnAboveAPageThatItWaitsFor) {
    // Such as a shop reopened beneath a reward popup when the page that it had opened closes.
    m_home->WaitFor(typeid(Modal));
    m_home->Enable(true);
    // Naming a page to wait for has no effect until that page is enabled.
    EXPECT_FALSE(m_home->IsWaitingForAPage());
    m_modal->Enable(true);
    m_manager->GotoMenu(typeid(Home), false, false);
    EXPECT_TRUE(m_home->IsWaitingForAPage());
    // Going to Home would normally put it on top. As it waits for the modal page, it is placed
    // beneath it instead.
    EXPECT_GT(m_modal->GetSortingOrder(), m_home->GetSortingOrder());
    EXPECT_EQ(m_manager->ActivedMenus().front(), m_modal.Get());
    EXPECT_FALSE(m_home->TakesTouches());

    m_modal->Enable(false);
    EXPECT_FALSE(m_home->IsWaitingForAPage());
    EXPECT_TRUE(m_home->TakesTouches());
}

TEST_F(PageManagerTest, ASecondManagerGivesWay) {
    const Handle<Node> second = Build([](Node& pages) { pages.Add<TavrosiAllUIHandler>(); });
    RunFrames();
    // The second manager removes its whole node, which empties the handle, and the shared pointer
    // still leads to the first.
    EXPECT_FALSE(second);
    EXPECT_EQ(TavrosiAllUIHandler::I.Get(), m_manager.Get());
}

TEST_F(PageManagerTest, TheOlderManagerWrapsIndicesAndResumesWithoutReopening) {
    Build([this](Node& node) { node.Add<UIHandlerB>().m_menus = {m_banner, m_modal, m_home}; });
    RunFrames();
    // Indices wrap in both directions over the three pages: 5 becomes 2, which is Home, and -2
    // becomes 1, the modal page.
    UIHandlerB::I->GotoMenu(5);
    EXPECT_TRUE(m_home->IsEnabled());
    UIHandlerB::I->GotoMenu(-2);
    EXPECT_TRUE(m_modal->IsEnabled());
    EXPECT_FALSE(m_home->Owner().IsActive());

    UIHandlerB::I->GotoMenu(typeid(Banner), false, false);
    UIHandlerB::I->GotoMenu(typeid(Home), false, false);
    UIHandlerB::I->PopMenu();
    EXPECT_TRUE(m_banner->IsEnabled());
    // Here popping shows the banner again without another opening, whereas the newer manager would
    // count a second one.
    EXPECT_EQ(m_banner->openings, 1);
}

}  // namespace
}  // namespace vidovaro
