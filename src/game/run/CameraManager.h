#pragma once

#include <optional>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"

/// The virtual cameras below the manager are named after these.
enum class CameraState { Default, Win, Lose, MainMenu, Boss };

/// Switches, fits, zooms and shakes the game's cameras, which are its children. One of the managers.
class CameraManager : public Behaviour {
public:
    struct GameCamera {
        CameraState state;
        Ref<VirtualCamera> camera;
        /// Its follow offset as authored.
        Vec3 initialPos;
    };

    Ref<::Camera> mainCam;
    Ref<VirtualCamera> defaultCamera;
    CameraState currentCameraState = CameraState::Default;

    /// Both throw for a state without a camera.
    const GameCamera& CameraObj(CameraState cameraState) const;
    VirtualCamera& Camera(CameraState cameraState) const { return *CameraObj(cameraState).camera; }

    void SwitchCameraTo(CameraState desiredState);
    void BindAllCameras(Node& cameraOwner, CameraState switchToState = CameraState::Default);
    /// That camera also turns to look at it.
    void BindCamera(CameraState camera, Node& cameraOwner);
    /// Each camera of that state stays where it is; there need be none.
    void UnBindCamera(CameraState camToUnBind);
    /// Makes the current camera follow lazily, or closely again.
    void SmoothCamera(bool active);

    /// Pulls the run's camera back in proportion.
    void SetWeaponRange(float range);
    void CameraShake(float shakePower = 2.5f, float shakeDuration = 0.6f, float shakeSpeed = 2,
                     bool isIndependentUpdate = true);
    void CameraZoom(float zoomDelta, float duration = 0.25f, bool isYoyo = false);
    void ResetCamera(float duration = 1);

    /// The vertical field of view that gives that horizontal one, in degrees.
    static float CalculateFittingVerticalRatio(float hFOVInDeg, float aspectRatio);

private:
    void OnCreate() override;
    /// Keeps the width that the run's camera sees the same on every screen.
    void OnPhysicsStep() override;

    std::vector<GameCamera> cameras;
    float lastChangedAspect = 0;
    std::optional<Vec3> arAdjustedCamOffset;
};
