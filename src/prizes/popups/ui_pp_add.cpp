/*
 * Offers a cash reward in a popup, lets a video add extra Amber to it, and pays it when the player
 * collects. The static entry points settle the currency, pick the cash or the token popup and pass
 * it the rules' answer. Present then clears what the previous offer left, and button presses start
 * the videos. m_doubleAMShowResult holds the extra Amber from the moment its video is watched, and
 * Collect reads it to choose between one credit and two.
 */
#include "prizes/popups/ui_pp_add.h"

#include "engine/text/text.h"
#include "framework/pages/all_ui_handler.h"
#include "game/hud/ui_hud.h"
#include "game/video/game_manager.h"
#include "prizes/counters/currency_remaining.h"
#include "prizes/dormant/ui_pp_add_token.h"
#include "prizes/popups/big_win_popup.h"
#include "prizes/redeem/exchange_entry.h"
#include "prizes/rules/pp_card_handler.h"
#include "sdk/ads/ui_showing_iad.h"
#include "sdk/rules/rules_base.h"

namespace vidovaro {
namespace {

using namespace TavrosiPPCardHandler;

/// Cash mode pays tokens as cash, and the other mode cash as tokens.
std::string_view PaidCurrency(std::string_view asked) {
    if (asked == _Pearl || asked == _Diamond) return UseCash ? _Pearl : _Diamond;
    if (asked == _Amber || asked == _Gold) return UseCash ? _Amber : _Gold;
    return asked;
}

bool IsOpen(const UIPPAdd* popup) {
    return popup && popup->IsEnabled();
}

}  // namespace

bool UIPPAdd::ShowPPUI(std::string_view currency, std::string_view eventName, bool isFree,
                       float overrideCarats) {
    // Converted first, because both the popup and the question to the rules depend on the currency
    // that is paid: _Pearl asked for outside cash mode becomes _Diamond.
    currency = PaidCurrency(currency);
    UIPPAdd* popup = IsToken(currency) ? UIPPAddToken::I2.Get() : I.Get();
    if (!IsPPEnabled() || IsShowing() || !popup) return false;

    CanShowResult answer = ShowCollectWithEvent(currency, eventName).value();
    if (overrideCarats > 0) answer.value = overrideCarats;
    // A direct grant is free even when the caller passed false.
    popup->m_isFree = isFree || answer.pickCondition == PickCondition::direct;
    return popup->InternalShowPPUI(eventName, answer);
}

bool UIPPAdd::ShowPromised(RewardId promised, std::string_view currency, std::string_view eventName) {
    PendingRewards& ledger = PendingRewards::I();
    const auto amount = static_cast<float>(ledger.Owed(promised));
    // With nothing owed, no popup is tried. The promise is settled only after the popup has
    // opened, so a refusal leaves it in the ledger for Pay.
    const bool opened = amount > 0 && ShowPPUI(currency, eventName, true, amount);
    opened ? ledger.Settle(promised) : ledger.Pay(promised);
    return opened;
}

bool UIPPAdd::IsShowing() {
    return IsOpen(I) || IsOpen(UIPPAddToken::I2) || UIShowingIAd::IsShowing();
}

float UIPPAdd::GetTimeSinceShown() {
    // Unlike IsShowing, this leaves the interstitial cover out. Before the first popup has closed,
    // the time counts from the clock's zero.
    if (IsOpen(I) || IsOpen(UIPPAddToken::I2) || !IsPPEnabled()) return 0;
    return static_cast<float>(Time::Elapsed() - _lastShowTime);
}

void UIPPAdd::ResetLastShowTime() {
    _lastShowTime = Time::Elapsed();
}

bool UIPPAdd::InternalShowPPUIForTest(std::string_view eventName, int cents) {
    // 250 cents become 2.5 carats.
    return InternalShowPPUI(eventName, CanShowResult::Success(_Pearl, true, PickCondition::direct,
                                                              CoinRuleType::Fixed, cents / 100.0));
}

void UIPPAdd::CollectAdFinish(bool success) {
    // A success that arrives when the popup no longer offers anything is ignored, so it cannot
    // collect again.
    if (success && IsOffering()) Collect();
}

void UIPPAdd::CollectCash(const CanShowResult& result) {
    TavrosiPPCardHandler::CollectCash(result);
}

std::string UIPPAdd::CentToString(int cents) {
    return TavrosiSDKMoreBase::CentToString(cents);
}

void UIPPAdd::OnCreate() {
    CashPopup::OnCreate();
    I = this;
}

void UIPPAdd::OnDisable() {
    CashPopup::OnDisable();
    ResetLastShowTime();
}

void UIPPAdd::Present() {
    CashPopup::Present();
    // Without this, Collect would credit the extra Amber of an earlier offer again.
    m_doubleAMShowResult.reset();
    for (Text* label : {m_amPlusText, m_ppPlusText2, m_amPlusText2}) label->SetText(m_ppPlusText->GetText());
    for (Node* part : {m_bothHolder, m_collectWithAdAllHolder, m_collectWithAdWithAmberHolder, m_uiHolder}) {
        ShowPart(part, false);
    }
    ShowPart(m_amHolder, !IsPearlSide());
    m_currencyRemaining->SetCurrency(ParseCurrency(m_canShowResult->currency));
    if (m_bigWinBanner)
        m_bigWinBanner->PlayAnim(IsPearlSide() ? BigWinPopUp::Text::MegaWin : BigWinPopUp::Text::SuperWin);
    StartRoutine(RevealAfterBanner());
}

Routine UIPPAdd::RevealAfterBanner() {
    // Two frames pass before the banner is asked whether it is done, and also when there is no
    // banner.
    co_await NextFrame();
    co_await NextFrame();
    while (m_bigWinBanner && !m_bigWinBanner->IsDone()) co_await NextFrame();
    ShowPart(m_uiHolder, true);
}

void UIPPAdd::OnPressed(Button& button) {
    if (IsName(button, "CollectWithAdButton")) {
        CollectAfterVideo({m_collectWithAdBehavior, m_collectAllWithAdBehavior});
    } else if (IsName(button, "GetAMWithAdButton")) {
        // The grant is copied into the callback at the press, so the video pays for the offer that
        // was on screen then.
        Watch({.name = "GetMoreAM",
               .onWatched = [this, grant = *m_canShowResult] { EarnExtraAmber(grant); },
               .onSuccess = [this] { PresentBoth(); }},
              {m_getAMWithAdBehavior});
    } else {
        CashPopup::OnPressed(button);
    }
}

void UIPPAdd::EarnExtraAmber(const CanShowResult& grant) {
    const auto answer = GetCollectWithEvent(_Amber, DoubleAM);
    // When the rules grant no extra Amber, the extra equals the grant itself: 2.5 of Pearl brings
    // 2.5 of Amber. The currency is overwritten below because that copy still names the grant's
    // own.
    m_doubleAMShowResult = answer && answer->canShow ? *answer : grant;
    m_doubleAMShowResult->currency = _Amber;
    OweGrant(grant);
    OweCash(*m_doubleAMShowResult);
}

void UIPPAdd::PresentBoth() {
    // Relies on EarnExtraAmber having run, since the result is dereferenced unchecked.
    // m_ppPlusText2 needs no update, as Present has already copied the amount into it.
    for (Text* label : {m_amPlusText, m_amPlusText2}) label->SetText(AmountText(*m_doubleAMShowResult));
    for (Node* part : {m_ppHolder, m_amHolder, m_collectHolder, m_collectWithAdHolder,
                       m_collectWithAdWithAmberHolder, m_noThanksButton}) {
        ShowPart(part, false);
    }
    ShowPart(m_bothHolder, true);
    ShowPart(m_collectWithAdAllHolder, true);
}

void UIPPAdd::Collect() {
    if (m_doubleAMShowResult) Credit(*m_amHandler, *m_amPlusText2, *m_doubleAMShowResult);
    CollectFrom(m_doubleAMShowResult ? *m_ppPlusText2 : *m_ppPlusText);
}

void UIPPAdd::OnCollected() {
    PP24hExchangeOnOff::_isDirty = true;
    UIHud* hud = FindPage<UIHud>();
    // The hint lets only the top bar be pressed, which the pages of the other wallets cover.
    if (hud && TavrosiGameManager::I && IsNormalWallet()) hud->ShowTUT();
}

}  // namespace vidovaro
