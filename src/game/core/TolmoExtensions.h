#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Enum.h"
#include "engine/scene/Engine.h"
#include "game/core/services/CallTag.h"

class ModelRenderer;

/// Small operations for the whole game.
namespace TolmoExtensions {

// Delayed calls. `AnimationManager` has the rules for tags.

struct CallOptions {
    CallTag tag;
    /// Otherwise the call is timed in real time, and a pause does not hold it.
    bool isTimeScaleDependent = true;
    /// Otherwise the action runs even when the owner is gone, and must not use it.
    bool isOwnerDependent = true;
};
/// For calls that must go on in a pause.
inline constexpr CallOptions inRealTime{.isTimeScaleDependent = false};

/// `CallAfter(*this, [this] { Hide(); }, 2, {.tag = {node(), "hide"}})`. Never runs the action at once; an inactive
/// owner still counts as existing. Without an action the call only holds its tag, as a cooldown.
void CallAfter(Ref<Object> owner, std::function<void()> action, float duration, CallOptions options = {});
void StopCall(CallTag tag);
bool IsCallActive(CallTag tag);

// Texts

/// "02:05". Whole hours are not shown.
std::string FormatTimeAsTimer(int seconds);
/// The two largest units: "1d 1h", "1h 0m", "1m 0s", or "59s".
std::string FormatTime(int seconds);
/// "1.234.567".
std::string ThousandSeparations(int number);

// Vectors and directions

inline Vec3 OffsetBy(Vec3 v, Vec3 offset) {
    return v + offset;
}
inline Vec3 OffsetByY(Vec3 v, float y) {
    return WithY(v, v.y + y);
}
inline Vec3 Y(Vec3 v, float y) {
    return WithY(v, y);
}
inline Vec3 Vector3From(float value) {
    return Vec3(value);
}

/// The heading in which the first is seen from the second, in [0, 360).
inline float GetDirectionFrom(const Node& object, const Node& target) {
    return HeadingOf(object.Position() - target.Position());
}
inline float GetDirectionFrom(Vec3 point, const Node& target) {
    return HeadingOf(point - target.Position());
}
inline float GetDirectionFrom(const Node& object, Vec3 target) {
    return HeadingOf(object.Position() - target);
}

/// The SQUARED distance.
inline float DistanceMagnitude(Vec3 fromPos, Vec3 toPos) {
    return SquaredLength(toPos - fromPos);
}
/// Strictly nearer than `distance`.
inline bool IsCloseTo(Vec3 fromPos, Vec3 toPos, float distance) {
    return DistanceMagnitude(fromPos, toPos) < distance * distance;
}

// Numbers. Halves round to the even neighbour.

enum class ROUNDING { UP, DOWN, CLOSEST };

float ToNearestMultiple(float f, int multiple, ROUNDING roundTowards = ROUNDING::CLOSEST);
int RoundToNearest(float valueToRound, int nearestValue);
/// The result is clamped, `t` is not: past 3 it falls again.
float EaseInSine(float t);

// Colours

/// The same hue and saturation, opaque.
Color Brightness(Color color, float magnitude = 1);
inline Color Alpha(Color color, float alpha = 1) {
    return color.WithAlpha(alpha);
}

/// A hit flash: the skin jumps to `colorFrom` and returns to `colorTo`. Renderers that are gone are skipped.
void AnimateSkinColorFrom(std::span<const Ref<ModelRenderer>> renderers, Color colorTo, Color colorFrom,
                          float duration);

// Chance

template <class List>
List& Shuffle(List& list) {
    Rng().Shuffle(list);
    return list;
}

template <Enumeration E>
E GetRandomEnum() {
    static constexpr auto members = EnumValues<E>();
    return Rng().Pick(members);
}

}  // namespace TolmoExtensions

// Nearly every class of the game schedules calls.
using TolmoExtensions::CallAfter;
using TolmoExtensions::inRealTime;
using TolmoExtensions::IsCallActive;
using TolmoExtensions::StopCall;
