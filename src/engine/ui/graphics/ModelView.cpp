/*
 * Has the renderer draw a node's models between the canvas's quads, after flushing those queued
 * before them.
 */
#include "engine/ui/graphics/ModelView.h"

#include "engine/render/Renderer.h"
#include "engine/render/sprites/QuadBatch.h"
#include "engine/scene/Engine.h"
#include "engine/ui/canvas/Canvas.h"

void ModelView::Draw(QuadBatch& batch, const UiScope& scope) {
    const Rect& bounds = rect().LocalRect();
    // An empty rectangle tells nothing about where the models are, so only one with an area can
    // rule out drawing.
    if (!bounds.IsEmpty() && scope.IsClippedAway(bounds)) return;
    std::optional<Rect> clip;
    if (scope.clip) clip = {canvasSpace::ToScreen({scope.clip->min, 0}), canvasSpace::ToScreen({scope.clip->max, 0})};
    batch.Flush();
    Service<Renderer>().DrawModels(node(), canvasSpace::GetView(), clip, scope.alpha);
}
