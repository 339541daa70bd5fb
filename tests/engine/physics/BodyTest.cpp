/*
 * Checks how rigid bodies fall, rest, push and touch, by building a small scene with the
 * `PhysicsTest` fixture, running a set number of steps and comparing the result with values worked
 * out by hand. A step lasts 0.02 s, so a body moves by its velocity times 0.02 in each. Positions
 * come from the nodes, while contacts come from the names that the `Listener` on each node has
 * written down. `Heard` empties that list, so a later check sees only newer events.
 */
#include "engine/physics/PhysicsTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

using BodyTest = PhysicsTest;

TEST_F(BodyTest, ThrownPickupsAndDebrisComeToRestOnTheGround) {
    Ground();
    Node& coin = Place("Coin", Layer::Pickup, {0, 1, 0}, ColliderShape::Sphere(0.25f));
    // This box sits 1 above its node, so the node's own height does not show where the plate
    // rests. The check at the end therefore reads the collider's centre, which is 0.25 up for
    // both: the sphere's radius and half the cube's side.
    Node& plate = Place("Plate", Layer::Debris, {0, 1, 0}, ColliderShape::Box(Vec3(0.5f), {0, 1, 0}));
    for (Node* thrown : {&coin, &plate}) {
        auto& body = thrown->Add<RigidBody>();
        body.mass = 20;
        body.AddVelocity({2.5f, 6.25f, 0});
        body.SetAngularVelocity({3, 0, 1});
    }
    // The slowings add up as 1 + 2 + ... + 25 = 325, and 325 * 0.1962 * 0.02 = 1.2753. The smooth
    // formula would give 1.2263, which the tolerance of 0.01 rules out: gravity changes the
    // velocity before the step moves the body.
    RunSteps(25);
    // Whatever the mass: 25 steps of 0.02 s, each slower by 0.1962 than the last.
    EXPECT_THAT(coin.Position(), IsNear(Vec3(1.25f, 1 + 3.125f - 1.2753f, 0), 0.01f));

    RunSteps(175);
    for (Node* thrown : {&coin, &plate}) {
        EXPECT_NEAR(thrown->Get<Collider>().InWorld().center.y, 0.25f, 0.03f) << thrown->name;
        EXPECT_THAT(thrown->Get<RigidBody>().Velocity(), IsNear(Vec3(0), 0.05f)) << thrown->name;
        EXPECT_LT(thrown->Position().x, 7);
    }
}

TEST_F(BodyTest, AWalkerFallsUntilItsHeightIsFrozenAndThenSlidesAlongWallsAtFullSpeed) {
    Ground();
    Place("Wall", Layer::Obstacle, {1, 1, 0}, ColliderShape::Box({0.2f, 2, 40}));
    RigidBody& walker = Walker("Walker", {0, 3, 0});
    // `Walker` freezes the height as well, so this is what lets it fall.
    walker.SetConstraints(Freeze::Rotation);
    RunSteps(100);
    EXPECT_THAT(walker.node().Position(), IsNear(Vec3(0), 0.05f));

    walker.node().SetPosition({0, 0, 0});
    walker.SetConstraints(Freeze::HeightAndRotation);
    walker.node().SetEulerAngles({0, 40, 0});
    for (int i = 0; i < 100; ++i) {
        walker.SetVelocity({3, 1, 3});
        RunSteps(1);
    }
    // The wall's near face is at 1 - 0.1 = 0.9, so a radius of 0.4 stops the walker at x = 0.5.
    // Along z it keeps its whole speed of 3 for 2 s and gets to 6. The upward 1 is lost because
    // the height is frozen.
    EXPECT_THAT(walker.node().Position(), IsNear(Vec3(0.5f, 0, 6), 0.02f));
    EXPECT_EQ(walker.node().Position().y, 0);
    EXPECT_THAT(walker.node().EulerAngles(), IsNear(Vec3(0, 40, 0)));
}

TEST_F(BodyTest, KinematicAndFrozenBodiesStayPutButStillTouch) {
    RigidBody& jumper = Walker("Jumper", {0, 0, 5});
    RigidBody& crate = Walker("Crate", {5, 0, 0});
    RigidBody& player = Walker("Player", {0, 0, 0}, Layer::Player);
    jumper.SetKinematic(true);
    // A kinematic body ignores its velocity: at 9 a second it would drift 4.5 during the 25 steps
    // below.
    jumper.SetVelocity({9, 0, 0});
    crate.SetConstraints(Freeze::All);
    RunSteps(5);
    jumper.node().SetPosition({-0.5f, 0, 0});
    RunSteps(25);
    EXPECT_EQ(jumper.node().Position(), Vec3(-0.5f, 0, 0));
    // The jumper does not yield, so the player makes all the room. Two radii from -0.5 put him
    // near x = 0.3.
    EXPECT_GT(player.node().Position().x, 0.25f);

    // Landing does not start the contact again.
    jumper.SetKinematic(false);
    for (int i = 0; i < 100; ++i) {
        player.SetVelocity({4, 0, 0});
        RunSteps(1);
    }
    EXPECT_EQ(crate.node().Position(), Vec3(5, 0, 0));
    EXPECT_THAT(Heard(player), ElementsAre("touch Jumper", "part Jumper", "touch Crate"));
}

TEST_F(BodyTest, ACrowdNeitherPushesThePlayerThroughAWallNorTouchesHimOverAndOver) {
    for (int i = -5; i <= 5; ++i) {
        Place("Wall" + std::to_string(i), Layer::Obstacle, {2.04f * i, 0.5f, 0.5f},
              ColliderShape::Box({2.04f, 1, 0.2f}));
    }
    // The player stands in a corner that he just touches: the row's face is at z = 0.4 and this
    // wall's at x = 1.4, each one radius from (1, 0). The row's pieces meet end to end, so its
    // seams are tested too.
    Place("Wall", Layer::Obstacle, {1.5f, 0.5f, -5}, ColliderShape::Box({0.2f, 1, 11}));
    RigidBody& player = Walker("Player", {1, 0, 0}, Layer::Player);
    std::vector<RigidBody*> crowd;
    for (int i = 0; i < 60; ++i) {
        crowd.push_back(&Walker("Enemy" + std::to_string(i), {-(i % 8) - Rng().Range(0.0f, 0.1f), 0, -2 - i / 8}));
        crowd.back()->mass = i % 10 == 0 ? 20 : 1;
    }

    float shiver = 0;
    for (int step = 0; step < 1000; ++step) {
        const Vec3 before = player.node().Position();
        // Without a velocity of his own, only the crowd can move the player, and a push does not
        // carry on into the next step.
        player.Stop();
        for (RigidBody* enemy : crowd) {
            enemy->SetVelocity(Normalized(player.node().Position() - enemy->node().Position()) * 6.0f);
        }
        RunSteps(1);
        ASSERT_LT(player.node().Position().z, 0.01f) << step;
        ASSERT_LT(player.node().Position().x, 1.01f) << step;
        if (step > 900) shiver += Distance(before, player.node().Position());
        // `Heard` also empties the list here, so the check for repeats at the end covers only the
        // later steps, when the crowd has arrived.
        if (step == 300) EXPECT_THAT(Heard(player), testing::Contains(testing::StartsWith("touch Enemy")));
    }
    EXPECT_LT(shiver, 0.1f);
    std::vector<std::string> heard = Heard(player);
    std::erase_if(heard, [](const std::string& event) { return !event.starts_with("touch Enemy"); });
    std::ranges::sort(heard);
    // In the sorted list, two touches by the same enemy stand side by side, so no equal neighbours
    // means that none touched twice.
    EXPECT_EQ(std::ranges::adjacent_find(heard), heard.end()) << testing::PrintToString(heard);
}

TEST_F(BodyTest, AContactOutlastsSmallGaps) {
    RigidBody& player = Walker("Player", {}, Layer::Player);
    Node& enemy = Walker("Enemy", {}).node();
    // The contact starts at a gap of 0 at the latest, survives 0.15 and 0.2, ends at 0.5 and
    // starts anew at the last 0.
    for (const float gap : {0.1f, 0.0f, 0.15f, 0.0f, 0.2f, 0.0f, 0.5f, 0.0f}) {
        enemy.SetPosition({2 * walkerRadius + gap, 0, 0});
        RunSteps(2);
    }
    EXPECT_THAT(Heard(player), ElementsAre("touch Enemy", "part Enemy", "touch Enemy"));
}

TEST_F(BodyTest, WalkersStepOutOfEachOtherAndOfAWallBuiltOverThemAndThenStandStill) {
    Node& first = Walker("First", {9, 0, 9}).node();
    // Both stand on exactly the same spot, so their positions give no direction in which to part,
    // yet they must end two radii from each other.
    Node& second = Walker("Second", {9, 0, 9}).node();
    Node& buried = Walker("Buried", {-0.1f, 0, 0.5f}).node();
    Place("Wall", Layer::Obstacle, {0, 0.5f, 0}, ColliderShape::Box({2, 1, 0.6f})).SetEulerAngles({0, 90, 0});
    RunSteps(50);
    EXPECT_NEAR(Distance(first.Position(), second.Position()), 2 * walkerRadius, 0.01f);
    // Turned by 90 degrees, the wall covers x from -0.3 to 0.3 and z from -1 to 1. The shortest
    // way out is to x = -0.3 - 0.4 = -0.7, a move of 0.6, against 0.8 to the other side and 0.9
    // past the end.
    EXPECT_THAT(buried.Position(), IsNear(Vec3(-0.7f, 0, 0.5f), 0.01f));
}

TEST_F(BodyTest, FollowersBumpIntoNobody) {
    RigidBody& player = Walker("Player", {0, 0, 0}, Layer::Player);
    RigidBody& follower = Walker("Follower", {0.3f, 0, 0});
    follower.node().SetLayer(Layer::NonCollidingEnemy);
    // The gate begins at x = 0.5. The follower reaches 0.3 + 0.4 = 0.7 and enters, while the
    // player reaches only 0.4.
    Node& gate = Place("Gate", Layer::Gate, {1, 0, 0}, ColliderShape::Box(Vec3(1)), Collider::Trigger);
    RunSteps(10);
    EXPECT_EQ(player.node().Position(), Vec3(0));
    EXPECT_THAT(Heard(player), IsEmpty());
    EXPECT_THAT(Heard(gate), ElementsAre("enter Follower"));
}

TEST_F(BodyTest, APooledBodyComesBackAtRestButKeepsWhatItWasGivenMeanwhile) {
    RigidBody& shot = Shot({}, {45, 0, 0});
    RunSteps(1);
    shot.node().SetActive(false);
    shot.AddVelocity({0, 0, 45});
    shot.node().SetActive(true);
    RunSteps(1);
    // Each part of the path is one step of 45 * 0.02 = 0.9. If the first velocity had outlived the
    // pool, x would be 1.8, and if the one added meanwhile were lost, z would be 0.
    EXPECT_THAT(shot.node().Position(), IsNear(Vec3(0.9f, 0, 0.9f)));
}

TEST_F(BodyTest, ABodyThatLeftTheSimulationComesBackWhereItsNodeIsAndAsItsNodeIs) {
    Ground();
    // A pickup that flies to the player as a trigger, waits in the pool, and is thrown again somewhere else.
    Node& coin = Place("Coin", Layer::Pickup, {0, 1, 0}, ColliderShape::Sphere(0.25f));
    auto& body = coin.Add<RigidBody>();
    RunSteps(50);
    body.SetEnabled(false);
    coin.Get<Collider>().SetTrigger(true);
    coin.SetPosition({5, 2, 5});
    RunSteps(5);
    coin.SetActive(false);
    RunSteps(1);
    coin.SetActive(true);
    coin.Get<Collider>().SetTrigger(false);
    body.SetEnabled(true);
    RunSteps(100);
    // The coin lands under the place it was moved to while its body was off, not where that body
    // last lay, near x = 0.
    EXPECT_THAT(coin.Get<Collider>().InWorld().center, IsNear(Vec3(5, 0.25f, 5), 0.03f));

    // A walker that has fallen as a free body and stands now is moved by the crowd alone.
    RigidBody& walker = Walker("Walker", {-5, 3, 0});
    walker.SetConstraints(Freeze::Rotation);
    RunSteps(100);
    walker.SetConstraints(Freeze::HeightAndRotation);
    walker.SetVelocity({3, 0, 0});
    RunSteps(10);
    // Ten steps at 3 a second are 0.6, from -5 to -4.4, so neither the ground nor the earlier fall
    // may slow the walker.
    EXPECT_THAT(walker.node().Position(), IsNear(Vec3(-4.4f, 0, 0), 0.05f));
}

TEST_F(BodyTest, BodiesAreAddedAndRemovedAtRunTime) {
    Node& knife = Place("Knife", Layer::Projectile, {}, ColliderShape::Box(Vec3(0.2f)));
    // The body is destroyed before any step has run, and its successor is added in the same frame.
    Destroy(knife.Add<RigidBody>());
    auto& body = knife.Add<RigidBody>();
    knife.Get<Collider>().SetTrigger(true);
    body.useGravity = false;
    body.maxAngularSpeed = 20;
    body.AddVelocity({0, 0, 15});
    body.SetAngularVelocity({1000, 0, 0});
    RunSteps(2);
    EXPECT_THAT(knife.Position(), IsNear(Vec3(0, 0, 0.6f)));
    // The spin of 1000 is cut to the limit of 20, and 20 * 0.04 s is 0.8 radians.
    EXPECT_THAT(knife.EulerAngles(), IsNear(Vec3(Degrees(0.8f), 0, 0), 0.01f));

    Destroy(body);
    RunSteps(3);
    // The knife is drawn one step of 0.3 beyond 0.6: the body still takes part in the first of
    // these three steps and moves nothing after it.
    EXPECT_THAT(knife.DrawPosition(), IsNear(Vec3(0, 0, 0.9f)));
}

TEST_F(BodyTest, ScalesOfZeroAndBelowGiveNoNaN) {
    Ground();
    Node& wall = Place("Wall", Layer::Obstacle, {}, ColliderShape::Box(Vec3(1)));
    Node& rock = Place("Rock", Layer::Debris, {0, 0.2f, 0}, ColliderShape::Box(Vec3(1)));
    rock.Add<RigidBody>();
    Node& walker = Walker("Walker", {}).node();
    Node& twin = Walker("Twin", {}).node();
    for (const Vec3& scale : {Vec3(0), Vec3(1, 1, 0), Vec3(-1, 1, 1), Vec3(0.01f), Vec3(1)}) {
        for (Node* node : {&wall, &rock, &walker}) node->SetLocalScale(scale);
        RunSteps(5);
        // A comparison with NaN is false, so this fails for NaN as well as for a body flung away.
        // The twin is never scaled, but it overlaps the others and would catch bad numbers from
        // them.
        for (Node* node : {&rock, &walker, &twin}) ASSERT_LT(Length(node->Position()), 10) << node->name;
    }
}

TEST_F(BodyTest, IsDrawnMovingEvenlyAtSixtyFramesAndWhereItIsAfterALeap) {
    Node& shot = Shot({}, {45, 0, 0}).node();
    RunFrames(2);
    for (int i = 0; i < 12; ++i) {
        const Vec3 before = shot.DrawPosition();
        RunFrames(1);
        // A frame is shorter than a step, so some frames run no step. The drawn position must
        // still advance by 45 / 60 = 0.75 in each.
        EXPECT_THAT(shot.DrawPosition() - before, IsNear(Vec3(0.75f, 0, 0)));
    }

    // With time stopped no step can carry the new position over, so the leap has to show without
    // one and without gliding there.
    Time::SetScale(0);
    shot.SetPosition({0, 0, 30});
    RunFrames(1);
    EXPECT_EQ(shot.DrawPosition(), Vec3(0, 0, 30));
}
