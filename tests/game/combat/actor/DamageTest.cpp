#include "ActorFixture.h"
#include "game/combat/ImmunityShieldController.h"
#include "game/core/progress/TalentManager.h"

using Damage = ActorFixture;
using testing::ElementsAre;

TEST_F(Damage, IsDroppedInAPauseBehindAShieldAndBeforeAnEnemysFirstFrame) {
    Time::SetScale(0);
    Me().GetHit(10);
    Time::SetScale(1);
    Me().GainImmunityShield(true);
    Me().shield->StartShield();
    Me().GetHit(10);
    EXPECT_EQ(HpOf(Me()), 100);

    Enemy& newborn = SpawnEnemy("ZombieEnemy1", {0, 0, 9});
    newborn.actor->GetHit(1);
    EXPECT_FALSE(newborn.isDead());
}

TEST_F(Damage, CanBeEvaded) {
    Me().stats.AddStat(StatType::Evasion, 2);
    Me().GetHit(10);
    EXPECT_EQ(HpOf(Me()), 100);
    EXPECT_THAT(TextsOn(Me()), ElementsAre("EVADED!"));
}

TEST_F(Damage, IsCriticalOnlyByBulletAndDoubledByTheTalent) {
    CharActor& zombie = Dummy({0, 0, 5});
    Me().stats.AddStat(StatType::Critical, 2);
    zombie.GetHit(100, {.hitOwner = Me()});
    EXPECT_EQ(HpOf(zombie), 900);
    zombie.GetHit(100, ShotByMe());
    EXPECT_EQ(HpOf(zombie), 750);
    RootManager::talentManager->isTalentedCriticalUnlocked = true;
    zombie.GetHit(100, ShotByMe());
    EXPECT_EQ(HpOf(zombie), 550);
}

TEST_F(Damage, AHeadshotKillsOnlyUnhurtOrdinaryEnemiesAndTheKillStealsLife) {
    CharActor& hurt = Dummy({-3, 0, 5});
    CharActor& immune = Dummy({3, 0, 5});
    CharActor& fresh = Dummy({0, 0, 5});
    hurt.GetHit(1);
    immune.enemy->isSuperParagon = true;
    Me().GetHit(50);
    Me().stats.AddStat(StatType::Headshot, 2);
    Me().stats.AddStat(StatType::LifeSteal, 2);

    for (CharActor* target : {&hurt, &immune, &fresh, &fresh}) target->GetHit(10, ShotByMe());
    EXPECT_EQ(HpOf(hurt), 989);
    EXPECT_EQ(HpOf(immune), 990);
    EXPECT_TRUE(fresh.isDead());
    EXPECT_THAT(TextsOn(fresh), ElementsAre("HEADSHOT!"));
    EXPECT_EQ(HpOf(Me()), 52);
}

TEST_F(Damage, ThePlayerDiesFacingWhatKilledIt) {
    Me().GetHit(101, {.hittingObject = CreateNode("Rock", {5, 3, 0})});
    EXPECT_EQ(Gameplay().gameState, GameState::DeadStage);
    RunFrames(5);
    EXPECT_NEAR(Distance(Me().node().Forward(), axis::right), 0, 0.001f);
}

TEST_F(Damage, APiercingBulletLosesAFifthAtEachHitAndPassesItsOwnSide) {
    CharActor& pet = Dummy({0, 0, 3.5f});
    pet.enemy->isPet = true;
    std::vector<CharActor*> row;
    for (const float z : {5, 7, 9, 11}) row.push_back(&Dummy({0, 0, z}));

    Bullet& bullet = BulletOf(Me(), 100);
    bullet.hp = 3;
    bullet.Launch();
    RunSeconds(0.4);
    EXPECT_EQ(HpOf(pet), 1000);
    EXPECT_FLOAT_EQ(HpOf(*row[0]), 900);
    EXPECT_FLOAT_EQ(HpOf(*row[1]), 920);
    EXPECT_FLOAT_EQ(HpOf(*row[2]), 936);
    EXPECT_EQ(HpOf(*row[3]), 1000);
}

TEST_F(Damage, AnAreaBulletWeakensWithEachEnemyItSplashes) {
    CharActor& struck = Dummy({0, 0, 6});
    std::vector<CharActor*> around;
    for (const float x : {1.0f, -1.5f, 2.0f, -2.5f, 3.0f, -5.0f}) around.push_back(&Dummy({x, 0, 6}));

    Bullet& bullet = BulletOf(Me(), 100);
    bullet.aoeDamageRadius = 3;
    bullet.Launch();
    RunSeconds(0.3);
    EXPECT_EQ(HpOf(struck), 900);
    const float expected[] = {920, 940, 960, 980, 980, 1000};
    for (std::size_t i = 0; i < around.size(); ++i) EXPECT_NEAR(HpOf(*around[i]), expected[i], 0.01f) << i;
}
