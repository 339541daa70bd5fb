#include "engine/render/text/WorldText.h"

WorldText::WorldText() {
    ForgoFrameHooks();
    depth = WorldDepth::OnTop;
    facesCamera = true;
}

Rect WorldText::Extent() {
    layout.SetFormat(format);
    return {layout.Extent().min / unitsPerMeter, layout.Extent().max / unitsPerMeter};
}

void WorldText::Draw(QuadBatch& batch, const View&) {
    layout.SetFormat(format);
    batch.SetMatrix(glm::scale(batch.Matrix(), Vec3(1 / unitsPerMeter)));
    layout.Draw(batch, {.color = color, .outline = outline});
}
