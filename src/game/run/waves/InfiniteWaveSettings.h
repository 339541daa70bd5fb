#pragma once

#include <vector>

/// A `Paragon` event makes every zombie an elite for a while.
enum class InfiniteWaveEventType { MiniBoss, Bandit, Paragon, SuperParagon, Break };

struct InfiniteWaveEvent {
    InfiniteWaveEventType eventType;
    /// Minutes from the start of the chapter.
    float triggerTime;
    /// Seconds of a `Paragon` or `Break`. For a `MiniBoss`, how many chapters ahead its boss is taken from.
    int eventDuration = -1;
};

/// The schedule of a chapter that is played as one timed wave. The `WaveController` uses one up.
struct InfiniteWaveSettings {
    /// Minutes.
    float duration = 0;
    /// Those still to come, earliest first.
    std::vector<InfiniteWaveEvent> events;

    static InfiniteWaveSettings OfChapter(int chapter);

    float TotalSeconds() const { return duration * 60; }
    /// Removes the events whose time has come, and returns them.
    std::vector<InfiniteWaveEvent> TakeDueEvents(float passedSeconds);
};
