/*
 * Runs the sign-in page, which offers a daily Pearl reward and the online Amber rewards. Opening
 * the page or claiming a day lays the nodes out again and refreshes m_isNewDay, which HaveReward
 * and the claim button rely on.
 */
#include "prizes/sign_in/ui_sign_am.h"

#include "engine/ui/button.h"
#include "game/player/game_user_data.h"
#include "prizes/popups/ui_pp_add.h"
#include "prizes/rules/pp_card_handler.h"
#include "prizes/sign_in/online_reward_handler.h"
#include "prizes/sign_in/reward_nodes.h"

namespace vidovaro {

using namespace TavrosiPPCardHandler;

bool UISignAM::CheckDailyReward() {
    if (!I || I->m_checked || !IsInitialized || !IsPPEnabled()) return false;
    // Set only once the rules have answered and prizes are on, so earlier calls can be repeated.
    // After that the page opens itself at most once.
    I->m_checked = true;
    if (!TavrosiGameUserData::ShouldShowDailyReward()) return false;
    I->Enable(true);
    return true;
}

bool UISignAM::HaveReward() const {
    return m_isNewDay || m_onlineRewardHandler->HaveReward();
}

void UISignAM::UpdateNodes() {
    LayOutDays(m_nodes);
    m_isNewDay = TavrosiGameUserData::ShouldShowDailyReward();
    m_claimButton->SetInteractable(m_isNewDay);
}

void UISignAM::OnCreate() {
    I = this;
    TavrosiUIPage::OnCreate();
    // The first online wait starts when the page is created, not when it is opened.
    m_onlineRewardHandler->SetUp(0);
}

void UISignAM::Enable(bool enable) {
    TavrosiUIPage::Enable(enable);
    if (enable) UpdateNodes();
}

void UISignAM::OnButtonClicked(Button& button) {
    TavrosiUIPage::OnButtonClicked(button);
    if (IsName(button, "ClaimButton")) {
        ClaimDay();
    } else if (IsName(button, "ClaimAMButton")) {
        m_onlineRewardHandler->OnClaimButtonClicked();
    } else if (IsName(button, "ExitButton")) {
        Dismiss();
    }
}

void UISignAM::ClaimDay() {
    UIPPAdd::ShowPPUI(_Pearl, SignPP, false);
    TavrosiGameUserData::IncreaseConsecutiveDays();
    // Comes after the day is counted, because the layout reads the number of consecutive days.
    UpdateNodes();
}

}  // namespace vidovaro
