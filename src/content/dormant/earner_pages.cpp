/*
 * Builds the chest page, the older sign-in page and the reward list from the "earners" tuning.
 * Each tuning entry becomes a component with its currency and value filled in, and the page keeps
 * a handle to it in tuning order. The two week pages share WeekDialog, and the chest and sign-in
 * pages share AddCounters. All three are laid out during the call, so the tuning has to be
 * readable by then.
 */
#include "content/dormant/earner_pages.h"

#include <nlohmann/json.hpp>

#include "content/kit/kit.h"
#include "content/popups/collect_parts.h"
#include "content/sign_in/sign_in_page.h"
#include "engine/core/settings.h"
#include "prizes/dormant/lucky_chests.h"
#include "prizes/dormant/older_sign_in.h"
#include "prizes/dormant/ui_lucky_reward.h"

namespace vidovaro::content {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kChestsPerRow = 3;

// An entry without "currency" counts as "Coin". The default covers only a missing key: a value
// that is not a string makes nlohmann throw.
Currency CurrencyOf(const Json& reward) {
    return ParseCurrency(reward.value("currency", "Coin"));
}

/// The counters that a page's rewards fly to, along its top.
template <class EarnerPage>
void AddCounters(EarnerPage& page) {
    // EarnerPage needs the fields m_coinHandler, m_ppHandler and m_amHandler, as the template has
    // no other tie to its pages. Both callers add the bar last, which keeps it in front of their
    // other parts.
    Node& bar = Shape(page, "Counters", palette::kNight, TopBand(90, 280, -40)).Owner();
    page.m_coinHandler = CoinCounter(bar, "Coins", At(-325, -30, 340, 84));
    page.m_ppHandler = CashCounter(bar, "Pearls", Currency::Pearl, At(45, -30, 290, 84)).handler;
    page.m_amHandler = CashCounter(bar, "Amber", Currency::Amber, At(380, -30, 280, 84)).handler;
}

// Places go left to right in two rows of three. Index 4 gives 4 % 3 - 1 = 0, so x = 0, and y =
// -180 for the lower row. There is room for six: index 6 would land on the place of index 3. The
// stand is a sibling of the button, so it stays put when the chest is moved.
UIChestContain& AddChestPlace(Node& page, int index) {
    const float x = 320 * static_cast<float>(index % kChestsPerRow - 1);
    const float y = index < kChestsPerRow ? 180 : -180;
    Card(page, "Stand", At(x, y, 290, 330), CardTone::Purple);
    return PictureButton(page, "ChestButton", {}, At(x, y, 290, 330)).node.Add<UIChestContain>();
}

UIChestReward& AddChestReward(Node& chest, const Json& tuning) {
    auto& reward = PopIn(Group(chest, "Reward", At(0, 0))).Owner().Add<UIChestReward>();
    // Has to be set before the icon is made, since IconOf reads it below.
    reward.m_currency = CurrencyOf(tuning);
    // A missing "event" gives an empty string, and missing "coins" give 0.
    reward.m_event = tuning.value("event", "");
    reward.m_value = tuning.value("coins", 0.0f);
    reward.m_rewardIcon = Picture(reward, "RewardIcon", IconOf(reward.m_currency), At(0, 45, 180));
    reward.m_numberText = Label(reward, "NumberText", {}, Amount(54), At(0, -90, 250, 76));
    reward.m_chestIcon = Picture(reward, "ChestIcon", "menu/chest", At(0, 10, 240));
    return reward;
}

void AddLuckyRewardPage(Node& pages) {
    auto& page = Page<UILuckyReward>(pages, Backing::Backdrop);
    Glow(page, At(0, 0, 1300));
    Ribbon(page, "MENU_LUCKY_CHESTS_TITLE", At(0, 530, 860, 200));
    const Json& tuning = Tuning("earners").at("luckyChests");
    // Each pair makes one chest that holds both its rewards, so the three lists stay in step:
    // index 2 means the same chest in each. A pair without "cash" or "plain" makes at() throw.
    for (const Json& pair : tuning) {
        UIChestContain& chest = AddChestPlace(page.Owner(), static_cast<int>(page.m_chests.size()));
        page.m_chests.emplace_back(chest);
        page.m_ppItems.emplace_back(AddChestReward(chest.Owner(), pair.at("cash")));
        page.m_coinsItems.emplace_back(AddChestReward(chest.Owner(), pair.at("plain")));
    }
    // Rewards fly from place to place, above every stand.
    for (UIChestContain* chest : page.m_chests) chest->Owner().MoveToFront();
    page.m_selectBoxText =
        PopIn(Label(page, "MENU_LUCKY_CHESTS_TEXT", Heading(46), At(0, -480, 960, 170))).Owner();
    page.m_exitButton =
        TextButton(page, "NoThanksButton", "MENU_REWARD_DECLINE_TEXT", Hue::Red, At(0, -680, 460, 140)).node;
    AddCounters(page);
}

// The place comes from the number of children before this day is added, so nothing else may join
// the week between two days.
DailyRewardNode& AddDay(Node& week, const Json& tuning) {
    auto& day = Group(week, "Day", DayPlace(week.ChildCount())).Add<DailyRewardNode>();
    Node& card = TrackCard(day);
    day.m_currency = CurrencyOf(tuning);
    day.m_value = tuning.value("coins", 0.0f);
    day.m_dayText = Label(card, "DayText", {}, Body(36), TopBand(40, 50, 10));
    day.m_icon = Picture(card, "Icon", "icons/coins", At(0, 0, 112));
    day.m_numberText = Label(card, "NumberText", {}, Body(38), BottomBand(44, 52, 10));
    // Both cash sprites are loaded whatever the day's currency, and the picture itself starts with
    // coins.
    day.m_ppIcon = Sprite::Load(IconOf(Currency::Pearl));
    day.m_amIcon = Sprite::Load(IconOf(Currency::Amber));
    return day;
}

/// A dialog with the seven days, and room for a button beneath them.
Node& WeekDialog(Parent page, const Words& title, std::vector<Handle<DailyRewardNode>>& days) {
    Node& dialog = Dialog(page, title, {1000, 960}).node;
    Node& week = Well(dialog, "Week", Top(0, 420, kWeekSize.x, kWeekSize.y));
    // The sign-in page and the reward list read the same entries, so a change in the tuning alters
    // both. Each page still gets nodes of its own.
    for (const Json& day : Tuning("earners").at("olderSignIn")) days.emplace_back(AddDay(week, day));
    return dialog;
}

void AddOlderSignInPage(Node& pages) {
    auto& page = Page<UISign>(pages);
    Node& dialog = WeekDialog(page, "MENU_SIGN_IN_TITLE", page.m_nodes);
    page.m_getButton =
        TextButton(dialog, "ClaimButton", "MENU_SIGN_IN_CLAIM_TEXT", Hue::Green, Bottom(0, 165, 460, 140))
            .node;
    AddCounters(page);
}

// Shows the same week without counters, and keeps the button's label where the sign-in page keeps
// its node.
void AddRewardListPage(Node& pages) {
    auto& page = Page<UIDailyRewardList>(pages);
    Node& dialog = WeekDialog(page, "MENU_REWARD_LIST_TITLE", page.m_rewardNodes);
    page.m_claimText = TextButton(dialog, "CollectButton", {}, Hue::Purple, Bottom(0, 165, 560, 140)).label;
}

}  // namespace

void AddDormantEarnerPages(Node& pages) {
    AddLuckyRewardPage(pages);
    AddOlderSignInPage(pages);
    AddRewardListPage(pages);
}

}  // namespace vidovaro::content
