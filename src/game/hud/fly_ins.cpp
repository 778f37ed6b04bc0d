/*
 * Flies a star or a shield from a point on the screen to its counter, with the reward promised at
 * launch and paid on landing. Land also runs when the component is disabled or a new flight
 * begins, so a flight cut short still pays. A flight ends by calling Land itself, which stops its
 * routine, so it must not wait for anything afterwards.
 */
#include "game/hud/fly_ins.h"

#include "engine/core/screen.h"
#include "framework/animation/scale_on_enable.h"
#include "framework/sound/sound_manager.h"
#include "game/player/game_user_data.h"

namespace vidovaro {

namespace {

constexpr float kShieldScale = 5;

/// The share of the way that is left at time `t`, for a flight from `start` to 1.
float WayLeft(float t, float start) {
    // For a start of 0.5, all of the way is left until t is 0.5, about 0.71 of it at 0.75 and none
    // at 1, so the icon rests first and then speeds up.
    return std::sqrt(1 - Clamp01((t - start) / (1 - start)));
}

}  // namespace

Routine FlyToParent(Handle<Node> icon) {
    co_await NextFrame();
    const Vec2 start = icon->SetActive(true).LocalPosition();
    for (float t = 0; t <= 1; t += 1.1f * Time::Delta()) {
        icon->SetLocalPosition(start * WayLeft(t, 0.5f));
        co_await NextFrame();
    }
    icon->SetActive(false);
}

void RewardFlyIn::Launch(std::string_view kind, Routine flight) {
    Land();
    m_reward = PendingRewards::I().Promise(kind, 1, "in flight");
    // A routine that does not run would never reach Land, so the reward is paid here.
    if (!IsRoutineRunning(StartRoutine(std::move(flight)))) Land();
}

void RewardFlyIn::Land() {
    StopAllRoutines();
    PendingRewards::I().Pay(std::exchange(m_reward, {}));
}

void StarCollectHandler::AddStar(Vec2 screenPoint) {
    m_starObj->SetActive(false).SetWorldPosition(Screen::ToWorld(screenPoint));
    Launch(RewardKind::kStars, Fly());
}

Routine StarCollectHandler::Fly() {
    co_await FlyToParent(m_starObj);
    m_marker->Reactivate();
    Land();
}

void ShieldCollectHandler::AddShield(Vec2 screenPoint) {
    // Pays a shield still in flight before the count is read; with 2 held, the new one then flies
    // to m_shields[2].
    Land();
    const auto held = static_cast<std::size_t>(TavrosiGameUserData::GetShields());
    m_shieldObj->SetActive(false);
    if (held >= TavrosiGameUserData::kMaxShields || held >= m_shields.size()) return;
    m_scaleHelper->SetOrgScale(Vec2{kShieldScale});
    m_shieldObj->SetParent(*m_shields[held]->Parent());
    m_shieldObj->SetWorldPosition(Screen::ToWorld(screenPoint));
    Launch(RewardKind::kShields, Fly());
}

Routine ShieldCollectHandler::Fly() {
    co_await NextFrame();
    const Vec2 start = m_shieldObj->SetActive(true).LocalPosition();
    for (float t = 0; t <= 1; t += 0.75f * Time::Delta()) {
        const float left = WayLeft(t, 0.55f);
        m_shieldObj->SetLocalPosition(start * left);
        m_scaleHelper->SetOrgScale(Vec2{kShieldScale * std::max(0.25f, left)});
        co_await NextFrame();
    }
    m_shieldObj->SetActive(false);
    TavrosiSoundManager::Play("shield");
    Land();
    RefreshIcons();
}

void ShieldCollectHandler::OnEnable() {
    // Forgets the number, so that the icons are set again even if the count is unchanged.
    m_shieldNumber.reset();
    RefreshIcons();
}

void ShieldCollectHandler::RefreshIcons() {
    const int shields = TavrosiGameUserData::GetShields();
    if (m_shieldNumber == shields) return;
    m_shieldNumber = shields;
    for (int index = 0; Node * icon : m_shields) icon->SetActive(index++ < shields);
}

}  // namespace vidovaro
