#pragma once

#include "engine/render/Screen.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/models/ModelBatches.h"

/// The shadows on the visible ground. Only level ground receives any, so in place of a depth map this is a picture of
/// the ground from above: red where a model hides the sun, green for the soft disc under each. Owned by the world pass.
class ShadowMap {
public:
    ShadowMap();

    void Clear() { discs.clear(); }
    /// `bounds` is in the space that `matrix` takes to the world.
    void AddDisc(const Bounds& bounds, const Mat4& matrix);

    /// Leaves its own target bound.
    void Draw(ModelBatches& models, const View& view, Vec3 toSun, GraphicsQuality quality);
    /// Sets the uniforms of ground.glsl.
    void Apply(Shader& shader) const;

private:
    struct Disc {
        Vec3 centerAndStrength;
        Vec4 axes;
    };

    void DrawDiscs();

    std::vector<Disc> discs;
    GpuMesh discMesh;
    Shader discShader{"disc"};
    RenderTarget target;
    const Texture* map = nullptr;
    Mat4 toMap{1};
    Rect area;
    Vec2 blur;
    bool hasClouds = false;
};
