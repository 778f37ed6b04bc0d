#pragma once

#include "framework/pages/ui_page.h"

namespace vidovaro {

class TavrosiOLDeliverHandler;
class TavrosiOLItemHandler;
class TavrosiOLMallItemEntity;
class TavrosiOLMallItemResources;
class TavrosiOLMallOrderForm;

/// The notice that explains coupons.
class TavrosiOLMallCouponInform : public Component {
public:
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
};

/// The mall, which sells bundles of chips and coins for carats. The list of orders opens over the list of
/// bundles.
class TavrosiOLMall : public TavrosiUIPage {
public:
    static constexpr const char* AM_OUTLET_OPEN = "ZUP_QX_1102_AM_OUTLET_OPEN";

    Handle<TavrosiOLMallItemResources> m_rsManager;
    Handle<TavrosiOLItemHandler> m_itemHandler;
    Handle<TavrosiOLDeliverHandler> m_deliverHandler;
    /// While it shows, the page takes no press.
    Handle<Node> m_waitingIcon;
    Handle<TavrosiOLMallOrderForm> m_orderForm;
    Handle<TavrosiOLMallCouponInform> m_couponInformPopup;

    /// The mall is locked until it is opened, and then stays open.
    static bool IsOpen();
    static void Open();

    void ShowItems();
    void ShowOrders();
    void OnButtonClicked(Button& button) override;
    /// The list of bundles, which the page opens on, and the counters.
    void FillTexts() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;

private:
    void ShowOrderForm(TavrosiOLMallItemEntity* item);
    void CancelOrderForm();
    void CloseCouponNotice();
};

}  // namespace vidovaro
