#pragma once

#include <chrono>

#include "engine/scene/component.h"

namespace vidovaro {

class Image;
class TavrosiOLMall;
class TavrosiOLMallItemEntity;
class Text;

/// The confirmation of a purchase: shows the goods, the price, the freight and the waits, and sends the
/// request. It asks for nothing else.
class TavrosiOLMallOrderForm : public Component {
public:
    static constexpr const char* REDEEM_SUCCESS_TEXT = "Congratulations!\nItem is progressing.";

    Handle<Image> m_goodsImage;
    Handle<Text> m_goodsText;
    Handle<Text> m_priceText;
    Handle<Text> m_termsText;
    /// The waits that the terms tell of.
    std::chrono::minutes m_pendingTime{};
    std::chrono::minutes m_deliveryTime{};

    /// The row must hold a bundle.
    void Show(TavrosiOLMallItemEntity& item);
    void Hide();
    TavrosiOLMallItemEntity* GetCurrItem() const { return m_currItem; }
    /// Buys the item behind the page's waiting icon, and then shows how that went.
    void SendReview(TavrosiOLMall& mallPage);

private:
    Routine Purchase(Handle<TavrosiOLMall> page, Handle<TavrosiOLMallItemEntity> item);
    /// Ends in one answer, at once when nothing is sent.
    void Request(TavrosiOLMallItemEntity& item);
    void ReviewSuccessDelegate(TavrosiOLMallItemEntity& item);
    void ReviewFailDelegate() { m_waiting = false; }

    Handle<TavrosiOLMallItemEntity> m_currItem;
    bool m_waiting = false;
};

}  // namespace vidovaro
