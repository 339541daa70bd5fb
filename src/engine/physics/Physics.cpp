/*
 * Answers overlap, ray and shape queries from the world's collider index. Each query first makes
 * the world catch up, so it sees nodes changed since the last step, and then looks at the records
 * themselves. Overlap and ray queries pass what they find through a small sorted buffer of fixed
 * size that keeps the nearest; CollectSolids copies shapes without sorting them.
 */
#include "engine/physics/Physics.h"

#include <tuple>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeTests.h"
#include "engine/scene/Engine.h"

namespace {

/// An endless ray would have no bounds.
constexpr float longestRay = 10000;

/// Keeps the nearest `limit` of the colliders it is offered, in order.
class NearestColliders {
public:
    struct Find {
        float distance;
        const ColliderRecord* record;

        // Equal distances are ordered by life, the number a record gets on entering the world, so
        // ties do not depend on the order in which the index visits.
        bool operator<(const Find& other) const {
            return std::tie(distance, record->life) < std::tie(other.distance, other.record->life);
        }
    };

    explicit NearestColliders(int limit) : limit(std::clamp(limit, 0, Overlaps::capacity)) {}

    void Offer(const ColliderRecord& record, float distance) {
        const Find find{distance, &record};
        Find* place = std::upper_bound(begin(), end(), find);
        // This may write one slot past the limit, which the spare element allows. With limit 1 and
        // 5 held, offering 3 moves 5 to slot 1, beyond the count; offering 7 lands in slot 1
        // itself.
        std::move_backward(place, end(), end() + 1);
        *place = find;
        count = std::min(count + 1, limit);
    }

    Find* begin() { return finds.data(); }
    Find* end() { return finds.data() + count; }

private:
    /// The one beyond the limit is the one that drops out.
    std::array<Find, Overlaps::capacity + 1> finds;
    int limit;
    int count = 0;
};

const ColliderIndex& CurrentColliders() {
    return Service<PhysicsWorld>().CatchUp();
}

RayHits NearestHits(Ray ray, float length, LayerMask layers, int limit) {
    ray.direction = Normalized(ray.direction);
    length = std::min(length, longestRay);
    const WorldShape tip = WorldShape::Sphere(ray.origin, 0);
    NearestColliders nearest(limit);
    CurrentColliders().ForEachNear(SweptBounds(tip, ray.direction * length), layers, [&](const ColliderRecord& record) {
        // A miss becomes 0 and is dropped together with a hit at distance 0.
        const float distance = Sweep(tip, ray.direction, length, record.shape).value_or(0);
        if (distance > 0) nearest.Offer(record, distance);
    });

    RayHits hits;
    for (const auto& [distance, record] : nearest) hits.Add({&record->collider, ray.At(distance), distance});
    return hits;
}

}  // namespace

Overlaps Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers, int limit) {
    const WorldShape sphere = WorldShape::Sphere(center, radius);
    NearestColliders nearest(limit);
    CurrentColliders().ForEachNear(sphere.GetBounds(), layers, [&](const ColliderRecord& record) {
        // The gap is negative in an overlap, so the deepest come first; a mere touch, at 0, still
        // counts.
        if (const float gap = Separate(sphere, record.shape).distance; gap <= 0) nearest.Offer(record, gap);
    });

    Overlaps overlaps;
    for (const auto& find : nearest) overlaps.Add(&find.record->collider);
    return overlaps;
}

std::optional<RayHit> Physics::Raycast(Ray ray, float length, LayerMask layers) {
    const RayHits hits = NearestHits(ray, length, layers, 1);
    return hits.empty() ? std::nullopt : std::optional(hits[0]);
}

RayHits Physics::RaycastAll(Ray ray, float length, LayerMask layers) {
    return NearestHits(ray, length, layers, RayHits::capacity);
}

void Physics::CollectSolids(LayerMask layers, std::vector<WorldShape>& shapes) {
    shapes.clear();
    CurrentColliders().ForEach(layers, [&](const ColliderRecord& record) {
        if (!record.isTrigger && !record.collider.node().IsDestroyPending()) shapes.push_back(record.shape);
    });
}
