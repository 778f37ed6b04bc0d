/*
 * Alternates one chest between an away and a present phase, with m_holder's active state telling
 * which of the two runs. OnFrame flips the phase when its time is up. A click opens the popup, and
 * OnFrame then does nothing until LeaveAfterPopup has sent the chest away.
 */
#include "prizes/chests/countdown_chest.h"

#include "engine/core/prefs.h"
#include "engine/text/text.h"
#include "framework/localisation/localizer.h"
#include "prizes/popups/ui_pp_add.h"

namespace vidovaro {
namespace {

using namespace TavrosiPPCardHandler;

constexpr double kSecondsAway = 30;
constexpr double kSecondsThere = 20;

}  // namespace

bool CountdownChest::ShouldFree() {
    return Prefs::GetBool(FREE_CHEST, true);
}

void CountdownChest::SetNoFree() {
    Prefs::SetBool(FREE_CHEST, false);
}

void CountdownChest::ResetMe() {
    ResetTimer();
    m_holder->SetActive(false);
}

double CountdownChest::SecondsLeft() const {
    return (m_holder->IsActive() ? kSecondsThere : kSecondsAway) - GetTimeSinceRem();
}

void CountdownChest::OnFrame() {
    // A chest that was opened must not also count as missed.
    if (IsRoutineRunning(m_leaving)) return;
    if (SecondsLeft() < 0) {
        if (m_holder->IsActive()) ++m_count;
        m_holder->SetActive(!m_holder->IsActive());
        ResetTimer();
    }
    const int seconds = Saturate(SecondsLeft());
    // The empty m_shownSeconds differs from any number, so the first frame writes the label; later
    // only a changed second does.
    if (std::exchange(m_shownSeconds, seconds) != seconds)
        m_timerText->SetText(Localised("MENU_CHEST_SECONDS_FORMAT", seconds));
}

void CountdownChest::OnClicked() {
    // Missed chests count too, so the turn moves on either way: a count of 0 gives Pearl, 1 Amber,
    // 2 Pearl.
    const bool isAmber = m_count++ % 2 == 1;
    UIPPAdd::ShowPPUI(isAmber ? _Amber : _Pearl, isAmber ? "CountAM" : "CountPP", ShouldFree());
    // Must follow ShowPPUI, whose last argument still reads the flag.
    SetNoFree();
    m_leaving = StartRoutine(LeaveAfterPopup());
}

Routine CountdownChest::LeaveAfterPopup() {
    while (UIPPAdd::IsShowing()) co_await NextFrame();
    ResetMe();
}

}  // namespace vidovaro
