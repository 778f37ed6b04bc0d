/*
 * Offers the lottery and keeps a stored flag that the offer was made. Check and CheckWhenGameStart
 * serve opposite values of that flag, and both end in ShowOncePerRunIf, which guards the turn they
 * share in m_checked. TavrosiLottOnOff reads the flag too, so its node can appear once ShowPopUp
 * has set it.
 */
#include "prizes/lottery/trial_popup.h"

#include "engine/core/prefs.h"
#include "framework/pages/all_ui_handler.h"
#include "game/player/game_user_data.h"
#include "prizes/lottery/lottery_page.h"
#include "prizes/rules/pp_card_handler.h"

namespace vidovaro {
namespace {

constexpr std::string_view kShown = "ZUP_QX_1102_LOTTERY_TRIAL_POPUP";

bool ArePrizesOn() {
    return TavrosiPPCardHandler::IsInitialized && TavrosiPPCardHandler::IsPPEnabled();
}

}  // namespace

bool TavrosiLottTrialPopUp::IsShown() {
    return Prefs::GetBool(kShown);
}

void TavrosiLottTrialPopUp::SetShown() {
    Prefs::SetBool(kShown, true);
}

void TavrosiLottTrialPopUp::ShowPopUp() {
    if (!ArePrizesOn()) return;
    EnablePage<TavrosiLottTrialPopUp>();
    SetShown();
}

bool TavrosiLottTrialPopUp::CheckWhenGameStart() {
    return !m_checked && ShowOncePerRunIf(IsShown() && TavrosiGameUserData::GetGameRun() > 2);
}

bool TavrosiLottTrialPopUp::Check() {
    // The flag is tested before the call, so a popup that was already shown leaves the turn
    // unspent.
    return !m_checked && !IsShown() && ShowOncePerRunIf(TavrosiGameUserData::GetGameRun() > 1);
}

bool TavrosiLottTrialPopUp::ShowOncePerRunIf(bool isDue) {
    if (!ArePrizesOn() || !TavrosiAllUIHandler::I) return false;
    // The turn is spent even when isDue is false: in run 1 Check opens nothing, and no later call
    // in that run does either. The early return above keeps the turn for a later call.
    m_checked = true;
    if (isDue) ShowPopUp();
    return isDue;
}

void TavrosiLottTrialPopUp::OnButtonClicked(Button& button) {
    TavrosiUIPage::OnButtonClicked(button);
    Dismiss();
    if (IsName(button, "OkButton")) EnablePage<TavrosiLottPage>();
}

void TavrosiLottOnOff::OnFrame() {
    const bool show = TavrosiPPCardHandler::IsPPEnabled() && TavrosiLottTrialPopUp::IsShown();
    if (m_holder->IsActive() != show) m_holder->SetActive(show);
}

}  // namespace vidovaro
