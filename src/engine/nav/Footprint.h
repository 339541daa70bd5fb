#pragma once

#include "engine/math/Rotation.h"

/// An obstacle seen from above: a turned rectangle with rounded edges. A disc is one without width or length.
class Footprint {
public:
    /// The outline of a box in any pose, grown by `radius` on all sides.
    Footprint(Vec3 center, Quat rotation, Vec3 halfExtents, float radius);

    /// 0 inside.
    float DistanceTo(Vec2 point) const;
    /// Whether the straight way between the two points comes nearer than `margin`, which must be above 0.
    bool Blocks(Vec2 from, Vec2 to, float margin) const;

    /// Half its width where it is thinnest.
    float HalfThickness() const { return std::min(half.x, half.y) + radius; }
    Rect Area(float margin) const { return {center - reach - margin, center + reach + margin}; }

private:
    Vec2 ToLocal(Vec2 point) const;
    float DistanceToCore(Vec2 localPoint) const;
    bool CrossesCore(Vec2 localFrom, Vec2 localTo) const;

    Vec2 center;
    Vec2 along{1, 0};
    Vec2 half;
    float radius;
    Vec2 reach;
};
