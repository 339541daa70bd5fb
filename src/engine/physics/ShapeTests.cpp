/*
 * Measures the gap between two convex shapes and sweeps one toward another. Each shape counts as a
 * core grown by a radius: Separate takes the shortest vector between the two cores and subtracts
 * both radii from its length. Sweep calls Separate again and again, moving its own copy of the
 * mover by as much as the last gap allows.
 */
#include "engine/physics/ShapeTests.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/BulletMath.h"

namespace {

constexpr float touchDistance = 0.0001f;
// After this many advances a sweep gives up and reports no touch.
constexpr int mostSweepAdvances = 32;

// Each of these gives the shortest vector from one core to another.

Vec3 FromPointToCore(Vec3 point, const WorldShape& shape) {
    // In the shape's own axes the core is a box about the origin, so clamping finds its nearest
    // point. With half extents of 1, a local point (3, 0, 0) clamps to (1, 0, 0) and gives (-2, 0,
    // 0); a point inside gives zero.
    const Vec3 local = Inverse(shape.rotation) * (point - shape.center);
    return shape.rotation * (glm::clamp(local, -shape.halfExtents, shape.halfExtents) - local);
}

Vec3 BetweenLines(const WorldShape& a, const WorldShape& b) {
    constexpr float parallel = 1e-6f;
    const Vec3 alongA = a.rotation * axis::up, alongB = b.rotation * axis::up, apart = b.center - a.center;
    const float cosine = Dot(alongA, alongB), squaredSine = 1 - cosine * cosine;
    const auto onA = [&](float s) { return std::clamp(s, -a.halfExtents.y, a.halfExtents.y); };
    const auto onB = [&](float t) { return std::clamp(t, -b.halfExtents.y, b.halfExtents.y); };

    // The nearest point of the endless lines is a first guess. The divisor nears 0 for parallel
    // lines, where the middle of a serves instead. Clamping one end can shift the best place on
    // the other, so b is fitted to the guess and then a to b.
    const float guess = squaredSine > parallel ? onA(Dot(apart, alongA - alongB * cosine) / squaredSine) : 0;
    const Vec3 nearestOfB = apart + alongB * onB(Dot(alongA * guess - apart, alongB));
    return nearestOfB - alongA * onA(Dot(nearestOfB, alongA));
}

Vec3 BetweenBoxes(const WorldShape& a, const WorldShape& b) {
    btBoxShape coreA(ToBullet(a.halfExtents)), coreB(ToBullet(b.halfExtents));
    coreA.setMargin(0);
    coreB.setMargin(0);
    btGjkEpaSolver2::sResults nearest;
    const bool areApart = btGjkEpaSolver2::Distance(&coreA, TransformOf(a), &coreB, TransformOf(b),
                                                    ToBullet(a.center - b.center), nearest);
    // Cores that overlap give zero, so Separate reports minus the sum of the radii.
    return areApart ? FromBullet(nearest.witnesses[1] - nearest.witnesses[0]) : Vec3(0);
}

Vec3 BetweenCores(const WorldShape& a, const WorldShape& b) {
    if (a.kind == ShapeKind::Sphere) return FromPointToCore(a.center, b);
    if (b.kind == ShapeKind::Sphere) return -FromPointToCore(b.center, a);
    if (a.kind == ShapeKind::Capsule && b.kind == ShapeKind::Capsule) return BetweenLines(a, b);
    return BetweenBoxes(a, b);
}

}  // namespace

Separation Separate(const WorldShape& a, const WorldShape& b) {
    const Vec3 between = BetweenCores(a, b);
    return {Length(between) - a.radius - b.radius, Normalized(between)};
}

std::optional<float> Sweep(WorldShape mover, Vec3 direction, float length, const WorldShape& target) {
    // Both are convex, so the mover can always go as far as the plane that separates them.
    const Vec3 start = mover.center;
    float covered = 0;
    for (int i = 0; i < mostSweepAdvances; ++i) {
        const Separation gap = Separate(mover, target);
        if (gap.distance <= touchDistance) return covered;
        const float closing = Dot(direction, gap.direction);
        // The rest of the way closes at most this much of the gap. With a gap of 4, a closing of
        // 0.5 and 6 left to go, only 3 can close, so it is a miss. While there is way left, a
        // closing of 0 or less ends here too, before the division.
        if (gap.distance > closing * (length - covered) + touchDistance) return std::nullopt;
        covered += gap.distance / closing;
        mover.center = start + direction * covered;
    }
    return std::nullopt;
}
