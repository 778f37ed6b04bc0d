/*
 * Shows one of four bars at a time and fills the texts on them. Enabling the page chooses the bar
 * by the static _currency, so that has to be set first, and then refreshes the targets and
 * amounts. After that the buttons only switch bars or close the page.
 */
#include "prizes/dormant/ui_pp_redeem.h"

#include "engine/text/text.h"
#include "framework/localisation/localizer.h"
#include "framework/pages/all_ui_handler.h"
#include "prizes/counters/ui_pp_text.h"
#include "prizes/record/dumbrel_user_data.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {

using namespace TavrosiPPCardHandler;

namespace {

constexpr float kFallbackAmberTargets[] = {300, 1000};

// The index also reads the fallback array, so only 0 and 1 are valid.
std::string AmberTargetText(int index) {
    return UIPPText::GetCaratsText(GetTargetAmount(_Amber, index, kFallbackAmberTargets[index]));
}

}  // namespace

void UIPPRedeem::OnEnable() {
    ShowOnly(_currency == _Pearl ? m_pearlBar : m_amberBar);
    UpdateTexts();
}

void UIPPRedeem::ShowOnly(const Node* shown) {
    for (Node* bar : {m_pearlBar, m_amberBar, m_ruleBar, m_tipsBar}) bar->SetActive(bar == shown);
}

void UIPPRedeem::UpdateTexts() {
    // The old limit is its own fallback, and the new one has to be stored before the shortfall is
    // worked out: at 200 with 150 held, 50 is lacking; with 230 held, zero.
    REDEEM_LIMIT = GetTargetAmount(_Pearl, 0, REDEEM_LIMIT);
    const float lacking = std::max(0.0f, REDEEM_LIMIT - GetCash(_Pearl));
    m_needText->SetText(Localised("MENU_PP_REDEEM_NEEDED_DESC_TEXT", UIPPText::GetCaratsText(REDEEM_LIMIT)));
    m_needMoreText->SetText(Localised("MENU_PP_REDEEM_MORE_FORMAT", UIPPText::GetCaratsText(lacking)));
    m_amberCurrCaratsText->SetText(
        Localised("MENU_PP_REDEEM_MY_AMBER_FORMAT", TavrosiDumbrelUserData::GetCarats(Currency::Amber)));
    m_amberTarget1Text->SetText(AmberTargetText(0));
    m_amberTarget2Text->SetText(AmberTargetText(1));
}

void UIPPRedeem::OnButtonClicked(Button& button) {
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "ExitButton") || IsName(button, "NoThanksButton") ||
        IsName(button, "TipsGotItButton")) {
        TavrosiAllUIHandler::I->PopMenu();
        Enable(false);  // It may have been opened beside the stack.
    } else if (IsName(button, "RuleExitButton") || IsName(button, "TipsExitButton")) {
        ShowOnly(m_pearlBar);
    } else if (IsName(button, "InfoButton")) {
        ShowOnly(m_ruleBar);
    } else if (IsName(button, "CashOutButton")) {
        ShowOnly(m_tipsBar);
    }
}

}  // namespace vidovaro
