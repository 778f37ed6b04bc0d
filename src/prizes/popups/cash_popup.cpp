/*
 * Takes one cash grant from offer to credit. InternalShowPPUI keeps the grant and the current
 * wallet and enables the page, Present lays the grant out, and a press collects it, plays a video
 * for it or turns it down. A free grant is owed from the opening and a video grant once the video
 * was watched; CollectFrom settles that debt and credits the grant, while a page disabled before
 * then has the debt paid by its base class.
 */
#include "prizes/popups/cash_popup.h"

#include "engine/text/text.h"
#include "framework/sound/sound_manager.h"
#include "prizes/collect/ui_give_pp_handler.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/rules/pending_cash.h"
#include "prizes/rules/pp_card_handler.h"
#include "sdk/ads/ui_showing_iad.h"

namespace vidovaro {

using namespace TavrosiPPCardHandler;

bool CashPopup::InternalShowPPUI(std::string_view eventName, const std::optional<CanShowResult>& answer) {
    // Checked before Dismiss, so that a refused offer leaves a popup that is already open alone.
    if (!IsPPEnabled() || !answer || !answer->canShow || answer->value <= 0) return false;
    Dismiss();  // Ends an earlier offer that is still fading out.
    m_canShowResult = answer;
    m_eventName = eventName;
    m_wallet = CurrWallet;
    // Cleared before OweGrant, which would otherwise take the new grant for one already entered.
    m_isOwed = false;
    if (m_isFree) OweGrant(*answer);
    Enable(true);
    TavrosiSoundManager::Play("ppadd_ui", 0.75f);
    return true;
}

void CashPopup::Enable(bool enable) {
    if (enable && !IsOffering()) return Dismiss();
    RewardPopup::Enable(enable);
    if (enable) Present();
}

void CashPopup::OnDisable() {
    RewardPopup::OnDisable();
    // With the grant gone IsOffering turns false, so later presses are dropped and enabling the
    // page only dismisses it.
    m_canShowResult.reset();
}

void CashPopup::Present() {
    if (CurrencyText* counter = CurrentHandler().m_text) counter->ResetMe();
    m_ppPlusText->SetText(AmountText(*m_canShowResult));
    m_holder->SetActive(true);
    ShowPart(m_ppHolder, IsPearlSide());
    ShowPart(m_collectHolder, m_isFree);
    ShowPart(m_collectWithAdHolder, !m_isFree);
    ShowPart(m_noThanksButton, !m_isFree);
}

void CashPopup::OnPressed(Button& button) {
    if (IsName(button, "ContinueButton") || IsName(button, "NoThanksButton")) {
        UIShowingIAd::ShowAd(m_eventName, false);
        Dismiss();
    } else if (IsName(button, "CollectWithAdButton")) {
        CollectAfterVideo({m_collectWithAdBehavior});
    } else if (IsName(button, "CollectButton")) {
        Collect();
    }
}

void CashPopup::CollectAfterVideo(std::initializer_list<BuyButtonBehavior*> buttons) {
    // The grant is copied into the callback because m_canShowResult is emptied when the page is
    // disabled, which may happen before the video is reported as watched.
    Watch({.name = m_eventName,
           .onWatched = [this, grant = *m_canShowResult] { OweGrant(grant); },
           .onSuccess = [this] { Collect(); }},
          buttons);
}

void CashPopup::CollectFrom(const Text& label) {
    // Settled before the credit, as a debt still listed when the page is disabled would be paid on
    // top of it.
    SettleOwed();
    Credit(CurrentHandler(), label, *m_canShowResult);
    // Emptied only after the credit has used it, and before the icons land, so that a second press
    // finds nothing to collect.
    m_canShowResult.reset();
    TavrosiSoundManager::Play("pp_collect");
    CloseWhenLanded({m_ppHandler, m_amHandler});
}

void CashPopup::OweGrant(const CanShowResult& grant) {
    // The exchange sets the flag and returns its old value, so only the first call for an offer
    // reaches the ledger.
    if (!std::exchange(m_isOwed, true)) OweCash(grant);
}

void CashPopup::OweCash(const CanShowResult& grant) {
    Owe(PromiseCash(m_wallet, grant.currency, grant.value, m_eventName));
}

void CashPopup::Credit(UIGivePPHandler& handler, const Text& label, const CanShowResult& grant) const {
    // Credits under the wallet kept at opening, as CurrWallet may have changed since.
    const WalletScope scope(m_wallet);
    handler.CollectPP(label.Owner().WorldPosition(), grant);
}

// Needs a kept grant, and so does CurrentHandler through it: both must run before m_canShowResult
// is reset.
bool CashPopup::IsPearlSide() const {
    return m_canShowResult->currency == _Pearl || m_canShowResult->currency == _Diamond;
}

UIGivePPHandler& CashPopup::CurrentHandler() const {
    return IsPearlSide() ? *m_ppHandler : *m_amHandler;
}

std::string CashPopup::AmountText(const CanShowResult& grant) {
    const auto amount = static_cast<float>(grant.value);
    return IsCash(grant.currency) ? UIPPText::GetCurrencySymbolText(amount)
                                  : UIPPText::GetCurrencyText(amount);
}

}  // namespace vidovaro
