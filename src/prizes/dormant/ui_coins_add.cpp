/*
 * Offers coins in a popup and sends the collected ones flying to the coin handler. ShowPPUI sets
 * the amount and the mode before it enables the page, since Enable closes it again when there is
 * nothing to offer. In double mode the coins are owed from the start and a video adds as many
 * again; otherwise they are owed only once the video has been watched.
 */
#include "prizes/dormant/ui_coins_add.h"

#include "engine/text/text.h"
#include "game/hud/coin_formats.h"
#include "prizes/collect/ui_give_pp_handler.h"
#include "prizes/counters/currency_text.h"
#include "sdk/ads/ui_showing_iad.h"

namespace vidovaro {

void UICoinsAdd::ShowPPUI(int coins, bool isDouble) {
    if (!I || I->IsEnabled()) return;
    I->Dismiss();  // Ends an earlier offer that is still fading out.
    I->m_coinsAdd = coins;
    I->m_isDouble = isDouble;
    // These coins are the player's whether or not a video follows.
    if (isDouble) I->OweAmount(coins);
    I->Enable(true);
}

void UICoinsAdd::OnCreate() {
    RewardPopup::OnCreate();
    I = this;
}

void UICoinsAdd::Enable(bool enable) {
    if (enable && !IsOffering()) return Dismiss();
    RewardPopup::Enable(enable);
    if (!enable) return;
    m_plusText->SetText(CoinFormats::GetPlusCoinText(m_coinsAdd));
    m_coinsText->ResetMe();
    ShowPart(m_holder, true);
    ShowPart(m_collectWithAdHolder, true);
    ShowPart(m_doubleCoinHolder, m_isDouble);
    ShowPart(m_getCoinHolder, !m_isDouble);
    ShowPart(m_noThanksButton, !m_isDouble);
}

void UICoinsAdd::OnPressed(Button& button) {
    const bool declines = IsName(button, "ContinueButton") || IsName(button, "NoThanksButton");
    // Turning down the doubling still collects the coins already given; outside double mode a
    // refusal gives them up.
    if (IsName(button, "CollectButton") || (declines && m_isDouble)) {
        Collect();
    } else if (declines) {
        StartRoutine(Decline());
    } else if (IsName(button, "GetWithAdButton")) {
        CollectAfterVideo("GetCoin", m_getWithAdBehavior);
    } else if (IsName(button, "DoubleWithAdButton")) {
        CollectAfterVideo("DoubleCoin", m_collectWithAdBehavior);
    }
}

void UICoinsAdd::CollectAfterVideo(std::string name, VideoAdButtonBehavior* button) {
    const auto collect = [this] {
        // With 50 coins in double mode, 50 were owed at the opening and the video owes 50 more,
        // which matches the 100 collected here. The sum saturates instead of overflowing.
        if (m_isDouble) m_coinsAdd = SaturatingAdd(m_coinsAdd, m_coinsAdd);
        m_plusText->SetText(CoinFormats::GetPlusCoinText(m_coinsAdd));
        Collect();
    };
    // The amount is copied at the press, so the video owes the undoubled coins whatever m_coinsAdd
    // becomes later.
    Watch({std::move(name), [this, coins = m_coinsAdd] { OweAmount(coins); }, collect}, {button});
}

void UICoinsAdd::OweAmount(int coins) {
    Owe(PendingRewards::I().Promise(RewardKind::kCoins, coins, "CoinPopup"));
}

void UICoinsAdd::Collect() {
    SettleOwed();
    // Hands over the amount and leaves 0 behind, so IsOffering turns false and the same coins are
    // not handed over twice.
    m_CoinHandler->CollectCoins(m_plusText->Owner().WorldPosition(), std::exchange(m_coinsAdd, 0));
    CloseWhenLanded({m_CoinHandler});
}

Routine UICoinsAdd::Decline() {
    m_coinsAdd = 0;
    ShowPart(m_holder, false);
    UIShowingIAd::ShowAd("ChestReward", false);
    // Waits a frame before the first question, so an ad that starts to show one frame late is
    // still waited for.
    do {
        co_await NextFrame();
    } while (UIShowingIAd::IsShowing());
    co_await NextFrame();
    Dismiss();
}

}  // namespace vidovaro
