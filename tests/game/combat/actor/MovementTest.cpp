/*
 * Checks how the player moves and turns, and what becomes of characters who fall or are carried
 * off the land. Each test starts in a launched run, feeds the stick or places characters by hand,
 * lets some frames pass, and reads velocity, heading, position or animator state. Layer 0 of the
 * animator shows the movement and layer 1 the weapon hold.
 */
#include "ActorFixture.h"
#include "engine/anim/Animator.h"
#include "engine/render/island/Island.h"
#include "game/core/progress/TalentManager.h"

class Movement : public ActorFixture {
protected:
    void SetUp() override { LaunchIntoRun(); }

    static Animator& Legs() { return *Hero().animator->animator; }

    // The event only reports the stick; the frames after it let the game turn it into a velocity.
    Vec3 VelocityWithStick(float horizontal, float vertical) {
        game.Send(StickEvent{horizontal, vertical});
        RunFrames(4);
        return Hero().rigidbody->Velocity();
    }
};

TEST_F(Movement, TheStickGivesTheCourseButNotTheSpeed) {
    EXPECT_NEAR(Distance(VelocityWithStick(0, 1), {0, 0, 6}), 0, 0.001f);
    EXPECT_NEAR(Distance(VelocityWithStick(0.2f, 0), {6, 0, 0}), 0, 0.001f);
    EXPECT_EQ(Legs().CurrentState(), "Run");
    // So small a push counts as none: the player stops, yet keeps the heading of 90 from the last
    // course.
    EXPECT_EQ(VelocityWithStick(0.01f, -0.01f), Vec3(0));
    EXPECT_EQ(Legs().CurrentState(), "Idle");
    EXPECT_NEAR(HeadingOf(Me().node().Forward()), 90, 0.01f);

    // The bonus and the frost multiply: 6 * 1.2 = 7.2, halved by frost to 3.6.
    RootManager::talentManager->movementSpeedBonus = 0.2f;
    Me().AffectedByFrost();
    EXPECT_NEAR(VelocityWithStick(0, 1).z, 3.6f, 0.001f);
}

TEST_F(Movement, ThePlayerFacesItsTargetAndStepsSideways) {
    Dummy({0, 0, 8});
    VelocityWithStick(1, 0);
    EXPECT_GT(Me().node().Forward().z, 0.99f);
    EXPECT_NEAR(Legs().GetFloat("X"), -1, 0.01f);
    EXPECT_TRUE(Hero().inputController->targetEnemyIndicator->IsActive());
}

TEST_F(Movement, WithTwoWeaponsThePlayerFacesBetweenItsTargets) {
    Hero().equipment->EquipItem(WeaponType::DualSmg);
    CharActor& east = Dummy({10, 0, 0});
    CharActor& north = Dummy({0, 0, 10});
    Hero().attacker->currentTarget = east.enemy;
    Hero().attacker->secondaryTarget = north.enemy;
    // Called directly, with no frame in between that could choose other targets. The headings to
    // them are 90 and 0, so the middle is 45.
    Hero().movement->MoveTowards(false, 0);
    EXPECT_NEAR(Hero().movement->attackRotation, 45, 0.01f);
}

TEST_F(Movement, WhoeverFallsOffTheIslandDies) {
    CharActor& zombie = Dummy({0, 0, 20});
    zombie.node().SetPosition({0, -6, 20});
    RunFrames(2);
    EXPECT_TRUE(zombie.isDead());
    Me().node().SetPosition({0, -6, 0});
    RunFrames(2);
    EXPECT_TRUE(Me().isDead());
}

// A rush ends beyond the edge of the land where the path grid's last squares reach, and a leap lands on whoever was
// shoved into the fence: the fence puts either back on the land, never out at sea. The places are on two near shores
// where it once did.
TEST_F(Movement, WhoeverIsCarriedIntoTheShoresFenceComesBackAshore) {
    constexpr float carrySeconds = 0.4f;
    struct Carry {
        int chapter;
        Vec2 from;
        Vec2 to;
    };
    for (const auto& [chapter, from, to] :
         {Carry{9, {-5.4f, -14.8f}, {-6.24f, -16.67f}}, Carry{15, {-5.9f, -16.2f}, {-7.82f, -18.97f}}}) {
        // The progress has to be in place before the launch, which replaces the run started by
        // SetUp.
        PutPlayerWhoHasReached(chapter, game.settings.screenSize);
        PutProgress({.chapter = chapter});
        LaunchIntoRun();
        const IslandDefinition& island = *Islands().Find(fmt::format("Chapter{}", chapter));
        Enemy& zombie = SpawnEnemy("ZombieEnemy5", FromGround(from));
        RunFrames(3);
        // As a tween carries it, a step each frame.
        for (double t = 0; t <= carrySeconds; t += Time::Delta()) {
            zombie.node().SetPosition(FromGround(Lerp(from, to, static_cast<float>(t / carrySeconds))));
            RunFrames(1);
        }
        // Time for the fence to act once the carrying has stopped; a positive Inland then means
        // the zombie stands on land.
        RunSeconds(1);
        const Vec2 place = ToGround(zombie.node().Position());
        EXPECT_GT(island.Inland(place), 0) << "chapter " << chapter << ", at " << place.x << ", " << place.y;
    }
}

TEST_F(Movement, ADeathClearsTheHoldAndAReviveBringsItBack) {
    EXPECT_EQ(Legs().CurrentState(1), "RifleHold");
    Me().GetHit(1000);
    RunSeconds(0.3);
    EXPECT_EQ(Legs().CurrentState(), "Collapse");
    EXPECT_FALSE(Legs().GetBool("Weapon_Rifle"));
    // The death cleared the rifle flag, so the revive has to set the hold again as well as end the
    // collapse.
    Gameplay().Revive();
    RunSeconds(0.5);
    EXPECT_EQ(Legs().CurrentState(), "Idle");
    EXPECT_EQ(Legs().CurrentState(1), "RifleHold");
}
