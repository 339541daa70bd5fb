#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Timeline.h"

namespace tween {

/// Owns the playing tweens and advances them once a frame, oldest first. A service of the engine.
class Runner {
public:
    Runner();

    /// A tween whose target is gone is dropped, and the reference is then empty.
    Ref<Timeline> Add(std::unique_ptr<Timeline> timeline);
    /// Hands a tween over to a sequence. Null when it is not this runner's.
    std::unique_ptr<Timeline> Take(const Timeline* timeline);

    /// Tweens that are made meanwhile are not visited.
    template <class Visit>
    void ForEach(Visit&& visit) {
        for (std::size_t i = 0, count = timelines.size(); i < count; ++i) {
            if (timelines[i] && timelines[i]->CanGoOn()) visit(*timelines[i]);
        }
    }

private:
    void Advance();

    /// Entries are only removed at the end of `Advance`, since callbacks kill and add tweens while it is walked.
    std::vector<std::unique_ptr<Timeline>> timelines;
};

}  // namespace tween
