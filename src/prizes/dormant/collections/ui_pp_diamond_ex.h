#pragma once

#include <string>

#include "engine/scene/component.h"
#include "prizes/rules/currency.h"

namespace vidovaro {

class Text;

/// An offer of diamonds for gold. The reward rules set both amounts.
class UIPPDiamondEx : public Component {
public:
    static constexpr const char* EXDIA_PREFIX = "ExDia{0}";

    /// The offer's number, from 0, which is also that of the item that holds its price.
    int m_id = 0;
    Currency m_currency = Currency::Gold;
    Handle<Text> m_diamondText;
    Handle<Text> m_goldText;

    void UpdateAmount();
    /// False too while the offer has no price.
    bool CanRedeem() const;
    /// As shown.
    int GetDiamonds() const { return m_diamonds; }
    std::string GetExDiaEventName() const;

private:
    void OnEnable() override { UpdateAmount(); }

    float m_priceAmount = 0;
    int m_diamonds = 0;
};

}  // namespace vidovaro
