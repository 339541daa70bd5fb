/*
 * Draws a single model into an offscreen target and reads it back. The turn is settled first,
 * because the framing is measured on the turned vertices and the same turn must then place the
 * model. The batches and the target are kept between calls, so both are cleared for each picture.
 */
#include "engine/render/Portraits.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

// As shares of the picture's width.
constexpr float outlineWidth = 0.02f;
constexpr float margin = 0.035f;

Quat TurnOf(const Model& model) {
    const Vec3 size = model.mesh.bounds.Size();
    const bool isLong = size.z > 1.5f * std::max(size.x, size.y);
    const Vec3 turn = model.portraitTurn.value_or(isLong ? Vec3(12, 105, 25) : Vec3(18, 155, 0));
    // The rightmost turn applies first: about the vertical, then the tilt, then the roll within
    // the picture.
    return AngleAxis(turn.z, axis::forward) * AngleAxis(-turn.x, axis::right) * AngleAxis(turn.y, axis::up);
}

View Framing(const Model& model, Quat turn) {
    Bounds seen;
    for (const MeshVertex& vertex : model.mesh.vertices) seen.Include(turn * vertex.position);
    const Vec3 center = seen.Center();
    // Widens the larger side by the margins: a size of 1.86 gives a half of 1, leaving 0.07 of the
    // width of 2 free at each edge.
    const float half = std::max(seen.Size().x, seen.Size().y) / 2 / (1 - 2 * margin);
    return {.viewProjection = glm::ortho(center.x - half, center.x + half, center.y - half, center.y + half,
                                         seen.min.z - half, seen.max.z + half),
            .isOrthographic = true};
}

}  // namespace

Picture Portraits::Paint(const Model& model, int side) {
    const Quat turn = TurnOf(model);
    Stage stage = Stage::ForPreview(Framing(model, turn));
    stage.outlineWidth = outlineWidth;

    models.Clear();
    models.Add(model, glm::mat4_cast(turn), {}, {});
    models.Upload();
    target.Begin(PixelSize(side), {.hasDepth = true, .samples = 4});
    RenderTarget::Clear(colors::clear);
    models.DrawSolids(stage);
    return target.Read();
}
