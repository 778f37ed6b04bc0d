/*
 * Keeps started routines in a list and timers in a vector, and gives them their turn each frame.
 * Step fires the due timers first, then steps the routines; StepAtEndOfFrame resumes those that
 * wait for the end of the frame and frees those that are over. Stopping or cancelling only marks
 * an entry, so it can be done from inside a running routine or a timer's action.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace vidovaro {

TaskId Scheduler::StartRoutine(const Component& owner, Routine routine) {
    RunningRoutine& running = m_routines.emplace_back(NextId(), owner, std::move(routine));
    // The routine may start others while it runs. Entries of a std::list stay where they are, so
    // `running` remains valid.
    running.stack.Resume();
    return running.id;
}

void Scheduler::StopRoutine(TaskId id) {
    const auto found = std::ranges::find(m_routines, id, &RunningRoutine::id);
    if (found != m_routines.end()) found->stack.Stop();
}

void Scheduler::StopRoutinesOf(const Component& owner) {
    for (RunningRoutine& running : m_routines) {
        if (running.owner == &owner) running.stack.Stop();
    }
}

bool Scheduler::IsRoutineRunning(TaskId id) const {
    const auto found = std::ranges::find(m_routines, id, &RunningRoutine::id);
    return found != m_routines.end() && !found->stack.IsOver();
}

TaskId Scheduler::StartTimer(Component& owner, float seconds, std::function<void()> action) {
    m_timers.push_back({NextId(), &owner, Time::Elapsed() + seconds, std::move(action)});
    return m_timers.back().id;
}

void Scheduler::CancelTimer(TaskId id) {
    const auto found = std::ranges::find(m_timers, id, &Timer::id);
    if (found != m_timers.end()) found->action = nullptr;
}

void Scheduler::Step() {
    FireTimers();
    ForEachRoutine(&RoutineStack::Step);
}

void Scheduler::StepAtEndOfFrame() {
    ForEachRoutine(&RoutineStack::StepAtEndOfFrame);
    FreeEndedRoutines();
}

void Scheduler::FreeEndedRoutines() {
    m_routines.remove_if([](const RunningRoutine& running) { return running.stack.IsOver(); });
}

void Scheduler::Clear() {
    m_routines.clear();
    m_timers.clear();
}

void Scheduler::FireTimers() {
    // By index: an action may add timers, which wait for the next frame.
    for (std::size_t i = 0, count = m_timers.size(); i < count; ++i) {
        Timer& timer = m_timers[i];
        if (!Time::HasReached(timer.dueTime)) continue;
        // Moved out before it runs, because the action may add a timer and so move the vector's
        // storage from under `timer`. The emptied entry is erased below, even when its owner is
        // gone and nothing was called.
        const auto action = std::exchange(timer.action, nullptr);
        if (action && timer.owner && !timer.owner->Owner().IsDestroyed()) action();
    }
    std::erase_if(m_timers, [](const Timer& timer) { return !timer.action; });
}

void Scheduler::ForEachRoutine(void (RoutineStack::*step)()) {
    // Routines started on the way have had their turn already.
    auto running = m_routines.begin();
    for (std::size_t left = m_routines.size(); left > 0; --left, ++running) (running->stack.*step)();
}

}  // namespace vidovaro
