#pragma once

#include <optional>
#include <string>

#include "engine/tween/TweenHandle.h"

namespace tween {

/// The clock of one tween: delay, loops and callbacks. Subclasses say what a moment of one loop looks like. Owned by
/// the `Runner`, or by the sequence that it is a member of; either frees it only while none of its code is running.
class Timeline : public Object {
public:
    Timeline(Ref<Object> target, float seconds) : target(target), seconds(seconds) {}

    /// Tweens come and go by the dozen a frame, so the memory of one that ends waits for the next of its size. Only
    /// for the thread that runs the frames.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    bool IsActive() const { return CanGoOn() && loopsDone != loopCount; }
    bool CanGoOn() const { return IsAlive() && target; }
    bool Targets(const Ref<Object>& object) const { return target.Handle() == object.Handle(); }
    /// With the delay; infinite when endless.
    double TotalSeconds() const;
    float Progress() const { return TotalSeconds() > 0 ? static_cast<float>(elapsed / TotalSeconds()) : 0; }

    /// Moves on by this frame's time and ends the tween at its end.
    void Advance();
    void Complete();
    void Kill() { Retire(); }
    void Restart();

    /// Shows the moment `time` after the beginning of the delay. `shift` counts the incremental loops that enclosing
    /// sequences have done. Callbacks run for what is passed going forward.
    void Seek(double time, int shift);
    /// Shows the start, if it has been left, and makes the callbacks due again.
    void Rewind(int shift);

    std::string name;
    float delay = 0;
    int loopCount = 1;
    Loop loop = Loop::Restart;
    std::optional<bool> isUnscaled;
    bool isPaused = false;
    Tween::Callback onStart, onStep, onLoop, onComplete;

protected:
    double LoopSeconds() const { return seconds > 0 ? seconds : 0; }

    /// Once, when the delay is first over.
    virtual void Begin() {}
    /// `time` lies within one loop.
    virtual void Show(double time, int shift) = 0;
    /// Before a loop that plays from the beginning again.
    virtual void ShowStart(int shift) { Show(0, shift); }

    Ref<Object> target;
    /// Of one loop.
    float seconds;

private:
    int LoopsDueAfter(double played) const;
    int ShiftOfLoop(int index) const { return loop == Loop::Incremental ? index : 0; }
    void ShowLoop(int index, double time, int shift);

    double elapsed = 0;
    int loopsDone = 0;
    /// Tells a `Seek` that one of its callbacks has moved the clock.
    int seekCount = 0;
    bool hasBegun = false;
    bool hasStarted = false;
    bool isCompleting = false;
};

}  // namespace tween
