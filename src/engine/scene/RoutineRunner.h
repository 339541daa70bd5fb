#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

class Behaviour;

/// One started routine and what it is waiting for.
struct RoutineRun {
    Routine routine;
    std::uint64_t id = 0;
    const Behaviour* owner = nullptr;
    bool hasEnded = false;

    std::coroutine_handle<> resumeAt;
    std::int64_t earliestUpdate = 0;
    Wait wait;
    double deadline = 0;
};

/// Steps all routines once an update, in the order they were started. Owned by the engine.
class RoutineRunner {
public:
    RoutineHandle Start(Routine routine, const Behaviour* owner);
    void StopAllOf(const Behaviour& owner);
    void Step();
    void Clear() { runs.clear(); }

    /// Null when it has ended.
    RoutineRun* Find(RoutineHandle handle) const;

private:
    static void Resume(RoutineRun& run);

    std::vector<std::unique_ptr<RoutineRun>> runs;
    std::uint64_t lastId = 0;
};
