#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTimeline.h"

/// Changes values over time: `tween::Fade(text, 1, 0.25f).From(0).Unscaled()`.
///
/// Every tween has a target, given as a reference, pointer or `Ref`. It runs whether or not the target is active and
/// dies silently with it, so its callbacks may use the target; for a target that is already gone nothing is made.
/// Tweens never replace each other: of two on one value the later wins. One of no length completes at the next
/// update, even in a pause.
namespace tween {

/// Kills or completes every tween on the target. A node and each of its behaviours are separate targets. The members
/// of a sequence are reached only through the sequence's owner.
void Kill(Ref<Object> target);
void Complete(Ref<Object> target);
bool IsTweening(Ref<Object> target);
void KillNamed(std::string_view name);

// A node's transform. The single-axis kinds leave the other axes to other tweens.

enum class Axis { X, Y, Z };

Tween Move(Ref<Node> node, Vec3 to, float seconds);
Tween Move(Ref<Node> node, Axis axis, float to, float seconds);
Tween LocalMove(Ref<Node> node, Vec3 to, float seconds);
Tween LocalMove(Ref<Node> node, Axis axis, float to, float seconds);
Tween Scale(Ref<Node> node, Amount to, float seconds);
Tween Scale(Ref<Node> node, Axis axis, float to, float seconds);

/// How each Euler angle gets from its start, which is read in [0, 360), to its end. `Relative` turns are `AsWritten`.
enum class Turn { Shortest, AsWritten };

Tween Rotate(Ref<Node> node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(Ref<Node> node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
/// Turns +z toward the point, as seen from where the node is when the tween starts.
Tween LookAt(Ref<Node> node, Vec3 point, float seconds);

/// Moves in `count` arcs, each `height` above the straight way.
Tween Jump(Ref<Node> node, Vec3 to, float height, int count, float seconds);
/// Moves evenly along a smooth curve from the node's position through the waypoints.
Tween Path(Ref<Node> node, std::vector<Vec3> waypoints, float seconds);

// Shakes and punches work on the local transform and end where they began. `vibrato` is swings a second.

struct Shaking {
    int vibrato = 10;
    /// By how many degrees a swing may miss the direction opposite to the one before.
    float randomness = 90;
    bool fadesOut = true;
};

Tween ShakePosition(Ref<Node> node, Amount strength, float seconds, Shaking shaking = {});
Tween ShakeRotation(Ref<Node> node, Amount degrees, float seconds, Shaking shaking = {});
Tween ShakeScale(Ref<Node> node, Amount strength, float seconds, Shaking shaking = {});

struct Punching {
    int vibrato = 10;
    /// How far it swings back past the start: 0 not at all, 1 as far as forward.
    float elasticity = 1;
};

Tween PunchPosition(Ref<Node> node, Amount punch, float seconds, Punching punching = {});
Tween PunchRotation(Ref<Node> node, Amount degrees, float seconds, Punching punching = {});
Tween PunchScale(Ref<Node> node, Amount punch, float seconds, Punching punching = {});

// Any other value.

namespace detail {

/// A value behind two callables, which the timeline holds.
template <class Reader, class Writer>
class AccessTimeline final : public ValueTimeline {
public:
    AccessTimeline(Ref<Object> target, Reader reader, Writer writer, Amount end, float seconds)
        : ValueTimeline(target, end, seconds), reader(std::move(reader)), writer(std::move(writer)) {}

private:
    Amount Read() const override { return reader(); }
    void Write(Amount value) override { writer(value); }

    Reader reader;
    Writer writer;
};

template <class Reader, class Writer>
Tween Animate(Ref<Object> target, Reader reader, Writer writer, Amount to, float seconds) {
    return Launch<AccessTimeline<Reader, Writer>>(target, std::move(reader), std::move(writer), to, seconds);
}

/// The first `share` of the visible characters. Rich-text tags are never split, and a sprite counts as a character.
std::string TypedPart(std::string_view text, float share);

}  // namespace detail

/// A float, `Vec2`, `Vec3` or `Color` behind accessors, which are members of the target or functions that take it
/// first: `tween::Property(light, &Light::Intensity, &Light::SetIntensity, 2, seconds)`.
template <class Target, class Getter, class Setter>
Tween Property(Target&& target, Getter get, Setter set, Amount to, float seconds) {
    auto* object = Ref(target).Get();
    using Type = std::remove_cvref_t<decltype(std::invoke(get, *object))>;
    const auto read = [=] { return Amount(std::invoke(get, *object)); };
    const auto write = [=](Amount value) { std::invoke(set, *object, value.As<Type>()); };
    return detail::Animate(object, read, write, to, seconds);
}

/// Hands `step` each value on the way: `tween::Value(*this, 0.0f, 1.0f, seconds, [this](float value) { ... })`.
/// The type is that of `from`. Whole numbers are rounded, and exact however large.
template <class T, class Step>
Tween Value(Ref<Object> owner, T from, std::type_identity_t<T> to, float seconds, Step step) {
    if constexpr (std::integral<T>) {
        const double span = static_cast<double>(to) - from;
        return Value(owner, 0.0f, 1.0f, seconds, [=](float share) mutable { step(RoundToInt(from + span * share)); });
    } else {
        const auto read = [=] { return Amount(from); };
        const auto write = [=](Amount value) mutable { step(value.As<T>()); };
        return detail::Animate(owner, read, write, to, seconds);
    }
}

/// For anything with `Alpha` and `SetAlpha`.
template <class Target>
Tween Fade(Target&& target, float alpha, float seconds) {
    return Property(
        target, [](auto& it) { return it.Alpha(); }, [](auto& it, float value) { it.SetAlpha(value); }, alpha, seconds);
}

/// For anything with `GetColor` and `SetColor`.
template <class Target>
Tween Tint(Target&& target, Color color, float seconds) {
    return Property(
        target, [](auto& it) { return it.GetColor(); }, [](auto& it, Color value) { it.SetColor(value); }, color,
        seconds);
}

/// For anything with `FillAmount` and `SetFillAmount`.
template <class Target>
Tween Fill(Target&& target, float amount, float seconds) {
    return Property(
        target, [](auto& it) { return it.FillAmount(); }, [](auto& it, float value) { it.SetFillAmount(value); },
        amount, seconds);
}

/// Types the text into anything with `SetText`. `.From(0)` empties it at once.
template <class Target>
Tween Type(Target&& target, std::string text, float seconds) {
    auto* label = Ref(target).Get();
    return Value(label, 0.0f, 1.0f, seconds, [=](float share) { label->SetText(detail::TypedPart(text, share)); });
}

/// Counts in anything with `SetText`; `format` turns each number into its text.
template <class Target, class Format = std::string (*)(int)>
Tween Count(Target&& target, int from, int to, float seconds, Format format = [](int n) { return std::to_string(n); }) {
    auto* label = Ref(target).Get();
    return Value(label, from, to, seconds, [=](int number) { label->SetText(format(number)); });
}

/// Tweens, waits and calls in a row: `tween::Sequence(node).Append(a).Join(b).Wait(1).Call(f).Loops(2)`. It starts by
/// itself, so build it in one go. Members run on its clock, read their start when their turn comes, and are skipped
/// once their own target is gone. An endless member plays once.
class Sequence : public Tween {
public:
    explicit Sequence(Ref<Object> owner);

    /// After everything so far.
    Sequence Append(Tween member) const;
    /// Together with what was appended last.
    Sequence Join(Tween member) const;
    Sequence Wait(float seconds) const;
    Sequence Call(Callback callback) const;
};

}  // namespace tween

/// Makes real time the default for tweens whose target is on this node or below it: for screens shown in a pause.
class UnscaledTweens : public Behaviour {};
