#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

struct RoutineRun;

/// What a routine waits for. Every wait lasts at least until the next update, except an `Until` that already holds.
struct Wait {
    enum class Kind { Frames, Scaled, Unscaled, Wall, Condition };

    Kind kind = Kind::Frames;
    double amount = 1;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Begin(*waiting.promise().run, waiting);
    }
    void await_resume() const {}

private:
    void Begin(RoutineRun& run, std::coroutine_handle<> waiting);
};

/// Updates of the scene: a long frame runs several.
inline Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count)};
}
inline Wait NextFrame() {
    return Frames(1);
}
/// Game time: held by a pause.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Scaled, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::Unscaled, seconds};
}
/// The device's clock, which also counts time in which no frames were run.
inline Wait WallMilliseconds(int milliseconds) {
    return {Wait::Kind::Wall, milliseconds / 1000.0};
}
/// Tested once an update.
inline Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

/// A procedure that waits across frames: `co_await Seconds(1)`, or `co_await AnotherRoutine()`. It does nothing
/// until `Behaviour::Start` or `StartDetached` runs it. Take parameters by value, and do not write one as a lambda
/// with captures: both would be gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineRun* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr fault;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle ended) noexcept { return ended.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { fault = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) {
        handle.promise().run = caller.promise().run;
        handle.promise().caller = caller;
        return handle;
    }
    void await_resume() const {
        if (handle.promise().fault) std::rethrow_exception(handle.promise().fault);
    }

private:
    friend class RoutineRunner;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Names one started routine. Empty, or left over from one that has ended, it does nothing.
struct RoutineHandle {
    std::uint64_t id = 0;

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop() const;
};

/// Runs a routine that belongs to no behaviour and so outlives them all. It must hold `Ref`s, never `this`.
RoutineHandle StartDetached(Routine routine);
