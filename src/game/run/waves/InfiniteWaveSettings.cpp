/*
 * Holds the timed schedules of infinite waves, one for the first chapter and one for the others,
 * and hands out their events as time passes.
 */
#include "game/run/waves/InfiniteWaveSettings.h"

#include <algorithm>

// Events have to be listed by rising time, because `TakeDueEvents` searches them by halves. Those
// without a third number keep the default of -1.
InfiniteWaveSettings InfiniteWaveSettings::OfChapter(int chapter) {
    using enum InfiniteWaveEventType;
    if (chapter == 1) {
        return {.duration = 7,
                .events = {{Paragon, 1.5f, 15},
                           {SuperParagon, 2},
                           {Break, 2.1f, 10},
                           {Bandit, 3},
                           {Paragon, 4, 30},
                           {Break, 4.6f, 10},
                           {Bandit, 5},
                           {MiniBoss, 5.5f, 0}}};
    }
    return {.duration = 12,
            .events = {{Paragon, 2, 20},
                       {Bandit, 3},
                       {Paragon, 4, 20},
                       {Break, 4.5f, 10},
                       {Bandit, 5},
                       {SuperParagon, 5},
                       {MiniBoss, 6, 0},
                       {Paragon, 7.5f, 20},
                       {Bandit, 8.5f},
                       {Break, 9, 10},
                       {Paragon, 9.5f, 30},
                       {SuperParagon, 10},
                       {MiniBoss, 10.5f, 1}}};
}

// Takes seconds, while the schedule is in minutes: 90 seconds are 1.5, which includes an event set
// for exactly 1.5. Events missed between two calls come out together, in order.
std::vector<InfiniteWaveEvent> InfiniteWaveSettings::TakeDueEvents(float passedSeconds) {
    const auto firstPending = std::ranges::upper_bound(events, passedSeconds / 60, {}, &InfiniteWaveEvent::triggerTime);
    // Copied before the erase, which invalidates the iterator.
    std::vector due(events.begin(), firstPending);
    events.erase(events.begin(), firstPending);
    return due;
}
