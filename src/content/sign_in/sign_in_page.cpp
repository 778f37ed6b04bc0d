/*
 * Builds the sign-in page: a week of daily rewards above a run of online rewards. Both kinds of
 * step get their card and tick from TrackCard, and then add their own icon and texts. Each step is
 * appended to its owner's list in order, so the position in the list is the day or the reward's
 * number, counted from 0. The page keeps the daily claim button and the online handler, which has
 * a claim button of its own.
 */
#include "content/sign_in/sign_in_page.h"

#include "content/kit/kit.h"
#include "engine/graphics/canvas_group.h"
#include "game/player/game_user_data.h"
#include "prizes/sign_in/online_reward_handler.h"
#include "prizes/sign_in/ui_sign_am.h"

namespace vidovaro::content {
namespace {

constexpr float kCardWidth = 196;
// Cards are 196 wide, so this leaves a gap of 16 between them.
constexpr float kCardPitch = 212;

PPDailyRewardNode& AddDay(Node& week, int day) {
    auto& step = Group(week, "Day", DayPlace(day)).Add<PPDailyRewardNode>();
    Node& card = TrackCard(step);
    // The word is aligned right and the number left, so the two meet at the same point whatever
    // their lengths.
    Label(card, "MENU_SIGN_IN_DAY_TEXT", Body(36).Right(), Top(-30, 42, 100, 50));
    step.m_dayText = Label(card, "DayText", {}, Body(44).Left(), Top(56, 41, 52, 60));
    Picture(card, "icons/pearl", At(0, -20, 146));
    step.m_numberText = Label(card, "NumberText", {}, Amount(36), BottomBand(40, 50, 10));
    return step;
}

AMOnlineRewardNode& AddOnlineStep(Node& row) {
    auto& step = Group(row, "Reward", At(0, 0, kCardWidth, 210)).Add<AMOnlineRewardNode>();
    Node& card = TrackCard(step);
    Picture(card, "icons/amber", At(0, 28, 120));
    step.m_timerText = Label(card, "TimeText", {}, Body(36), BottomBand(48, 50, 10));
    return step;
}

PPOnlineRewardHandler& AddOnlineRewards(Node& dialog) {
    auto& panel = Well(dialog, "OnlineRewards", Bottom(0, 350, 880, 520)).Add<PPOnlineRewardHandler>();
    Label(panel, "MENU_ONLINE_REWARDS_TITLE", Heading(48), TopBand(48, 66, 30));
    Label(panel, "MENU_ONLINE_REWARDS_TEXT", Body(32), TopBand(100, 46, 30));
    Node& row =
        Grid(panel, "Track", {{kCardWidth, 210}, PPOnlineRewardHandler::kRewardsPerRun}, TopBand(245, 210));
    for (int i = 0; i < PPOnlineRewardHandler::kRewardsPerRun; ++i)
        panel.m_amOnlineNodes.emplace_back(AddOnlineStep(row));

    // The countdown and the claim button have the same place, and the button, made later, covers
    // the countdown while both are active. The handler gets both nodes so that one can be shown at
    // a time.
    const CounterParts timer = Counter(panel, "Countdown", "kit/clock", Bottom(0, 86, 300, 84));
    panel.m_countButton = timer.node;
    panel.m_timerText = timer.label;
    panel.m_claimButton =
        TextButton(panel, "ClaimAMButton", "MENU_SIGN_IN_CLAIM_TEXT", Hue::Gold, Bottom(0, 86, 380, 120))
            .node;
    return panel;
}

}  // namespace

Node& TrackCard(TrackNode& step) {
    Node& card = Card(step, "Card", Fill(), CardTone::Gold);
    step.m_canvasGroup = card.Add<CanvasGroup>();
    // The tick hangs on the step and not on the card, so it stays bright when the card's group
    // dims.
    step.m_tickIcon = PopIn(Picture(step, "Tick", "kit/tick", At(0, -16, 140))).Owner();
    return card;
}

Place DayPlace(int day) {
    // Days count from 0. Days 0 to 3 fill the upper row, with columns from -1.5 to 1.5, so day 0
    // lies at -318 and day 3 at 318. Days 4 to 6 are centred below at -212, 0 and 212.
    const bool upper = day < 4;
    const float column = static_cast<float>(day) - (upper ? 1.5f : 5);
    return At(column * kCardPitch, upper ? 128 : -128, kCardWidth, 240);
}

void AddSignInPage(Node& pages) {
    auto& page = Page<UISignAM>(pages);
    Node& dialog = Dialog(page, "MENU_SIGN_IN_TITLE", {1000, 1560}).node;
    Label(dialog, "MENU_SIGN_IN_TEXT", Body(36), TopBand(165, 56, 70));
    Node& week = Well(dialog, "Week", Top(0, 480, kWeekSize.x, kWeekSize.y));
    for (int day = 0; day < TavrosiGameUserData::kSignInDays; ++day)
        page.m_nodes.emplace_back(AddDay(week, day));
    page.m_claimButton =
        TextButton(dialog, "ClaimButton", "MENU_SIGN_IN_CLAIM_TEXT", Hue::Green, Top(0, 848, 460, 140))
            .button;
    page.m_onlineRewardHandler = AddOnlineRewards(dialog);
}

}  // namespace vidovaro::content
