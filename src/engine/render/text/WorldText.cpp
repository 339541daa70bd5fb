#include "engine/render/text/WorldText.h"

#include "engine/render/Camera.h"

namespace {

/// A share of the screen's half width, kept free beside a text that was pulled in.
constexpr float screenMargin = 0.03f;

}  // namespace

WorldText::WorldText() {
    ForgoFrameHooks();
    depth = WorldDepth::OnTop;
    facesCamera = true;
}

void WorldText::WrapWithin(float width) {
    format.wraps = true;
    const float half = width * unitsPerMeter / 2;
    layout.SetBox({{-half, 0}, {half, 0}});
}

Rect WorldText::Extent() {
    layout.SetFormat(format);
    return {layout.Extent().min / unitsPerMeter, layout.Extent().max / unitsPerMeter};
}

float WorldText::ShiftOntoScreen(const Mat4& pose, const View& view) {
    const Rect extent = Extent();
    const auto screenX = [&](float x) {
        const Vec4 clip = view.viewProjection * pose * Vec4(x, 0, 0, 1);
        return clip.x / clip.w;
    };
    const float left = screenX(extent.min.x);
    const float right = screenX(extent.max.x);
    const float perUnit = (right - left) / (extent.max.x - extent.min.x);
    if (!(perUnit > 0)) return 0;
    const float side = 1 - screenMargin;
    // A text wider than the screen keeps its start in sight.
    if (left < -side) return (-side - left) / perUnit;
    if (right > side) return std::max(side - right, -side - left) / perUnit;
    return 0;
}

Mat4 WorldText::ShownPose(const View& view) {
    const Mat4 pose = PoseIn(view);
    const float across = staysOnScreen ? ShiftOntoScreen(pose, view) : 0;
    const float up = restsOnNode ? -Extent().min.y : 0;
    return across == 0 && up == 0 ? pose : glm::translate(pose, {across, up, 0});
}

void WorldText::Draw(QuadBatch& batch, const View& view) {
    layout.SetFormat(format);
    batch.SetMatrix(glm::scale(ShownPose(view), Vec3(1 / unitsPerMeter)));
    layout.Draw(batch, {.color = color, .outline = outline});
}
