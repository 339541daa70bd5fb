#pragma once

#include <functional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

/// What a tween does when it reaches its end and has loops left.
enum class Loop {
    Restart,
    /// Plays backward, then forward again. Each way counts as one loop.
    Yoyo,
    /// Goes on from the end by the same difference again.
    Incremental,
};

namespace tween {

class Sequence;
class Timeline;

inline constexpr int endless = -1;

/// Any value that can be tweened. A single number stands for all components.
struct Amount {
    Amount(float all) : components(all) {}
    Amount(float x, float y, float z = 0) : components(x, y, z, 0) {}
    Amount(Vec2 v) : components(v, 0, 0) {}
    Amount(Vec3 v) : components(v, 0) {}
    Amount(Vec4 v) : components(v) {}
    Amount(Color color) : components(color.ToVec4()) {}

    template <class T>
    T As() const {
        if constexpr (std::same_as<T, float>) {
            return components.x;
        } else if constexpr (std::same_as<T, Color>) {
            return {components.x, components.y, components.z, components.w};
        } else {
            return T(components);
        }
    }

    Vec4 components;
};

}  // namespace tween

/// Names one tween, which the engine owns and which plays by itself. Empty, or left over from a tween that has ended,
/// every operation does nothing.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(Ref<tween::Timeline> timeline);

    // Settings, chained where the tween is made.

    /// Jumps to this value at once, also when delayed or paused, and goes to the end from there. Otherwise the start
    /// is read when the delay is over.
    Tween From(tween::Amount start) const;
    /// The end is a difference from the start.
    Tween Relative() const;
    /// The number given as seconds is a speed, in units a second. Not for tweens in a sequence.
    Tween BySpeed() const;
    /// Out-quad unless set; linear for jumps, shakes and punches. A sequence has none of its own.
    Tween Eased(Ease ease) const;
    /// Once, before the first loop.
    Tween Delay(float seconds) const;
    /// Plays `count` times in all, or `tween::endless`.
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    /// Runs in real time, so that a pause does not hold it. Unless set, the nearest `UnscaledTweens` above the target
    /// decides; without one it runs in game time.
    Tween Unscaled(bool isUnscaled = true) const;
    /// For `tween::KillNamed`.
    Tween Named(std::string_view name) const;

    /// When the delay is over.
    Tween OnStart(Callback callback) const;
    /// After every change of the value, the last one included.
    Tween OnStep(Callback callback) const;
    /// At the end of every loop.
    Tween OnLoop(Callback callback) const;
    /// Never after a kill or once the target is gone.
    Tween OnComplete(Callback callback) const;

    // Control, also from inside the tween's own callbacks.

    /// Not yet completed or killed, and its target exists. A paused tween is active.
    bool IsActive() const;
    /// The share of its whole time that has passed; 1 once it is no longer active.
    float Progress() const;
    /// Stops where it is, without callbacks.
    void Kill() const;
    /// Jumps to the end and runs the callbacks. An endless tween has no end and plays on.
    void Complete() const;
    void Pause() const;
    void Play() const;
    /// Goes back to the start value and plays, with its delay.
    void Restart() const;
    /// Heads for a new end from where it is, in the time that is left.
    void SetEnd(tween::Amount end) const;

protected:
    friend class tween::Sequence;

    /// Empty once the tween is gone.
    Ref<tween::Timeline> TimelineRef() const;

private:
    // Kept apart rather than as a `Ref`, so that a tween copies as plain bytes and a callback holds one in place.
    tween::Timeline* pointer = nullptr;
    ObjectHandle handle;
};
