/*
 * Turns sprites and shapes into quads for the batch. Sprite calls look up the picture's place on
 * its atlas page and cut the rectangle, the texture coordinates and the gradient by the same
 * shares. Rounded shapes and arcs go through `DrawShape`, which puts their measurements into the
 * vertex and widens the quad for a smooth edge. `DrawRect` sets the colours and hands over to
 * `AddQuad`, which `DrawQuad` calls directly.
 */
#include "engine/render/sprites/QuadBatch.h"
#include "engine/render/sprites/SpriteAtlas.h"

namespace {

using Kind = QuadBatch::Vertex::Kind;

constexpr Rect unitSquare{{0, 0}, {1, 1}};
/// A pixel of the smallest picture that should have smooth edges, in the units of clip space.
constexpr float largestPixel = 2.0f / 400;

// Without the clamp, a share beyond 1 would not fit the byte.
std::uint8_t ToByte(float share) {
    return ToInt(Clamp01(share) * 255 + 0.5f);
}

Rect Within(const Rect& whole, const Rect& shares) {
    // From 10 to 30, the shares 0.25 to 0.5 give 15 to 20.
    return {whole.min + whole.Size() * shares.min, whole.min + whole.Size() * shares.max};
}

/// Where a sprite's pattern says that it lies on its page.
Rect PageRect(const QuadBatch::Vertex& pattern) {
    return {{pattern.shape.x, pattern.shape.y}, {pattern.shape.z, pattern.shape.w}};
}

/// The paint for a band of a gradient, whose ends are shares of the whole from its bottom.
Paint Band(Paint paint, float bottom, float top) {
    if (!paint.bottomColor) return paint;
    const Color from = *paint.bottomColor;
    // The lower end comes first, as both need the top colour that the next line overwrites. From
    // black up to white, a band from 0.25 to 0.5 runs from a quarter to half of white.
    paint.bottomColor = Lerp(from, paint.color, bottom);
    paint.color = Lerp(from, paint.color, top);
    return paint;
}

/// Its middle and half its width, in radians.
Vec2 Wedge(Sweep sweep) {
    // The direction drops out: a start of 90 with a sweep of -60 has its middle at 60 and reaches
    // 30 to either side, the same as 30 with a sweep of 60.
    return {Radians(sweep.start + sweep.degrees / 2), Radians(std::abs(sweep.degrees) / 2)};
}

}  // namespace

QuadBatch::Vertex QuadBatch::SpritePattern(Sprite sprite, Kind kind) {
    // Without a sprite the pattern is `Solid`, whatever kind was asked for, and its page rectangle
    // is empty.
    if (!sprite) return {};
    const SpriteAtlas::Place place = atlas.Locate(sprite);
    return {.shape = {place.uv.min, place.uv.max}, .kind = kind, .page = static_cast<std::uint8_t>(place.page)};
}

void QuadBatch::DrawRect(Vertex pattern, const Rect& rect, const Rect& uv, const Paint& paint) {
    // Only a rectangle without width or height is dropped; one whose corners are swapped is still
    // drawn, mirrored.
    if (rect.min.x == rect.max.x || rect.min.y == rect.max.y) return;
    pattern.grayscale = ToByte(paint.grayscale);
    pattern.additive = ToByte(paint.additive);
    const Color bottom = paint.bottomColor.value_or(paint.color);
    AddQuad(pattern, {{{{rect.min, 0}, uv.min, bottom},
                       {{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}, paint.color},
                       {{rect.max, 0}, uv.max, paint.color},
                       {{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.min.y}, bottom}}});
}

void QuadBatch::DrawSprite(Sprite sprite, const Rect& rect, const Paint& paint, const Rect& part) {
    const Vertex pattern = SpritePattern(sprite, Kind::Sprite);
    DrawRect(pattern, Within(rect, part), Within(PageRect(pattern), part), Band(paint, part.min.y, part.max.y));
}

void QuadBatch::DrawSliced(Sprite sprite, const Rect& rect, const Paint& paint, float borderScale) {
    if (rect.IsEmpty()) return;
    const SpriteBorders borders = sprite.Borders();
    if (borders.IsEmpty()) return DrawSprite(sprite, rect, paint);

    const Vec2 low{borders.left, borders.bottom};
    const Vec2 high{borders.right, borders.top};
    // How many times the borders fit. Borders of 0.2 on either side in a width of 0.3 fit 0.75
    // times, so they shrink to 0.15 and leave the middle no width. An axis without borders gives
    // infinity, which the minimum passes over.
    const Vec2 room = rect.Size() / (low + high);
    // One scale for both axes keeps round corners round.
    const float scale = std::min({borderScale, room.x, room.y});
    // Four cuts along both axes make nine cells: corners keep their shape, while edges and the
    // middle stretch.
    const std::array<Vec2, 4> cuts{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array<Vec2, 4> shares{Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};

    const Vertex pattern = SpritePattern(sprite, Kind::Sprite);
    for (int y = 0; y < 3; ++y) {
        // Keeps one gradient running over the whole rectangle, where it would otherwise start anew
        // in every row.
        const Paint band = Band(paint, InverseLerp(rect.min.y, rect.max.y, cuts[y].y),
                                InverseLerp(rect.min.y, rect.max.y, cuts[y + 1].y));
        for (int x = 0; x < 3; ++x) {
            const Rect part{{shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}};
            const Rect cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            DrawRect(pattern, cell, Within(PageRect(pattern), part), band);
        }
    }
}

void QuadBatch::DrawTiled(Sprite sprite, const Rect& rect, Vec2 tiles, Vec2 offset, const Paint& paint) {
    // Whole tiles make no difference to a repeating picture, so only the fraction counts: 2.25
    // becomes 0.25, and -0.25 becomes 0.75.
    const Vec2 first = glm::fract(offset);
    DrawRect(SpritePattern(sprite, Kind::Tiled), rect, {first, first + tiles}, paint);
}

void QuadBatch::DrawRadial(Sprite sprite, const Rect& rect, Sweep sweep, const Paint& paint) {
    if (sweep.degrees == 0) return;
    if (!sprite) {
        // A slice of a disc that reaches beyond the rectangle's corners.
        const Vec2 half = rect.Size() / 2.0f;
        const float radius = 2 * Length(half);
        return DrawRect({.shape = {radius, radius, 0, 0}, .detail = Wedge(sweep), .kind = Kind::Arc}, rect,
                        {-half, half}, paint);
    }
    Vertex pattern = SpritePattern(sprite, Kind::Radial);
    pattern.detail = Wedge(sweep);
    // Unlike for a plain sprite, `uv` is the place within the rectangle, from which an angle can
    // be told; the page rectangle travels in `shape`.
    DrawRect(pattern, rect, unitSquare, paint);
}

void QuadBatch::DrawQuad(Sprite sprite, const std::array<QuadCorner, 4>& corners, float additive) {
    const bool repeats = !std::ranges::all_of(corners, [](const QuadCorner& at) { return unitSquare.Contains(at.uv); });
    Vertex pattern = SpritePattern(sprite, repeats ? Kind::Tiled : Kind::Sprite);
    pattern.additive = ToByte(additive);
    std::array<QuadCorner, 4> placed = corners;
    if (!repeats) {
        const Rect page = PageRect(pattern);
        // Plain sprites carry places on the page, whereas tiled ones keep their own `uv` beyond 0
        // to 1.
        for (QuadCorner& corner : placed) corner.uv = page.min + page.Size() * corner.uv;
    }
    AddQuad(pattern, placed);
}

void QuadBatch::DrawRounded(const Rect& rect, const RoundedShape& shape, const Paint& paint) {
    if (rect.IsEmpty()) return;
    const Vec2 half = rect.Size() / 2.0f;
    const Vec2 wanted{shape.radius, shape.bottomRadius.value_or(shape.radius)};
    // No corner may reach past the middle of the shorter side: in a rectangle of 4 by 1, a radius
    // of 3 becomes 0.5.
    const Vec2 radii = glm::clamp(wanted, 0.0f, std::min(half.x, half.y));
    DrawShape({.shape = {half, radii}, .detail = {shape.stroke, shape.softness}, .kind = Kind::Rounded}, rect,
              shape.softness, paint);
}

void QuadBatch::DrawArc(Vec2 center, float radius, float thickness, Sweep sweep, const Paint& paint) {
    if (radius <= 0 || thickness <= 0 || sweep.degrees == 0) return;
    DrawShape({.shape = {radius, thickness, 0, 0}, .detail = Wedge(sweep), .kind = Kind::Arc},
              {center - radius, center + radius}, 0, paint);
}

/// The shader gets each pixel's place from the shape's middle, on a quad with room for the edge to fade.
void QuadBatch::DrawShape(const Vertex& pattern, const Rect& rect, float softness, const Paint& paint) {
    // The w of the matrix's origin, by which perspective divides; without perspective it is 1.
    const float distance = std::abs((viewProjection * matrix[3]).w);
    const float clipPerUnit = Length(Vec2(viewProjection * matrix[0]));
    // The x axis has no length on screen, and the margin would divide by zero.
    if (clipPerUnit <= 0) return;
    // Half the fade lies outside the edge, and a pixel is added. At a w of 10 with 2 clip units
    // per unit, that pixel is 0.005 * 10 / 2 = 0.025.
    const Vec2 half = rect.Size() / 2.0f + softness / 2 + largestPixel * distance / clipPerUnit;
    // `uv` grows along with the quad, so the shape itself keeps its size.
    DrawRect(pattern, {rect.Center() - half, rect.Center() + half}, {-half, half}, paint);
}
