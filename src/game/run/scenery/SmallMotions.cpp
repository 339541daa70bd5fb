/*
 * Holds small, independent motions for scenery: steady turning, facing the camera, coin animation
 * and blinking eyes.
 */
#include "game/run/scenery/SmallMotions.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/core/RootManager.h"
#include "game/run/CameraManager.h"

namespace {

constexpr float smoothDegreesPerSecond = 50;
constexpr float closedEyeScale = 0.01f;
constexpr float eyeClosingSeconds = 0.2f;
constexpr int longestBlinkPause = 4;

}  // namespace

void GlobalSmoothRotation::OnFrame() {
    // The turn stands on the left of the product, so it goes about the world's vertical axis;
    // `Rotate` puts it on the right, for the node's own axes. Normalising keeps rounding errors
    // from building up.
    node().SetRotation(glm::normalize(Euler({0, smoothDegreesPerSecond * Time::Delta(), 0}) * node().Rotation()));
}

void Rotate::OnFrame() {
    node().SetLocalRotation(glm::normalize(node().LocalRotation() * Euler(eulerAngles * speed * Time::Delta())));
}

void FaceCamera::OnLateFrame() {
    const Vec3 position = node().Position();
    const Vec3 fromCamera = position - RootManager::cameraManager->mainCam->node().Position();
    // The sideways part is dropped, so the node tilts without swinging left or right: an offset of
    // (-4, -10, 6) becomes (0, -10, 6).
    node().LookAt(position + Vec3(0, fromCamera.y, fromCamera.z));
}

void CoinAnimationController::OnFirstFrame() {
    // A random starting point keeps coins that appear together from moving in step.
    node().Get<ClipPlayer>().PlayFrom("CoinAnimation", CosmeticRng().Value());
    if (auto* glint = node().Find<ParticleEffect>()) glint->Skip(CosmeticRng().Value());
}

Routine EyeBlink::KeepBlinking() {
    co_await Seconds(1);
    while (true) {
        // Two yoyo loops close and reopen the eye in 0.4 seconds. The pause below counts from the
        // start of the blink and lasts at least a second, so blinks do not overlap.
        tween::Scale(eye1, tween::Axis::Y, closedEyeScale, eyeClosingSeconds).Loops(2, Loop::Yoyo);
        tween::Scale(eye2, tween::Axis::Y, closedEyeScale, eyeClosingSeconds).Loops(2, Loop::Yoyo);
        co_await Seconds(static_cast<float>(CosmeticRng().Range(1, longestBlinkPause)));
    }
}
