#pragma once

#include "engine/math/Vector.h"

/// Distances inward from the four sides of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float each) { return {each, each, each, each}; }
    static constexpr Insets Sides(float horizontal, float vertical = 0) {
        return {horizontal, vertical, horizontal, vertical};
    }

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    bool operator==(const Insets&) const = default;
};

/// How a rectangle hangs in its parent, in canvas units with y up. Anchors are shares of the parent and the pivot is a
/// share of the rectangle itself, all from the bottom left. Where the anchors differ, the rectangle stretches.
struct Place {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// From the anchors to the pivot.
    Vec2 position{0};
    /// Added to the distance between the anchors.
    Vec2 sizeDelta{0};

    /// The same rectangle, turning and growing about another point.
    Place Pivoted(Vec2 newPivot = Vec2(0.5f)) const {
        return {anchorMin, anchorMax, newPivot, position + (newPivot - pivot) * sizeDelta, sizeDelta};
    }
};

/// The usual places: `at::TopRight({64, 64}, {-14, -14})`. The named point of the rectangle is its pivot and lies
/// `offset` from the same point of the parent.
namespace at {

inline Place Point(Vec2 anchor, Vec2 size, Vec2 offset = {}) {
    return {anchor, anchor, anchor, offset, size};
}
inline Place Center(Vec2 size, Vec2 offset = {}) {
    return Point({0.5f, 0.5f}, size, offset);
}
inline Place Top(Vec2 size, Vec2 offset = {}) {
    return Point({0.5f, 1}, size, offset);
}
inline Place Bottom(Vec2 size, Vec2 offset = {}) {
    return Point({0.5f, 0}, size, offset);
}
inline Place Left(Vec2 size, Vec2 offset = {}) {
    return Point({0, 0.5f}, size, offset);
}
inline Place Right(Vec2 size, Vec2 offset = {}) {
    return Point({1, 0.5f}, size, offset);
}
inline Place TopLeft(Vec2 size, Vec2 offset = {}) {
    return Point({0, 1}, size, offset);
}
inline Place TopRight(Vec2 size, Vec2 offset = {}) {
    return Point({1, 1}, size, offset);
}
inline Place BottomLeft(Vec2 size, Vec2 offset = {}) {
    return Point({0, 0}, size, offset);
}
inline Place BottomRight(Vec2 size, Vec2 offset = {}) {
    return Point({1, 0}, size, offset);
}

/// For the child of a layout, which decides where it goes.
inline Place Size(float width, float height) {
    return Center({width, height});
}

inline Place Fill(Insets insets = {}) {
    const Vec2 shift = Vec2(insets.left - insets.right, insets.bottom - insets.top) * 0.5f;
    return {Vec2(0), Vec2(1), Vec2(0.5f), shift, -insets.Total()};
}

// Strips across the parent, less `margin` at both ends; `gap` is the distance from the parent's edge.
inline Place TopStrip(float height, float gap = 0, float margin = 0) {
    return {{0, 1}, {1, 1}, {0.5f, 1}, {0, -gap}, {-2 * margin, height}};
}
inline Place BottomStrip(float height, float gap = 0, float margin = 0) {
    return {{0, 0}, {1, 0}, {0.5f, 0}, {0, gap}, {-2 * margin, height}};
}
inline Place MiddleStrip(float height, float y = 0, float margin = 0) {
    return {{0, 0.5f}, {1, 0.5f}, Vec2(0.5f), {0, y}, {-2 * margin, height}};
}

}  // namespace at
