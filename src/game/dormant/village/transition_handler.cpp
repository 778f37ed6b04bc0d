/*
 * Grows a shape over the screen in two seconds, and later fades it out in about 1.3. Starting one
 * way stops the other, since both work on the same holder.
 */
#include "game/dormant/village/transition_handler.h"

#include "engine/graphics/canvas_group.h"

namespace vidovaro {

void TransitionHandler::TransitionIn() {
    StopAllRoutines();
    // A finished fade leaves the group all but transparent.
    m_canvasGroup->alpha = 1;
    m_holder->SetActive(true);
    StartRoutine(Zoom());
}

void TransitionHandler::TransitionOut() {
    StopAllRoutines();
    m_holder->SetScale(MAX_SCALE).SetActive(true);
    StartRoutine(FadeAway());
}

Routine TransitionHandler::Zoom() {
    for (float t = 0; t <= 1; t += 0.5f * Time::Delta()) {
        m_holder->SetScale(t * MAX_SCALE);
        co_await NextFrame();
    }
    // The loop can end just short of full scale.
    m_holder->SetScale(MAX_SCALE);
}

Routine TransitionHandler::FadeAway() {
    for (float t = 0; t <= 1; t += 0.75f * Time::Delta()) {
        m_canvasGroup->alpha = 1 - t;
        co_await NextFrame();
    }
    co_await EndOfFrame();
    m_holder->SetScale(0).SetActive(false);
}

}  // namespace vidovaro
