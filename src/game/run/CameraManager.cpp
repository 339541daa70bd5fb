/*
 * Finds the virtual cameras among the node's children, keeps each with its authored offset, and
 * selects one by giving it priority 1 and the rest 0. The physics step refits the default camera's
 * offset when the screen's aspect changes, and weapon ranges scale that fitted offset. Shakes,
 * zooms, resets and damping act on the camera of the current state, so switch before calling them.
 */
#include "game/run/CameraManager.h"

#include "engine/math/Enum.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "game/core/RootManager.h"

namespace {

constexpr float closeDamping = 0.35f;
constexpr float lazyDamping = 1.75f;

/// The cameras are authored for this width over height, and this attack range.
constexpr float authoredAspect = 0.5f;
constexpr float authoredRange = 9;
constexpr float aspectTolerance = 0.01f;
constexpr float rangeChangeSeconds = 0.3f;

constexpr float shakeSpeedPerFrequency = 50;
constexpr float shakeRiseShare = 0.1f;

constexpr std::string_view rangeTween = "WeaponRangeAdjustment";
constexpr std::string_view zoomTween = "ZoomAnim";

// Starts from the offset the camera has at the call, so a move that replaces another goes on from
// where that one stopped.
Tween MoveOffset(VirtualCamera& camera, Vec3 to, float seconds) {
    return tween::Value(camera, camera.followOffset, to, seconds,
                        [&camera](Vec3 offset) { camera.followOffset = offset; })
        .Eased(Ease::InOutSine);
}

}  // namespace

void CameraManager::OnCreate() {
    RootManager::cameraManager = this;
    for (const Ref<VirtualCamera>& camera : node().FindAllInChildren<VirtualCamera>()) {
        const std::optional<CameraState> state = ParseEnum<CameraState>(camera->node().name);
        if (!state) throw std::logic_error(camera->node().name + " is not the name of a camera state");
        cameras.push_back({*state, camera, camera->followOffset});
        camera->amplitudeGain = camera->frequencyGain = 0;
        if (state != CameraState::MainMenu) camera->damping = Vec3(closeDamping);
    }
    defaultCamera = Camera(CameraState::Default);
}

void CameraManager::OnPhysicsStep() {
    const float aspect = Service<Screen>().Aspect();
    // The empty optional forces the first fit, whatever the aspect.
    if (arAdjustedCamOffset && std::abs(aspect - lastChangedAspect) <= aspectTolerance) return;
    // At so small an angle the result is very nearly the plain quotient.
    const float factor = CalculateFittingVerticalRatio(authoredAspect, aspect);
    // On a screen of aspect 0.4 the factor is about 0.5 / 0.4 = 1.25, which sets the camera a
    // quarter farther off.
    arAdjustedCamOffset = defaultCamera->followOffset = CameraObj(CameraState::Default).initialPos * factor;
    lastChangedAspect = aspect;
}

// For 60 degrees across at aspect 0.5, tan 30 is 0.577, divided by 0.5 gives 1.155, whose
// arctangent is 49.1, so the result is about 98.2 degrees.
float CameraManager::CalculateFittingVerticalRatio(float hFOVInDeg, float aspectRatio) {
    return Degrees(2 * std::atan(std::tan(Radians(hFOVInDeg / 2)) / aspectRatio));
}

const CameraManager::GameCamera& CameraManager::CameraObj(CameraState cameraState) const {
    const auto found = std::ranges::find(cameras, cameraState, &GameCamera::state);
    if (found == cameras.end()) throw std::out_of_range("there is no camera " + EnumName(cameraState));
    return *found;
}

// For a state without a camera, every priority drops to 0 and the current state stays as it was.
void CameraManager::SwitchCameraTo(CameraState desiredState) {
    for (const GameCamera& each : cameras) {
        each.camera->priority = each.state == desiredState ? 1 : 0;
        if (each.state == desiredState) currentCameraState = desiredState;
    }
}

void CameraManager::BindAllCameras(Node& cameraOwner, CameraState switchToState) {
    for (const GameCamera& each : cameras) each.camera->follow = cameraOwner;
    if (switchToState != currentCameraState) SwitchCameraTo(switchToState);
}

void CameraManager::BindCamera(CameraState camera, Node& cameraOwner) {
    Camera(camera).follow = Camera(camera).lookAt = cameraOwner;
}

void CameraManager::UnBindCamera(CameraState camToUnBind) {
    for (const GameCamera& each : cameras) {
        if (each.state == camToUnBind) each.camera->follow = nullptr;
    }
}

void CameraManager::SmoothCamera(bool active) {
    if (currentCameraState == CameraState::MainMenu) return;
    Camera(currentCameraState).damping = Vec3(active ? lazyDamping : closeDamping);
}

void CameraManager::SetWeaponRange(float range) {
    tween::KillNamed(rangeTween);
    // Scales the fitted offset, not the present one, so that repeated calls do not compound: range
    // 12 gives 12 / 9, or 1.33 times it.
    const Vec3 fitted = arAdjustedCamOffset.value_or(defaultCamera->followOffset);
    MoveOffset(*defaultCamera, fitted * (range / authoredRange), rangeChangeSeconds).Named(rangeTween);
}

void CameraManager::CameraShake(float shakePower, float shakeDuration, float shakeSpeed, bool isIndependentUpdate) {
    VirtualCamera& camera = Camera(currentCameraState);
    const auto setGains = [&camera, shakePower, shakeSpeed](float progress) {
        // Climbs to 1 over the first tenth and falls to 0 over the rest: 0.5 at progress 0.05, 1
        // at 0.1, and 0.5 again at 0.55.
        const float strength = std::min(progress / shakeRiseShare, (1 - progress) / (1 - shakeRiseShare));
        camera.amplitudeGain = shakePower * strength;
        camera.frequencyGain = progress < 1 ? shakeSpeed / shakeSpeedPerFrequency : 0;
    };
    tween::Value(camera, 0.0f, 1.0f, shakeDuration, setGains).Eased(Ease::Linear).Unscaled(isIndependentUpdate);
}

void CameraManager::CameraZoom(float zoomDelta, float duration, bool isYoyo) {
    tween::KillNamed(zoomTween);
    const GameCamera& current = CameraObj(currentCameraState);
    const Vec3 offset = current.camera->followOffset;
    // The depth counts from the authored one, so repeated zooms do not add up, while x and y stay
    // as they are.
    const Tween zoom = MoveOffset(*current.camera, {offset.x, offset.y, current.initialPos.z + zoomDelta}, duration);
    zoom.Named(zoomTween);
    if (isYoyo) zoom.OnComplete([&current, duration] { MoveOffset(*current.camera, current.initialPos, duration); });
}

void CameraManager::ResetCamera(float duration) {
    tween::KillNamed(zoomTween);
    const GameCamera& current = CameraObj(currentCameraState);
    // The reset takes the zoom's name too, so a later zoom stops it rather than both writing the
    // offset.
    MoveOffset(*current.camera, current.initialPos, duration).Named(zoomTween);
}
