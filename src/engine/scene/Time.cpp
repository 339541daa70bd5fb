/*
 * Reads and sets the current engine's `FrameTime`, which holds all the state. The functions look
 * the engine up on each call, so they need one to be running.
 */
#include "engine/scene/Time.h"

#include "engine/scene/Engine.h"

namespace Time {
namespace {

FrameTime& Current() {
    return Engine::Current().time;
}

}  // namespace

float Delta() {
    return Current().isInPhysicsStep ? physicsStep : Current().delta;
}

float UnscaledDelta() {
    return Current().unscaledDelta;
}

float UnscaledFrameDelta() {
    return Current().unscaledFrameDelta;
}

float Now() {
    return static_cast<float>(Current().now);
}

float UnscaledNow() {
    return static_cast<float>(Current().unscaledNow);
}

std::int64_t FrameCount() {
    return Current().frame;
}

std::int64_t UpdateCount() {
    return Current().update;
}

float Scale() {
    return Current().scale;
}

void SetScale(float scale) {
    // Zero and below both pause. Pausing again while the scale is already 0 does nothing.
    if (scale > 0) {
        Current().scale = scale;
    } else if (Current().scale > 0) {
        Current().Pause();
    }
}

float PhysicsStepFraction() {
    // A backlog of 0.005 seconds against a step of 0.02 gives 0.25; a backlog of more than one
    // step gives 1.
    return Clamp01(static_cast<float>(Current().physicsBacklog / physicsStep));
}

}  // namespace Time
