#pragma once

#include <deque>
#include <unordered_map>

#include "engine/mesh/Model.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Sun.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Texture.h"

class ShadowMap;

/// The circumstances in which models are drawn.
struct Stage {
    /// Of an outline, as a share of the picture's width.
    static constexpr float usualOutlineWidth = 1.8f / Screen::referenceWidth;

    /// For models shown on their own: lit from the viewer's upper left, and with no ground.
    static Stage ForPreview(const View& view);

    View view;
    Lighting lighting;
    /// Null away from the ground.
    const ShadowMap* shadows = nullptr;
    float outlineWidth = usualOutlineWidth;
};

/// Collects the models of one picture and draws all of a kind at once: their materials go into an instance buffer and
/// their joints into a texture. Owned by whatever draws that picture.
class ModelBatches {
public:
    void Clear();
    /// With no joint matrices the model is at rest. One that `staysOverEffects` is drawn again by `DrawOverEffects`.
    void Add(const Model& model, const Mat4& matrix, std::span<const Mat4> jointMatrices, const Material& material,
             bool staysOverEffects = false);
    /// Between the last `Add` and the first draw.
    void Upload();

    /// Presses the models flat along the light. `toMap` takes the world to the bound target.
    void DrawShadows(const Mat4& toMap);
    void DrawSolids(const Stage& stage);
    void DrawGhosts(const Stage& stage);
    /// Into the depth buffer alone, so that they cover what is drawn after them while nothing of them shows.
    void DrawDepths(const Stage& stage);
    /// Over what has been drawn since the solids, wherever no solid stands in front: what blends into the world does
    /// not hide these.
    void DrawOverEffects(const Stage& stage);

private:
    enum class Kind { Solid, Ghost, OverEffects };

    struct Instance {
        Vec4 tintAndOpacity;
        Vec4 flash;
        Vec4 dimAndGrayscale;
        Vec4 rimAndSize;
        Vec4 emissionAndBurn;
        Vec4 outlineAndWidth;
        float firstJoint;
        /// 1 for what casts a shadow, -1 for a floor that shadows fall on, 0 for neither: a floor casts none.
        float shadowOrGround;
        float keepsOwnColors, shine;
    };
    struct Batch {
        Batch(const Model& model, Kind kind, bool isMirrored);
        Cull Culling() const { return isMirrored ? Cull::Front : Cull::Back; }

        const Model& model;
        Kind kind;
        bool isMirrored;
        bool castsShadows = false;
        std::vector<Instance> instances;
        GpuMesh mesh;
        int surfaceIndices = 0;
        int outlineIndices = 0;
    };

    Batch& BatchFor(const Model& model, Kind kind, bool isMirrored);
    void AddJoint(const Mat4& matrix);
    void UploadJoints();
    void UseToonShader(const Stage& stage);
    void DrawBatches(Kind kind, DrawState state);

    std::deque<Batch> batches;
    std::unordered_map<const Model*, std::array<Batch*, 6>> batchesByModel;
    /// Three rows of a matrix for each joint of each instance.
    std::vector<Vec4> jointRows;
    Texture jointTexture;
    Shader toonShader{"toon"};
    Shader shadowShader{"shadow"};
};
