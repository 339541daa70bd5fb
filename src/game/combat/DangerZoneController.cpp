/*
 * Shows a ground warning in one of two ways, settled in the first frame by `duration`: a timed one
 * grows its circle to full size and then destroys its node, while a permanent one stands full,
 * faded and without its sign.
 */
#include "game/combat/DangerZoneController.h"

#include "engine/render/sprites/RingRenderer.h"
#include "engine/tween/Tween.h"

namespace {

constexpr float signShake = 0.025f;
constexpr float signShakeSeconds = 999;
constexpr float firstFill = 0.25f;
constexpr float permanentFillShare = 0.2f;
constexpr float permanentRimShare = 0.6f;
constexpr Vec3 rimScale{1, 1, 0.5f};

}  // namespace

void DangerZoneController::OnFirstFrame() {
    tween::ShakePosition(warningSign, signShake, signShakeSeconds, {.fadesOut = false});
    if (groundCyl) groundCyl->SetLocalScale(rimScale);
    if (duration == permanent) {
        groundCircle->SetLocalScale(1);
        // It may lie there for many waves, and must not be taken for a blow that is about to land.
        for (const Ref<RingRenderer>& ring : node().FindAllInChildren<RingRenderer>()) {
            // Multiplying keeps the rings' own strengths: an alpha of 0.5 becomes 0.1 for the fill
            // and 0.3 for a rim.
            ring->SetAlpha(ring->Alpha() *
                           (&ring->node() == groundCircle.Get() ? permanentFillShare : permanentRimShare));
            ring->innerAlpha = 0;
        }
        warningSign->SetActive(false);
    } else {
        tween::Scale(groundCircle, 1, duration).From(firstFill).OnComplete([this] { Destroy(node()); });
    }
}
