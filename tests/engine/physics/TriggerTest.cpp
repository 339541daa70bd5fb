/*
 * Checks which enter and exit events triggers send, to whom and in what order. The tests cover
 * fast shots, nodes that are switched off, moved or destroyed from inside an event, and triggers
 * that hang below a body. Both sides of a meeting are told, so several tests read the lists of
 * both. Since `Heard` empties a list, each check covers only what happened after the one before.
 */
#include "engine/physics/PhysicsTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

using TriggerTest = PhysicsTest;

TEST_F(TriggerTest, AFastShotMeetsAllItPassesNearestFirstAndIgnoresWalls) {
    RigidBody& far = Walker("Far", {0, 0, 3.6f});
    Walker("Near", {0, 0, 2.6f});
    Walker("Aside", {0.9f, 0, 2.6f});
    Place("Wall", Layer::Obstacle, {0, 1, 1}, ColliderShape::Box({2, 2, 0.2f}));
    // The shot moves 2 in each step and meets both enemies within the second one, from z = 2 to 4.
    // `Near` comes into reach at 2.6 - 0.5 = 2.1 and `Far` at 3.1, which fixes the order. `Aside`
    // is 0.9 away, where only 0.5 would touch.
    RigidBody& shot = Shot({0, 1, 0}, {0, 0, 100});
    RunSteps(5);
    EXPECT_THAT(Heard(shot), ElementsAre("enter Near", "enter Far", "exit Near", "exit Far"));
    EXPECT_THAT(Heard(far), ElementsAre("enter Shot", "exit Shot"));
}

TEST_F(TriggerTest, AShotThatIsPooledAndFiredAgainGetsNoneOfItsOldEvents) {
    RigidBody& near = Walker("Near", {0, 0, 0.7f});
    RigidBody& far = Walker("Far", {0, 0, 1.7f});
    Node& shot = Shot({0, 1, 0}, {0, 0, 100}).node();
    // The first step sweeps over both enemies, at z = 0.2 and 1.2. The shot goes through the pool
    // during the first event, so the meeting with `Far` and the exit from `Near`, both of its
    // former flight, must not be sent.
    near.node().Get<Listener>().onEnter = [&](Collider&) {
        shot.SetActive(false);
        shot.SetPosition({20, 1, 0});
        shot.SetActive(true);
    };
    RunSteps(3);
    EXPECT_THAT(Heard(shot), ElementsAre("enter Near"));
    EXPECT_THAT(Heard(near), ElementsAre("enter Shot"));
    EXPECT_THAT(Heard(far), IsEmpty());
}

TEST_F(TriggerTest, AShotThatDestroysItselfStillHitsButACorpseTakesNoMore) {
    RigidBody& enemy = Walker("Enemy", {0, 0, 1});
    enemy.node().Get<Listener>().onEnter = [&](Collider&) { enemy.SetDetectCollisions(false); };
    Node& first = Shot({0, 1, 0}, {0, 0, 45}).node();
    // The first step takes this shot from -0.2 to 0.7 and the other from 0 to 0.9, so both pass
    // the enemy's edge at 0.5 in the same step. The other is ahead, and by the time this one is
    // handled the enemy has stopped detecting collisions.
    Node& second = Shot({0, 1, -0.2f}, {0, 0, 45}).node();
    first.Get<Listener>().onEnter = [&](Collider&) { DestroyNow(first); };
    RunSteps(3);
    EXPECT_THAT(Heard(enemy), ElementsAre("enter Shot"));
    EXPECT_THAT(Heard(second), IsEmpty());
}

TEST_F(TriggerTest, OnlyLeavingSendsAnExitAndEveryReturnSendsAnEnter) {
    Node& zone = Place("Zone", Layer::Zone, {}, ColliderShape::Box(Vec3(2)), Collider::Trigger);
    Node& between = Place("Between", Layer::Zone, {5, 0, 0}, ColliderShape::Box(Vec3(2)), Collider::Trigger);
    RigidBody& player = Walker("Player", {}, Layer::Player);
    const std::function<void(bool)> switches[] = {
        [&](bool on) { zone.SetActive(on); },
        [&](bool on) { zone.Get<Collider>().SetEnabled(on); },
        [&](bool on) { player.SetDetectCollisions(on); },
    };
    RunSteps(3);
    EXPECT_THAT(Heard(player), ElementsAre("enter Zone"));
    for (const auto& set : switches) {
        set(false);
        RunSteps(2);
        set(true);
        RunSteps(2);
        // Switching off sends no exit, so the only news is the enter that follows switching on.
        EXPECT_THAT(Heard(player), ElementsAre("enter Zone"));
    }

    // A position set by hand is a leap and not a flight, so the player does not meet `Between`,
    // which lies on the way at x = 4 to 6.
    player.node().SetPosition({10, 0, 0});
    RunSteps(1);
    EXPECT_THAT(Heard(player), ElementsAre("exit Zone"));
    EXPECT_THAT(Heard(between), IsEmpty());
}

TEST_F(TriggerTest, AMagnetReportsToItsBodyWhatItGrowsOverAndWhatBecomesLootableInside) {
    RigidBody& player = Walker("Player", {}, Layer::Player);
    // The magnet has no body or listener, so its events go to the player's body, while the pickup
    // is told the name of the magnet's own node.
    Node& magnet = player.node().AddChild("Magnet");
    magnet.SetLayer(Layer::Magnet);
    auto& reach = magnet.Add<Collider>(ColliderShape::Box(Vec3(6)), Collider::Trigger);
    Node& near = Place("Near", Layer::Pickup, {2, 0, 0}, ColliderShape::Sphere(0.2f));
    Place("Far", Layer::Pickup, {30, 0, 0}, ColliderShape::Sphere(0.2f), Collider::Trigger);
    // The shot lies within reach as well, but its layer does not meet the magnet's.
    Shot({2, 1, 0}, {});
    RunSteps(2);
    EXPECT_THAT(Heard(player), ElementsAre("enter Near"));

    near.SetTag("Coin");
    RunSteps(2);
    // A new tag counts as leaving and coming back, but only for the magnet's side: the pickup has
    // heard a single enter in all this time.
    EXPECT_THAT(Heard(player), ElementsAre("exit Near", "enter Near"));
    EXPECT_THAT(Heard(near), ElementsAre("enter Magnet"));

    near.SetTag(Node::untagged);
    near.Get<Collider>().SetTrigger(true);
    reach.SetShape(ColliderShape::Box({100, 5, 100}));
    RunSteps(2);
    // Neither losing the tag nor becoming a trigger reports `Near` again. The reach now extends to
    // 50, which takes in `Far` at 30.
    EXPECT_THAT(Heard(player), ElementsAre("enter Far"));
}

TEST_F(TriggerTest, ABeamFollowsItsParentsScaleAndTurnAndNeverMeetsItsOwnBody) {
    RigidBody& boss = Walker("Boss", {});
    RigidBody& player = Walker("Player", {6, 0, 0}, Layer::Player);
    Node& mount = boss.node().AddChild("Mount", {0, 1, 0});
    Node& beam = mount.AddChild("Beam");
    beam.SetLayer(Layer::Hazard);
    // The box runs from 0 to 1 along z, so scaling the mount stretches it away from the boss, and
    // a turn of 90 degrees points it along x.
    beam.Add<Collider>(ColliderShape::Box({0.2f, 0.2f, 1}, {0, 0, 0.5f}), Collider::Trigger);
    mount.SetLocalScale({1, 1, 0});
    mount.SetLocalEuler({0, 90, 0});
    RunSteps(1);
    // The beam ends at 5.5, short of the player's edge at 6 - 0.4 = 5.6.
    mount.SetLocalScale({1, 1, 5.5f});
    RunSteps(1);
    EXPECT_THAT(Heard(player), IsEmpty());

    mount.SetLocalScale({1, 1, 10});
    RunSteps(1);
    // Ten degrees at a distance of 6 move the beam about 1.04 aside, more than the 0.5 at which it
    // touches.
    mount.SetLocalEuler({0, 80, 0});
    RunSteps(1);
    EXPECT_THAT(Heard(player), ElementsAre("enter Beam", "exit Beam"));
    // The beam starts inside the boss's own collider, yet his list names the player alone.
    EXPECT_THAT(Heard(boss), ElementsAre("enter Player", "exit Player"));
}
