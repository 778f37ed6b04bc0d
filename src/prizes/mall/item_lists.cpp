/*
 * Fills and refreshes the rows of the mall's two lists. Rows are matched to bundles by position,
 * so the same position in both lists means the same order. The order list additionally hides rows
 * without an order and can clear delivered ones.
 */
#include "prizes/mall/item_lists.h"

#include "engine/graphics/canvas_group.h"
#include "prizes/mall/item_entity.h"
#include "prizes/mall/mall_page.h"

namespace vidovaro {

void MallList::SetUp(const TavrosiOLMall& mallPage) {
    for (int index = 0; TavrosiOLMallItemEntity * row : m_items) row->SetUp(index++, *mallPage.m_rsManager);
}

void MallList::UpdateAmount() {
    for (TavrosiOLMallItemEntity* row : m_items) row->UpdateAmount();
}

void MallList::Show() {
    Owner().SetActive(true);
    EnableInteractable();
    UpdateAmount();
}

void MallList::EnableInteractable() {
    m_canvasGroup->interactable = true;
}

void MallList::DisableInteractable() {
    m_canvasGroup->interactable = false;
}

void TavrosiOLDeliverHandler::UpdateAmount() {
    MallList::UpdateAmount();
    bool anyOrder = false;
    for (TavrosiOLMallItemEntity* row : m_items) {
        // Info means that the bundle is merely on sale, so its row has no place among the orders.
        const bool ordered = row->GetCurrState() != MallOrderState::Info;
        row->Owner().SetActive(ordered);
        anyOrder |= ordered;
    }
    m_emptyNote->SetActive(!anyOrder);
}

void TavrosiOLDeliverHandler::CheckDelivered() {
    for (TavrosiOLMallItemEntity* row : m_items) {
        // Orders in any other state are left alone, since a reset erases the stored price and
        // goods.
        if (row->GetCurrState() == MallOrderState::Delivered) row->ResetMe();
    }
}

}  // namespace vidovaro
