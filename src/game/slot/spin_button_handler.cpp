#include "game/slot/spin_button_handler.h"

#include "framework/haptics/haptics.h"
#include "framework/sound/sound_manager.h"
#include "game/chips/ui_get_more_chips.h"
#include "game/player/game_user_data.h"
#include "game/slot/slot_machine.h"
#include "game/village/vidovaro_game_manager.h"

namespace vidovaro {

namespace {

constexpr float kSpinDelay = 0.1f;
/// A press while the reels turn counts as held for this long already.
constexpr double kHeadStart = 0.375;

/// Another page is open or about to open, and the offer of chips would get in its way.
bool IsScreenTaken(const SlotMachine& machine) {
    return machine.HaveOverlayUI(true) || IsVisitAnnounced();
}

}  // namespace

void SpinButtonHandler::OnDown() {
    if (!m_slotMachine) return;
    if (m_isDown) {
        Haptics::Light();
        Stop();
    } else if (m_slotMachine->IsBusy()) {
        Haptics::Light();
        PressSince(Time::Elapsed() - kHeadStart);
    } else if (m_slotMachine->Spin(kSpinDelay)) {
        Haptics::Medium();
        TavrosiSoundManager::Play("lever");
        PressSince(Time::Elapsed());
    } else if (!TavrosiGameUserData::CanSpin() && !IsScreenTaken(*m_slotMachine)) {
        UIGetMoreChips::ShowGetMoreChips();
    }
}

void SpinButtonHandler::OnFrame() {
    if (m_isDown && !m_isHold && Time::Elapsed() - m_timeSinceDown > HOLD_TIME) {
        m_isHold = true;
        Haptics::Selection();
    }
    m_stopButton->SetActive(m_isHold);
    m_spinButton->SetActive(m_isDown && !m_isHold);
    m_spinImage->SetActive(!m_isDown);

    if (!m_isHold) return;
    if (!TavrosiGameUserData::CanSpin()) Stop();
    m_slotMachine->Spin(0);
}

void SpinButtonHandler::PressSince(double time) {
    m_isDown = true;
    m_timeSinceDown = time;
}

}  // namespace vidovaro
