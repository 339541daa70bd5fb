/*
 * Tests how a camera maps between world and screen, and how virtual cameras steer it. The fixture
 * makes one node with a Camera; a test adds VirtualCamera nodes, sets their fields and runs
 * frames, then reads the outcome from the eye's position and the camera's field of view. Two tests
 * set the time scale to 0 to tell real time from game time.
 */
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "support/EngineTest.h"

namespace {

class CameraTest : public EngineTest {
protected:
    VirtualCamera& AddVirtual(std::string name, Vec3 position, int priority = 0) {
        auto& added = CreateNode(std::move(name), position).Add<VirtualCamera>();
        added.priority = priority;
        return added;
    }

    // Must stay above camera, whose initializer adds a component to this node.
    Node& eye = CreateNode("Camera");
    Camera& camera = eye.Add<Camera>();
};

TEST_F(CameraTest, ConvertsBetweenWorldAndScreenAsItDraws) {
    camera.fieldOfView = 90;
    // At depth 10 a field of 90 degrees reaches 10 down, so y -10 is the bottom row; the screen is
    // half as wide as high, so x 5 is its right edge at 600.
    EXPECT_THAT(camera.WorldToScreen({5, -10, 10}), IsNear(Vec3(600, 0, 10)));

    eye.SetPosition({3, 42, -35});
    eye.LookAt({});
    Service<Screen>().size = {450, 1000};
    for (const bool isOrthographic : {false, true}) {
        camera.isOrthographic = isOrthographic;
        const Vec3 point{1, 2, 3};
        const Vec3 pixel = camera.WorldToScreen(point);
        const Vec4 clip = camera.GetView().viewProjection * Vec4(point, 1);
        const Ray ray = camera.ScreenRay(pixel);
        EXPECT_THAT((Vec2(clip) / clip.w + 1.0f) * Vec2(225, 500), IsNear(Vec2(pixel), 0.01f));
        EXPECT_THAT(camera.ScreenToWorld(pixel), IsNear(point));
        EXPECT_THAT(ray.At(Distance(ray.origin, point)), IsNear(point));
    }
}

TEST_F(CameraTest, BlendsToTheHighestPriorityEvenInAPause) {
    VirtualCamera& menu = AddVirtual("Menu", {0, 0, 0}, 1);
    VirtualCamera& run = AddVirtual("Run", {10, 0, 0});
    run.fieldOfView = 60;
    RunFrames(1);
    EXPECT_THAT(eye.Position(), IsNear(Vec3(0)));

    // The blend runs on real time: half a second takes the eye half of the way from 0 to 10
    // although game time stands still.
    Time::SetScale(0);
    run.priority = 2;
    RunSeconds(0.5f);
    EXPECT_NEAR(eye.Position().x, 5, 0.3f);
    EXPECT_NEAR(camera.fieldOfView, 50, 0.6f);

    // Turning back in the middle starts from where the camera is.
    menu.priority = 3;
    RunFrames(1);
    EXPECT_NEAR(eye.Position().x, 5, 0.3f);

    // Run now ties with Menu at 3, and a tie does not take the view from Menu.
    run.priority = 3;
    RunSeconds(1.1f);
    EXPECT_EQ(VirtualCamera::Shown(), &menu);
    EXPECT_THAT(eye.Position(), IsNear(Vec3(0)));
}

TEST_F(CameraTest, FollowsWithDampingForEachAxisAndHoldsWhenTheTargetIsGone) {
    Node& target = CreateNode("Target");
    VirtualCamera& follower = AddVirtual("Run", {});
    follower.follow = target;
    follower.followOffset = {0, 40, -30};
    follower.damping = {1, 0, 0.5f};
    RunFrames(1);
    EXPECT_THAT(eye.Position(), IsNear(Vec3(0, 40, -30)));

    target.SetPosition({100, 0, 100});
    target.SetDrawOffset({0, 1, 0});
    // Damping is the time to cover 99% of the way: after 0.5 seconds x still lacks 0.01^(0.5/1), a
    // tenth of 100, and z a hundredth, while undamped y takes the draw offset at once.
    RunSeconds(0.5f);
    EXPECT_THAT(eye.Position(), IsNear(Vec3(90, 41, 69), 0.01f));

    DestroyNow(target);
    RunSeconds(1);
    EXPECT_THAT(eye.Position(), IsNear(Vec3(90, 41, 69), 0.01f));
}

TEST_F(CameraTest, ShakesAboutItsPlaceButNotThroughAPause) {
    VirtualCamera& shaken = AddVirtual("Run", {});
    shaken.amplitudeGain = 3;
    shaken.frequencyGain = 0.05f;
    Bounds reach;
    for (int i = 0; i < 30; ++i) {
        RunFrames(1);
        reach.Include(eye.Position());
    }
    EXPECT_THAT(reach.Size().x, testing::AllOf(testing::Gt(0.3f), testing::Lt(1)));

    Time::SetScale(0);
    const Vec3 paused = eye.Position();
    RunFrames(3);
    EXPECT_THAT(eye.Position(), IsNear(paused));

    // The gain is heeded even in a pause, and at 0 the eye is back at its exact place.
    shaken.amplitudeGain = 0;
    RunFrames(1);
    EXPECT_THAT(eye.Position(), IsNear(Vec3(0)));
}

}  // namespace
