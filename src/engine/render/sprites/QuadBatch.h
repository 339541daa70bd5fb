#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/sprites/Sprite.h"

/// How a shape is coloured.
struct Paint {
    /// Multiplies the picture.
    Color color;
    /// Makes a vertical gradient with `color` at the top.
    std::optional<Color> bottomColor;
    /// From 0 to 1; applied after the colour.
    float grayscale = 0;
    /// 0 covers what lies behind, 1 adds light to it.
    float additive = 0;
};

struct RoundedShape {
    float radius = 0;
    /// The two lower corners, when they differ.
    std::optional<float> bottomRadius;
    /// Above 0, only a band this wide inside the edge is drawn.
    float stroke = 0;
    /// The width over which the edge fades, for shadows and glows.
    float softness = 0;
};

/// A part of a turn, in degrees clockwise from +y. A negative sweep runs the other way.
struct Sweep {
    float start = 0;
    float degrees = 360;
};

/// One corner of a free quad. The sprite spans `uv` from (0, 0) at its bottom left to (1, 1), and repeats beyond.
struct QuadCorner {
    Vec3 position;
    Vec2 uv;
    Color color;
};

class SpriteAtlas;

enum class DepthTest { Off, On };

/// Draws everything flat: sprites, shapes and text, in the order given. One shader does it all, so no change of
/// picture, blending, matrix or clip costs a draw call; only `Flush` does. Shapes lie in the x-y plane of the current
/// matrix with y up, and are seen from both sides. A service; only `Flush` needs a graphics device.
class QuadBatch {
public:
    // The texture units that its pictures are bound to.
    static constexpr int glyphUnit = 0;
    static constexpr int spriteUnit = 1;
    static constexpr int portraitUnit = 2;

    /// What the shader is given.
    struct Vertex {
        enum class Kind : std::uint8_t { Solid, Sprite, Tiled, Radial, Rounded, Arc, Glyph, GlyphOutline };

        Vec3 position;
        Vec2 uv;
        /// The meaning of these two depends on the kind; see quads.frag.
        Vec4 shape;
        Vec2 detail;
        Vec4 clip;
        Color color;
        Kind kind = Kind::Solid;
        std::uint8_t page = 0;
        std::uint8_t grayscale = 0;
        std::uint8_t additive = 0;
    };

    QuadBatch();
    ~QuadBatch();

    /// Flushes, then starts anew with no matrix and no clip. Depth is never written.
    void Begin(const Mat4& viewProjection, DepthTest depthTest = DepthTest::Off);
    /// Draws what has gathered into the bound target. Call it at the end, and before anything else draws in between;
    /// the batch may go on afterwards.
    void Flush();

    const Mat4& Matrix() const { return matrix; }
    void SetMatrix(const Mat4& localToWorld) { matrix = localToWorld; }
    const std::optional<Rect>& Clip() const { return clip; }
    /// Hides what falls outside the rectangle, which is in the x and y that the matrix gives.
    void SetClip(const std::optional<Rect>& worldRect) { clip = worldRect; }

    /// Stretches the sprite over `rect`. `part` leaves out the rest of both, as shares from the bottom left.
    void DrawSprite(Sprite sprite, const Rect& rect, const Paint& paint = {}, const Rect& part = {{0, 0}, {1, 1}});
    /// Keeps the borders at `borderScale` times their size, or smaller where `rect` has no room for them.
    void DrawSliced(Sprite sprite, const Rect& rect, const Paint& paint = {}, float borderScale = 1);
    /// Repeats the sprite `tiles` times across `rect`. `offset` is in tiles.
    void DrawTiled(Sprite sprite, const Rect& rect, Vec2 tiles, Vec2 offset = {}, const Paint& paint = {});
    /// The slice of the sprite that the sweep covers, about the middle of `rect`.
    void DrawRadial(Sprite sprite, const Rect& rect, Sweep sweep, const Paint& paint = {});
    /// The corners go round the quad.
    void DrawQuad(Sprite sprite, const std::array<QuadCorner, 4>& corners, float additive = 0);

    // These are computed for each pixel, and so are sharp at any size.
    void DrawRounded(const Rect& rect, const RoundedShape& shape, const Paint& paint = {});
    /// A ring, or a part of one, reaching inward from `radius`. As thick as its radius, it is a slice of a disc.
    void DrawArc(Vec2 center, float radius, float thickness, Sweep sweep = {}, const Paint& paint = {});

    /// Adds `rect` with a copy of `pattern` at each corner, and `uv` spread over it. For text.
    void DrawRect(Vertex pattern, const Rect& rect, const Rect& uv, const Paint& paint);

    /// Since the last flush, four to a quad.
    std::span<const Vertex> Pending() const { return vertices; }

private:
    class Device;

    Vertex SpritePattern(Sprite sprite, Vertex::Kind kind);
    void DrawShape(const Vertex& pattern, const Rect& rect, float softness, const Paint& paint);
    void AddQuad(Vertex pattern, const std::array<QuadCorner, 4>& corners);

    SpriteAtlas& atlas;
    Mat4 viewProjection{1};
    Mat4 matrix{1};
    std::optional<Rect> clip;
    DepthTest depthTest = DepthTest::Off;
    std::vector<Vertex> vertices;
    std::unique_ptr<Device> device;
};
