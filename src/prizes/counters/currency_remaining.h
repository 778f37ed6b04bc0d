#pragma once

#include "engine/scene/component.h"
#include "prizes/rules/currency.h"

namespace vidovaro {

class Image;
class Text;

/// A bar of how far the balance has come toward the currency's first item. It hides once that is reached.
class CurrencyRemainingHandler : public Component {
public:
    Handle<Node> m_holder;
    Handle<Text> m_text;
    Handle<Text> m_percentageText;
    Handle<Image> m_meter;
    Currency m_currency = Currency::Pearl;

    void SetCurrency(Currency currency);
    void UpdateStatus();

protected:
    void OnEnable() override { UpdateStatus(); }
};

/// Says, whenever it is enabled, what the balance lacks for the currency's first item.
class PPRemainingText : public Component {
public:
    Handle<Text> m_text;
    Currency m_currency = Currency::Pearl;

protected:
    void OnEnable() override;
};

}  // namespace vidovaro
