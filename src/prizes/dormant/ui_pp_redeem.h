#pragma once

#include "prizes/redeem/redeem_cash_page.h"

namespace vidovaro {

class Text;

/// Explains how many pearls or how much amber a prize takes.
class UIPPRedeem : public TavrosiUIPage {
public:
    /// "Pearl", or any other text for Amber.
    static inline std::string _currency = "Pearl";
    static inline float REDEEM_LIMIT = 200;

    Handle<Text> m_needText;
    Handle<Text> m_needMoreText;
    Handle<Text> m_amberCurrCaratsText;
    Handle<Text> m_amberTarget1Text;
    Handle<Text> m_amberTarget2Text;
    Handle<Node> m_pearlBar;
    Handle<Node> m_amberBar;
    Handle<Node> m_ruleBar;
    Handle<Node> m_tipsBar;

    void OnButtonClicked(Button& button) override;

protected:
    void OnEnable() override;

private:
    void ShowOnly(const Node* shown);
    void UpdateTexts();
};

/// The cash page under a second name.
class UIAMRedeem final : public TavrosiRedeemCashPage {};

/// Keeps the entry of the three-day task hidden.
class PP3DaysTaskOnOff : public Component {
public:
    Handle<Node> m_holder;

protected:
    void OnEnable() override { m_holder->SetActive(false); }
};

}  // namespace vidovaro
