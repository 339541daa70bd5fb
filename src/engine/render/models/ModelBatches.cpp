/*
 * Collects the models of a frame into batches and draws each batch with one instanced call. The
 * order is `Clear`, `Add` for each model, `Upload`, then the draw methods. A batch holds one model
 * in one kind and handedness; its instances carry the material and the number of their first
 * joint, while the joint matrices of all batches share one texture. Meshes stay on the GPU between
 * frames, and only instances and joints are sent again.
 */
#include "engine/render/models/ModelBatches.h"

#include <bit>

#include "engine/render/models/ShadowMap.h"
#include "engine/render/models/ToonMesh.h"
#include "engine/scene/Engine.h"

namespace {

// The fourth row of an affine matrix is 0, 0, 0, 1 and need not be stored.
constexpr int rowsPerJoint = 3;
/// As in joints.glsl.
constexpr int jointsPerLine = 256;
constexpr int jointTextureWidth = jointsPerLine * rowsPerJoint;
constexpr int jointUnit = 1;

VertexLayout ToonVertexLayout() {
    using Vertex = ToonMesh::Vertex;
    return {sizeof(Vertex),
            {{3, AttributeType::Float, offsetof(Vertex, position)},
             {3, AttributeType::Float, offsetof(Vertex, normal)},
             {4, AttributeType::UnitByte, offsetof(Vertex, color)},
             {2, AttributeType::Byte, offsetof(Vertex, joint)}}};
}

// Cuts the instance into attributes of four floats: a stride of 32 gives two, at 0 and 16. The
// stride must be a multiple of 16, or the last attribute would run into the next instance.
VertexLayout RowsOfFour(std::size_t stride) {
    VertexLayout layout{stride};
    for (std::size_t at = 0; at < stride; at += sizeof(Vec4))
        layout.attributes.push_back({4, AttributeType::Float, at});
    return layout;
}

Vec4 With(Color color, float fourth) {
    return {color.r, color.g, color.b, fourth};
}

/// One channel for both, as a floor casts no shadow.
float ShadowOrGround(bool castsShadow, bool isGround) {
    if (castsShadow) return 1;
    return isGround ? -1 : 0;
}

}  // namespace

// The sun is fixed to the camera, above and to the left behind it, so a preview is lit alike from
// any side. No shadows are set, which `UseToonShader` checks.
Stage Stage::ForPreview(const View& view) {
    return {view, {.toSun = Normalized(-0.42f * view.right + 0.62f * view.up - 0.66f * view.forward)}};
}

ModelBatches::Batch::Batch(const Model& model, Kind kind, bool isMirrored)
    : model(model), kind(kind), isMirrored(isMirrored), mesh(ToonVertexLayout(), RowsOfFour(sizeof(Instance))) {}

// The batches stay, even those that nobody uses now, because they own the uploaded meshes.
void ModelBatches::Clear() {
    jointRows.clear();
    for (Batch& batch : batches) {
        batch.instances.clear();
        batch.castsShadows = false;
    }
}

// Finds the batch by the model's address, so a model must not move while its batch exists. The map
// keeps pointers into `batches`, which therefore must not move its elements as it grows; `Add`
// also holds one batch while asking for another.
ModelBatches::Batch& ModelBatches::BatchFor(const Model& model, Kind kind, bool isMirrored) {
    Batch*& batch = batchesByModel[&model][2 * static_cast<int>(kind) + isMirrored];
    if (!batch) batch = &batches.emplace_back(model, kind, isMirrored);
    return *batch;
}

void ModelBatches::Add(const Model& model, const Mat4& matrix, std::span<const Mat4> jointMatrices,
                       const Material& material, bool staysOverEffects) {
    // Zero means flattened to nothing. A negative determinant means mirrored, which reverses the
    // winding of the triangles and needs the opposite culling.
    const float volume = glm::determinant(glm::mat3(matrix));
    if (material.opacity <= 0 || volume == 0) return;

    // Thinning makes a ghost but does not cost the shadow, which goes by the material's own
    // opacity: opacity 1 thinned to 0.5 is drawn as a ghost and still casts.
    const float opacity = std::min(material.opacity, 1.0f) * material.thinning;
    Batch& batch = BatchFor(model, opacity < 1 ? Kind::Ghost : Kind::Solid, volume < 0);
    const bool castsShadow = material.castsShadow && !material.isGround && material.opacity >= 1;
    // One caster has `DrawShadows` draw the whole batch, so each instance carries its own mark as
    // well.
    batch.castsShadows |= castsShadow;
    // Taken before this model's joints are appended: with 30 rows stored, its first joint is
    // number 10.
    const std::size_t jointsBefore = jointRows.size() / rowsPerJoint;
    batch.instances.push_back({
        .tintAndOpacity = With(material.tint, opacity),
        .flash = material.flash.ToVec4(),
        .dimAndGrayscale = With(material.dim, material.grayscale),
        .rimAndSize = With(material.rim, material.rimSize),
        .emissionAndBurn = With(material.emission, material.burn),
        .outlineAndWidth = With(material.outline, material.outlineWidth),
        .firstJoint = static_cast<float>(jointsBefore),
        .shadowOrGround = ShadowOrGround(castsShadow, material.isGround),
        .keepsOwnColors = material.keepsOwnColors,
        .shine = material.shine,
    });
    // A ghost is drawn after all else anyway.
    if (staysOverEffects && opacity >= 1)
        BatchFor(model, Kind::OverEffects, volume < 0).instances.push_back(batch.instances.back());
    // Stored once, as the copy for `OverEffects` has the same `firstJoint`. Without a pose all
    // joints take the model's matrix; a pose must have a matrix for each joint.
    for (std::size_t i = 0; i < model.joints.size(); ++i) {
        AddJoint(jointMatrices.empty() ? matrix : matrix * jointMatrices[i]);
    }
}

void ModelBatches::AddJoint(const Mat4& matrix) {
    // GLM indexes by column, so the transposed matrix yields the rows.
    const Mat4 rows = glm::transpose(matrix);
    for (int row = 0; row < rowsPerJoint; ++row) jointRows.push_back(rows[row]);
}

void ModelBatches::Upload() {
    UploadJoints();
    for (Batch& batch : batches) {
        if (batch.instances.empty()) continue;
        // The mesh is made once, when the batch first has an instance. Its surface indices come
        // first and the outline's follow, which the draw calls rely on.
        if (!batch.mesh.IsReady()) {
            const ToonMesh toon(batch.model.mesh);
            batch.mesh.Upload(std::as_bytes(std::span(toon.vertices)), toon.indices);
            batch.surfaceIndices = toon.surfaceIndexCount;
            batch.outlineIndices = static_cast<int>(toon.indices.size()) - toon.surfaceIndexCount;
        }
        batch.mesh.UploadInstances(std::as_bytes(std::span(batch.instances)));
    }
}

void ModelBatches::UploadJoints() {
    // Whole lines are sent, so the rows are padded: 300 joints take 900 texels, which makes 2
    // lines of 768. The added 1 leaves at least one line even when there are no joints.
    const std::size_t lines = jointRows.size() / jointTextureWidth + 1;
    jointRows.resize(lines * jointTextureWidth);
    if (!jointTexture.IsReady() || std::cmp_less(jointTexture.Size().y, lines)) {
        // The height is rounded up to a power of two, 5 lines to 8, so that a slowly growing crowd
        // does not need a new texture each time.
        jointTexture.Create({jointTextureWidth, std::bit_ceil(lines)}, nullptr,
                            {PixelFormat::RgbaFloat32, Filter::Nearest});
    }
    jointTexture.Update({0, 0}, {jointTextureWidth, lines}, jointRows.data());
}

void ModelBatches::DrawShadows(const Mat4& toMap) {
    Service<Gpu>().Apply({});
    shadowShader.Use();
    shadowShader.Set("joints", jointTexture, jointUnit);
    shadowShader.Set("toMap", toMap);
    for (const Batch& batch : batches) {
        // `OverEffects` batches never get this flag, so their models are not drawn twice.
        if (!batch.castsShadows) continue;
        const int count = static_cast<int>(batch.instances.size());
        // The outline has the same silhouette with far fewer vertices.
        batch.outlineIndices > 0 ? batch.mesh.Draw(batch.surfaceIndices, batch.outlineIndices, count)
                                 : batch.mesh.Draw(0, batch.surfaceIndices, count);
    }
}

void ModelBatches::UseToonShader(const Stage& stage) {
    const View& view = stage.view;
    const float clipPerWorldUnit = Length(Vec3(glm::transpose(view.viewProjection)[0]));
    toonShader.Use();
    toonShader.Set("joints", jointTexture, jointUnit);
    toonShader.Set("viewProjection", view.viewProjection);
    // The fourth component tells a direction, 0, from a position, 1: in an orthographic view all
    // sight lines are parallel.
    toonShader.Set("eye", view.isOrthographic ? Vec4(-view.forward, 0) : Vec4(view.position, 1));
    // Clip space is 2 wide. A width of 0.002 is 0.004 there, and at 0.1 clip units per world unit
    // that makes 0.04 in the world.
    toonShader.Set("outlineReach", 2 * stage.outlineWidth / clipPerWorldUnit);
    toonShader.Set("toSun", stage.lighting.toSun);
    toonShader.Set("light", stage.lighting.color);
    toonShader.Set("isOnGround", stage.shadows ? 1.0f : 0.0f);
    // A sampler left on some unit could name the very texture that is being drawn into.
    stage.shadows ? stage.shadows->Apply(toonShader) : toonShader.Set("shadowMap", jointUnit);
}

// The state is a copy, because each batch sets its own culling in it.
void ModelBatches::DrawBatches(Kind kind, DrawState state) {
    for (const Batch& batch : batches) {
        if (batch.kind != kind || batch.instances.empty()) continue;
        state.cull = batch.Culling();
        Service<Gpu>().Apply(state);
        batch.mesh.Draw(0, batch.surfaceIndices + batch.outlineIndices, static_cast<int>(batch.instances.size()));
    }
}

void ModelBatches::DrawSolids(const Stage& stage) {
    UseToonShader(stage);
    DrawBatches(Kind::Solid, {.depth = Depth::TestAndWrite});
}

void ModelBatches::DrawGhosts(const Stage& stage) {
    UseToonShader(stage);
    // Depth first, so that only a ghost's nearest surface shows and not its insides.
    DrawBatches(Kind::Ghost, {.depth = Depth::TestAndWrite, .writesColor = false});
    // Passes only at the depth laid down just before, so both passes must use the same shader and
    // instances.
    DrawBatches(Kind::Ghost, {.blend = Blend::Alpha, .depth = Depth::Test});
}

// Must follow `DrawSolids`, whose depths it is tested against.
void ModelBatches::DrawOverEffects(const Stage& stage) {
    UseToonShader(stage);
    // The same surfaces at the same depth pass the test where they were the nearest.
    DrawBatches(Kind::OverEffects, {.depth = Depth::Test});
}

// Ghosts are left out, so they hide nothing here.
void ModelBatches::DrawDepths(const Stage& stage) {
    UseToonShader(stage);
    DrawBatches(Kind::Solid, {.depth = Depth::TestAndWrite, .writesColor = false});
}
