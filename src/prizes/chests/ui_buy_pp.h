#pragma once

#include "framework/pages/ui_page.h"

namespace vidovaro {

class Text;
class Toast;
class UIGivePPHandler;

/// A row of the pearl shop. It sits on the row's button.
class UIPPItem : public Component {
public:
    int m_carats = 0;
    /// In coins.
    int m_price = 0;
    Handle<Text> m_caratsText;
    Handle<Text> m_priceText;
    /// The lock on the button while the player's coins fall short of the price.
    Handle<Node> m_shortMark;

    bool CanBuy() const;

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// The shop that sells pearls for coins.
class UIBuyPP : public TavrosiUIPage {
public:
    static inline Handle<UIBuyPP> I;

    Handle<Toast> m_popupText;
    Handle<UIGivePPHandler> m_ppHandler;

    /// Credits the row's pearls, without taking its price.
    void Collect(const UIPPItem& row);
    void ShowPopupText(const std::string& text);

    void OnButtonClicked(Button& button) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Buy(const UIPPItem& row);
};

}  // namespace vidovaro
