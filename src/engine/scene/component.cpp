/*
 * Decides when a component's hooks run and passes its routines and timers to the current scene
 * tree's scheduler. Create and SyncRunning are called again after changes of state, and each
 * compares the state with what it has already done, so that repeated calls do nothing.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/scene/scene_tree.h"

namespace vidovaro {
namespace {

Scheduler& Tasks() {
    return SceneTree::Current().Tasks();
}

}  // namespace

void FailOnNullHandle() {
    throw std::logic_error("A handle was used that is not set or whose target was destroyed");
}

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    SyncRunning();
}

TaskId Component::StartRoutine(Routine routine) {
    return m_owner->IsActiveInScene() ? Tasks().StartRoutine(*this, std::move(routine)) : TaskId{};
}

void Component::StopRoutine(TaskId routine) {
    Tasks().StopRoutine(routine);
}

void Component::StopAllRoutines() {
    Tasks().StopRoutinesOf(*this);
}

bool Component::IsRoutineRunning(TaskId routine) const {
    return Tasks().IsRoutineRunning(routine);
}

TaskId Component::After(float seconds, std::function<void()> action) {
    return Tasks().StartTimer(*this, seconds, std::move(action));
}

void Component::CancelTimer(TaskId timer) {
    Tasks().CancelTimer(timer);
}

void Component::Create() {
    if (m_phase != Phase::Built) return;
    // SyncRunning demands Phase::Created, so an OnCreate that switches its component or node off
    // and on cannot bring OnEnable before it has returned.
    m_phase = Phase::Creating;
    OnCreate();
    m_phase = Phase::Created;
}

void Component::SyncRunning() {
    const bool shouldRun = m_phase == Phase::Created && m_enabled && m_owner->IsActiveInScene();
    if (shouldRun == m_running) return;
    // Stored before the hook, so that a hook calling SetEnabled is compared with the new state.
    m_running = shouldRun;
    if (shouldRun) {
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace vidovaro
