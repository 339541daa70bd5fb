#pragma once

#include <vector>

#include "engine/assets/Json.h"
#include "engine/scene/Engine.h"

class NavAgent;
class RigidBody;

/// The engine alone under a battle's load: walkers find their way between pillars to a circling target, and bullets
/// fly through them. Owns its engine.
class Crowd {
public:
    Crowd(int size, std::uint64_t seed);

    /// One frame that holds exactly one physics step.
    void Step();

    Vec3 Target() const;
    std::vector<Vec3> Positions() const;
    /// The mean distance from a walker to its nearest neighbour.
    float Gap() const;

private:
    void Fire(RigidBody& bullet) const;

    VirtualClock clock;
    Engine engine;
    std::vector<Ref<NavAgent>> walkers;
    std::vector<Ref<RigidBody>> bullets;
};

Json RunCrowdBenchmark(int size);
