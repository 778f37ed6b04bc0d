/*
 * Shows a building's sprite with confetti and a sound, and bobs it up and down while the holder is
 * active.
 */
#include "game/village/show_finished_building.h"

#include "engine/graphics/image.h"
#include "framework/effects/combine_effect.h"
#include "framework/sound/sound_manager.h"

namespace vidovaro {

void ShowFinishedBuilding::Show(const Sprite& sprite) {
    m_image->sprite = sprite;
    m_image->SetNativeSize();
    m_holder->SetActive(true);
    m_confetti->ResetMe();
    m_confetti->Play();
    TavrosiSoundManager::Play("win_big");
}

void ShowFinishedBuilding::OnFrame() {
    // Swings between -50 and 50 once every 8 seconds: at 2 seconds the sine of pi/2 gives 50.
    if (IsShowing()) m_image->Owner().SetY(50 * static_cast<float>(std::sin(Time::Elapsed() * kPi / 4)));
}

}  // namespace vidovaro
