/*
 * Connects the two kinds of mall row to their widgets. A sale row passes refreshes to its info
 * widget. An order row picks the widget for the stored state, polls it every frame and calls
 * NextState when it has finished, which refreshes the row and picks the next widget.
 */
#include "prizes/mall/item_rows.h"

#include "engine/text/text.h"
#include "prizes/mall/state_widgets.h"

namespace vidovaro {

void TavrosiOLMallItem::SetUp(int index, const TavrosiOLMallItemResources& resources) {
    // The base reads the price without calling the virtual UpdateAmount, so the info widget is not
    // refreshed before it has been bound to this row.
    TavrosiOLMallItemEntity::SetUp(index, resources);
    m_infoHandler->SetUp(*this);
    UpdateAmount();
}

void TavrosiOLMallItem::UpdateAmount() {
    TavrosiOLMallItemEntity::UpdateAmount();
    m_infoHandler->UpdateAmount();
}

void TavrosiOLMallItem::FillTexts() {
    TavrosiOLMallItemEntity::UpdateAmount();
    m_infoHandler->FillTexts();
}

RedeemStage TavrosiOLMallProcessItem::StepOf(State state) {
    switch (state) {
        case State::PayFreight: return RedeemStage::OrderRequest;
        case State::Pending: return RedeemStage::WaitingForTransfer;
        case State::InDelivering: return RedeemStage::Transferring;
        case State::Delivered: return RedeemStage::Delivering;
        // Info ends up here, as there is no order yet.
        default: return RedeemStage::Available;
    }
}

void TavrosiOLMallProcessItem::SetUp(int index, const TavrosiOLMallItemResources& resources) {
    TavrosiOLMallItemEntity::SetUp(index, resources);
    for (TavrosiOLMallStateEntity* widget : m_processStates) widget->SetUp(*this);
    UpdateAmount();
}

void TavrosiOLMallProcessItem::UpdateAmount() {
    TavrosiOLMallItemEntity::UpdateAmount();
    const State state = GetCurrState();
    // Cleared first, so that a state without a widget, such as one missing from m_processStates,
    // leaves null and not the widget of the state before.
    m_stateHandler = nullptr;
    for (TavrosiOLMallStateEntity* widget : m_processStates) {
        if (widget->GetState() == state) m_stateHandler = widget;
        widget->Owner().SetActive(widget->GetState() == state);
    }
    const auto goods = GetOrderedGoods();
    m_goodsText->SetText(goods ? goods->GetText() : "");
    m_track->Show(StepOf(state));
    if (m_stateHandler) m_stateHandler->UpdateAmount();
}

void TavrosiOLMallProcessItem::OnFrame() {
    if (m_stateHandler && m_stateHandler->IsFinished()) NextState();
}

void TavrosiOLMallProcessItem::OnStateChanged(State newState) {
    TavrosiOLMallItemEntity::OnStateChanged(newState);
    // This is still the widget of the state being left, because NextState refreshes the row only
    // afterwards. It is reset now so that a later order does not find it already finished.
    if (m_stateHandler) m_stateHandler->ResetFinished();
}

}  // namespace vidovaro
