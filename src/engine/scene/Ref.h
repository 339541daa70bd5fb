#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>

#include "engine/scene/Object.h"

class DeadReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
[[noreturn]] void ThrowDeadReference(bool wasSet);
}

/// A checked weak handle to a node or behaviour: what to keep across frames in place of a pointer. It tests false
/// once its target is gone, and following it then throws. `T` may be only declared where a `Ref<T>` is a field.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : pointer(target), handle(target ? target->Handle() : ObjectHandle()) {}

    template <std::derived_from<Object> U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : pointer(other.Get()), handle(other.Handle()) {}

    Ref(const Ref& other) : pointer(other.pointer), handle(other.handle) {
        if (detail::isCloning) [[unlikely]] {
            void* address = const_cast<std::remove_const_t<T>*>(pointer);
            detail::RedirectToClone(handle, address);
            pointer = static_cast<T*>(address);
        }
    }
    Ref& operator=(const Ref&) = default;

    /// Null when empty or gone.
    T* Get() const { return handle.IsAlive() ? pointer : nullptr; }
    explicit operator bool() const { return handle.IsAlive(); }
    ObjectHandle Handle() const { return handle; }

    T& operator*() const {
        if (!handle.IsAlive()) detail::ThrowDeadReference(handle != ObjectHandle());
        return *pointer;
    }
    T* operator->() const { return &**this; }

    /// All empty and dead references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* pointer = nullptr;
    ObjectHandle handle;
};

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;
