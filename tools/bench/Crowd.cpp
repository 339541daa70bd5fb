/*
 * Builds a walled-off-by-nothing square field with pillars, scans it into a path grid, and fills
 * it with walkers and bullets. Each step sends all walkers towards a point that circles the
 * field's centre, fires again the bullets that have left the field, and then advances the clock
 * and the engine by one frame. The benchmark times these steps and afterwards measures how closely
 * the walkers stand.
 */
#include "bench/Crowd.h"

#include <nlohmann/json.hpp>

#include "bench/Timing.h"
#include "engine/math/Enum.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace {

constexpr int fieldWidth = 80;
// The field runs from 0 to 80 on both ground axes, so its middle is at 40.
constexpr Vec3 fieldCenter{fieldWidth / 2, 0, fieldWidth / 2};
constexpr float pillarWidth = 4;
constexpr float pillarPlaces[] = {14, 30, 50, 66};

constexpr float walkerRadius = 0.4f;
constexpr float walkerHeight = 1.8f;
constexpr float walkerSpeed = 3.5f;
constexpr float orbitRadius = 16;
// One round is about 100 units long, so the target moves at about 2 units a second and walkers at
// 3.5 can catch up.
constexpr float orbitSeconds = 50;

constexpr int bulletCount = 100;
constexpr float bulletRadius = 0.1f;
constexpr float bulletSpeed = 45;

constexpr int warmUpSteps = 900;
constexpr int timedSteps = 900;

Node& Place(Layer layer, Vec3 position, ColliderShape shape, Collider::Kind kind = Collider::Solid) {
    Node& node = CreateNode(EnumName(layer), position);
    node.SetLayer(layer);
    node.Add<Collider>(shape, kind);
    return node;
}

void BuildField() {
    // The box is 1 high and its centre lies 0.5 down, which puts the ground's surface at height 0.
    Place(Layer::Ground, fieldCenter, ColliderShape::Box({fieldWidth, 1, fieldWidth}, {0, -0.5f, 0}));
    for (const float x : pillarPlaces) {
        for (const float z : pillarPlaces) {
            Place(Layer::Obstacle, {x, pillarWidth / 2, z}, ColliderShape::Box(Vec3(pillarWidth)));
        }
    }
    auto& grid = CreateNode("Grid").Add<NavGrid>();
    grid.layout = {.center = fieldCenter, .width = fieldWidth, .depth = fieldWidth};
    // Scanned last, once the pillars stand, so that the paths lead around them.
    grid.Scan();
}

// Draws places until one is clear of the pillars. Only obstacles are tested, so two walkers may
// start on top of each other.
Vec3 RandomPlaceBetweenPillars() {
    const auto coordinate = [] { return Rng().Range(walkerRadius, fieldWidth - walkerRadius); };
    while (true) {
        const Vec3 place{coordinate(), 0, coordinate()};
        if (Physics::OverlapSphere(place, walkerRadius, Layer::Obstacle).empty()) return place;
    }
}

NavAgent& AddWalker() {
    Node& node = Place(Layer::Enemy, RandomPlaceBetweenPillars(), ColliderShape::Standing(walkerRadius, walkerHeight));
    node.Add<RigidBody>().SetConstraints(Freeze::HeightAndRotation);
    auto& agent = node.Add<NavAgent>();
    agent.maxSpeed = walkerSpeed;
    return agent;
}

RigidBody& AddBullet() {
    auto& body = Place(Layer::Projectile, {}, ColliderShape::Sphere(bulletRadius), Collider::Trigger).Add<RigidBody>();
    // Without gravity a bullet keeps its height and can leave the field sideways, which is what
    // gets it fired again.
    body.useGravity = false;
    return body;
}

bool IsOverField(Vec3 position) {
    return Rect{Vec2(0), Vec2(fieldWidth)}.Contains(ToGround(position));
}

}  // namespace

// The clock is declared before the engine, which needs it from the start. The field comes before
// the walkers, since their places are tested against its pillars.
Crowd::Crowd(int size, std::uint64_t seed) : engine(clock, seed) {
    BuildField();
    for (int i = 0; i < size; ++i) walkers.emplace_back(AddWalker());
    for (int i = 0; i < bulletCount; ++i) Fire(*bullets.emplace_back(AddBullet()));
}

void Crowd::Step() {
    const Vec3 target = Target();
    for (const Ref<NavAgent>& walker : walkers) walker->destination = target;
    for (const Ref<RigidBody>& bullet : bullets) {
        if (!IsOverField(bullet->node().Position())) Fire(*bullet);
    }
    // Goes through the whole number of steps a second to shed the float's rounding error: a step
    // of 0.02f would give a rate of 50 and advance the clock by 1.0 / 50 in double precision.
    clock.Advance(1.0 / RoundToInt(1 / Time::physicsStep));
    engine.Frame();
}

Vec3 Crowd::Target() const {
    // The heading is in degrees: after 12.5 of the 50 seconds it is 90.
    return fieldCenter + HeadingDirection(360 * Time::Now() / orbitSeconds) * orbitRadius;
}

std::vector<Vec3> Crowd::Positions() const {
    std::vector<Vec3> positions;
    positions.reserve(walkers.size());
    for (const Ref<NavAgent>& walker : walkers) positions.push_back(walker->node().Position());
    return positions;
}

float Crowd::Gap() const {
    const std::vector<Vec3> positions = Positions();
    float sum = 0;
    for (const Vec3& position : positions) {
        float nearest = infinity;
        for (const Vec3& other : positions) {
            // Compared by address, so a walker skips itself but still counts another on the same
            // spot, at distance 0.
            if (&other != &position) nearest = std::min(nearest, Distance(position, other));
        }
        sum += nearest;
    }
    return sum / static_cast<float>(positions.size());
}

/// From the target, in the thick of the crowd, after a trip through the pool as in the game.
void Crowd::Fire(RigidBody& bullet) const {
    bullet.node().SetActive(false);
    bullet.node().SetPosition(WithY(Target(), walkerHeight / 2));
    bullet.node().SetActive(true);
    bullet.AddVelocity(HeadingDirection(Rng().Range(0.0f, 360.0f)) * bulletSpeed);
}

Json RunCrowdBenchmark(int size) {
    // The fixed seed gives runs of the same size the same random draws.
    Crowd crowd(size, 1);
    Json report = TimeSteps(warmUpSteps, timedSteps, [&] { crowd.Step(); });
    report["gap"] = Rounded(crowd.Gap());
    return report;
}
