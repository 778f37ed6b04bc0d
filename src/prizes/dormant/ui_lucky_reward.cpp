/*
 * Runs a round of picking chests. Enabling the page starts Shuffle, which chooses a reward set,
 * deals it face up, closes and gathers it, and deals it again face down. Only then does it show
 * m_selectBoxText, which OnButtonClicked also reads as the leave to act on a press. Pick opens the
 * reward, has Pay hand it to a collect handler or a popup, and empties the chest. Once no chest
 * holds a reward, Leave waits for the payment to end and closes the page.
 */
#include "prizes/dormant/ui_lucky_reward.h"

#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "framework/maths/math_helper.h"
#include "framework/pages/all_ui_handler.h"
#include "game/video/base_game_manager.h"
#include "prizes/collect/ui_give_pp_handler.h"
#include "prizes/dormant/lucky_chests.h"
#include "prizes/dormant/ui_coins_add.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {
namespace {

constexpr int kDrawRange = 1'000'000;

/// Every reward is asked, also after one has failed.
bool UpdateValues(const UILuckyReward::Rewards& rewards) {
    // Counting visits the whole list, where all_of would stop at the first refusal. Two successes
    // among three rewards give 2 == 3, so false; an empty list gives true.
    return std::ranges::count_if(rewards, &UIChestReward::UpdateValue) == std::ssize(rewards);
}

void SetShown(const UILuckyReward::Rewards& rewards, bool shown) {
    for (UIChestReward* reward : rewards) reward->Owner().SetActive(shown);
}

}  // namespace

void UILuckyReward::OnCreate() {
    I = this;
    TavrosiUIPage::OnCreate();
}

void UILuckyReward::Enable(bool enable) {
    TavrosiUIPage::Enable(enable);
    if (!enable) return;
    m_exitButton->SetActive(false);
    m_selectBoxText->SetActive(false);
    // A Leave still waiting from an earlier round would otherwise close the new one.
    StopAllRoutines();
    StartRoutine(Shuffle());
}

Routine UILuckyReward::Shuffle() {
    m_isFree = true;
    ChooseRewards();
    co_await Seconds(0.1f);
    Deal(Face::Up);
    co_await Seconds(1.5f);
    for (UIChestReward* reward : m_items) reward->Close();
    co_await Seconds(1);
    co_await Gather();
    co_await Seconds(0.25f);
    // A second random draw, so the chest that showed a reward face up does not tell where it lies
    // now.
    Deal(Face::Down);
    while (!std::ranges::all_of(m_chests, &UIChestContain::IsSettled)) co_await NextFrame();
    co_await Seconds(0.1f);
    m_selectBoxText->SetActive(true);
}

void UILuckyReward::ChooseRewards() {
    SetShown(m_ppItems, false);
    SetShown(m_coinsItems, false);
    const bool inCash = TavrosiPPCardHandler::IsPPEnabled() && UpdateValues(m_ppItems);
    if (!inCash) UpdateValues(m_coinsItems);
    m_items = inCash ? m_ppItems : m_coinsItems;
    SetShown(m_items, true);
}

Routine UILuckyReward::Gather() {
    std::vector<Vec2> starts;
    for (const UIChestReward* reward : m_items) starts.push_back(reward->Owner().WorldPosition());
    for (float t = 0; t < 1;) {
        co_await NextFrame();
        t += Time::Delta();
        for (std::size_t i = 0; i < starts.size(); ++i)
            m_items[i]->Owner().SetWorldPosition(starts[i] * TavrosiMathHelper::SmoothOut(t));
    }
}

void UILuckyReward::Deal(Face face) {
    // A copy to draw from without repeats; m_items stays whole for the second deal. With three
    // left, a draw of 7 takes index 7 % 3 = 1.
    Rewards left = m_items;
    for (UIChestContain* chest : m_chests) {
        // Also keeps the remainder below from dividing by zero when chests outnumber rewards.
        if (left.empty()) return;
        const auto drawn = left.begin() + Rng().Int(0, kDrawRange) % std::ssize(left);
        face == Face::Up ? (*drawn)->Open() : (*drawn)->Close();
        chest->SetReward(*drawn, face == Face::Up);
        left.erase(drawn);
    }
}

bool UILuckyReward::IsPaying() const {
    return UIPPAdd::IsShowing() || IsPageEnabled<UICoinsAdd>() || IsWaitingForVideo() ||
           !m_ppHandler->IsDone() || !m_amHandler->IsDone() || !m_coinHandler->IsDone();
}

void UILuckyReward::OnButtonClicked(Button& button) {
    if (!m_selectBoxText->IsActive() || IsPaying()) return;
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "ExitButton") || IsName(button, "NoThanksButton")) {
        Enable(false);
    } else if (NameContains(button, "ChestButton")) {
        if (auto* chest = button.Owner().Get<UIChestContain>()) Pick(*chest);
    }
}

void UILuckyReward::Pick(UIChestContain& chest) {
    UIChestReward* reward = chest.GetChestReward();
    if (!reward) return;
    reward->Open();
    m_exitButton->SetActive(true);
    Pay(*reward);
    // After Pay, which reads the flag to choose between a collect handler and a popup.
    m_isFree = false;
    // An empty chest ignores later presses, and the check below counts on it to see the end of the
    // round.
    chest.SetReward(nullptr, true);
    if (std::ranges::none_of(m_chests, &UIChestContain::GetChestReward)) StartRoutine(Leave());
}

void UILuckyReward::Pay(const UIChestReward& reward) {
    const Vec2 position = reward.Owner().WorldPosition();
    if (reward.IsCoinCurrency()) {
        const int coins = Saturate(reward.m_value);
        m_isFree ? m_coinHandler->CollectCoins(position, coins) : UICoinsAdd::ShowPPUI(coins, false);
    } else if (m_isFree) {
        UIGivePPHandler& handler = reward.IsPPCurrency() ? *m_ppHandler : *m_amHandler;
        handler.CollectPP(position, NameOf(reward.m_currency), reward.m_event, reward.m_value);
    } else {
        UIPPAdd::ShowPPUI(NameOf(reward.m_currency), reward.m_event, false, reward.m_value);
    }
}

Routine UILuckyReward::Leave() {
    m_exitButton->SetActive(false);
    while (IsPaying()) co_await NextFrame();
    co_await Seconds(0.25f);
    Enable(false);
}

}  // namespace vidovaro
