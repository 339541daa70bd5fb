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
    EXPECT_EQ(cameras[0]->priority + cameras[2]->priority, 2);
    rig.SwitchCameraTo(CameraState::Win);
    EXPECT_EQ(rig.currentCameraState, CameraState::MainMenu);
    for (const Ref<VirtualCamera>& camera : cameras) EXPECT_EQ(camera->priority, 0);
}
