#include "platform/window/FramePacer.h"

#include <algorithm>

double FramePacer::SecondsUntilNextFrame(double now) {
    // Up to one frame of lateness is made up for, since a display's refresh rarely falls on our beat. More is dropped:
    // a burst of frames would speed up whatever moves per frame.
    nextFrameAt = std::max(nextFrameAt + frameSeconds, now - frameSeconds);
    return std::max(nextFrameAt - now, 0.0);
}
