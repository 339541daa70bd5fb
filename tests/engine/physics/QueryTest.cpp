/*
 * Checks the questions that code can ask of the physics world: the gap between two shapes, what a
 * sphere overlaps, what a ray hits, and which solids a layer holds. The shape test works on bare
 * `WorldShape` values, while the others place nodes and call `Physics` directly. No test here runs
 * a step, so each answer has to reflect moves, layer changes and removals made just before.
 */
#include "engine/physics/PhysicsTest.h"
#include "engine/physics/ShapeTests.h"

using testing::ElementsAre;
using testing::IsEmpty;

using QueryTest = PhysicsTest;

namespace {

// Keeps the order of the overlaps, since the tests check that the nearest comes first.
std::vector<std::string> Names(const Overlaps& overlaps) {
    std::vector<std::string> names;
    for (const Collider* collider : overlaps) names.push_back(collider->node().name);
    return names;
}

}  // namespace

TEST(ShapeTest, MeasuresTheGapBetweenAnyTwoKinds) {
    // The `Vec3(1)` holds half extents, so this cube has sides of 2, and its corner lies root 2
    // from the centre once it is turned by 45 degrees.
    const auto box = [](Vec3 at, Quat turn = {}) { return WorldShape{ShapeKind::Box, at, turn, Vec3(1), 0}; };
    // The core line runs from -2 to 2 with a radius of 0.5 around it. A rod at (3, 8, 0) starts
    // its core at y = 6, so the cores are 5 apart and the gap is 5 - 1 = 4.
    const auto rod = [](Vec3 at, Quat turn = {}) { return WorldShape{ShapeKind::Capsule, at, turn, {0, 2, 0}, 0.5f}; };
    const float root2 = std::sqrt(2.0f);
    const struct {
        WorldShape a, b;
        float gap;
    } cases[] = {
        {WorldShape::Sphere({}, 1), WorldShape::Sphere({3, 4, 0}, 2), 2},
        {WorldShape::Sphere({4, 5, 0}, 1), box({}), 4},
        {WorldShape::Sphere({3, 6, 0}, 1), rod({}), 3.5f},
        {rod({}), rod({3, 1, 0}), 2},
        {rod({}), rod({3, 8, 0}), 4},
        {rod({}), rod({1, 1, 3}, Euler(0, 0, 90)), 2},
        {rod({}), rod({5, 6, 0}, Euler(0, 0, 90)), 4},
        {rod({4, 0, 0}), box({}, Euler(0, 45, 0)), 3.5f - root2},
        {box({4, 0, 0}), box({}, Euler(0, 45, 0)), 3 - root2},
        {box({1, 0, 0}), box({}), 0},
    };
    for (const auto& [a, b, gap] : cases) {
        EXPECT_NEAR(Separate(a, b).distance, gap, 0.001f);
        EXPECT_NEAR(Separate(b, a).distance, gap, 0.001f);
        // Swapping the shapes must turn the direction round, even for the last pair, which
        // overlaps and has a gap of 0.
        EXPECT_THAT(Separate(a, b).direction, IsNear(-Separate(b, a).direction));
    }
}

TEST_F(QueryTest, ASphereFindsTheNearestOfItsLayersEvenInAPause) {
    Time::SetScale(0);
    Node& far = Walker("Far", {3.3f, 0, 0}).node();
    // This one would pass a test by bounding boxes, as it reaches in to 2.5 on both axes, but its
    // real distance is about 4.1 - 0.4 = 3.7, beyond the radius of 3.
    Walker("Corner", {2.9f, 0, 2.9f});
    RigidBody& middle = Walker("Middle", {0, 0, 2});
    Walker("Player", {}, Layer::Player);
    Node& near = Place("Near", Layer::BossPart, {1, 1, 0}, ColliderShape::Sphere(0.2f), Collider::Trigger);
    const auto find = [](int limit = 20) {
        return Names(Physics::OverlapSphere({0, 1, 0}, 3, Layer::Enemy | Layer::BossPart, limit));
    };
    EXPECT_THAT(find(), ElementsAre("Near", "Middle", "Far"));
    EXPECT_THAT(find(2), ElementsAre("Near", "Middle"));

    far.SetPosition({-0.5f, 0, 0});
    middle.SetDetectCollisions(false);
    // The copy is made before the layer changes, so it stays on `BossPart` and is found where the
    // original no longer is.
    Clone(near).name = "Copy";
    near.SetLayer(Layer::Obstacle);
    EXPECT_THAT(find(), ElementsAre("Far", "Copy"));
}

TEST_F(QueryTest, BlastsCanChainInsideALoopOverABlast) {
    for (int i = 0; i < 5; ++i) Walker("Barrel", {2 * i, 0, 0});
    int blasts = 0;
    std::function<void(Vec3)> blast = [&](Vec3 at) {
        for (Collider* barrel : Physics::OverlapSphere(at, 5)) {
            // An inner blast may have destroyed barrels that this loop still has in its list. The
            // first blast reaches only the barrels at 0, 2 and 4, so the other two go off through
            // the chain alone.
            if (!barrel->IsLive()) continue;
            ++blasts;
            DestroyNow(barrel->node());
            blast(barrel->node().Position());
        }
    };
    blast({});
    EXPECT_EQ(blasts, 5);
}

TEST_F(QueryTest, RaysGiveTheirHitsInOrderWithinTheirLength) {
    Ground();
    Node& slope = Place("Slope", Layer::Ground, {0, 3, 0}, ColliderShape::Box(Vec3(2)));
    slope.SetEulerAngles({0, 0, 45});
    Walker("Enemy", {0.5f, 0, 0});
    const Ray down{{0.5f, 12, 0}, {0, -3, 0}};

    const RayHits hits = Physics::RaycastAll(down, 15, Layer::Ground | Layer::Enemy);
    ASSERT_EQ(hits.size(), 3);
    // At x = 0.5 the turned cube's upper side is 0.5 below its top corner, at 3 + root 2 - 0.5.
    EXPECT_THAT(hits[0].point, IsNear(Vec3(0.5f, 2.5f + std::sqrt(2.0f), 0)));
    EXPECT_THAT(hits[1].point, IsNear(Vec3(0.5f, 2, 0)));
    // The direction has a length of 3, yet the distance is the real 12 from the start down to the
    // ground.
    EXPECT_NEAR(hits[2].distance, 12, 0.001f);
    EXPECT_EQ(&Physics::Raycast(down, infinity, Layer::Ground).value().collider->node(), &slope);

    // Eight units down end at y = 4, just above the slope at about 3.91.
    EXPECT_FALSE(Physics::Raycast(down, 8, Layer::Ground));
    // This ray starts inside the enemy, which does not count as a hit.
    EXPECT_FALSE(Physics::Raycast({{0.5f, 1, 0}, axis::right}, 5, Layer::Enemy));
    EXPECT_FALSE(Physics::Raycast({{0.5f, 12, 0}, Vec3(0)}, 15, Layer::Ground));
    // The ray passes the enemy's axis at 0.58 / root 2 = 0.41, just outside the radius of 0.4. The
    // next one passes at 0.55 / root 2 = 0.39 and hits.
    EXPECT_FALSE(Physics::Raycast({{-5, 1, -4.92f}, {5.5f, 0, 5.5f}}, 15, Layer::Enemy));
    EXPECT_TRUE(Physics::Raycast({{-5, 1, -4.95f}, {5.5f, 0, 5.5f}}, 15, Layer::Enemy));
}

TEST_F(QueryTest, SolidsLeaveOutTriggersAndWhatIsAboutToBeDestroyed) {
    Place("Wall", Layer::Obstacle, {1, 0, 0}, ColliderShape::Box(Vec3(1))).SetLocalScale({4, 2, -1});
    Place("Gate", Layer::Obstacle, {}, {}, Collider::Trigger);
    // No frame runs after this, so the node is only marked for destruction when the solids are
    // collected.
    Destroy(Place("Preview", Layer::Obstacle, {}, {}));
    std::vector<WorldShape> shapes;
    Physics::CollectSolids(Layer::Obstacle, shapes);
    ASSERT_EQ(shapes.size(), 1u);
    // Half extents come out positive in spite of the scale of -1: 4 / 2, 2 / 2 and 1 / 2.
    EXPECT_THAT(shapes[0].halfExtents, IsNear(Vec3(2, 1, 0.5f)));
}
