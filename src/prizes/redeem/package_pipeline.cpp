// The stage transitions of TavrosiPackageEntity. Each is done within one frame, and so is stored together
// with its grant or refund.

#include "engine/core/format.h"
#include "engine/core/prefs.h"
#include "prizes/popups/pp_show_helper.h"
#include "prizes/redeem/package_entity.h"
#include "prizes/redeem/redeem_entity_page.h"
#include "prizes/redeem/stored_order.h"
#include "prizes/rules/pp_card_handler.h"
#include "prizes/wallet/deliveries.h"

namespace vidovaro {

namespace Record = TavrosiDumbrelUserData;
using TavrosiPPCardHandler::IsNormalWallet;

std::string TavrosiPackageEntity::OrderKey() const {
    return Format("ZUP_Q_ORDER_{0}_{1}", GetSaveText(), m_id);
}

void TavrosiPackageEntity::ClearOrder() {
    Record::ResetItemRedeem(GetSaveText(), m_id);
    Prefs::Erase(OrderKey());
}

void TavrosiPackageEntity::StartProcessing() {
    if (IsDirty()) return;
    if (IsSkin()) {
        StoredOrder::Save(OrderKey(), 0, {});
    } else {
        ReadAmount();
        const auto prize = IsWholeBalance() ? PrizeTable::I().ForBalance(m_targetAmount) : GetPrize();
        StoredOrder::Save(OrderKey(), m_targetAmount, prize.value_or(Prize{}));
    }
    Record::SetItemProcessing(GetSaveText(), m_id);
    UpdateStatus();
}

void TavrosiPackageEntity::ProcessingEnd(bool success) {
    if (!IsProcessing()) return;
    if (success) {
        (IsNormalWallet() ? Record::SetItemOrderRequest : Record::SetWaitingForTransfer)(GetSaveText(), m_id);
        TavrosiRedeemEntityPage::SetItemPurchased();
    } else {
        ReturnCurrencyBack();
        ClearOrder();
    }
    UpdateAmount();
    m_redeemUI->OnItemProcessEndNew(*this, success);
}

void TavrosiPackageEntity::OrderRequestEnd(bool success) {
    if (!IsOrderRequest()) return;
    if (success) {
        Record::SetWaitingForTransfer(GetSaveText(), m_id);
    } else {
        ReturnCurrencyBack();
        ClearOrder();
    }
    UpdateAmount();
    m_redeemUI->OnItemOrderEnd(success);
}

void TavrosiPackageEntity::WaitingForTransferEnd() {
    if (!IsWaitingForTransfer()) return;
    Record::SetItemTransferring(GetSaveText(), m_id);
    UpdateAmount();
    m_redeemUI->OnItemOrderEnd(true);
}

void TavrosiPackageEntity::TransferringEnd() {
    if (!IsTransferring()) return;
    const auto prize = StoredOrder::Load(OrderKey()).prize;
    if (prize && (IsSkin() || !prize->IsEmpty())) {
        prize->Grant();
        Record::SetItemDelivering(GetSaveText(), m_id);
        Deliveries::Note(*prize);
    } else {
        Record::SetTransferFailed(GetSaveText(), m_id);
        ReturnCurrencyBack();
    }
    UpdateAmount();
    m_redeemUI->UpdateAmounts();
}

void TavrosiPackageEntity::TransferringFailedEnd() {
    if (!IsTransferFailed()) return;
    ClearOrder();
    UpdateAmount();
    m_redeemUI->TransferFailedEnd(*this);
}

void TavrosiPackageEntity::DeliveringEnd() {
    if (!IsDelivering()) return;
    if (IsSkin() || !IsNormalWallet()) {
        Record::SetItemRedeemed(GetSaveText(), m_id);
    } else {
        ClearOrder();
    }
    UpdateAmount();
    m_redeemUI->OnItemDelivered(*this);
}

void TavrosiPackageEntity::ReturnCurrencyBack() {
    const float amount = StoredOrder::Load(OrderKey()).amount.value_or(m_targetAmount);
    if (amount <= 0 || IsSkin()) return;
    if (IsNormalWallet()) {
        TavrosiPPCardHandler::CollectCash(NameOf(m_currency), PPShowHelper::GetEventName(m_currency), amount);
        TavrosiPPCardHandler::UpdateAllCash();
    } else {
        Record::AddCarats(NameOf(m_currency), amount);
    }
    TavrosiRedeemEntityPage::_isDirty = true;
}

}  // namespace vidovaro
