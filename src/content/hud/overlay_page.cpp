/*
 * Builds the page that stays over the village: coin, star and shield counters, the left column of
 * buttons, the quest notice, the bottom bar and three dialogs. Each Add function builds one of
 * these and stores in the page's fields what the page needs later. Parts that come and go start
 * inactive or get a SlideIn. Those that must stay visible over other pages have a canvas of their
 * own, with an order of kInFrontOrder.
 */
#include "content/hud/overlay_page.h"

#include "content/effects/effects.h"
#include "content/hud/menu_button.h"
#include "content/kit/kit.h"
#include "content/village/overlay_parts.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/canvas_group.h"
#include "framework/animation/idle_motions.h"
#include "framework/feedback/buy_button_behavior.h"
#include "framework/feedback/fade_in.h"
#include "game/hud/bottom_bar_handler.h"
#include "game/hud/coin_text.h"
#include "game/hud/count_texts.h"
#include "game/hud/fly_ins.h"
#include "game/hud/have_reward_handler.h"
#include "game/hud/ui_overlay.h"
#include "game/player/game_user_data.h"
#include "game/quests/quest_notices.h"
#include "game/village/input_player_name.h"
#include "game/village/show_finished_building.h"
#include "game/village/show_result_ui.h"
#include "prizes/sign_in/ui_sign_am.h"

namespace vidovaro::content {
namespace {

/// For the parts that must stay in front of the pages opened over the overlay.
constexpr int kInFrontOrder = 28'000;
constexpr float kShieldSize = 84;

// Its own canvas lifts the icon above other pages for the length of its flight, though it stays a
// child of its counter. It starts hidden, for the collect handler to show.
Node& FlyingIcon(Parent parent, std::string_view sprite, float size) {
    Node& icon = Picture(parent, "FlyingIcon", sprite, At(0, 0, size)).Owner();
    icon.Add<Canvas>(kInFrontOrder);
    return icon.SetActive(false);
}

void AddCoins(UIOverlay& page) {
    const CounterParts counter = FramedCounter(page, "Coins", "icons/coin", CoinCounterPlace());
    auto& coins = counter.node.Add<CoinText>();
    coins.m_text = counter.label;
    coins.m_holder = counter.label.Owner();
    page.m_coinBehavior = counter.node.Add<BuyButtonBehavior>();
}

void AddStars(UIOverlay& page) {
    const CounterParts counter = FramedCounter(page, "Stars", "icons/star", Top(126, kFirstRow, 200, 84));
    auto& stars = counter.node.Add<StarText>();
    stars.m_text = counter.label;
    stars.m_holder = counter.label.Owner();

    // The offset of 14, 2 is the one FramedCounter gives its icon, so the flight's origin lies on
    // the counter's star. Change the two together.
    auto& flight = Group(counter, "StarFlight", Left(14, 2)).Add<StarCollectHandler>();
    // PopIn is added to the icon and its owner is that same node, so the line both animates the
    // icon and marks it as the target.
    flight.m_marker = PopIn(counter.icon).Owner();
    flight.m_starObj = PopIn(FlyingIcon(flight, "icons/star", 150)).Owner();
    page.m_starCollectHandler = flight;
}

void AddShields(UIOverlay& page) {
    auto& shields = Picture(page, "Shields", "hud/counter", Top(384, kFirstRow, 280, 84))
                        .Owner()
                        .Add<ShieldCollectHandler>();
    for (int i = 0; i < TavrosiGameUserData::kMaxShields; ++i) {
        // The sockets stand at -80, 0 and 80 for three shields, centred on the counter. With
        // another kMaxShields the offset of 1 would no longer centre them.
        Node& socket = Group(shields, "Socket", At(80 * static_cast<float>(i - 1), 0));
        Picture(socket, "hud/shield_socket", At(0, 0, 54));
        // The shield lies over the empty socket as a separate node, so it can be hidden while the
        // socket stays in view.
        shields.m_shields.emplace_back(
            PopIn(Picture(socket, "Shield", "icons/shield", At(0, 0, kShieldSize))).Owner());
    }
    // One flying icon serves all the sockets. It has the size of a resting shield, so nothing
    // jumps when it lands.
    shields.m_shieldObj = FlyingIcon(shields, "icons/shield", kShieldSize);
    shields.m_scaleHelper = PopIn(*shields.m_shieldObj);
    page.m_shieldCollectHandler = shields;
}

void AddQuestButton(Node& column) {
    const auto button = SideButton(column, "DailyQuestButton", "menu/quests", "MENU_QUESTS_BUTTON_TEXT");
    const Labelled badge = Badge(button.face, "Badge", {}, TopRight(12, 12, 54));
    auto& number = button.node.Add<DailyQuestNumber>();
    // The holder is the whole badge, so the number and its plate come and go together.
    number.m_holder = PopIn(badge).Owner();
    number.m_numberText = badge.label;
}

void AddSignInButton(Node& column) {
    const auto button = SideButton(column, "DailyRewardButton", "menu/sign_in", "MENU_SIGN_IN_BUTTON_TEXT");
    auto& reward = button.node.Add<HaveRewardHandler>();
    reward.m_highLightHolder = Badge(button.face, "Badge", Verbatim("!"), TopRight(12, 12, 54)).node;
    // The sign-in page is looked up at each call and may not exist yet; until it does, the answer
    // is no reward.
    reward.m_haveReward = [] { return UISignAM::I && UISignAM::I->HaveReward(); };
    reward.m_buttonBehavior = button.node.Add<PPBarBehaviour>();
    // This adds the handler to the column, the button's parent, so the button can come back after
    // it was hidden.
    OnlyInCashOutMode(button);
}

void AddButtons(UIOverlay& page) {
    Node& buttons = Group(page, "Buttons");
    // One canvas group over all these buttons lets the page fade them together, without touching
    // the counters.
    page.m_buttonFadeCG = buttons.Add<CanvasGroup>();
    const auto vibrate = MenuButton(buttons, "HapticsButton", "menu/vibrate", {}, Top(474, kSecondRow, 92));
    page.m_hapticsOff = Picture(vibrate.face, "Off", "menu/switched_off", At(0, 2, 84)).Owner();

    Node& column = SideColumn(buttons, Side::Left);
    AddQuestButton(column);
    SideButton(column, "MapOverviewButton", "menu/map", "MENU_MAP_BUTTON_TEXT");
    AddSignInButton(column);
    // The button gets a group of its own because the grid places its direct children. The grid
    // moves the group while the slide moves the button inside it, so the two do not fight over one
    // position.
    const auto record = SideButton(Group(column, "Record", At(0, 0)), "AttackRecordingButton",
                                   "menu/attack_record", "MENU_RECORD_BUTTON_TEXT");
    // The button's right edge is 86 + 62 = 148 from the side of the screen, so a shift of 220
    // takes it fully out of view.
    page.m_attackRecordButton = SlideIn(record, {-220, 0});
    record.node.SetActive(false);
}

/// In the sky between the band of the name bars, their news and the flying chest with its prize, and the
/// result banner, and between the columns of buttons: there it covers none of them, over the slot machine,
/// an attack, a raid or Build. It rises a little into place rather than crossing them.
void AddQuestBar(UIOverlay& page) {
    // The component sits on the outer node, which stays active while the panel inside starts
    // hidden. On the panel it would be switched off with it.
    auto& notice = Group(page, "QuestNotice", Top(0, 757)).Add<MissionCompleteBar>();
    notice.Owner().Add<Canvas>(kInFrontOrder);
    page.m_inFrontParts.emplace_back(notice.Owner().Add<CanvasGroup>());
    Node& panel = Card(notice, "Panel", At(0, 0, 740, 104), CardTone::Gold).SetActive(false);
    panel.Add<UIFadeIn>();
    Picture(panel, "menu/quests", Left(70, 2, 88));
    Label(panel, "MENU_QUEST_COMPLETE_TEXT", Heading(36).Left().OneLine(), Fill(136, 50, 28, 8));
    notice.m_questText = Label(panel, "QuestText", {}, Body(32).Left().OneLine(), Fill(136, 10, 28, 50));
    notice.m_movHelper = SlideIn(panel, {0, -40});
}

void AddBottomBar(UIOverlay& page) {
    auto& bar = Group(page, "BottomBar").Add<BottomBarHandler>();
    OwnLayer(bar, kInFrontOrder);
    page.m_inFrontParts.emplace_back(bar.Owner().Add<CanvasGroup>());
    Image& panel = Picture(bar, "Panel", "village/strip", Bottom(0, 200, 1020, 370));
    // Makes the strip itself take touches, so that a tap beside the button does not go through to
    // what lies behind.
    panel.raycastTarget = true;
    // The strip's centre is 200 above the lower edge and its top 185 higher, at 385. A shift of
    // 440 therefore hides it completely.
    bar.m_movHelper = SlideIn(panel, {0, -440});
    bar.m_descText = Label(panel, "ResultText", {}, Body(52).Colored(kWhite), Top(0, 108, 900, 150));
    bar.m_descText->outlineWidth = 1.2f;
    PopIn(*bar.m_descText);
    TextButton(panel, "OkButton", "MB_OK", Hue::Green, Bottom(0, 108, 400, 140));
    page.m_bottomBar = bar;
}

}  // namespace

void AddOverlayPage(Node& pages) {
    auto& page = Page<UIOverlay>(pages, Backing::None);
    AddCoins(page);
    AddStars(page);
    AddShields(page);
    AddButtons(page);
    AddQuestBar(page);
    AddBottomBar(page);
    // The banner and dialogs are added last, so they are drawn over the counters and buttons of
    // this page.
    page.m_showResultUI = BuildResultBanner(page.Owner());
    page.m_changePlayerName = BuildNameInput(page.Owner());
    page.m_showFinishedBuilding = BuildFinishedBuilding(page.Owner());
}

}  // namespace vidovaro::content
