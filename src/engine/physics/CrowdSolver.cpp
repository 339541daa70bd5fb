#include "engine/physics/CrowdSolver.h"

#include "engine/physics/ShapeTests.h"
#include "engine/physics/Touches.h"
#include "engine/scene/Time.h"

namespace {

constexpr int passes = 8;
/// How much farther than its own speed takes it the crowd can shove a walker in one step. Barriers are looked for
/// that far.
constexpr float longestShove = 0.15f;
/// Walkers that will be this near each other may be pushed together before the step is over.
constexpr float neighbourGap = 0.1f;
/// The cosine of the greatest tilt at which a capsule is still a disc from above.
constexpr float upright = 0.99f;
/// What a walker meets from nearer to straight above or below than this sine does not stop it.
constexpr float leastSlope = 0.1f;

/// For a walker whose middle is inside the barrier: out by the nearest side.
Separation DeepSeparation(const WorldShape& walker, const WorldShape& barrier) {
    Separation best{-infinity, axis::right};
    for (const Vec3& side : {axis::right, axis::up, axis::forward}) {
        const Vec3 normal = barrier.rotation * side;
        const float ahead = Dot(barrier.center - walker.center, normal);
        const float distance = std::abs(ahead) - Dot(barrier.halfExtents, side) - barrier.radius - walker.radius;
        const bool isSideways = std::abs(normal.y) < Length(Flat(normal));
        if (isSideways && distance > best.distance) best = {distance, ahead < 0 ? -normal : normal};
    }
    return best;
}

}  // namespace

bool CrowdSolver::IsWalker(const ColliderRecord& hull) {
    if (hull.body->Constraints() != Freeze::HeightAndRotation || hull.shape.kind == ShapeKind::Box) return false;
    return hull.shape.kind == ShapeKind::Sphere || (hull.shape.rotation * axis::up).y > upright;
}

void CrowdSolver::AddWalker(ColliderRecord& hull) {
    const WorldShape& shape = hull.shape;
    const Vec2 travel = ToGround(hull.body->Velocity()) * Time::physicsStep;
    const float longestTravel = Length(travel) + longestShove;
    const Vec3 half = Vec3(longestTravel, shape.halfExtents.y, longestTravel) + shape.radius;
    reaches.push_back({{shape.center - half, shape.center + half}, static_cast<int>(discs.size()), &hull});
    discs.push_back({ToGround(shape.center), travel, shape.radius, 1 / hull.body->SafeMass(), longestTravel, &hull});
}

void CrowdSolver::AddBarrier(ColliderRecord& solid) {
    if (solid.layer != Layer::Ground) reaches.push_back({solid.shape.GetBounds(), noDisc, &solid});
}

void CrowdSolver::Step(Touches& contacts) {
    FindPairs();
    for (int pass = 0; pass < passes; ++pass) {
        PushNeighboursApart();
        EnforceLimits();
    }
    for (Disc& disc : discs) disc.travel = ClampLength(disc.travel, disc.longestTravel);
    EnforceLimits();

    NoteContacts(contacts);
    MoveBodies();
    discs.clear();
    reaches.clear();
    neighbours.clear();
    limits.clear();
}

void CrowdSolver::FindPairs() {
    std::ranges::sort(reaches, [](const Reach& a, const Reach& b) {
        return a.bounds.min.x != b.bounds.min.x ? a.bounds.min.x < b.bounds.min.x : a.record->life < b.record->life;
    });
    for (auto a = reaches.begin(); a != reaches.end(); ++a) {
        for (auto b = a + 1; b != reaches.end() && b->bounds.min.x <= a->bounds.max.x; ++b) {
            if (std::max(a->bounds.min.z, b->bounds.min.z) <= std::min(a->bounds.max.z, b->bounds.max.z))
                AddPair(*a, *b);
        }
    }
}

void CrowdSolver::AddPair(const Reach& a, const Reach& b) {
    if (a.bounds.min.y >= b.bounds.max.y || b.bounds.min.y >= a.bounds.max.y) return;
    if (a.disc == noDisc && b.disc == noDisc) return;
    if (a.disc == noDisc) return AddLimit(discs[b.disc], *a.record);
    if (b.disc == noDisc) return AddLimit(discs[a.disc], *b.record);

    Disc &first = discs[a.disc], &second = discs[b.disc];
    const float near = first.radius + second.radius + neighbourGap;
    if (SquaredLength(second.start + second.travel - first.start - first.travel) > near * near) return;
    if (!a.record->Meets(*b.record)) return;
    neighbours.push_back({&first, &second, first.inverseMass / (first.inverseMass + second.inverseMass)});
}

void CrowdSolver::AddLimit(Disc& disc, ColliderRecord& barrier) {
    if (!disc.record->Meets(barrier)) return;
    Separation gap = Separate(disc.record->shape, barrier.shape);
    if (gap.direction == Vec3(0)) gap = DeepSeparation(disc.record->shape, barrier.shape);
    const Vec2 level = ToGround(gap.direction);
    const float slope = Length(level);
    if (slope < leastSlope) return;
    limits.push_back({&disc, &barrier, level / slope, std::max(gap.distance / slope, -disc.radius)});
}

void CrowdSolver::PushNeighboursApart() {
    for (const auto& [a, b, shareOfA] : neighbours) {
        const Vec2 apart = (b->start - a->start) + (b->travel - a->travel);
        const float distance = Length(apart), overlap = std::max(a->radius + b->radius - distance, 0.0f);
        const Vec2 push = distance > shortestDirection ? apart * (overlap / distance) : Vec2(overlap, 0);
        a->travel -= push * shareOfA;
        b->travel += push * (1 - shareOfA);
    }
}

void CrowdSolver::EnforceLimits() {
    for (const Limit& limit : limits) {
        limit.disc->travel -= limit.direction * std::max(Dot(limit.disc->travel, limit.direction) - limit.room, 0.0f);
    }
}

void CrowdSolver::NoteContacts(Touches& contacts) const {
    for (const auto& [a, b, shareOfA] : neighbours) {
        const float gap = Distance(a->start + a->travel, b->start + b->travel) - a->radius - b->radius;
        if (gap < Touches::contactDistance) contacts.Note(*a->record, *b->record);
    }
    for (const Limit& limit : limits) {
        const float gap = limit.room - Dot(limit.disc->travel, limit.direction);
        if (gap < Touches::contactDistance) contacts.Note(*limit.disc->record, *limit.barrier);
    }
}

void CrowdSolver::MoveBodies() const {
    for (const Disc& disc : discs) {
        RigidBody& body = *disc.record->body;
        const Vec3 travel = FromGround(disc.travel);
        // A shove never speeds a walker up: with no friction it would slide on for ever.
        body.SetVelocity(ClampLength(travel / Time::physicsStep, Length(body.Velocity())));
        body.Arrive(body.node().Position() + travel);
    }
}
