#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace vidovaro {

class RoutineStack;

/// What a routine waits for. Made by NextFrame, EndOfFrame, Seconds, Until and While.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, Until, While };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    const void* condition = nullptr;
    bool (*test)(const void* condition) = nullptr;

    /// Whether the condition of Until or While lets the routine go on.
    bool IsMet() const { return test(condition) == (kind == Kind::Until); }
};

/// A function that waits across frames, run by Component::StartRoutine or awaited by another routine:
///
///     Routine Banner::Show(std::string text) {  // parameters by value: references would dangle
///         for (float t = 0; t <= 1; t += 5 * Time::Delta()) {
///             Owner().SetScale(t);
///             co_await NextFrame();
///         }
///         co_await Seconds(1.25f);
///         co_await Fade();
///     }
///
/// g++ 12 frees twice when a capturing lambda or a temporary aggregate is made inside a co_await
/// expression: give such a value a name first. A lambda with captures must not itself be a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Suspension {
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Frame /*frame*/) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineStack* stack = nullptr;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { throw; }
        Suspension await_transform(const Wait& wait) const;
        Suspension await_transform(Routine&& inner) const;
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(m_frame, other.m_frame);
        return *this;
    }
    ~Routine() {
        if (m_frame) m_frame.destroy();
    }

private:
    friend class RoutineStack;
    explicit Routine(Frame frame) : m_frame(frame) {}

    Frame m_frame;
};

/// Names a started routine or timer. The default value names none.
enum class TaskId : std::uint64_t {};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}

/// Resumes after the late hooks of this frame, or of the next if they have run already.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Scaled game time; always waits at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

/// Tests the named predicate now and then once a frame, until it holds.
template <class Predicate>
Wait Until(const Predicate& predicate) {
    return {Wait::Kind::Until, 0, &predicate,
            [](const void* p) -> bool { return (*static_cast<const Predicate*>(p))(); }};
}

template <class Predicate>
Wait While(const Predicate& predicate) {
    Wait wait = Until(predicate);
    wait.kind = Wait::Kind::While;
    return wait;
}

template <class Predicate>
Wait Until(const Predicate&&) = delete;
template <class Predicate>
Wait While(const Predicate&&) = delete;

}  // namespace vidovaro
