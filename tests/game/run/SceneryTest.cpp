/*
 * Checks that a laser ignores its points until enabled, then passes them to its line and places
 * its hit effect.
 */
#include "engine/render/sprites/LineRenderer.h"
#include "game/run/scenery/Tarvel_Laser.h"
#include "support/EngineTest.h"

using LaserTest = EngineTest;

TEST_F(LaserTest, FollowsItsPointsOnlyWhileShown) {
    Node& root = Instantiate(Template("Beam", [](Node& beam) {
        beam.Add<LineRenderer>();
        beam.Add<Tarvel_Laser>().HitEffect = beam.AddChild("Hit");
    }));
    auto& laser = root.Get<Tarvel_Laser>();
    const auto& line = root.Get<LineRenderer>();
    const std::array<Vec3, 3> points{{{0, 0, 0}, {0, 0, 4}, {3, 0, 4}}};

    laser.UpdateLaserWithPoints(points, 7, 1);
    EXPECT_TRUE(line.points.empty());
    EXPECT_FALSE(laser.HitEffect->IsActive());

    laser.SetEnabled(true);
    laser.UpdateLaserWithPoints(points, 7, 1);
    // The tile count of the first shown update stays: 9 here must not replace 7.
    laser.UpdateLaserWithPoints(points, 9, 1);
    EXPECT_EQ(line.points.size(), 3);
    EXPECT_EQ(line.tiles, 7);
    // 0.15 short of the middle point, back towards the first: 4 - 0.15 = 3.85.
    EXPECT_THAT(laser.HitEffect->Position(), IsNear(Vec3(0, 0, 3.85f)));
}
