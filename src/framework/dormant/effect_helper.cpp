/*
 * Runs one particle stage of a sequence. Each OnUpdate first looks for a start; a running stage
 * then moves its node, fires the triggers it has reached and tests for its end. Stages influence
 * each other through Fire, which sets flags on a target found by name, and the target acts on them
 * in its own OnUpdate. Stop clears the flags and clocks, so that the stage can run again.
 */
#include "framework/dormant/effect_helper.h"

#include "engine/particles/particle_system.h"
#include "framework/dormant/mov_effect.h"

namespace vidovaro {

using TRIGGER = EffectTrigger::TRIGGER;

void EffectTrigger::SetUp() {
    m_triggered = false;
    // A stop trigger is therefore passed over while the stage runs, and fires from End if its type
    // is End.
    m_startEffect = !m_stopEffect;
    if (m_nTriggerType == TRIGGER::End) {
        m_val = 0;
        // An End trigger is never reported to the sequence, because Fire reports only IDs from 0
        // up.
        m_effectID = -1;
    }
}

void EffectHelper::OnCreate() {
    Effect().Stop();
    HideMarkers();
}

ParticleSystem& EffectHelper::Effect() {
    if (!m_effect) m_effect = Owner().Get<ParticleSystem>();
    return *m_effect;
}

void EffectHelper::SetUp() {
    // Multiplies the scale the node already has, so call this once: with m_scale at 2, a second
    // call would make it 4 times as large.
    Owner().SetScale(Owner().Scale() * m_scale);
    m_movementFactor = m_vMovementFactor.x;
    for (EffectTrigger& trigger : m_triggers) trigger.SetUp();
    for (EffectSoundTrigger& trigger : m_soundTriggers) trigger.SetUp();
}

void EffectHelper::Stop() {
    m_started = m_running = m_triggered = m_endTriggered = false;
    m_timer = m_movementTimer = 0;
    m_movementFactor = m_vMovementFactor.x;
    Effect().Stop();
    Effect().Clear();
    for (EffectTrigger& trigger : m_triggers) trigger.ResetTrigger();
    for (EffectSoundTrigger& trigger : m_soundTriggers) trigger.ResetTrigger();
    HideMarkers();
}

void EffectHelper::HideMarkers() {
    if (m_startMarker) m_startMarker->SetActive(false);
    if (m_endMarker) m_endMarker->SetActive(false);
}

// An unset end keeps its usual point. Setting m_from to ToPos and m_to to FromPos reverses the
// way.
EffectHelper::Way EffectHelper::GetPositionFromLoc() const {
    return {m_from == loc::ToPos ? m_way.toPos : m_way.fromPos,
            m_to == loc::FromPos ? m_way.fromPos : m_way.toPos};
}

bool EffectHelper::OnUpdate(MovEffect& owner) {
    if (ShouldStart(owner)) Start();
    if (!m_running) {
        // Before the start this clock measures the delay since the trigger; Start sets it back to
        // 0 to measure the running time.
        if (m_triggered) m_timer += Time::Delta();
        // A stage that has ended is not finished until its last particles have died.
        return m_started && !Effect().IsAlive();
    }
    Move();
    FireReachedTriggers(owner);
    if (ShouldEnd()) End(owner);
    return false;
}

bool EffectHelper::ShouldStart(const MovEffect& owner) const {
    if (m_started) return false;
    return m_startType == START::Time ? owner.GetTime() >= m_startTime
                                      : m_triggered && m_timer >= m_stateTime;
}

void EffectHelper::Start() {
    Owner().SetActive(true);
    Effect().Play();
    m_started = m_running = true;
    m_triggered = false;
    m_timer = m_movementTimer = 0;
}

void EffectHelper::Move() {
    m_timer += Time::Delta();
    m_movementTimer += Time::Delta() * m_movementFactor;
    // With m_vMovementFactor at {0.5, 0.5}, the first second covers about 0.5 + 0.25 = 0.75 of the
    // way.
    m_movementFactor += Time::Delta() * m_vMovementFactor.y;
    const Way way = GetPositionFromLoc();
    Owner().SetWorldPosition(Lerp(way.fromPos, way.toPos, m_movementTimer));
}

float EffectHelper::Clock(TRIGGER type) const {
    return type == TRIGGER::Move ? m_movementTimer : m_timer;
}

bool EffectHelper::HasReached(TRIGGER type, float threshold) const {
    // End triggers have a threshold of 0 and would otherwise fire on the first frame.
    return type != TRIGGER::End && Clock(type) >= threshold;
}

void EffectHelper::FireReachedTriggers(MovEffect& owner) {
    for (EffectTrigger& trigger : m_triggers) {
        if (trigger.m_startEffect && HasReached(trigger.m_nTriggerType, trigger.m_val)) Fire(trigger, owner);
    }
    for (EffectSoundTrigger& trigger : m_soundTriggers) {
        if (trigger.m_startEffect && HasReached(trigger.m_nTriggerType, trigger.m_val))
            trigger.m_bSoundTriggered = true;
    }
}

void EffectHelper::Fire(EffectTrigger& trigger, MovEffect& owner) {
    // A reached threshold stays reached, so this is called again every frame; only the first call
    // passes until ResetTrigger.
    if (std::exchange(trigger.m_effectTriggered, true)) return;
    if (trigger.m_effectID >= 0) {
        trigger.m_triggered = m_triggered = true;
        owner.Report(trigger);
    }

    EffectHelper* target = owner.GetEffectHelperByName(trigger.m_effectName);
    if (!target) return;
    if (trigger.m_startEffect) {
        target->m_triggered = true;
        // The target's m_stateTime delay counts from this moment.
        target->m_timer = 0;
    } else {
        target->m_endTriggered = true;
    }
    if (trigger.m_startEffect && trigger.m_inheritMovement) {
        target->m_startMarker = m_startMarker;
        target->m_endMarker = m_endMarker;
    }
}

bool EffectHelper::ShouldEnd() {
    // A stage without living particles ends whatever its end type.
    if (!Effect().IsAlive()) return true;
    switch (m_endType) {
        case END::Time: return m_timer >= m_endTime;
        case END::Move: return m_movementTimer >= 1;
        case END::Trigger: break;
    }
    // Only the Trigger end type reads the request, and reading it uses it up.
    return std::exchange(m_endTriggered, false);
}

void EffectHelper::End(MovEffect& owner) {
    m_running = false;
    Effect().Stop();
    for (EffectSoundTrigger& trigger : m_soundTriggers) {
        if (trigger.m_nTriggerType == TRIGGER::End) trigger.m_bSoundTriggered = true;
    }
    // Starts that were still to come fire now, so that no stage is left waiting.
    for (EffectTrigger& trigger : m_triggers) {
        if (trigger.m_startEffect || trigger.m_nTriggerType == TRIGGER::End) Fire(trigger, owner);
    }
}

}  // namespace vidovaro
