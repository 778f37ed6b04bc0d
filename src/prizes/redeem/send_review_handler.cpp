/*
 * Turns the item shown in the dialog into a request to the reward rules and brings the answer back
 * to the page. Show stores the item that SendReview later submits. SendReview completes a skin on
 * the spot, sends a priced item by currency and id, and leaves a whole balance of the normal
 * wallet to SendReviewAllAmount. Requests that reach the rules end in Await, which closes the
 * dialog and starts the page's wait.
 */
#include "prizes/redeem/send_review_handler.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "framework/localisation/localizer.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/redeem/package_entity.h"
#include "prizes/redeem/redeem_entity_page.h"
#include "prizes/rules/pp_card_handler.h"
#include "prizes/wallet/withdrawals.h"
#include "sdk/rules/rules_api.h"

namespace vidovaro {
namespace {

// The answer may come long after the request, so item and page are held as handles and checked on
// arrival; if either is gone, the answer is dropped.
auto AnswerFor(Handle<TavrosiPackageEntity> item, Handle<TavrosiRedeemEntityPage> page) {
    return [item, page](bool success) {
        if (!item || !page) return;
        // Handled as the normal wallet's, whichever wallet is open by then, so that TakePrice
        // copies the rules' balance instead of looking for a stored withdrawal.
        const TavrosiPPCardHandler::WalletScope paidFrom(Wallet::Normal);
        success ? page->OnItemRedeemed(*item) : page->OnItemRedeemFailed(*item);
    };
}

/// A callback of the reward rules that tells `answer` nothing but the outcome.
auto Telling(const std::function<void(bool)>& answer, bool success) {
    // Copies `answer`, because the rules may call back after the caller's own has gone out of
    // scope.
    return [answer, success](const auto&, const auto&) { answer(success); };
}

bool Refuse(TavrosiRedeemEntityPage& page) {
    page.ShowPopupText(Localised("MENU_REDEEM_FAILED_TEXT"));
    return false;
}

}  // namespace

void TavrosiSendReviewHandler::Show(TavrosiPackageEntity& item) {
    Owner().SetActive(true);
    m_redeemPackage = item;
    m_itemImage->sprite = item.GetIconSprite();
    m_valueText->SetText(item.IsWholeBalance() ? UIPPText::GetCurrencySymbolText(item.GetCurrAmount())
                                               : item.GetPriceText());
    m_hintText->SetText(Localised("MENU_SENDREVIEW_PRIZE_TEXT", item.GetPrizeText()));
    m_hint2Text->SetText(item.GetTermsText());
}

bool TavrosiSendReviewHandler::SendReview(TavrosiRedeemEntityPage& page) {
    TavrosiPackageEntity* item = m_redeemPackage;
    // The item is null before the first Show and after SendExReview, which clears it. A skin needs
    // no prize; any other item without one is refused.
    if (!item || item->IsDirty() || (!item->IsSkin() && !item->GetPrize())) return Refuse(page);
    if (item->IsSkin()) {
        page.OnItemRedeemed(*item);
        return true;
    }
    if (!item->IsWholeBalance())
        return SendByIndex(item->m_currency, item->m_id, page, AnswerFor(item, page));

    // The 24-hour item only moves its panel on; SendReviewAllAmount makes its request.
    if (!TavrosiPPCardHandler::IsNormalWallet()) {
        // Must come before OnItemRedeemed, whose TakePrice reads this amount back.
        Withdrawals(TavrosiPPCardHandler::CurrWallet).SetAmount(item->m_id, item->GetCurrAmount());
        page.OnItemRedeemed(*item);
    }
    // In the normal wallet, true means only that the dialog has closed: nothing has been requested
    // or paid yet.
    Hide();
    return true;
}

bool TavrosiSendReviewHandler::SendReviewAllAmount(TavrosiPackageEntity& item,
                                                   TavrosiRedeemEntityPage& page) {
    m_redeemPackage = item;
    const Answer answer = AnswerFor(item, page);
    const bool sent = TavrosiSDKMoreApi::SendReviewWithAllAmount(
        NameOf(item.m_currency), Telling(answer, true), Telling(answer, false));
    return Await(sent, page);
}

bool TavrosiSendReviewHandler::SendByIndex(Currency currency, int index, TavrosiRedeemEntityPage& page,
                                           const Answer& answer) {
    const auto* priced = TavrosiSDKMoreApi::TavrosiSDKMoreItemByIndex(NameOf(currency), index);
    // Nothing is priced at this index, so no request is made and `answer` is not called; the
    // caller learns of it from the false result.
    if (!priced) return Refuse(page);
    return Await(TavrosiSDKMoreApi::SendReviewByItem(*priced, Telling(answer, true), Telling(answer, false)),
                 page);
}

bool TavrosiSendReviewHandler::Await(bool sent, TavrosiRedeemEntityPage& page) {
    Hide();
    // A request that was not sent has had its answer already, and with it CloseRequest. Raising
    // the icon after that would leave the page waiting with nothing to end it.
    if (sent) page.ShowWaitingIcon();
    return sent;
}

}  // namespace vidovaro
