#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "game/enemies/Enemy.h"

/// The least and the most seconds that a phase of an attack cycle may take.
struct TimeRange {
    float min;
    float max;
};

/// Times the phases of an attack cycle, each for a length drawn when it is first needed. It only counts the frames in
/// which it is asked, so a cycle stands still while its enemy does not act.
class PhaseTimer {
public:
    /// A length drawn for another phase does not count: a revive sends every enemy back to `Idle` from wherever it
    /// was, and it must rest for a whole cooldown then.
    float Length(EnemyState phase, TimeRange range) {
        if (length == 0 || phase != drawnFor) {
            length = Rng().Range(range.min, range.max);
            drawnFor = phase;
        }
        return length;
    }

    /// Counts this frame, or ends the phase and is ready for the next.
    bool HasRunOut(EnemyState phase, TimeRange range) {
        if (elapsed < Length(phase, range)) {
            elapsed += Time::Delta();
            return false;
        }
        Reset();
        return true;
    }

    void Reset() { *this = {}; }
    /// Draws a new length when next asked, and keeps the time already counted.
    void Redraw() { length = 0; }

private:
    float length = 0;
    float elapsed = 0;
    EnemyState drawnFor = EnemyState::Idle;
};
