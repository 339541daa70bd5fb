#include "ActorFixture.h"
#include "engine/anim/Animator.h"
#include "game/combat/CharAnimator.h"

class Animation : public ActorFixture {
protected:
    static CharAnimator& Moves() { return *Hero().animator; }
    static Animator& Clips() { return *Moves().animator; }
};

TEST_F(Animation, AStateIsNotAskedForAgainWhileItPlaysButAnAttackAlwaysIs) {
    RunSeconds(1);
    ASSERT_EQ(Clips().CurrentState(), "Idle");
    Moves().SetAnimation(AnimationType::Idle);
    EXPECT_FALSE(Clips().IsTriggerSet("Idle"));

    Moves().SetAnimation(AnimationType::Attack);
    RunFrames(2);
    ASSERT_EQ(Clips().CurrentState(), "Attack");
    Moves().SetAnimation(AnimationType::Attack);
    EXPECT_TRUE(Clips().IsTriggerSet("Attack"));
}

TEST_F(Animation, ATriggerClearsOnlyItsOwnLayersAndADeathEveryHold) {
    Moves().SetAnimation(AnimationType::GotHit);
    Moves().SetAnimation(AnimationType::Attack);
    Moves().SetAnimation(AnimationType::Reloading);
    EXPECT_FALSE(Clips().IsTriggerSet("GotHit"));
    EXPECT_TRUE(Clips().IsTriggerSet("Attack"));

    for (const AnimationType hold : {AnimationType::DualWeapon, AnimationType::AttackWhileMove,
                                     AnimationType::PistolState, AnimationType::MeleeState})
        Moves().SetAnimation(hold, true);
    Moves().SetAnimation(AnimationType::DieEnemyStandard, true);
    EXPECT_TRUE(Clips().GetBool("DieEnemyStandard"));
    for (const char* hold : {"DualWeapon", "AttackWhileMove", "Weapon_Pistol", "Weapon_Melee"})
        EXPECT_FALSE(Clips().GetBool(hold)) << hold;
}
