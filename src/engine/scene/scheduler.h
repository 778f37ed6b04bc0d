/*
 * Holds for each task an id, the component that owns it, and either a suspended routine stack or
 * an action with its due time.
 */
#pragma once

#include <functional>
#include <list>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/routine_stack.h"

namespace vidovaro {

class Component;

/// Runs the routines and timers of all components, in the order they were started.
class Scheduler {
public:
    TaskId StartRoutine(const Component& owner, Routine routine);
    void StopRoutine(TaskId id);
    void StopRoutinesOf(const Component& owner);
    bool IsRoutineRunning(TaskId id) const;

    TaskId StartTimer(Component& owner, float seconds, std::function<void()> action);
    void CancelTimer(TaskId id);

    void Step();
    void StepAtEndOfFrame();
    /// Only while no routine is on the call stack.
    void FreeEndedRoutines();
    void Clear();

private:
    // RoutineStack can be neither copied nor moved, so an entry is constructed in place inside the
    // list.
    struct RunningRoutine {
        RunningRoutine(TaskId taskId, const Component& component, Routine routine)
            : id(taskId), owner(&component), stack(std::move(routine)) {}

        TaskId id;
        const Component* owner;
        RoutineStack stack;
    };

    struct Timer {
        TaskId id;
        // Tested before the action runs, so a timer that outlives its owner is dropped without a
        // call.
        Handle<Component> owner;
        double dueTime;
        std::function<void()> action;
    };

    // The first id is 1, which leaves 0, the default TaskId, to name no task.
    TaskId NextId() { return TaskId{++m_lastId}; }
    void FireTimers();
    void ForEachRoutine(void (RoutineStack::*step)());

    std::list<RunningRoutine> m_routines;
    std::vector<Timer> m_timers;
    std::uint64_t m_lastId = 0;
};

}  // namespace vidovaro
