/*
 * Lights a socket for each spin key held and runs the wait that refills them. SetUp must come
 * first, since OnFrame does nothing without a page. When the wait is over, OnFrame calls the
 * page's SetFullKeys, which comes back here through SetUp.
 */
#include "game/dormant/wheel/spin_key_handler.h"

#include "engine/graphics/image.h"
#include "game/dormant/wheel/ui_lucky_spin.h"
#include "game/player/game_user_data.h"

namespace vidovaro {

using namespace TavrosiGameUserData;

void SpinKeyHandler::SetUp(UILuckySpin& page) {
    m_owned = page;
    m_timerMeter->fillAmount = 0;
    ShowKeys();
}

void SpinKeyHandler::OnReward() {
    RemoveSpinKeys(1);
    if (!CanSpinOld()) GetKeysTime(true);
    ShowKeys();
}

void SpinKeyHandler::ShowKeys() {
    for (int left = GetSpinKeys(); SpinKey * key : m_keys) left-- > 0 ? key->SetFill() : key->SetEmpty();
    m_timerHolder->SetActive(!CanSpinOld());
}

void SpinKeyHandler::OnFrame() {
    if (!m_owned || CanSpinOld()) return;
    // A clock that was set back starts the wait again, and never makes it longer than that.
    if (GetKeysTime(false) > DeviceNow()) GetKeysTime(true);
    const TimeSpan left = m_keysMaxTime - (DeviceNow() - GetKeysTime(false));
    // With 30 of the 90 minutes gone, 60 are left and the meter stands at 1 - 60/90, a third full.
    m_timerMeter->fillAmount = static_cast<float>(1 - TotalSeconds(left) / TotalSeconds(m_keysMaxTime));
    m_countdown.Show(*m_timerText, TIME_FORMAT, left);
    if (left < TimeSpan::zero()) m_owned->SetFullKeys();
}

}  // namespace vidovaro
