/*
 * Both widgets flush the batch first, so that quads queued before them are part of the kept screen
 * or lie under the still.
 */
#include "engine/ui/graphics/ScreenStill.h"

#include "engine/render/Renderer.h"
#include "engine/render/sprites/QuadBatch.h"
#include "engine/scene/Engine.h"

void KeepsScreen::Draw(QuadBatch& batch, const UiScope&) {
    batch.Flush();
    Service<Renderer>().KeepScreen();
}

void ScreenStill::Draw(QuadBatch& batch, const UiScope& scope) {
    const float opacity = Clamp01(alpha) * scope.alpha;
    if (opacity <= 0) return;
    batch.Flush();
    Service<Renderer>().DrawKept(opacity);
}
