/*
 * Drives a chain of coroutines, the innermost last in m_routines. A co_await in the running one
 * calls back into its stack through await_transform: a Wait reaches BeginWait, which sets
 * m_waiting and so ends the loop in Resume, while an inner routine is pushed and is what that loop
 * resumes next. Step and StepAtEndOfFrame enter the loop again once the wait is over.
 */
#include "engine/scene/routine_stack.h"

#include "engine/core/time.h"

namespace vidovaro {

Routine::Suspension Routine::promise_type::await_transform(const Wait& wait) const {
    if (wait.test && wait.IsMet()) return {.ready = true};
    stack->BeginWait(wait);
    return {};
}

Routine::Suspension Routine::promise_type::await_transform(Routine&& inner) const {
    stack->Push(std::move(inner));
    return {};
}

RoutineStack::~RoutineStack() {
    // Innermost first: it may refer to the locals of those that await it.
    while (!m_routines.empty()) m_routines.pop_back();
}

void RoutineStack::Resume() {
    m_waiting = false;
    while (!m_waiting && !m_routines.empty()) {
        const Routine::Frame frame = m_routines.back().m_frame;
        frame.resume();
        // A routine suspends as soon as it has pushed an inner one, so a frame that is done is
        // still the last here. Popping it lets the routine that awaited it go on.
        if (frame.done()) m_routines.pop_back();
    }
}

void RoutineStack::Step() {
    if (!IsOver() && m_waitFrame != Time::FrameCount() && IsWaitOver()) Resume();
}

void RoutineStack::StepAtEndOfFrame() {
    if (!IsOver() && m_wait.kind == Wait::Kind::EndOfFrame) Resume();
}

void RoutineStack::Push(Routine routine) {
    routine.m_frame.promise().stack = this;
    m_routines.push_back(std::move(routine));
}

void RoutineStack::BeginWait(const Wait& wait) {
    m_wait = wait;
    m_waitFrame = Time::FrameCount();
    m_dueTime = Time::Elapsed() + wait.seconds;
    m_waiting = true;
}

bool RoutineStack::IsWaitOver() const {
    switch (m_wait.kind) {
        case Wait::Kind::NextFrame: return true;
        case Wait::Kind::EndOfFrame: return false;
        case Wait::Kind::Seconds: return Time::HasReached(m_dueTime);
        case Wait::Kind::Until:
        case Wait::Kind::While: return m_wait.IsMet();
    }
    return true;
}

}  // namespace vidovaro
