/*
 * Gathers the models and scenery pieces that may be seen, or whose shadows may be, and draws them
 * in separate passes. `Prepare` has to run before any of the draws, because it fills the stage,
 * the side planes and the batches that they share. A visible model goes into the main batch, may
 * cast a shadow disc, and may also join one of two batches that serve to show models through their
 * cover. Scenery takes no part in the latter.
 */
#include "engine/render/WorldPass.h"

#include <ranges>

#include "engine/render/ModelRenderer.h"
#include "engine/render/Roster.h"
#include "engine/render/Scenery.h"
#include "engine/render/VirtualCamera.h"

namespace {

/// How far a pose may carry a model beyond its size at rest.
constexpr float poseReach = 1.6f;

std::array<Vec4, 4> SidesOf(const View& view) {
    const Mat4 rows = glm::transpose(view.viewProjection);
    // A point is inside when its clip x and y lie between -w and w, and each sum or difference of
    // rows is one of those four tests. GLM stores columns, hence the transpose. Near and far are
    // not tested.
    std::array sides{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    // With normals of length 1, a plane's result is a distance in world units, which `IsInView`
    // can compare with a radius.
    for (Vec4& side : sides) side /= Length(Vec3(side));
    return sides;
}

/// What gives way thins out as it comes between the camera and whoever that follows.
float OpacityBefore(Vec3 subject, Vec3 eye, const Bounds& bounds) {
    constexpr float subjectHeight = 1.5f;
    // Walls and what else stands lower than a soldier's guns leave him in sight.
    constexpr float lowestCover = 1.8f;
    constexpr float fadeWidth = 2;
    constexpr float thinnest = 0.35f;
    if (bounds.max.y < lowestCover) return 1;
    subject.y += subjectHeight;
    const Vec3 toEye = Normalized(eye - subject), toScenery = bounds.Center() - subject;
    // Positive when the scenery lies on the camera's side of the subject, negative when it lies
    // behind him.
    const float ahead = Dot(toScenery, toEye);
    const float gap = Length(toScenery - toEye * ahead) - bounds.Size().x / 2;
    // Scenery 2 wide, with its centre 5 ahead and 2 off the line of sight, leaves a gap of 1. The
    // larger of 0.5 and -5 is 0.5, which gives an opacity of 0.675. Scenery behind the subject is
    // kept from thinning by the second term.
    return Lerp(thinnest, 1, std::max(gap / fadeWidth, -ahead));
}

}  // namespace

void WorldPass::Prepare(const View& view, GraphicsQuality quality) {
    // This comes before collecting, since the culling reads the sun's direction and the layers
    // from the stage. The stage holds a pointer to the shadow map, so it sees what is drawn into
    // it further down.
    stage = {view, Sun::Current(), &shadows};
    sides = SidesOf(view);
    models.Clear();
    inSight.Clear();
    sightCover.Clear();
    inSightBounds = {};
    shadows.Clear();
    CollectModels();
    models.Upload();
    // The followed figure's models enter `sightCover` even when nothing shows through cover. The
    // bounds are then still empty, and neither batch is needed.
    if (!inSightBounds.IsEmpty()) {
        inSight.Upload();
        sightCover.Upload();
    }
    shadows.Draw(models, view, stage.lighting.toSun, quality);
}

void WorldPass::CollectModels() {
    followed = VirtualCamera::Followed();
    subject = followed ? std::optional(followed->DrawPosition()) : std::nullopt;
    const auto isOnLayer = [this](const Behaviour* shown) { return stage.view.layers.Has(shown->node().GetLayer()); };
    for (const ModelRenderer* renderer : Roster<ModelRenderer>::All() | std::views::filter(isOnLayer)) {
        Rig* rig = renderer->GetRig();
        if (!rig || !rig->GetModel()) continue;
        const Mat4 matrix = renderer->node().DrawMatrix();
        if (!IsInView(*rig->GetModel(), matrix)) continue;
        const bool isFollowed = followed && renderer->node().IsWithin(*followed);
        Add(*rig->GetModel(), matrix, rig->JointMatrices(), renderer->material, isFollowed);
        AddInSight(*renderer, matrix, rig->JointMatrices(), isFollowed);
    }
    for (const Scenery* scenery : Roster<Scenery>::All() | std::views::filter(isOnLayer)) {
        const Mat4 origin = scenery->node().DrawMatrix();
        for (const Scenery::Piece& piece : scenery->pieces) {
            const Mat4 matrix = origin * piece.matrix;
            if (IsInView(*piece.model, matrix)) Add(*piece.model, matrix, {}, scenery->material);
        }
    }
}

void WorldPass::Add(const Model& model, const Mat4& matrix, std::span<const Mat4> jointMatrices, Material material,
                    bool isFollowed) {
    if (material.givesWay && subject) {
        // `material` is a copy, so the thinning lasts for this one entry and the owner's material
        // stays as it is.
        material.thinning = OpacityBefore(*subject, stage.view.position, model.mesh.bounds.Transformed(matrix));
    }
    models.Add(model, matrix, jointMatrices, material, isFollowed);
    // This looks at the material's own opacity, not at the thinning, so scenery that gives way to
    // the view keeps its shadow.
    if (!material.castsShadow || material.isGround || material.opacity < 1) return;
    // The root's pose goes along, so that a figure that a clip shrinks away leaves no shadow behind.
    shadows.AddDisc(model.mesh.bounds, jointMatrices.empty() ? matrix : matrix * jointMatrices.front());
}

void WorldPass::AddInSight(const ModelRenderer& renderer, const Mat4& matrix, std::span<const Mat4> jointMatrices,
                           bool isFollowed) {
    const Model& model = *renderer.GetRig()->GetModel();
    // Showing through cover takes precedence: a followed model with such a material is drawn in
    // sight and does not act as cover.
    if (renderer.material.showsThroughCover) {
        inSight.Add(model, matrix, jointMatrices, renderer.material);
        inSightBounds.Include(renderer.WorldBounds());
    } else if (isFollowed) {
        sightCover.Add(model, matrix, jointMatrices, renderer.material);
    }
}

bool WorldPass::IsInView(const Model& model, const Mat4& matrix) const {
    const Bounds& bounds = model.mesh.bounds;
    // The matrix's columns are the scaled axes, and the longest gives a sphere that is still large
    // enough under uneven scaling. A box of 2 by 1 by 2 has a diagonal of 3, so at scale 2 its
    // radius is 3, or 4.8 with several joints.
    const float scale =
        std::sqrt(std::max({SquaredLength(matrix[0]), SquaredLength(matrix[1]), SquaredLength(matrix[2])}));
    const float radius = Length(bounds.Size()) / 2 * scale * (model.joints.size() > 1 ? poseReach : 1);
    const auto reachesIn = [&](Vec3 point) {
        // A sphere is rejected only when it lies wholly outside one plane. Near the corners some
        // unseen models pass, which costs a draw but loses nothing.
        return std::ranges::all_of(sides, [&](Vec4 side) { return Dot(Vec3(side), point) + side.w > -radius; });
    };
    const Vec3 center = matrix * Vec4(bounds.Center(), 1);
    const Vec3 toSun = stage.lighting.toSun;
    // The second point is the centre slid along the sunlight down to height 0, where the shadow
    // falls. A centre at (0, 4, 0) with the sun towards (0.6, 0.8, 0) lands at (-3, 0, 0). The sun
    // must not lie on the horizon, as its height is the divisor.
    return reachesIn(center) || reachesIn(center - toSun * (center.y / toSun.y));
}

void WorldPass::DrawSolids() {
    islands.Draw(stage);
    models.DrawSolids(stage);
}

void WorldPass::DrawInSight() {
    // What lies under the ground, as a boss does while it rises or sinks, stays hidden there.
    islands.DrawDepths(stage);
    // Only the ground and the followed figure leave depth here. Other models and scenery are left
    // out, and so cannot hide what is drawn next.
    sightCover.DrawDepths(stage);
    inSight.DrawSolids(stage);
}
