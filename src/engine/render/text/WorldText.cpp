#include "engine/render/text/WorldText.h"

namespace {

Mat4 InCanvasUnits(const Mat4& pose) {
    return glm::scale(pose, Vec3(1 / WorldText::unitsPerMeter));
}

}  // namespace

WorldText::WorldText() {
    ForgoFrameHooks();
    depth = WorldDepth::OnTop;
    facesCamera = true;
}

std::array<Vec3, 2> WorldText::Corners(const View& view) {
    layout.SetFormat(format);
    const Mat4 toWorld = InCanvasUnits(PoseIn(view));
    return {toWorld * Vec4(layout.Extent().min, 0, 1), toWorld * Vec4(layout.Extent().max, 0, 1)};
}

void WorldText::Draw(QuadBatch& batch, const View&) {
    layout.SetFormat(format);
    batch.SetMatrix(InCanvasUnits(batch.Matrix()));
    layout.Draw(batch, {.color = color, .outline = outline});
}
