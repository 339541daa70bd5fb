/*
 * Adds a sunburst picture that turns without end, as a light for other screens to put behind their
 * parts.
 */
#include "content/ui/RewardLight.h"

#include "engine/tween/LoopingTween.h"

void AddSunburst(kit::Parent parent, Color color, float diameter, Vec2 offset) {
    constexpr float secondsPerTurn = 40;
    Image& rays =
        kit::Icon(parent, "sunburst", {.at = at::Center(Vec2(diameter), offset), .name = "Rays", .color = color});
    rays.node().Add<LoopingTween>([](Node& node) {
        // Relative full turns end where they began, and linear easing keeps the speed even at 360
        // / 40 = 9 degrees a second, so no seam shows between loops.
        return tween::LocalRotate(node, {0, 0, -360}, secondsPerTurn)
            .Relative()
            .Eased(Ease::Linear)
            .Loops(tween::endless);
    });
}
