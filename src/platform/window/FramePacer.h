#pragma once

/// Keeps the main loop, which owns it, at 60 frames a second, whatever the display's rate.
class FramePacer {
public:
    static constexpr double frameSeconds = 1.0 / 60;

    /// Call it when a frame is done: how long to rest before the next.
    double SecondsUntilNextFrame(double now);

private:
    double nextFrameAt = 0;
};
