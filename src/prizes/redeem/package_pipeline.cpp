// The stage transitions of TavrosiPackageEntity. Each is done within one frame, and so is stored together
// with its grant or refund; ItemOrder stores those that may also be decided away from the row. Those that
// start or end a wait, or pass a stage that a deadline may have ended, wait for the time service.

#include "framework/time/time_handler.h"
#include "prizes/redeem/package_entity.h"
#include "prizes/redeem/redeem_entity_page.h"
#include "prizes/redeem/stored_order.h"
#include "prizes/rules/pp_card_handler.h"
#include "prizes/wallet/deliveries.h"

namespace vidovaro {

namespace Record = TavrosiDumbrelUserData;
using TavrosiPPCardHandler::IsNormalWallet;

ItemOrder TavrosiPackageEntity::Order() const {
    return {.saveText = GetSaveText(),
            .id = m_id,
            .currency = m_currency,
            .wallet = TavrosiPPCardHandler::CurrWallet};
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
    if (!ServerTimeKnown() || !IsProcessing()) return;
    Order().EndProcessing(success, m_targetAmount);
    OnStageEnded(RedeemStage::Processing);
}

void TavrosiPackageEntity::OrderRequestEnd(bool success) {
    if (!ServerTimeKnown() || !IsOrderRequest()) return;
    Order().EndOrderRequest(success, m_targetAmount);
    OnStageEnded(RedeemStage::OrderRequest);
}

void TavrosiPackageEntity::OnStageEnded(RedeemStage ended) {
    const bool success = !IsAvailable();
    UpdateAmount();
    if (ended == RedeemStage::Processing) {
        m_redeemUI->OnItemProcessEndNew(*this, success);
    } else {
        // The player is told here, so not again when the page opens next.
        if (!success) Order().TakeRunOutNotice();
        m_redeemUI->OnItemOrderEnd(success);
    }
}

void TavrosiPackageEntity::WaitingForTransferEnd() {
    if (!ServerTimeKnown() || !IsWaitingForTransfer()) return;
    Record::SetItemTransferring(GetSaveText(), m_id);
    UpdateAmount();
    m_redeemUI->OnItemOrderEnd(true);
}

void TavrosiPackageEntity::TransferringEnd() {
    if (!ServerTimeKnown() || !IsTransferring()) return;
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
    Order().Clear();
    UpdateAmount();
    m_redeemUI->TransferFailedEnd(*this);
}

void TavrosiPackageEntity::DeliveringEnd() {
    if (!IsDelivering()) return;
    if (IsSkin() || !IsNormalWallet()) {
        Record::SetItemRedeemed(GetSaveText(), m_id);
    } else {
        Order().Clear();
    }
    UpdateAmount();
    m_redeemUI->OnItemDelivered(*this);
}

void TavrosiPackageEntity::ReturnCurrencyBack() {
    Order().ReturnCurrencyBack(m_targetAmount);
}

}  // namespace vidovaro
