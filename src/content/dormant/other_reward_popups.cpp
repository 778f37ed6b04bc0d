/*
 * Adds four reward popups. The token popup reuses the layout of the cash popup, and the others
 * start from TitledStage, add their own parts and store in the page the ones it will change.
 * Counters and collect buttons come from shared helpers, so a change there reaches these pages
 * too.
 */
#include "content/dormant/other_reward_popups.h"

#include "content/kit/kit.h"
#include "content/popups/collect_parts.h"
#include "content/popups/reward_popups.h"
#include "prizes/dormant/ui_coins_add.h"
#include "prizes/dormant/ui_pp_add_token.h"
#include "prizes/dormant/ui_pp_newbie_gift.h"
#include "prizes/dormant/ui_win_pp.h"
#include "sdk/ads/video_ad_button_behavior.h"

namespace vidovaro::content {
namespace {

/// What the coin popup offers when it is opened without an amount.
constexpr int kDefaultCoins = 1000;

// Returns the stage and not the ribbon, so callers add their parts beside the title.
Node& TitledStage(Parent page, const Words& title) {
    Node& stage = CelebrationStage(page);
    Ribbon(stage, title, At(0, 590, 900, 210));
    return stage;
}

void AddCoinCounter(UICoinsAdd& page) {
    page.m_CoinHandler = CoinCounter(page, "CoinCounter", Top(0, 80, 420, 84));
    // The page and the handler share one label, so a write by either shows in the same counter.
    // The handler has to be set first.
    page.m_coinsText = page.m_CoinHandler->m_text;
}

// The "Get" and "Double" groups can be shown separately. NoThanksButton belongs to neither and is
// kept in a field of its own, while CollectButton goes with "Double".
void AddCoinPopup(Node& pages) {
    auto& page = Page<UICoinsAdd>(pages);
    Node& stage = TitledStage(page, "MENU_COIN_REWARD_TITLE");
    // The offset lifts all the buttons by 170 at once.
    Node& buttons = Group(stage, "Buttons", At(0, 170, 1080, 1920));
    page.m_holder = stage;
    page.m_coinsAdd = kDefaultCoins;
    page.m_plusText = Prize(stage, "Coins", "icons/money_bag").label;
    page.m_collectWithAdHolder = buttons;

    Node& get = Group(buttons, "Get");
    page.m_getCoinHolder = get;
    page.m_getWithAdBehavior = WobblingVideoButton(get, "GetWithAdButton", "MENU_REWARD_COLLECT_TEXT");
    page.m_noThanksButton = DeclineButton(buttons, "NoThanksButton", "MENU_REWARD_DECLINE_TEXT");

    Node& twice = Group(buttons, "Double");
    page.m_doubleCoinHolder = twice;
    page.m_collectWithAdBehavior =
        WobblingVideoButton(twice, "DoubleWithAdButton", "MENU_REWARD_DOUBLE_TEXT");
    DeclineButton(twice, "CollectButton", "MENU_REWARD_JUST_COLLECT_TEXT");
    AddCoinCounter(page);
}

void AddNewbieGift(Node& pages) {
    auto& page = Page<UIPPNewbieGift>(pages);
    Node& stage = TitledStage(page, "MENU_WELCOME_GIFT_TITLE");
    const Labelled pearls = Prize(stage, "Pearls", CashLook{}.pearlPicture);
    Label(stage, "MENU_WELCOME_GIFT_TEXT", Heading(44), At(0, -400, 860, 120));
    page.m_holder = stage;
    page.m_ppHolder = pearls.node;
    // The field takes what WithSymbolOf returns for the label, so the pearl symbol goes with the
    // amount.
    page.m_ppPlusText = WithSymbolOf(Currency::Pearl, pearls.label);
    AddCollectButtons(page, stage);
    AddCashCounters(page, {});
}

// Sets no field of the page: its picture and texts are fixed, and no amount is shown.
void AddCongratulation(Node& pages) {
    Node& stage = TitledStage(Page<UIWinPP>(pages), "MENU_PEARLS_WON_TITLE");
    Picture(stage, CashLook{}.pearlPicture, At(0, 150, 680, 595));
    Label(stage, "MENU_TAP_TO_GO_ON_TEXT", Heading(), At(0, -330, 800, 80));
}

}  // namespace

void AddOtherRewardPopups(Node& pages) {
    // Diamonds and gold take the two places of the cash popup, each with its own picture.
    LayOutCashPopup(Page<UIPPAddToken>(pages),
                    {Currency::Diamond, Currency::Gold, "icons/diamond", "icons/gold"});
    AddCoinPopup(pages);
    AddNewbieGift(pages);
    AddCongratulation(pages);
}

}  // namespace vidovaro::content
