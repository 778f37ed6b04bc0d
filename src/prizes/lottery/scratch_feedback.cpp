/*
 * Listens to the eraser surfaces beneath the node and answers scratches with a coin, crumbs and a
 * sound. A scratch shows the coin; OnLateFrame then moves it with the pointer and hides it on
 * release.
 */
#include "prizes/lottery/scratch_feedback.h"

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/particles/particle_system.h"
#include "framework/sound/sound_manager.h"
#include "prizes/lottery/eraser_image.h"

namespace vidovaro {
namespace {

constexpr double kRaspSeconds = 0.11;
constexpr int kCrumbsPerStroke = 2;

}  // namespace

void ScratchFeedback::OnCreate() {
    for (EraserImage* surface : Owner().GetAllInChildren<EraserImage>())
        surface->onScratched = [this](Vec2 worldPoint) { OnScratched(worldPoint); };
}

void ScratchFeedback::OnLateFrame() {
    if (!m_coin->IsActive()) return;
    m_coin->SetWorldPosition(Screen::ToWorld(Input::PointerPosition())).SetActive(Input::PointerHeld());
}

void ScratchFeedback::OnScratched(Vec2 worldPoint) {
    m_coin->SetActive(true);
    // The crumbs are emitted in the particle node's own space, hence the inverse transform.
    m_crumbs->EmitAt(m_crumbs->Owner().WorldTransform().Inverse().Apply(worldPoint), kCrumbsPerStroke);
    if (!Time::HasReached(m_nextRasp)) return;
    // Strokes within the next 0.11 seconds still throw crumbs but start no second rasp.
    m_nextRasp = Time::Elapsed() + kRaspSeconds;
    TavrosiSoundManager::Play("scratch");
}

}  // namespace vidovaro
