/*
 * Tests path finding on a grid and the agents that walk along its paths. The fixture lays out an
 * island and a grid, and each test adds obstacles, scans the grid and then asks for paths or lets
 * walkers run. The grid knows obstacles as they were at its last scan, so tests scan again after
 * changing walls. Expected positions follow from the cells being one unit wide and centered on
 * halves.
 */
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "support/EngineTest.h"

namespace {

constexpr float wallLength = 2.04f;

/// A 40 x 40 island on a grid that is wider than it.
class Navigation : public EngineTest {
protected:
    // The ground is 1 thick and centered at -0.5, so its top is at height 0. The grid, 48 wide,
    // reaches 4 past the shore on each side.
    Navigation() {
        Solid(Layer::Ground, {0, -0.5f, 0}, {40, 1, 40});
        grid.layout = {.width = 48, .depth = 48};
    }

    static Node& Solid(Layer layer, Vec3 center, Vec3 size, float yaw = 0) {
        Node& node = CreateNode("solid", center);
        node.SetLayer(layer);
        node.SetLocalEuler({0, yaw, 0});
        node.Add<Collider>(ColliderShape::Box(size));
        return node;
    }

    /// A closed square of five segments a side. The first is the middle one of the side that faces `yaw`.
    static std::vector<Ref<Node>> Enclosure(Vec3 center, float thickness = 0.5f, float yaw = 0) {
        std::vector<Ref<Node>> walls;
        for (float side : {yaw, yaw + 90, yaw + 180, yaw + 270}) {
            // The middle comes first, and each side adds five walls, so walls[0], walls[5],
            // walls[10] and walls[15] are the middles of the four sides.
            for (float place : {0.0f, -1.0f, 1.0f, -2.0f, 2.0f}) {
                // Two and a half lengths out is 5.1, half of the side's 10.2, so neighboring sides
                // meet at the corners.
                const Vec3 offset = Euler(0, side, 0) * Vec3(place * wallLength, 0.75f, 2.5f * wallLength);
                walls.emplace_back(Solid(Layer::Obstacle, center + offset, {wallLength, 1.5f, thickness}, side));
            }
        }
        return walls;
    }

    static NavAgent& Walker(Vec3 position, Vec3 destination) {
        Node& node = CreateNode("walker", position);
        node.SetLayer(Layer::Enemy);
        node.Add<Collider>(ColliderShape::Standing(0.4f, 2));
        node.Add<RigidBody>().SetConstraints(Freeze::HeightAndRotation);
        auto& agent = node.Add<NavAgent>();
        agent.destination = destination;
        return agent;
    }

    static void Remove(const std::vector<Ref<Node>>& nodes) {
        for (const Ref<Node>& node : nodes) Destroy(node);
    }

    Path Find(Vec3 from, Vec3 to) {
        Path path;
        grid.FindPath(from, to, path);
        return path;
    }

    NavGrid& grid = CreateNode("grid").Add<NavGrid>();
};

TEST_F(Navigation, PathsAreStraightOrHugTheCorners) {
    Solid(Layer::Obstacle, {0, 1, 0}, {10, 2, 0.5f});
    Solid(Layer::Ground, {15, 1, 15}, {4, 2, 4});
    grid.Scan();
    // 24 across and 10 along give a straight line of 26.
    EXPECT_NEAR(Find({-15, 0, 3}, {9, 0, 13}).Length(), 26, 0.001);
    // Round the wall's end with 0.4 to spare: twice the hypotenuse of 5.4 and 10.
    EXPECT_NEAR(Find({0, 0, -10}, {0, 0, 10}).Length(), 22.73f, 0.5f);
    // Counting from -24, column 39 is centered at 15.5 and row 38 at 14.5. The height is the top
    // of the block.
    EXPECT_THAT(grid.NodePosition(39, 38), IsNear(Vec3(15.5f, 2, 14.5f)));
    // The point is in the water, 3 past the shore, and the answer is the center of the last cell
    // on land.
    EXPECT_THAT(grid.NearestNode({23, 0, 0.4f}), IsNear(Vec3(19.5f, 0, 0.5f)));
}

TEST_F(Navigation, NoWallLeaksHoweverThinOrTurned) {
    Random random(3);
    for (int trial = 0; trial < 40; ++trial) {
        const Vec3 center = FromGround(random.InUnitCircle());
        const auto walls = Enclosure(center, trial % 2 ? 0.5f : 0.02f, random.Range(0.0f, 90.0f));
        grid.Scan();
        const Path path = Find({-15, 0, 15}, center);
        EXPECT_FALSE(path.reachesGoal) << trial;
        // The walls are 5.1 from the center, so a path that ends farther out has stayed outside.
        EXPECT_THAT(Distance(path.points.back(), center), testing::AllOf(testing::Gt(5.1f), testing::Lt(7.0f)));
        Remove(walls);
    }
}

TEST_F(Navigation, AWalkerGetsThroughAGapOfOneSegmentWhereverItFalls) {
    // Moves the enclosure by eighths of a cell, so that the gap falls differently on the grid each
    // time.
    for (float shift = 0; shift < 1; shift += 0.125f) {
        const Vec3 center(shift, 0, shift / 2);
        const auto walls = Enclosure(center);
        NavAgent& walker = Walker({-12, 0, -9}, center);
        grid.Scan();
        RunSeconds(1);

        // Opens the side towards +z. The walker comes from -z, so it has to go round the
        // enclosure.
        Destroy(walls[0]);
        grid.Scan();
        RunSeconds(9);
        EXPECT_THAT(walker.node().Position(), IsNear(center, 0.2f)) << shift;
        Remove(walls);
        Destroy(walker.node());
        RunFrames(1);
    }
}

TEST_F(Navigation, ABroadWalkerSqueezesThroughANarrowGapAndIsBroadAgainAfterwards) {
    // The walls end at -0.1 and 1.1, which leaves a gap of 1.2 for a walker 1.8 wide.
    for (const float x : {-10.1f, 11.1f}) Solid(Layer::Obstacle, {x, 1, 0}, {20, 2, 1.5f});
    grid.Scan();
    Node& walker = Walker({0, 0, -5}, {0, 0, 10}).node();
    walker.Get<Collider>().SetShape(ColliderShape::Standing(0.9f, 2));
    RunSeconds(10);
    EXPECT_NEAR(walker.Position().z, 10, 0.3f);
    EXPECT_FLOAT_EQ(walker.Get<Collider>().InWorld().radius, 0.9f);
}

TEST_F(Navigation, AWalkerSentToAWallEndsAgainstItOnItsOwnSide) {
    const auto walls = Enclosure({0.3f, 0, 0.45f});
    // Opens the side opposite the target wall. The inside can now be reached, so the walker could
    // also approach the wall from there, which would be the wrong side.
    Destroy(walls[10]);
    grid.Scan();
    const Vec3 wall = Flat(walls[1]->Position());
    NavAgent& walker = Walker({15, 0, 9}, wall);
    RunSeconds(7);
    EXPECT_LT(Distance(walker.node().Position(), wall), 1);
    EXPECT_GT(walker.node().Position().z, wall.z);
    EXPECT_GT(Dot(walker.node().Forward(), axis::back), 0.7f);
}

TEST_F(Navigation, ATargetInACornerSnapsToItsOwnSideOfTheWalls) {
    // The nodes at 4.5 are just too near the walls, and those outside are nearer to the corner than the next inside.
    Enclosure({-0.24f, 0, -0.24f}, 0.02f);
    grid.Scan();
    EXPECT_THAT(grid.NearestNode({4.45f, 0, 4.45f}), IsNear(Vec3(3.5f, 0, 3.5f)));
}

TEST_F(Navigation, RequestsAreAnsweredLaterAlsoInAPauseAndNeverToTheDead) {
    grid.Scan();
    Time::SetScale(0);
    std::vector<float> lengths;
    const auto note = [&](const Path& path) { lengths.push_back(path.Length()); };
    Node& gone = CreateNode("gone");
    grid.RequestPath(gone, {}, {1, 0, 0}, note);
    grid.RequestPath(grid, {}, {3, 0, 4}, note);
    // Its request is still waiting, and its callback must not run. The single length of 5 comes
    // from the other request, over 3 and 4.
    DestroyNow(gone);
    EXPECT_TRUE(lengths.empty());
    RunFrames(1);
    EXPECT_THAT(lengths, testing::ElementsAre(5));
}

TEST_F(Navigation, APathLeadsOutOfANookThatTheGridDoesNotJoin) {
    // Posts on the four neighboring nodes leave only the diagonals open.
    for (const Vec3& side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)})
        Solid(Layer::Obstacle, Vec3(0.5f, 1, 0.5f) + side, {0.2f, 2, 0.2f});
    grid.Scan();
    EXPECT_TRUE(Find({0.5f, 0, 0.5f}, {10, 0, 10}).reachesGoal);
}

TEST_F(Navigation, NoWayLeadsOffTheGridWhereTheLandGoesOn) {
    // This grid ends at 10, while the ground goes on to 20.
    grid.layout = {.width = 20, .depth = 20};
    grid.Scan();
    EXPECT_TRUE(grid.Map().IsWayClear({8, 0}, {9.9f, 0}));
    EXPECT_FALSE(grid.Map().IsWayClear({8, 0}, {10.5f, 0}));
}

TEST_F(Navigation, AShoveSlidesAlongWallsAndStopsAtTheShore) {
    Solid(Layer::Obstacle, {0, 1, 2}, {60, 2, 0.5f});
    grid.Scan();
    NavAgent& walker = Walker({15, 0, 0}, {});
    // Stops the agent's own walking, so that what moves it is the shove.
    walker.isStopped = true;
    for (int frame = 0; frame < 60; ++frame) {
        walker.Move({0.2f, 0, 0.2f});
        RunFrames(1);
    }
    // Sixty shoves of 0.2 would carry it to x = 27, but the shore is at 20. The wall's face is at
    // z = 1.75, less the walker's radius of 0.4.
    EXPECT_THAT(walker.node().Position(), IsNear(Vec3(19.9f, 0, 1.3f), 0.2f));

    walker.SetEnabled(false);
    walker.Move(axis::left);
    // If a disabled agent still obeyed, this would put it at x = 0.
    walker.Teleport({});
    EXPECT_GT(walker.node().Position().x, 19.5f);
}

}  // namespace
