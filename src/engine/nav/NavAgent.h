#pragma once

#include <optional>

#include "engine/nav/PathFinder.h"
#include "engine/scene/Node.h"

class NavGrid;
class RigidBody;

/// Walks its node's `RigidBody` to a destination over the active `NavGrid`, finding its path anew as things change.
/// It only sets the body's level velocity in each physics step, so collisions, gravity and tweens keep their say, and
/// a kinematic body is left alone. Disabled, it takes every call and does nothing.
///
/// The grid leads through gaps that are too narrow for a broad walker. One that is wedged in such a gap makes the
/// capsule on its node as slim as the grid's clearance until it is on its way again.
class NavAgent : public Behaviour {
public:
    /// Where it cannot get, it goes as near as it can.
    std::optional<Vec3> destination;
    float maxSpeed = 3.5f;
    /// It comes to rest this far short of the destination once it has a straight way there, and stays while it is no
    /// further.
    float stoppingDistance = 0;
    float maxAcceleration = 35;
    /// Degrees a second.
    float turnSpeed = 540;
    /// While stopped it leaves the body alone, and starts from rest afterwards.
    bool isStopped = false;
    bool updatePosition = true;
    /// Turns the node the way it walks.
    bool updateRotation = true;

    /// Shoves the node at once. It slides along obstacles and does not leave the ground.
    void Move(Vec3 offset);
    /// Puts the node there and forgets the path.
    void Teleport(Vec3 position);

private:
    friend class NavSteering;

    void OnEnable() override;
    void OnDisable() override;

    void Steer(NavGrid& grid);
    void RefreshPath(NavGrid& grid, Vec3 position);
    /// The velocity it would have if it could change it at once.
    Vec2 WantedVelocity(const GridMap& map, Vec2 position);
    void ForgetPath();
    void SqueezeIfWedged(const GridMap& map, Vec2 position);

    Ref<RigidBody> body;
    Path path;
    std::size_t nextCorner = 0;
    Vec3 pathDestination;
    float pathAge = infinity;
    Vec2 velocity;
    /// Where its progress was last checked, and how long it has tried to walk since.
    Vec2 checkedPlace;
    float walkedSeconds = 0;
    /// Of the capsule, while that is squeezed.
    std::optional<float> fullWidth;
};
