/*
 * Animates a newly won piece, with a glow on the board and a flight to the puzzle's button, and
 * announces it by toast and sound. No piece is stored here.
 */
#include "prizes/puzzle/piece_effects.h"

#include "engine/core/screen.h"
#include "engine/graphics/image.h"
#include "framework/animation/scale_on_enable.h"
#include "framework/feedback/popup_text.h"
#include "framework/localisation/localizer.h"
#include "framework/sound/sound_manager.h"
#include "game/hud/fly_ins.h"

namespace vidovaro {

void TavrosiGotPuzzleGlowEffect::OnCreate() {
    if (!m_image) m_image = Owner().Get<Image>();
}

void TavrosiGotPuzzleGlowEffect::OnEnable() {
    m_time = 0;
    m_fadeFactor.reset();
}

void TavrosiGotPuzzleGlowEffect::OnFrame() {
    m_time += Time::Delta();
    if (m_fadeFactor) *m_fadeFactor -= Time::Delta();
    // The cap at 1 delays the fade: after Stop(1.5) strength stays 1 for half a second, then falls
    // to 0 within a second. Below 0 the node switches itself off.
    const float strength = std::min(m_fadeFactor.value_or(1), 1.0f);
    if (strength < 0) return ResetMe();
    // Alpha swings between 0.6 and 1 times the strength.
    m_frameGlow->color.a = m_image->color.a = strength * (0.8f + 0.2f * std::sin(m_time * 1.5f * kPi));
    m_image->Owner().SetRotation(strength * m_time * -45);
}

void PuzzleCollectHandler::AddStar(Vec2 screenPos, Vec2 scale) {
    StopAllRoutines();
    m_starObj->SetWorldPosition(Screen::ToWorld(screenPos));
    m_scaleHelper->SetOrgScale(scale);
    StartRoutine(Fly());
}

Routine PuzzleCollectHandler::Fly() {
    // The sound and the button's pop wait for the flight to end.
    co_await FlyToParent(m_starObj);
    TavrosiSoundManager::Play("collect_star");
    if (m_buttonScaleHelper) m_buttonScaleHelper->Activate();
}

void AnnouncePiece(const TavrosiUIPage& page) {
    UIPopUp::I().ShowFor(page, Localised("MENU_GOT_PUZZLE_TEXT"));
    TavrosiSoundManager::Play("ppadd_ui", 0.75f);
}

}  // namespace vidovaro
