#pragma once

#include "engine/scene/component.h"
#include "prizes/rules/currency.h"

namespace vidovaro {

class Image;
class TavrosiPackageEntity;
class TavrosiRedeemEntityPage;
class Text;

/// The request dialog: shows an item's price, its prize and every video and wait between them, and
/// submits the request. The page hears the answer.
class TavrosiSendReviewHandler : public Component {
public:
    Handle<Image> m_itemImage;
    Handle<Text> m_valueText;
    Handle<Text> m_hintText;
    Handle<Text> m_hint2Text;

    void Show(TavrosiPackageEntity& item);
    void Hide() { Owner().SetActive(false); }
    bool IsShowing() const { return Owner().IsActive(); }

    /// Submits the shown item; true when the request was sent or needed no sending.
    bool SendReview(TavrosiRedeemEntityPage& page);
    /// Asks for the whole balance of the item's currency.
    bool SendReviewAllAmount(TavrosiPackageEntity& item, TavrosiRedeemEntityPage& page);

    /// Pays for a UIPPDiamondEx: an offer with the `m_currency` and `m_id` of its price.
    template <class Exchange, class Page>
    bool SendExReview(Exchange& exchange, Page& page) {
        m_redeemPackage = nullptr;
        return SendByIndex(exchange.m_currency, exchange.m_id, page,
                           [offer = Handle<Exchange>(exchange), asker = Handle<Page>(page)](bool success) {
                               if (offer && asker) asker->OnDiaExCallback(*offer, success);
                           });
    }

private:
    using Answer = std::function<void(bool success)>;

    bool SendByIndex(Currency currency, int index, TavrosiRedeemEntityPage& page, const Answer& answer);
    /// The reward rules answer a request that they did not send at once, and any other later.
    bool Await(bool sent, TavrosiRedeemEntityPage& page);

    Handle<TavrosiPackageEntity> m_redeemPackage;
};

}  // namespace vidovaro
