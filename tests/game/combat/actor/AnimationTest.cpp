/*
 * Checks how requests to the soldier's CharAnimator reach the Animator beneath it, and that his
 * running clip sounds his footfalls. Requests show up there as triggers or as bools that hold, and
 * some checks read them before another frame runs, while a trigger is still waiting to be used.
 * The fixture switches his input off, so he stands idle until a test turns it on.
 */
#include "ActorFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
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
    // Two frames let the animator use up the trigger and enter Attack, so a trigger seen after the
    // next request can only come from that request.
    RunFrames(2);
    ASSERT_EQ(Clips().CurrentState(), "Attack");
    Moves().SetAnimation(AnimationType::Attack);
    EXPECT_TRUE(Clips().IsTriggerSet("Attack"));
}

TEST_F(Animation, ATriggerClearsOnlyItsOwnLayersAndADeathEveryHold) {
    Moves().SetAnimation(AnimationType::GotHit);
    Moves().SetAnimation(AnimationType::Attack);
    Moves().SetAnimation(AnimationType::Reloading);
    // The later triggers have cleared GotHit, while Attack outlives the Reloading asked for after
    // it.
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

// The running clip has a footfall at each step, two to its stride of 0.56 s: the player is heard at each, and not once
// he stands.
TEST_F(Animation, ThePlayersFootfallsAreHeardAtEachStepOfHisRun) {
    constexpr float stepSeconds = 0.28f;
    std::vector<float> steps;
    Service<Audio>().onPlay.Subscribe([&](const Sound& sound, float) {
        if (sound.name.starts_with("FootStep")) steps.push_back(Time::Now());
    });
    RunSeconds(1);
    EXPECT_TRUE(steps.empty());

    Hero().inputController->SetEnabled(true);
    game.Send(StickEvent{0, 1});
    RunSeconds(2);
    game.Send(StickEvent{0, 0});
    // Two seconds hold about seven steps of 0.28 s; five leaves room for the start of the run.
    ASSERT_GE(steps.size(), 5u);
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_NEAR(steps[i] - steps[i - 1], stepSeconds, 0.04f) << i;

    // Lets a last step sound while he comes to a stop, before the count is taken.
    RunSeconds(0.5);
    const std::size_t whileRunning = steps.size();
    RunSeconds(1);
    EXPECT_EQ(steps.size(), whileRunning);
}
