#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"

/// The least and the most seconds that a phase of an attack cycle may take.
struct TimeRange {
    float min;
    float max;
};

/// Times the phases of an attack cycle, each for a length drawn when it is first needed. It only counts the frames in
/// which it is asked, so a cycle stands still while its enemy does not act.
class PhaseTimer {
public:
    float Length(TimeRange range) {
        if (length == 0) length = Rng().Range(range.min, range.max);
        return length;
    }

    /// Counts this frame, or ends the phase and is ready for the next.
    bool HasRunOut(TimeRange range) {
        if (elapsed < Length(range)) {
            elapsed += Time::Delta();
            return false;
        }
        Reset();
        return true;
    }

    void Reset() { *this = {}; }

private:
    float length = 0;
    float elapsed = 0;
};
