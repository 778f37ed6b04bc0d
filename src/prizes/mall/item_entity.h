#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "prizes/mall/order_record.h"
#include "prizes/redeem/prize.h"

namespace vidovaro {

class Image;
class TavrosiOLMallItemResources;
struct TavrosiSDKMoreItem;

/// Base of the mall's rows: a bundle and its order. The order lives in the store alone, so the rows of one
/// index in both lists share it. It ends with the goods granted once, or with the price returned.
class TavrosiOLMallItemEntity : public Component, public MallOrderRecord {
public:
    /// A bundle for sale. Its price and freight are those of the currency's reward-rules item `m_index`.
    struct Item {
        std::string m_name;
        Currency m_currency = Currency::Invalid;
        int m_index = -1;
        Sprite m_icon;
        Prize m_prize;

        bool IsValid() const { return m_index != -1 && m_currency != Currency::Invalid; }
    };

    Handle<Image> m_icon;

    /// A row without a bundle hides itself.
    virtual void SetUp(int index, const TavrosiOLMallItemResources& resources);
    /// Puts the bundle on sale again.
    virtual void ResetMe();
    virtual void UpdateAmount();
    /// The balance from which the bundle is paid.
    virtual float GetCurrAmount() const;

    /// Stores the price and the goods, and moves on to the freight. Call it in the frame that takes the
    /// price.
    void StartOrder();
    /// Pays with a coupon, or else with coins, and moves on. False when nothing was paid, as also before the
    /// time service has answered.
    bool PayFreight();
    /// Does nothing from Delivered, nor past the freight before the time service has answered.
    void NextState();
    void ReturnCurrencyBack();

    using MallOrderRecord::GetCurrState;
    State GetCurrState() const { return GetCurrState(GetSaveText()); }
    bool CanRedeem() const { return CanAfford(GetCurrAmount(), m_price); }
    /// A coupon or the coins pay the freight.
    static bool CanPayFreight();
    /// Null without a bundle, and until the reward rules have one for it.
    const TavrosiSDKMoreItem* GetVoskItem();
    /// How many videos pay the freight.
    int GetFreightVideos() const;
    /// What the running order delivers; nothing when that cannot be read.
    std::optional<Prize> GetOrderedGoods() const;

    Currency GetCurrency() const { return m_data ? m_data->m_currency : Currency::Amber; }
    int GetIndex() const { return m_index; }
    const Item* GetData() const { return m_data ? &*m_data : nullptr; }
    float GetPrice() const { return m_price; }
    int GetAdNumber() const { return GetAdsCount(GetSaveText()); }
    DateTime GetItemPendingTime() const { return GetPendingTime(GetSaveText()); }
    using MallOrderRecord::GetInDeliveringDate;
    DateTime GetInDeliveringDate() const { return GetInDeliveringDate(GetSaveText()); }

protected:
    virtual void OnStateChanged(State newState);

private:
    std::string GetSaveText() const;
    void ReadPrice();
    void Deliver();
    /// Gives back the coupon or the coins that paid the freight.
    void ReturnFreight();

    int m_index = -1;
    std::optional<Item> m_data;
    const TavrosiSDKMoreItem* m_item = nullptr;
    float m_price = 0;
};

/// The bundles that the mall sells.
class TavrosiOLMallItemResources : public Component {
public:
    std::vector<TavrosiOLMallItemEntity::Item> m_items;

    /// Null when there is no valid bundle at that index.
    const TavrosiOLMallItemEntity::Item* GetData(int index) const;
};

}  // namespace vidovaro
