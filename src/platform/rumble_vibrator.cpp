/*
 * Plays a waveform as a chain of timed rumble commands: `Play` starts step 0, and an `Update` past
 * the end of a step starts the next. An index beyond the last step cancels, which empties the
 * waveform so that later updates return at once.
 */
#include "platform/rumble_vibrator.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "platform/clock.h"

namespace vidovaro::platform {

RumbleVibrator::~RumbleVibrator() {
    if (m_started) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void RumbleVibrator::Play(const Vibration& vibration) {
    FindController();
    m_vibration = vibration;
    StartStep(0);
}

void RumbleVibrator::Cancel() {
    m_vibration = {};
    Rumble({.millis = 0, .amplitude = 0});
}

void RumbleVibrator::Update() {
    if (m_vibration.steps.empty() || m_clock.RealSeconds() < m_stepEndsAt) return;
    const bool wraps = m_step + 1 == m_vibration.steps.size() && m_vibration.repeatFrom;
    // With three steps and `repeatFrom` 1, the order is 0, 1, 2, 1, 2 and so on.
    StartStep(wraps ? static_cast<std::size_t>(*m_vibration.repeatFrom) : m_step + 1);
}

void RumbleVibrator::FindController() {
    if (!m_started) m_started = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    const int count = m_started ? SDL_NumJoysticks() : 0;
    // Searches again only when the number of controllers has changed.
    if (std::exchange(m_controllersSeen, count) == count) return;

    for (int index = 0; index < count; ++index) {
        SDL_Joystick* controller = SDL_JoystickOpen(index);
        if (!controller) continue;
        if (SDL_JoystickHasRumble(controller)) {
            // Left open, because SDL finds a controller by its instance id only while it is open.
            m_controllerId = SDL_JoystickInstanceID(controller);
            return;
        }
        SDL_JoystickClose(controller);
    }
}

void RumbleVibrator::StartStep(std::size_t index) {
    if (index >= m_vibration.steps.size()) return Cancel();
    m_step = index;
    // Counted from now, so a late frame delays the steps that follow.
    m_stepEndsAt = m_clock.RealSeconds() + m_vibration.steps[index].millis / 1000.0;
    Rumble(m_vibration.steps[index]);
}

void RumbleVibrator::Rumble(Vibration::Step step) const {
    SDL_Joystick* controller = m_started ? SDL_JoystickFromInstanceID(m_controllerId) : nullptr;
    if (!controller) return;
    const int amplitude = std::clamp(step.amplitude, 0, Vibration::kFullAmplitude);
    const auto strength = static_cast<Uint16>(amplitude * SDL_MAX_UINT16 / Vibration::kFullAmplitude);
    SDL_JoystickRumble(controller, strength, strength, std::max(step.millis, 0));
}

}  // namespace vidovaro::platform
