#pragma once

#include <cstdint>

/// The running engine's clocks, as the current update sees them. Scaled time is game time: it stops in a pause. A
/// frame runs one update, or several even ones when it is long.
namespace Time {

inline constexpr float physicsStep = 0.02f;

/// Scaled seconds since the last update; `physicsStep` inside a physics step.
float Delta();
float UnscaledDelta();
/// Unscaled seconds since the last frame, however many updates it ran: what a frame-rate meter reads.
float UnscaledFrameDelta();

/// Seconds since launch.
float Now();
float UnscaledNow();

/// 1 in the first frame.
std::int64_t FrameCount();
/// 1 in the first update; a long frame counts each of its updates. What the scene works out and keeps until something
/// may have moved is kept for one update.
std::int64_t UpdateCount();

/// 0 pauses: frames go on with a scaled delta of 0, and physics steps stop. A pause taken during an update holds from
/// its start, so what comes after the pause in it sees no game time pass.
float Scale();
void SetScale(float scale);

/// How far scaled time has run past the last physics step, as a share of a step.
float PhysicsStepFraction();

}  // namespace Time
