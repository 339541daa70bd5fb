#pragma once

/// A behaviour's run-time state that a clone must not inherit (a body in the physics world, a voice): copying it
/// gives a fresh value.
template <class T>
class Transient {
public:
    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) = delete;

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }

private:
    T value{};
};
