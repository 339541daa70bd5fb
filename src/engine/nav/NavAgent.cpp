/*
 * Turns an agent's destination into a level velocity for its body, once in each steering phase.
 * Agents register with NavSteering while enabled, and it calls Steer on each with the active grid.
 * Steer renews the path if it is stale, asks for the wanted velocity, accelerates towards it,
 * checks whether the agent is wedged and then writes to the body and the node. RefreshPath and
 * WantedVelocity share the path and `nextCorner`: the first resets them, the second moves on along
 * them, so their order matters.
 */
#include "engine/nav/NavAgent.h"

#include "engine/nav/NavGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Engine.h"

namespace {

/// A crowd pushes its members off their paths, and walls come and go, so even a fixed goal needs a new path.
constexpr float pathLifeSeconds = 0.4f;
/// A destination that has moved further than this needs a new path at once.
constexpr float destinationSlack = 2;
// A corner counts as passed within this distance, and the agent heads for the next.
constexpr float cornerReach = 0.4f;
constexpr float arrivalDistance = 0.1f;
constexpr float brakingDistance = 0.6f;
/// A destination that cannot be reached but is this near the path's end (a wall) is walked up against.
constexpr float pressDistance = 2.5f;
// Below this speed the node keeps its facing, as the direction of so small a velocity says little.
constexpr float slowestTurningSpeed = 0.1f;
/// Wedged is one who touches an obstacle and gets less far than that in so long.
constexpr float wedgedDistance = 0.3f;
constexpr float wedgedSeconds = 1.5f;
constexpr float touchTolerance = 0.05f;

}  // namespace

/// Steers all enabled agents after the game's physics hooks have had their say.
class NavSteering {
public:
    NavSteering() {
        Engine::Current().On(Phase::Steering, [this] { Step(); });
    }

    std::vector<NavAgent*> agents;

private:
    void Step() {
        NavGrid* grid = NavGrid::Active();
        if (!grid || !grid->HasNodes()) return;
        // Nothing that Steer calls may enable or disable an agent, as that would change the list
        // under this loop.
        for (NavAgent* agent : agents) agent->Steer(*grid);
    }
};

void NavAgent::OnEnable() {
    Service<NavSteering>().agents.push_back(this);
    velocity = {};
    ForgetPath();
}

void NavAgent::OnDisable() {
    std::erase(Service<NavSteering>().agents, this);
}

void NavAgent::Move(Vec3 offset) {
    if (!IsLive()) return;
    const NavGrid* grid = NavGrid::Active();
    const Vec3 from = node().Position();
    // The whole offset is tried first, then its x part, then its z part, which makes the slide
    // along a wall. The two partial tries drop any height.
    for (const Vec3& attempt : {offset, Vec3(offset.x, 0, 0), Vec3(0, 0, offset.z)}) {
        if (grid && grid->HasNodes() && !grid->Map().IsWayClear(ToGround(from), ToGround(from + attempt))) continue;
        node().SetPosition(from + attempt);
        // A part that is zero moves nothing and must not end the loop: for a blocked offset of (0,
        // 0.5, 1) the x try is empty, and the z try has yet to come.
        if (attempt != Vec3(0)) return;
    }
}

void NavAgent::Teleport(Vec3 position) {
    if (!IsLive()) return;
    node().SetPosition(position);
    velocity = {};
    ForgetPath();
}

void NavAgent::ForgetPath() {
    path.points.clear();
    // An infinite age makes RefreshPath search at the next step, wherever the destination is.
    pathAge = infinity;
}

void NavAgent::Steer(NavGrid& grid) {
    if (!body) body = node().Find<RigidBody>();
    pathAge += Time::physicsStep;
    // The calls below dereference `destination` and `body`, so this must stay ahead of them. The
    // path goes on ageing meanwhile, so a longer stop ends with a new search.
    if (isStopped || !destination || !body || body->IsKinematic()) {
        velocity = {};
        return;
    }

    const Vec3 position = node().Position();
    RefreshPath(grid, position);
    velocity =
        MoveTowards(velocity, WantedVelocity(grid.Map(), ToGround(position)), maxAcceleration * Time::physicsStep);
    // This also takes effect at once when `maxSpeed` is lowered, and turns a negative one into
    // standing still.
    velocity = ClampLength(velocity, std::max(maxSpeed, 0.0f));

    if (updatePosition && velocity != Vec2(0)) SqueezeIfWedged(grid.Map(), ToGround(position));
    // The body's own vertical speed is handed back, so that gravity goes on working.
    if (updatePosition) body->SetVelocity(FromGround(velocity, body->Velocity().y));
    if (updateRotation && Length(velocity) > slowestTurningSpeed) {
        const Quat facing = AngleAxis(HeadingOf(FromGround(velocity)), axis::up);
        node().SetRotation(RotateTowards(node().Rotation(), facing, turnSpeed * Time::physicsStep));
    }
}

void NavAgent::SqueezeIfWedged(const GridMap& map, Vec2 position) {
    // Counts only steps in which the agent wants to move, so one that rests at its goal is never
    // taken for wedged.
    walkedSeconds += Time::physicsStep;
    if (walkedSeconds < wedgedSeconds) return;
    walkedSeconds = 0;
    const bool isHeldUp = Distance(position, std::exchange(checkedPlace, position)) < wedgedDistance;
    auto* capsule = node().Find<Collider>();
    // Goes on only for a change: held up at full width, or moving again while slim.
    if (!capsule || isHeldUp == fullWidth.has_value()) return;

    ColliderShape shape = capsule->Shape();
    if (isHeldUp) {
        const float radius = capsule->InWorld().radius, slimRadius = map.Layout().clearance;
        if (radius <= slimRadius || !map.IsNearObstacle(position, radius + touchTolerance)) return;
        fullWidth = shape.size.x;
        // The size is in the shape's own units and the radius in the world's, so it is scaled by
        // their ratio. A size of 1 with a world radius of 0.5 and a clearance of 0.4 becomes 0.8.
        // Only x is remembered, and it is later given back to both x and z.
        shape.size.x = shape.size.z = *fullWidth * slimRadius / radius;
    } else {
        shape.size.x = shape.size.z = *std::exchange(fullWidth, std::nullopt);
    }
    capsule->SetShape(shape);
}

// The new age lies between 0 and a quarter of the path's life, depending on where the agent
// stands. At x + z = 7.5 it is 0.05, so the next search is due about 0.35 seconds later.
void NavAgent::RefreshPath(NavGrid& grid, Vec3 position) {
    if (pathAge < pathLifeSeconds && Distance(*destination, pathDestination) < destinationSlack) return;
    grid.FindPath(position, *destination, path);
    pathDestination = *destination;
    // Point 0 is the place the search started from.
    nextCorner = 1;
    // Paths of different ages keep a crowd that set out together from searching in the same step ever after.
    pathAge = Repeat(position.x + position.z, 1) * pathLifeSeconds / 4;
}

Vec2 NavAgent::WantedVelocity(const GridMap& map, Vec2 position) {
    const Vec2 goal = ToGround(*destination);
    // Speed falls evenly to 0 over the last 0.5 before the resting distance. With a `maxSpeed` of
    // 3.5 and a resting distance of 0.1, an agent 0.35 away wants 1.75.
    const auto brakeAt = [&](Vec2 end, float restingDistance) {
        const Vec2 remaining = end - position;
        const float braking = restingDistance + brakingDistance - arrivalDistance;
        return Normalized(remaining) * maxSpeed * InverseLerp(restingDistance, braking, Length(remaining));
    };
    // For a stopping distance of 2 this takes over at 2.6 and braking begins at 2.5. Without a
    // clear way the agent keeps to its path, so it does not stop behind a wall.
    if (stoppingDistance > arrivalDistance && Distance(position, goal) < stoppingDistance + brakingDistance &&
        map.IsWayClear(position, goal))
        return brakeAt(goal, stoppingDistance);

    const std::size_t count = path.points.size();
    if (count < 2) return {};
    const auto distanceTo = [&](std::size_t corner) { return Distance(position, ToGround(path.points[corner])); };
    while (nextCorner < count && distanceTo(nextCorner) < cornerReach) ++nextCorner;
    // Corners before the last point are taken at full speed; only the end is braked for.
    if (nextCorner < count - 1) return Normalized(ToGround(path.points[nextCorner]) - position) * maxSpeed;

    const Vec2 pathEnd = ToGround(path.points.back());
    // Being nearer to the goal than the path's end also counts, or an agent pressing on would be
    // sent back to that end.
    const bool isPastTheEnd = nextCorner == count || Distance(position, goal) < Distance(pathEnd, goal);
    const bool pressesOn = isPastTheEnd && Distance(position, goal) < pressDistance && map.HasGroundAt(goal);
    return brakeAt(path.reachesGoal || pressesOn ? goal : pathEnd, arrivalDistance);
}
