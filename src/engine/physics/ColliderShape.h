#pragma once

#include "engine/math/Rotation.h"

class Node;

enum class ShapeKind { Sphere, Box, Capsule };

/// A collider's form in its node's own space. Ground, slopes and loose debris are boxes.
struct ColliderShape {
    ShapeKind kind = ShapeKind::Box;
    Vec3 center;
    /// Of the box around the shape.
    Vec3 size{1};

    static ColliderShape Sphere(float radius, Vec3 center = {}) {
        return {ShapeKind::Sphere, center, Vec3(2 * radius)};
    }
    static ColliderShape Box(Vec3 size, Vec3 center = {}) { return {ShapeKind::Box, center, size}; }
    /// Along y; `height` includes both ends.
    static ColliderShape Capsule(float radius, float height, Vec3 center = {}) {
        return {ShapeKind::Capsule, center, {2 * radius, height, 2 * radius}};
    }
    /// A capsule with its foot at the node.
    static ColliderShape Standing(float radius, float height) { return Capsule(radius, height, {0, height / 2, 0}); }
};

/// A shape as it lies in the world: every point within `radius` of a core box. A box has no radius, a sphere's core
/// is a point, and a capsule's is a line along its y.
struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vec3 center;
    Quat rotation;
    /// Of the core.
    Vec3 halfExtents;
    float radius = 0;

    /// Round shapes stay round under an uneven scale, and take its largest part.
    static WorldShape Of(const ColliderShape& shape, const Node& node);
    static WorldShape Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }

    Bounds GetBounds() const;
};
