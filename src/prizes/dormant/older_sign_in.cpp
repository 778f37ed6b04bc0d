#include "prizes/dormant/older_sign_in.h"

#include "engine/core/format.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "framework/localisation/localizer.h"
#include "game/player/game_user_data.h"
#include "prizes/collect/ui_give_pp_handler.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {
namespace {

using namespace TavrosiPPCardHandler;

constexpr int kFirstDayCoins = 2000;
constexpr int kMoreCoinsEachDay = 1000;

const char* SignEventOf(Currency currency) {
    // Every currency but Pearl gets SignAM, so callers sort out coins beforehand.
    return currency == Currency::Pearl ? SignPP : SignAM;
}

}  // namespace

bool DailyRewardNode::SetDay(int day) {
    m_dayText->SetText(Localised("MENU_SIGN_IN_DAY_FORMAT", m_id + 1));
    // Has to run before ShowValue, because it may turn a cash day into a coin day, which changes
    // the text and the icon.
    UpdateValue();
    ShowValue();
    return ShowProgress(day, *m_numberText);
}

void DailyRewardNode::UpdateValue() {
    if (IsPPEnabled()) {
        // A day that once fell back to coins ends here too, since the fallback overwrites its
        // currency.
        if (m_currency == Currency::Coin) return;
        m_value = GetValueWithEvent(NameOf(m_currency), SignEventOf(m_currency) + std::to_string(m_id + 1));
        // Zero or less falls through to coins; denorm_min is the smallest positive float.
        if (m_value > std::numeric_limits<float>::denorm_min()) return;
    }
    m_currency = Currency::Coin;
    // The first day, with id 0, pays 2000 coins, the second 3000 and the seventh 8000.
    m_value = static_cast<float>(kFirstDayCoins + m_id * kMoreCoinsEachDay);
}

void DailyRewardNode::ShowValue() {
    m_numberText->SetText(IsCash(m_currency) ? UIPPText::GetCaratsPlusText(m_value)
                                             : Format("+{0}", m_value));
    // Clears a cash icon left from an earlier call.
    if (m_currency == Currency::Coin) m_icon->overrideSprite = {};
    if (IsCash(m_currency)) m_icon->overrideSprite = m_currency == Currency::Pearl ? m_ppIcon : m_amIcon;
}

bool UISign::CheckDailyReward() {
    if (!I || !TavrosiGameUserData::ShouldShowDailyReward()) return false;
    // The day is counted before Enable lays out the days, and stays counted even if the page finds
    // no current day and dismisses itself.
    TavrosiGameUserData::IncreaseConsecutiveDays();
    I->Enable(true);
    return true;
}

void UISign::OnCreate() {
    I = this;
    TavrosiUIPage::OnCreate();
}

void UISign::Enable(bool enable) {
    TavrosiUIPage::Enable(enable);
    if (!enable) return;
    // Claiming hides the button, so each opening has to bring it back.
    m_getButton->SetActive(true);
    m_currNode = LayOutDays(m_nodes);
    // The claim button uses m_currNode unchecked, so the page must not stay open without one.
    if (!m_currNode) Dismiss();
}

void UISign::OnButtonClicked(Button& button) {
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "ClaimButton")) {
        // Hidden at once, so that a second click cannot collect the day again while the reward is
        // still flying.
        m_getButton->SetActive(false);
        StartRoutine(CloseWhenLanded(Collect(*m_currNode)));
    } else if (IsName(button, "ExitButton")) {
        Dismiss();
    }
}

UIGivePPHandler& UISign::Collect(const DailyRewardNode& day) {
    const Vec2 position = day.Owner().WorldPosition();
    if (day.m_currency == Currency::Coin) {
        m_coinHandler->CollectCoins(position, Saturate(day.m_value));
        return *m_coinHandler;
    }
    const bool isPearl = day.m_currency == Currency::Pearl;
    UIGivePPHandler& handler = isPearl ? *m_ppHandler : *m_amHandler;
    handler.CollectPP(position, isPearl ? _Pearl : _Amber, SignEventOf(day.m_currency), day.m_value);
    return handler;
}

// The handle is taken by value because the routine runs on long after the click has returned.
Routine UISign::CloseWhenLanded(Handle<UIGivePPHandler> handler) {
    while (!handler->IsDone()) co_await NextFrame();
    co_await Seconds(0.35f);
    Dismiss();
}

void UIDailyRewardList::OnCreate() {
    I = this;
    TavrosiUIPage::OnCreate();
}

void UIDailyRewardList::OnEnable() {
    LayOutDays(m_rewardNodes);
    // NextSignInDay counts from 0, the label from 1.
    m_claimText->SetText(Localised("MENU_CLAIM_DAY_FORMAT", NextSignInDay() + 1));
    m_claimText->Owner().Parent()->SetActive(true);
}

void UIDailyRewardList::OnButtonClicked(Button& button) {
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "ExitButton")) Dismiss();
}

}  // namespace vidovaro
