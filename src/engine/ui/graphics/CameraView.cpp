/*
 * Draws a second camera's picture in among a canvas's quads, with its frame and clip turned from
 * canvas space into screen pixels.
 */
#include "engine/ui/graphics/CameraView.h"

#include "engine/render/Renderer.h"
#include "engine/render/sprites/QuadBatch.h"
#include "engine/scene/Engine.h"
#include "engine/ui/canvas/Canvas.h"

namespace {

Rect InPixels(const Rect& area) {
    return {canvasSpace::ToScreen({area.min, 0}), canvasSpace::ToScreen({area.max, 0})};
}

}  // namespace

void CameraView::Draw(QuadBatch& batch, const UiScope& scope) {
    if (!camera) return;
    const Rect frame = InPixels(scope.ToWorld(rect().LocalRect()));
    std::optional<Rect> clip;
    if (scope.clip) clip = InPixels(*scope.clip);
    // Quads queued so far must reach the screen before the inset, or they would land on top of it.
    batch.Flush();
    Service<Renderer>().DrawInset(camera->GetView(), frame, clip, scope.alpha);
    // The world's effects have used the batch meanwhile.
    batch.Begin(canvasSpace::GetView().viewProjection);
}
