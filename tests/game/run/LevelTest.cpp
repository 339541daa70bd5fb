#include "engine/nav/NavGrid.h"
#include "engine/physics/Collider.h"
#include "game/run/Level.h"
#include "support/RunTest.h"

using LevelTest = RunTest;

// A base that changes in several places at once, as walls do when they break together, is rescanned once, shortly
// after the last change; and a pause does not hold the rescan back.
TEST_F(LevelTest, CloseRequestsForAGridRescanShareOneThatComesEvenInAPause) {
    LaunchIntoRun();
    RunSeconds(1);
    const Vec3 spot = Hero().node().Position() + Vec3(0, 0, 6);
    const GridMap& map = Gameplay().grid->Map();
    const auto isBlocked = [&] { return map.IsInsideObstacle({spot.x, spot.z}); };
    ASSERT_FALSE(isBlocked());

    Node& obstacle = Gameplay().world->AddChild("Obstacle", spot);
    obstacle.SetLayer(Layer::Obstacle);
    obstacle.Add<Collider>(ColliderShape::Box(Vec3(2), {0, 1, 0}));
    GameplayManager::PauseGame(true);
    for (int request = 0; request < 3; ++request) {
        Gameplay().levelSettings->UpdatePathfindingGrid();
        RunSeconds(0.1);
    }
    RunSeconds(0.1);
    EXPECT_FALSE(isBlocked()) << "rescanned 0.3 s after the first request";
    RunSeconds(0.15);
    EXPECT_TRUE(isBlocked());
}
