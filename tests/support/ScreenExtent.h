#pragma once

#include <limits>

#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

/// Where the main camera shows a point, in pixels from the screen's top left.
inline Vec2 PixelFromTop(Vec3 point) {
    const Vec3 pixel = Camera::Main()->WorldToScreen(point);
    return {pixel.x, Service<Screen>().size.y - pixel.y};
}

/// The rectangle around where the main camera shows the points it is given, in pixels from the top left.
class ScreenExtent {
public:
    void See(Vec3 point) {
        const Vec2 pixel = PixelFromTop(point);
        seen.min = glm::min(seen.min, pixel);
        seen.max = glm::max(seen.max, pixel);
    }

    /// Every corner of the box.
    void See(const Bounds& box) {
        for (int corner = 0; corner < 8; ++corner) {
            See(Vec3(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                     corner & 4 ? box.max.z : box.min.z));
        }
    }

    const Rect& Seen() const { return seen; }

private:
    Rect seen{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
};
