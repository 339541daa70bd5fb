/*
 * Gathers quads as vertices and draws them together on `Flush`. `AddQuad` writes the current
 * matrix and clip into the vertices, so these may change freely between quads, while the view
 * projection and depth test belong to the whole draw. `Device` holds what the graphics side needs:
 * the shader, the mesh and the atlases.
 */
#include "engine/render/sprites/QuadBatch.h"

#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/sprites/SpriteAtlas.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/scene/Engine.h"

namespace {

using Vertex = QuadBatch::Vertex;

// Bounds so wide that nothing falls outside, so unclipped quads can share the vertex layout and
// the draw with clipped ones.
constexpr Vec4 noClip{-1e30f, -1e30f, 1e30f, 1e30f};

VertexLayout QuadLayout() {
    return {sizeof(Vertex),
            {{3, AttributeType::Float, offsetof(Vertex, position)},
             {2, AttributeType::Float, offsetof(Vertex, uv)},
             {4, AttributeType::Float, offsetof(Vertex, shape)},
             {2, AttributeType::Float, offsetof(Vertex, detail)},
             {4, AttributeType::Float, offsetof(Vertex, clip)},
             {4, AttributeType::Float, offsetof(Vertex, color)},
             {4, AttributeType::Byte, offsetof(Vertex, kind)}}};
}

// Compares the box around the quad, so a turned quad may be kept although it misses the clip; one
// that shows is not lost.
bool LiesOutside(std::span<const Vertex> quad, const Rect& clip) {
    Rect around{Vec2(infinity), Vec2(-infinity)};
    for (const Vertex& vertex : quad) {
        around = {glm::min(around.min, Vec2(vertex.position)), glm::max(around.max, Vec2(vertex.position))};
    }
    return around.Intersection(clip).IsEmpty();
}

}  // namespace

class QuadBatch::Device {
public:
    void Draw(std::span<const Vertex> vertices, const Mat4& viewProjection, DepthTest depthTest) {
        // Both may have work to do first, which disturbs all other state.
        sprites.Bind(spriteUnit, portraitUnit);
        const Texture& glyphTexture = glyphs.Prepare();

        // Premultiplied colours let covering and light-adding quads share one blend state, and
        // thus one draw.
        gpu.Apply({.blend = Blend::Premultiplied, .depth = depthTest == DepthTest::On ? Depth::Test : Depth::Off});
        shader.Use();
        shader.Set("viewProjection", viewProjection);
        shader.Set("sprites", spriteUnit);
        shader.Set("portraits", portraitUnit);
        shader.Set("portraitPage", SpriteAtlas::PortraitPage());
        shader.Set("pageToSheet", sprites.PageToSheet());
        shader.Set("glyphs", glyphTexture, glyphUnit);
        shader.Set("glyphSheetEms", GlyphAtlas::sheetEms);
        mesh.Upload(std::as_bytes(vertices), IndicesFor(vertices.size() / 4), BufferUse::Stream);
        mesh.Draw();
    }

private:
    // The list only grows, and a smaller batch uses its beginning. Quad 1 gets 4, 5, 6, 4, 6, 7.
    // The span holds until the next call that adds quads.
    std::span<const std::uint32_t> IndicesFor(std::size_t quads) {
        for (auto quad = static_cast<std::uint32_t>(indices.size() / 6); quad < quads; ++quad) {
            for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
        }
        return std::span(indices).first(quads * 6);
    }

    Gpu& gpu = Service<Gpu>();
    SpriteAtlas& sprites = Service<SpriteAtlas>();
    GlyphAtlas& glyphs = Service<GlyphAtlas>();
    Shader shader{"quads"};
    GpuMesh mesh{QuadLayout()};
    std::vector<std::uint32_t> indices;
};

QuadBatch::QuadBatch() : atlas(Service<SpriteAtlas>()), device(std::make_unique<Device>()) {}
// Defined here, where `Device` is complete, as the `unique_ptr` must be able to delete it.
QuadBatch::~QuadBatch() = default;

void QuadBatch::Begin(const Mat4& newViewProjection, DepthTest newDepthTest) {
    // Must come before the new values are stored: the waiting quads were meant for the old view
    // and depth test.
    Flush();
    viewProjection = newViewProjection;
    depthTest = newDepthTest;
    matrix = Mat4(1);
    clip.reset();
}

void QuadBatch::Flush() {
    if (vertices.empty()) return;
    device->Draw(vertices, viewProjection, depthTest);
    vertices.clear();
}

void QuadBatch::AddQuad(Vertex pattern, const std::array<QuadCorner, 4>& corners) {
    // One visible corner is enough to keep the quad, since the colour blends across it.
    if (std::ranges::all_of(corners, [](const QuadCorner& corner) { return corner.color.a <= 0; })) return;
    pattern.clip = clip ? Vec4(clip->min, clip->max) : noClip;
    for (const QuadCorner& corner : corners) {
        pattern.position = matrix * Vec4(corner.position, 1);
        pattern.uv = corner.uv;
        pattern.color = corner.color;
        vertices.push_back(pattern);
    }
    // Tested after the fact because the clip applies to the positions that the matrix gives.
    if (clip && LiesOutside(std::span(vertices).last(4), *clip)) vertices.resize(vertices.size() - 4);
}
