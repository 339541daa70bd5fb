/*
 * Places a collider's shape in the world as a core box with a radius, and computes the
 * axis-aligned bounds of that form.
 */
#include "engine/physics/ColliderShape.h"

#include "engine/scene/Node.h"

WorldShape WorldShape::Of(const ColliderShape& shape, const Node& node) {
    const Vec3 half = glm::abs(shape.size * node.WorldScale()) * 0.5f;
    WorldShape placed{.kind = shape.kind, .center = node.TransformPoint(shape.center), .rotation = node.Rotation()};
    switch (shape.kind) {
        case ShapeKind::Sphere: placed.radius = std::max({half.x, half.y, half.z}); break;
        case ShapeKind::Box: placed.halfExtents = half; break;
        case ShapeKind::Capsule:
            placed.radius = std::max(half.x, half.z);
            // A capsule of radius 0.5 and height 2 leaves 1 - 0.5 = 0.5 here; one wider than tall
            // gets 0 and acts as a sphere.
            placed.halfExtents.y = std::max(half.y - placed.radius, 0.0f);
            break;
    }
    return placed;
}

Bounds WorldShape::GetBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    Vec3 reach(radius);
    for (int i = 0; i < 3; ++i) reach += glm::abs(axes[i]) * halfExtents[i];
    return {center - reach, center + reach};
}
