/*
 * Puts a gun in the hand of the Soldier model, drives its animator through bools and triggers, and
 * measures where the parts end up. The muzzle hangs from the gun's rig, which hangs from the grip
 * of the body's rig, so its place and facing show an error anywhere along that chain.
 */
#include "engine/anim/AimConstraint.h"
#include "engine/anim/Animator.h"
#include "support/EngineTest.h"

using namespace testing;

namespace {

class SoldierRig : public EngineTest {
protected:
    // The body heads to 90 degrees, so a mix-up of its own directions with the world's would show.
    SoldierRig() { body.SetLocalEuler({0, 90, 0}); }

    // The order of these members matters, as the later ones are built on the earlier ones.
    Node& body = CreateNode("Soldier", {10, 0, 5});
    Rig& rig = body.Add<Rig>("Soldier");
    Animator& animator = body.Add<Animator>();
    Node& muzzle = rig.Follow("gripR").AddChild("Gun").Add<Rig>("HM47").Follow("muzzle");
};

}  // namespace

TEST_F(SoldierRig, HoldsAGunLevelAndAheadWhileStandingStrafingAndFiring) {
    animator.SetFloat("X", 0.7f);
    animator.SetFloat("Z", -0.7f);
    for (const char* hold : {"Weapon_Rifle", "Weapon_Pistol", "DualWeapon"}) {
        animator.SetBool(hold, true);
        for (const bool runs : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, runs: {}", hold, runs));
            animator.SetBool("AttackWhileMove", runs);
            animator.SetTrigger(runs ? "Run" : "Idle");
            RunSeconds(0.5f);
            for (int frame = 0; frame < 60; ++frame) {
                // Three shots a second apart by 20 frames each; every frame between them is
                // checked too, so a brief jerk of the gun also fails.
                if (frame % 20 == 0) animator.SetTrigger("Attack");
                RunFrames(1);
                ASSERT_LT(Angle(muzzle.Forward(), body.Forward()), 2);
                ASSERT_LT(Angle(muzzle.Right(), body.Right()), 2);
                ASSERT_NEAR(muzzle.Position().y, 1.8f, 0.15f);
            }
            // A running soldier fires without leaving Run, while a standing one is still in Attack
            // 20 frames after the last trigger.
            EXPECT_EQ(animator.CurrentState(), runs ? "Run" : "Attack");
        }
        // Cleared so that the next hold is tried by itself.
        animator.SetBool(hold, false);
    }
}

TEST_F(SoldierRig, AnAttackPlaysOutAndReturnsToTheHold) {
    animator.SetBool("Weapon_Throwable", true);
    animator.SetTrigger("Attack");
    RunSeconds(0.3f);
    // The throw plays on the second layer. The hold's bool stays set, so that layer goes back to
    // ThrowHold when the throw is over.
    EXPECT_EQ(animator.CurrentState(1), "Throw");
    RunSeconds(0.3f);
    EXPECT_EQ(animator.CurrentState(1), "ThrowHold");
}

TEST_F(SoldierRig, LiesDownWhileDeadAndGetsUpAfterwards) {
    const Node& head = rig.Follow("head");
    for (const char* death : {"DiePlayerStandard", "DieEnemyStandard", "DieByExplosion1", "DieByExplosion2"}) {
        animator.SetBool(death, true);
        RunSeconds(3);
        EXPECT_LT(head.Position().y, 0.8f) << death;
        animator.SetBool(death, false);
        RunSeconds(0.5f);
        EXPECT_EQ(animator.CurrentState(), "Idle");
        EXPECT_GT(head.Position().y, 1.7f) << death;
    }
}

TEST_F(SoldierRig, WhatItHoldsShrinksAwayWithIt) {
    const Node& hand = rig.Follow("gripR");
    RunFrames(1);
    EXPECT_THAT(hand.WorldScale(), IsNear(Vec3(1)));
    animator.SetBool("DieEnemyStandard", true);
    RunSeconds(3);
    // The gun takes its scale from the grip, so it shrinks although no clip of its own is played.
    EXPECT_LT(muzzle.WorldScale().x, 0.05f);
}

TEST_F(SoldierRig, AimsAnArmByWeightAndKeepsTheGunUpright) {
    animator.SetBool("DualWeapon", true);
    Node& forearm = rig.Follow("forearmR");
    auto& aim = forearm.Add<AimConstraint>();
    RunFrames(1);
    const Vec3 behindRight = HeadingDirection(90 + 150);
    // Far enough away that the distance between forearm and muzzle hardly changes the direction.
    aim.target = CreateNode("Target", forearm.Position() + behindRight * 100.0f);

    for (const float weight : {1.0f, 0.4f, 0.0f}) {
        aim.weight = weight;
        RunFrames(1);
        // The weight takes a share of the turn of 150 from the body's heading of 90: 1 gives 240,
        // 0.4 gives 150 and 0 leaves 90.
        EXPECT_THAT(muzzle.Forward(), IsNear(HeadingDirection(90 + 150 * weight), 0.01f));
        EXPECT_THAT(muzzle.Up(), IsNear(axis::up, 0.01f));
    }
    aim.weight = 1;
    aim.offset = {-30, 0, 0};
    RunFrames(1);
    // The offset tilts the gun up by 30 degrees, whose sine is 0.5.
    EXPECT_NEAR(muzzle.Forward().y, 0.5f, 0.01f);
}

TEST_F(SoldierRig, DrawsItsHandWhereItsFollowerIs) {
    animator.SetBool("Win", true);
    RunSeconds(0.3f);
    const Model& model = *rig.GetModel();
    const int hand = *model.FindJoint("handL");
    Bounds drawn;
    for (const MeshVertex& vertex : model.mesh.vertices) {
        // Joint matrices give places within the rig, as the follower's local position does, so
        // where the body stands plays no part.
        if (vertex.joint == hand) drawn.Include(Vec3(rig.JointMatrices()[hand] * Vec4(vertex.position, 1)));
    }
    EXPECT_THAT(rig.Follow("gripL").LocalPosition(), IsNear(drawn.Center()));
    // Makes sure that the arm is raised, since a hand at rest could agree by chance.
    EXPECT_GT(drawn.Center().y, 2.5f);
}
