#pragma once

#include <vector>

#include "engine/scene/routine.h"

namespace vidovaro {

/// A started routine with the routines it is awaiting. They are resumed from one loop, so a chain of awaits
/// of any length takes no room on the call stack.
class RoutineStack {
public:
    explicit RoutineStack(Routine routine) { Push(std::move(routine)); }
    RoutineStack(const RoutineStack&) = delete;
    RoutineStack& operator=(const RoutineStack&) = delete;
    ~RoutineStack();

    /// Runs to the next wait.
    void Resume();
    /// Resumes if the wait is over. Nothing resumes in the frame in which it began to wait.
    void Step();
    void StepAtEndOfFrame();
    void Stop() { m_stopped = true; }
    bool IsOver() const { return m_stopped || m_routines.empty(); }

private:
    friend struct Routine::promise_type;

    void Push(Routine routine);
    void BeginWait(const Wait& wait);
    bool IsWaitOver() const;

    std::vector<Routine> m_routines;
    Wait m_wait;
    std::int64_t m_waitFrame = 0;
    double m_dueTime = 0;
    bool m_waiting = false;
    bool m_stopped = false;
};

}  // namespace vidovaro
