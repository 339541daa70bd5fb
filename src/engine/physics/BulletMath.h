#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/ColliderShape.h"

// Between our vectors and the physics library's. Its arithmetic does not care that our axes are left-handed.

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform TransformOf(const WorldShape& shape) {
    const Quat q = shape.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(shape.center));
}
