/*
 * Drives a camera manager through its states and checks which virtual cameras follow the player,
 * take priority, are damped or shake, and how the run's camera is fitted to the screen. The rigs
 * are built from bare nodes whose names tie each camera to its state, so a state can have two
 * cameras, one or none.
 */
#include "engine/render/Screen.h"
#include "game/run/CameraManager.h"
#include "support/EngineTest.h"

namespace {

class CameraRigTest : public EngineTest {
protected:
    /// Two menu cameras and the run's, and none of the other states.
    CameraManager& rig = Instantiate(Template("Cameras", [](Node& root) {
                             root.Add<CameraManager>();
                             for (const char* state : {"MainMenu", "Default", "MainMenu"})
                                 root.AddChild(state).Add<VirtualCamera>();
                         })).Get<CameraManager>();
    Node& player = CreateNode("Player");

    // In the order in which the nodes were added: 0 and 2 are the menu's, 1 is the run's.
    std::vector<Ref<VirtualCamera>> Cameras() const { return rig.node().FindAllInChildren<VirtualCamera>(); }
};

}  // namespace

TEST_F(CameraRigTest, EveryCameraOfAStateIsFreedOrSwitchedAndAStateWithoutOneHasNone) {
    rig.BindAllCameras(player);
    rig.UnBindCamera(CameraState::MainMenu);
    const std::vector<Ref<VirtualCamera>> cameras = Cameras();
    EXPECT_FALSE(cameras[0]->follow || cameras[2]->follow);
    EXPECT_EQ(cameras[1]->follow, &player);

    EXPECT_NO_THROW(rig.UnBindCamera(CameraState::Boss));
    EXPECT_EQ(cameras[1]->follow, &player);

    rig.SwitchCameraTo(CameraState::MainMenu);
    // The sum is 2 because both menu cameras are raised to 1, not just the first one found.
    EXPECT_EQ(cameras[0]->priority + cameras[2]->priority, 2);
    // No camera belongs to this state, so the manager keeps its current state and yet lowers every
    // priority to 0.
    rig.SwitchCameraTo(CameraState::Win);
    EXPECT_EQ(rig.currentCameraState, CameraState::MainMenu);
    for (const Ref<VirtualCamera>& camera : cameras) EXPECT_EQ(camera->priority, 0);
}

TEST_F(CameraRigTest, SmoothingLeavesTheMenuCamerasAloneAndAShakeRisesQuicklyAndDiesAway) {
    VirtualCamera& run = rig.Camera(CameraState::Default);
    EXPECT_THAT(run.damping, IsNear(Vec3(0.35f)));
    rig.SmoothCamera(true);
    EXPECT_THAT(run.damping, IsNear(Vec3(1.75f)));
    rig.SwitchCameraTo(CameraState::MainMenu);
    // Smoothing acts on the run's camera only while its state is current. Under the menu this call
    // changes nothing, and the run's damping stays at five times 0.35.
    rig.SmoothCamera(false);
    EXPECT_THAT(run.damping, IsNear(Vec3(1.75f)));
    for (const Ref<VirtualCamera>& camera : Cameras()) {
        if (camera.Get() != &run) EXPECT_THAT(camera->damping, IsNear(Vec3(0)));
    }

    rig.SwitchCameraTo(CameraState::Default);
    rig.CameraShake(2, 1, 5);
    // The times add up: the samples fall at 0.1, 0.55 and 1.05 seconds. The peak of 2 is reached
    // by 0.1 and then falls evenly until 1, so at 0.55, halfway, it is 1.
    const std::vector<std::pair<float, float>> amplitudeAfter{{0.1f, 2}, {0.45f, 1}, {0.5f, 0}};
    for (const auto& [seconds, amplitude] : amplitudeAfter) {
        RunSeconds(seconds);
        EXPECT_NEAR(run.amplitudeGain, amplitude, 0.05f);
        EXPECT_FLOAT_EQ(run.frequencyGain, amplitude > 0 ? 0.1f : 0);
    }
}

// The run's camera is framed for a screen half as wide as high: a narrower one moves it back along its offset by about
// 0.5 / aspect, and a change of the screen's shape by a hundredth or less leaves it where it is.
TEST_F(EngineTest, TheRunsCameraIsRefittedOnlyWhenTheScreensShapeChangesByMoreThanAHundredth) {
    constexpr Vec3 authored{0, 30, -20};
    const CameraManager& rig = Instantiate(Template("Cameras", [&](Node& root) {
                                   root.Add<CameraManager>();
                                   root.AddChild("Default").Add<VirtualCamera>().followOffset = authored;
                               })).Get<CameraManager>();
    const auto offsetAt = [&](Vec2 screen) {
        Service<Screen>().size = screen;
        RunFrames(3);
        return rig.defaultCamera->followOffset;
    };
    // 390 / 845 is about 0.46, which moves the camera back by a factor of about 1.083, to (0,
    // 32.5, -21.67).
    const Vec3 tall = authored * (0.5f / (390.0f / 845));
    // The order matters, as each shape is compared with the last one fitted: 0.495 is too close to
    // 0.5 to count, and 394 / 845 too close to 390 / 845. The last step shows that fits start from
    // the authored offset and do not pile up.
    const std::pair<Vec2, Vec3> fits[] = {
        {{500, 1000}, authored}, {{495, 1000}, authored}, {{390, 845}, tall},
        {{390 + 4, 845}, tall},  {{500, 1000}, authored},
    };
    for (const auto& [screen, offset] : fits) {
        EXPECT_THAT(offsetAt(screen), IsNear(offset, 0.01f)) << screen.x << "x" << screen.y;
    }
}
