#include "engine/physics/CrowdSolver.h"

#include <numeric>
#include <span>

#include "engine/physics/ShapeTests.h"
#include "engine/physics/Touches.h"
#include "engine/scene/Time.h"

namespace {

constexpr int passes = 8;
/// Mass counts in the first passes only. What overlap is left then is a jam, in which the heavy must give way too, or
/// they would crush the light against a wall.
constexpr int passesByMass = 5;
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
    const float halfHeight = shape.halfExtents.y + shape.radius;
    discs.push_back({.start = ToGround(shape.center),
                     .travel = travel,
                     .radius = shape.radius,
                     .longestTravel = Length(travel) + longestShove,
                     .bottom = shape.center.y - halfHeight,
                     .top = shape.center.y + halfHeight,
                     .inverseMass = 1 / hull.body->SafeMass(),
                     .layer = hull.layer,
                     .record = &hull});
}

void CrowdSolver::AddBarrier(ColliderRecord& solid) {
    if (solid.layer != Layer::Ground) barriers.push_back(&solid);
}

void CrowdSolver::Step(Touches& contacts) {
    SortSpots();
    FindNeighbours();
    // The outcome depends a little on the order of the pushes. One that changed with the walkers' places would make a
    // jammed crowd shiver.
    SortNeighboursBy(&Neighbours::b);
    SortNeighboursBy(&Neighbours::a);
    FindLimits();
    for (int pass = 0; pass < passes; ++pass) {
        PushNeighboursApart(pass < passesByMass);
        EnforceLimits();
    }
    for (Disc& disc : discs) disc.travel = ClampLength(disc.travel, disc.longestTravel);
    EnforceLimits();

    NoteContacts(contacts);
    MoveBodies();
    discs.clear();
    barriers.clear();
    neighbours.clear();
    limits.clear();
}

void CrowdSolver::SortSpots() {
    spots.clear();
    for (Disc& disc : discs) spots.push_back({disc.End().x - disc.radius, disc.End(), disc.radius, &disc});
    std::ranges::sort(spots, {}, &Spot::left);
}

void CrowdSolver::FindNeighbours() {
    candidates.resize(spots.size());
    for (auto spot = spots.begin(); spot != spots.end(); ++spot) {
        // Counted and not branched on: in a crowd the outcome is too hard to guess.
        std::size_t count = 0;
        const float right = spot->center.x + spot->radius + neighbourGap;
        for (auto other = spot + 1; other != spots.end() && other->left <= right; ++other) {
            const float near = spot->radius + other->radius + neighbourGap;
            candidates[count] = other->disc;
            count += SquaredLength(other->center - spot->center) <= near * near;
        }

        const LayerMask met = LayersMetBy(spot->disc->layer);
        for (Disc* other : std::span(candidates).first(count)) {
            Disc *a = std::min(spot->disc, other), *b = std::max(spot->disc, other);
            if (!met.Has(other->layer) || a->bottom >= b->top || b->bottom >= a->top) continue;
            neighbours.push_back({a, b, a->inverseMass / (a->inverseMass + b->inverseMass)});
        }
    }
}

/// A counting sort, which keeps the order of equals.
void CrowdSolver::SortNeighboursBy(Disc* Neighbours::* side) {
    const auto placeOf = [&](const Neighbours& pair) -> int& { return places[pair.*side - discs.data()]; };
    unsorted = neighbours;
    places.assign(discs.size(), 0);
    for (const Neighbours& pair : unsorted) ++placeOf(pair);
    std::exclusive_scan(places.begin(), places.end(), places.begin(), 0);
    for (const Neighbours& pair : unsorted) neighbours[placeOf(pair)++] = pair;
}

void CrowdSolver::FindLimits() {
    float longestReach = 0;
    for (const Disc& disc : discs) longestReach = std::max(longestReach, disc.radius + disc.longestTravel);

    for (ColliderRecord* barrier : barriers) {
        const Bounds bounds = barrier->shape.GetBounds();
        const Vec2 least = ToGround(bounds.min), most = ToGround(bounds.max);
        auto spot = std::ranges::lower_bound(spots, least.x - 2 * longestReach, {}, &Spot::left);
        for (; spot != spots.end() && spot->left <= most.x + 2 * longestReach; ++spot) {
            Disc& disc = *spot->disc;
            const float reach = disc.radius + disc.longestTravel;
            const bool isInReach = SquaredLength(glm::clamp(disc.start, least, most) - disc.start) <= reach * reach;
            if (isInReach && disc.bottom < bounds.max.y && bounds.min.y < disc.top) AddLimit(disc, *barrier);
        }
    }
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

void CrowdSolver::PushNeighboursApart(bool byMass) {
    for (const auto& [a, b, shareOfA] : neighbours) {
        const Vec2 apart = (b->start - a->start) + (b->travel - a->travel);
        const float distance = Length(apart), overlap = std::max(a->radius + b->radius - distance, 0.0f);
        const Vec2 push = distance > shortestDirection ? apart * (overlap / distance) : Vec2(overlap, 0);
        const float share = byMass ? shareOfA : 0.5f;
        a->travel -= push * share;
        b->travel += push * (1 - share);
    }
}

void CrowdSolver::EnforceLimits() {
    for (const Limit& limit : limits) {
        limit.disc->travel -= limit.direction * std::max(Dot(limit.disc->travel, limit.direction) - limit.room, 0.0f);
    }
}

void CrowdSolver::NoteContacts(Touches& contacts) const {
    for (const auto& [a, b, shareOfA] : neighbours) {
        const float gap = Distance(a->End(), b->End()) - a->radius - b->radius;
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
