/*
 * Fills an item's row from its stored stage, its amount and the balance. UpdateAmount is the full
 * path: it reads the amount, writes the texts and the meter, then shows and refreshes the current
 * stage's widget, which may end the stage and so lead back into UpdateAmount. FillTexts stops
 * after the texts. The current wallet decides the save text, where the amount comes from and which
 * widgets serve a stage, so the same row answers differently once the wallet changes.
 */
#include "prizes/redeem/package_entity.h"

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "framework/localisation/localizer.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/redeem/exchange_panel.h"
#include "prizes/redeem/redeem_entity_page.h"
#include "prizes/redeem/stored_order.h"
#include "prizes/redeem/video_stages.h"
#include "prizes/rules/pp_card_handler.h"
#include "prizes/wallet/withdrawals.h"
#include "sdk/rules/rules_api.h"

namespace vidovaro {
namespace {

namespace Record = TavrosiDumbrelUserData;
using TavrosiPPCardHandler::IsNormalWallet;

constexpr float kFallbackAmount = 200;

// Parts that are not shown stay in the list, because UpdateStatus has to hide them.
struct StagePart {
    StageWidget* widget;
    bool shown;
};

/// The item's widgets, and which of them belongs to the stage in the current wallet.
std::vector<StagePart> PartsOf(const TavrosiPackageEntity& item, RedeemStage stage) {
    using enum RedeemStage;
    const bool normal = IsNormalWallet();
    // Processing and OrderRequest have two widgets each, the Rule2 one for the normal wallet, so
    // at most one part is ever shown. Available and Redeemed match none, which hides them all.
    std::vector<StagePart> parts{{item.m_processingHandler, stage == Processing && !normal},
                                 {item.m_processingHandlerRule2, stage == Processing && normal},
                                 {item.m_orderHandler, stage == OrderRequest && !normal},
                                 {item.m_orderHandlerRule2, stage == OrderRequest && normal},
                                 {item.m_feeHandler, stage == WaitingForTransfer},
                                 {item.m_transferringHandler, stage == Transferring},
                                 {item.m_transferFailedHandler, stage == TransferFailed},
                                 {item.m_congratsHandler, stage == Delivering}};
    // Callers use the widgets without a null check, so those the row leaves out go here.
    std::erase_if(parts, [](const StagePart& part) { return !part.widget; });
    return parts;
}

std::string AmountText(Currency currency, float amount) {
    if (TavrosiPPCardHandler::IsCash(currency)) return UIPPText::GetCurrencySymbolText(amount);
    const int whole = Saturate(amount);
    return currency == Currency::Diamond ? UIPPText::GetDiaSymbolText(whole)
                                         : UIPPText::GetGoldSymbolText(whole);
}

}  // namespace

void TavrosiPackageEntity::SetUp(TavrosiRedeemEntityPage& redeemUI, GameEntity* /*gameEntity*/) {
    m_redeemUI = redeemUI;
    // Only the widgets matter here; the stage passed just fills the unused flags.
    for (const StagePart& part : PartsOf(*this, RedeemStage::Available)) part.widget->SetOwned(*this);
}

Sprite TavrosiPackageEntity::GetIconSprite() const {
    return m_icon ? m_icon->sprite : Sprite{};
}

std::string TavrosiPackageEntity::GetPriceText() const {
    return m_targetText ? m_targetText->GetText() : std::string{};
}

std::string TavrosiPackageEntity::GetSaveText() const {
    return Format("{0}{1}", NameOf(m_currency), TavrosiPPCardHandler::SaveSufix());
}

float TavrosiPackageEntity::GetCurrAmount() const {
    return Record::GetCarats(m_currency);
}

bool TavrosiPackageEntity::IsWholeBalance() const {
    return Is24HExchangeEvent() || !IsNormalWallet();
}

// A whole-balance item is priced by what the row shows: the stored amount while an order runs, the
// balance otherwise. The others are looked up by id, and an id outside the table gives nothing.
std::optional<Prize> TavrosiPackageEntity::GetPrize() const {
    if (IsWholeBalance()) return PrizeTable::I().ForBalance(ShownAmount());
    return PrizeTable::I().Find(m_currency, m_id);
}

std::string TavrosiPackageEntity::GetPrizeText() const {
    // The running order's own prize comes first, since GetPrize works from the table and would not
    // tell what that order stored.
    auto prize = IsDirty() ? StoredOrder::Load(OrderKey()).prize : std::nullopt;
    if (!prize) prize = GetPrize();
    return prize ? prize->GetText() : std::string{};
}

std::string TavrosiPackageEntity::GetTermsText() const {
    const PrizeTable& table = PrizeTable::I();
    if (!IsNormalWallet()) {
        return Localised("MENU_SENDREVIEW_WITHDRAW_TERMS_TEXT", table.PROCESSING_VIDEOS,
                         table.PROCESSING_TIME.count(), table.TRANSFER_TIME.count());
    }
    return Localised(
        "MENU_SENDREVIEW_TERMS_TEXT", table.ORDER_VIDEOS, kOrderRequestTime.count(), table.SKIP_PRICE,
        table.TRANSFER_TIME.count(),
        Localised(Is24HExchangeEvent() ? "MENU_SENDREVIEW_RESTART_TEXT" : "MENU_SENDREVIEW_REFUND_TEXT"));
}

void TavrosiPackageEntity::UpdateAmount() {
    ReadAmount();
    ShowAmount();
    ShowSavings();
    UpdateStatus();
    // Asked only after UpdateStatus, which may have moved the item to another stage.
    if (IsRedeemed()) Owner().SetActive(false);
}

void TavrosiPackageEntity::FillTexts() {
    ReadAmount();
    ShowAmount();
    if (m_savingsText) m_savingsText->SetText(SavingsText());
}

// Must run before anything that uses m_targetAmount. A withdrawal takes its amount from the
// wallet's list and returns early, leaving m_item as it was.
void TavrosiPackageEntity::ReadAmount() {
    if (!IsNormalWallet()) {
        m_targetAmount = Withdrawals(TavrosiPPCardHandler::CurrWallet).GetAmount(m_id);
        m_adsShowNumber = PrizeTable::I().PROCESSING_VIDEOS;
        return;
    }
    // The 24-hour item has id -1 and so reads entry 0, from which it keeps the video count; its
    // amount is replaced at the end.
    const int index = std::max(m_id, 0);
    m_item = TavrosiSDKMoreApi::TavrosiSDKMoreItemByIndex(NameOf(m_currency), index);
    m_targetAmount = m_item ? static_cast<float>(m_item->value) : -1;
    if (m_item)
        m_adsShowNumber = m_item->GetConditionValue(TavrosiSDKMoreItemCondition::kShowAdNumber).value_or(0);
    // Reached with no item or with a negative value; a value of 0 is kept.
    if (m_targetAmount < 0) {
        m_targetAmount = TavrosiPPCardHandler::GetTargetAmount(NameOf(m_currency), index, kFallbackAmount);
    }
    if (Is24HExchangeEvent()) m_targetAmount = PPWinRealHandler::Get24hAmount();
}

float TavrosiPackageEntity::ShownAmount() const {
    // Once an order runs, the balance has already been lowered, so the amount comes from the order
    // and not from the wallet.
    if (IsDirty()) return StoredOrder::Load(OrderKey()).amount.value_or(m_targetAmount);
    return IsWholeBalance() ? GetCurrAmount() : m_targetAmount;
}

void TavrosiPackageEntity::ShowAmount() {
    const std::string amount = AmountText(m_currency, ShownAmount());
    for (Text* label : {m_targetText, m_targetText2, m_targetText3}) {
        if (label) label->SetText(amount);
    }
    if (m_prizeText) m_prizeText->SetText(GetPrizeText());
}

void TavrosiPackageEntity::ShowSavings() {
    const float saved = std::min(GetCurrAmount(), m_targetAmount);
    // A whole-balance item can be requested with any balance above 0, however far it is from the
    // target; the others need the full amount.
    if (m_shortMark) m_shortMark->SetActive(IsWholeBalance() ? GetCurrAmount() <= 0 : !CanRedeem());
    // A balance of 30 toward 120 fills 0.25; one of 150 is capped at 120 and fills 1. A target of
    // 0 or less counts as full, which also avoids dividing by zero.
    if (m_savingsMeter) m_savingsMeter->fillAmount = m_targetAmount > 0 ? saved / m_targetAmount : 1;
    if (m_savingsText) m_savingsText->SetText(SavingsText());
}

std::string TavrosiPackageEntity::SavingsText() const {
    return Localised("MENU_REDEEM_SAVINGS_FORMAT", std::min(GetCurrAmount(), m_targetAmount), m_targetAmount);
}

void TavrosiPackageEntity::UpdateStatus() {
    const RedeemStage stage = GetStage();
    // Runs at every refresh in these stages, so SetItemPurchased has to bear being repeated.
    if (stage == RedeemStage::OrderRequest || stage == RedeemStage::WaitingForTransfer) {
        TavrosiRedeemEntityPage::SetItemPurchased();
    }
    if (m_redeemHolder) m_redeemHolder->SetActive(stage == RedeemStage::Available);
    if (m_track) m_track->Show(stage);

    const std::vector<StagePart> parts = PartsOf(*this, stage);
    // All parts are switched before the shown one is refreshed. That refresh may end the stage and
    // run UpdateStatus again from within; in a single loop, the flags worked out for the old stage
    // would then be applied over the new ones.
    for (const StagePart& part : parts) part.widget->Owner().SetActive(part.shown);
    for (const StagePart& part : parts) {
        if (part.shown) part.widget->UpdateAmount();
    }
}

// Like the getters below, reads the record under the current wallet's save text.
DateTime TavrosiPackageEntity::GetItemDeliveryTime() const {
    return Record::GetItemDeliveryTime(GetSaveText(), m_id);
}

int TavrosiPackageEntity::GetItemDeliveryAdNumber() const {
    return Record::GetItemDeliveryAds(GetSaveText(), m_id);
}

DateTime TavrosiPackageEntity::GetDeliveringDate() const {
    return Record::GetDeliveringDate(GetSaveText(), m_id);
}

DateTime TavrosiPackageEntity::GetTransferringDate() const {
    return Record::GetTransferringDate(GetSaveText(), m_id);
}

}  // namespace vidovaro
