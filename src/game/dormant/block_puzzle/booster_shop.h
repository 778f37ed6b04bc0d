#pragma once

#include <optional>

#include "framework/pages/ui_page.h"

namespace vidovaro {

class Text;
class Toast;

/// A row of the booster shop: hammers or replays for coins.
class UIBoosterItem : public Component {
public:
    int m_hammerNumber = 0;
    int m_resetNumber = 0;
    int m_price = 0;
    Handle<Text> m_numberText;
    Handle<Text> m_priceText;

    bool CanBuy() const;
    /// False, and nothing changes, when the player cannot afford it.
    bool Buy();

private:
    void OnCreate() override;
};

/// The shop of the block puzzle's boosters.
class UIBuyBoosters : public TavrosiUIPage {
public:
    static inline Handle<UIBuyBoosters> I;

    Handle<Toast> m_popupText;

    void OnButtonClicked(Button& button) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Buy(UIBoosterItem& row);
};

/// The player's hammers, or replays.
class BoosterText : public Component {
public:
    Handle<Text> m_text;
    bool m_isHammer = false;

private:
    void OnFrame() override;

    std::optional<int> m_value;
};

}  // namespace vidovaro
