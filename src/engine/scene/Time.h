#pragma once

#include <cstdint>

/// The running engine's clocks, as the current frame sees them. Scaled time is game time: it stops in a pause.
namespace Time {

inline constexpr float physicsStep = 0.02f;

/// Scaled seconds since the last frame; `physicsStep` inside a physics step.
float Delta();
float UnscaledDelta();

/// Seconds since launch.
float Now();
float UnscaledNow();

/// 1 in the first frame.
std::int64_t FrameCount();

/// 0 pauses: frames go on with a scaled delta of 0, and physics steps stop.
float Scale();
void SetScale(float scale);

/// How far scaled time has run past the last physics step, as a share of a step.
float PhysicsStepFraction();

}  // namespace Time
