/*
 * Carries one bundle's order from the sale through freight and waiting to its end. StartOrder
 * stores price and goods, PayFreight takes the payment, and NextState advances the stored state by
 * one step. On Delivered the goods are granted, or price and freight are returned if the goods
 * cannot be read. The row itself keeps only the bundle and its current price; state, order and
 * freight are read from the store under the key from GetSaveText.
 */
#include "prizes/mall/item_entity.h"

#include "engine/core/format.h"
#include "engine/core/prefs.h"
#include "engine/graphics/image.h"
#include "framework/time/time_handler.h"
#include "game/player/game_user_data.h"
#include "prizes/record/dumbrel_user_data.h"
#include "prizes/redeem/stored_order.h"
#include "prizes/rules/pp_card_handler.h"
#include "prizes/wallet/deliveries.h"
#include "sdk/rules/rules_api.h"

namespace vidovaro {

void TavrosiOLMallItemEntity::SetUp(int index, const TavrosiOLMallItemResources& resources) {
    m_index = index;
    const Item* data = resources.GetData(index);
    m_data = data ? std::optional(*data) : std::nullopt;
    // The cached rules item belongs to the previous bundle; unless it is dropped before ReadPrice,
    // GetVoskItem would keep returning it and the row would show the old price.
    m_item = nullptr;
    Owner().SetActive(data != nullptr);
    if (data) m_icon->sprite = data->m_icon;
    ReadPrice();
}

void TavrosiOLMallItemEntity::ResetMe() {
    SetCurrState(GetSaveText(), State::Info, true);
    Prefs::Erase(OrderKey(GetSaveText()));
    ClearFreight(GetSaveText());
    UpdateAmount();
}

void TavrosiOLMallItemEntity::UpdateAmount() {
    ReadPrice();
}

float TavrosiOLMallItemEntity::GetCurrAmount() const {
    return TavrosiDumbrelUserData::GetCarats(GetCurrency());
}

void TavrosiOLMallItemEntity::StartOrder() {
    if (!m_data || GetCurrState() != State::Info) return;
    // Saved before the state moves on, so an order past Info already has its price and goods to
    // deliver or refund.
    StoredOrder::Save(OrderKey(GetSaveText()), m_price, m_data->m_prize);
    NextState();
}

bool TavrosiOLMallItemEntity::PayFreight() {
    // The time is checked before anything is taken, because NextState refuses to pass the freight
    // without it and the player would have paid for no progress.
    if (GetCurrState() != State::PayFreight || !ServerTimeKnown()) return false;
    if (TavrosiDumbrelUserData::GetCoupons() > 0) {
        TavrosiDumbrelUserData::RemoveCoupons(1);
        SetBoughtByCoupon(GetSaveText());
    } else if (CanAffordSkip()) {
        const int price = PrizeTable::I().SKIP_PRICE;
        TavrosiGameUserData::RemoveCoins(price);
        // The amount is noted, not just the fact, so that a refund gives back what was taken even
        // if SKIP_PRICE has changed since.
        SetFreightCoins(GetSaveText(), price);
    } else {
        return false;
    }
    NextState();
    return true;
}

bool TavrosiOLMallItemEntity::CanPayFreight() {
    return TavrosiDumbrelUserData::GetCoupons() > 0 || CanAffordSkip();
}

void TavrosiOLMallItemEntity::NextState() {
    if (const State state = GetCurrState(); state < State::Delivered) {
        // The states are consecutive numbers with Delivered as the last, so adding 1 below it
        // stays within the enum. A new state has to be placed in the order in which it is passed.
        const auto next = State{static_cast<int>(state) + 1};
        // After the freight come the waits, which start and end on the service's clock.
        if (next > State::PayFreight && !ServerTimeKnown()) return;
        // Stored before OnStateChanged grants anything, so a repeated call finds Delivered and
        // cannot deliver a second time.
        SetCurrState(GetSaveText(), next, false);
        OnStateChanged(next);
    }
    UpdateAmount();
}

void TavrosiOLMallItemEntity::OnStateChanged(State newState) {
    if (newState == State::PayFreight) ClearFreight(GetSaveText());
    if (newState == State::Delivered) Deliver();
}

void TavrosiOLMallItemEntity::Deliver() {
    if (const auto goods = GetOrderedGoods()) {
        goods->Grant();
        Deliveries::Note(*goods);
    } else {
        // Both parts of the payment go back: an order stored at 20 with freight paid by coupon
        // returns 20 and one coupon.
        ReturnCurrencyBack();
        ReturnFreight();
    }
    // Paid for or returned, the freight is settled: nothing can give it back again.
    ClearFreight(GetSaveText());
}

void TavrosiOLMallItemEntity::ReturnCurrencyBack() {
    // The price at the time of ordering counts: stored at 20 and now 25, the order returns 20. The
    // current price is only the fallback when no amount can be loaded.
    const float paid = StoredOrder::Load(OrderKey(GetSaveText())).amount.value_or(m_price);
    if (paid <= 0) return;
    TavrosiPPCardHandler::CollectCash(NameOf(GetCurrency()), TavrosiPPCardHandler::FreeAM, paid);
    TavrosiPPCardHandler::UpdateAllCash();
}

void TavrosiOLMallItemEntity::ReturnFreight() {
    // An order that passed the freight without PayFreight has neither mark, so nothing is returned
    // for it.
    if (IsBoughtByCoupon(GetSaveText())) TavrosiDumbrelUserData::AddCoupons(1);
    if (const int coins = GetFreightCoins(GetSaveText()); coins > 0) TavrosiGameUserData::AddCoins(coins);
}

const TavrosiSDKMoreItem* TavrosiOLMallItemEntity::GetVoskItem() {
    // A failed lookup is not remembered, so each refresh tries again until the reward rules have
    // the item. Until then ReadPrice yields 0.
    if (!m_item && m_data)
        m_item = TavrosiSDKMoreApi::TavrosiSDKMoreItemByIndex(NameOf(GetCurrency()), m_data->m_index);
    return m_item;
}

void TavrosiOLMallItemEntity::ReadPrice() {
    const TavrosiSDKMoreItem* item = GetVoskItem();
    m_price = item ? static_cast<float>(item->value) : 0;
}

int TavrosiOLMallItemEntity::GetFreightVideos() const {
    return m_item ? m_item->GetConditionValue(TavrosiSDKMoreItemCondition::kShowAdNumber).value_or(0) : 0;
}

std::optional<Prize> TavrosiOLMallItemEntity::GetOrderedGoods() const {
    const auto goods = StoredOrder::Load(OrderKey(GetSaveText())).prize;
    // An empty prize counts as unreadable, which makes Deliver refund the order instead of
    // granting nothing.
    return goods && !goods->IsEmpty() ? goods : std::nullopt;
}

std::string TavrosiOLMallItemEntity::GetSaveText() const {
    // m_index is the bundle's position in m_items, not its index in the reward rules. Moving a
    // bundle or changing its currency therefore cuts it off from its stored order.
    return Format("AM_OUTLET_{0}_{1}", NameOf(GetCurrency()), m_index);
}

const TavrosiOLMallItemEntity::Item* TavrosiOLMallItemResources::GetData(int index) const {
    if (index < 0 || index >= std::ssize(m_items)) return nullptr;
    const auto& item = m_items[static_cast<std::size_t>(index)];
    return item.IsValid() ? &item : nullptr;
}

}  // namespace vidovaro
