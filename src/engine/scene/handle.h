#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace vidovaro {

/// Base of everything that a Handle can point at.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *m_alive = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

[[noreturn]] void FailOnNullHandle();

/// A pointer to a node or component that becomes null when its target is freed. It converts to and from
/// a plain pointer, and may be declared for an incomplete type. Dereferencing a null handle ends the game
/// with a message.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_target(target) {
        if (target) m_alive = static_cast<const Object*>(target)->m_alive;
    }
    template <class U>
    requires std::is_base_of_v<Object, U> && std::convertible_to<U*, T*> Handle(U& target)
        : Handle(static_cast<T*>(&target)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return m_alive && *m_alive ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) FailOnNullHandle();
        return *target;
    }

private:
    T* m_target = nullptr;
    std::shared_ptr<const bool> m_alive;
};

}  // namespace vidovaro
