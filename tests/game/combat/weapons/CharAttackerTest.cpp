/*
 * Tests what the hero's attacker does besides firing a gun, and then the shields, bombs and
 * detector fields of a run. The dummies stand still and have 10000 hit points, so a strike that
 * takes a share of them shows as a round loss. Several tests hold fire, which keeps bullets out of
 * those sums while targets are still chosen. Time passes only while frames are run, so waits add
 * up: each check continues from the moment the last one left.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/combat/ActorDetector.h"
#include "game/combat/ImmunityShieldController.h"
#include "game/combat/projectiles/BombController.h"
#include "game/combat/projectiles/HolySpearController.h"
#include "game/combat/projectiles/HomingArrowController.h"
#include "game/combat/weapons/RangeTest.h"

namespace {

using testing::IsEmpty;

class Attacker : public RangeTest {
protected:
    static void AddObstacle(Vec3 position, Vec3 size) {
        Node& obstacle = Gameplay().world->AddChild("Obstacle", position);
        obstacle.SetLayer(Layer::Obstacle);
        // The box is raised by half its height, so the obstacle stands on the given position: one
        // 1.7 high reaches from 0 to 1.7.
        obstacle.Add<Collider>(ColliderShape::Box(size, axis::up * size.y / 2.0f));
    }
};

TEST_F(Attacker, TakesTheNearestEnemyInRangeThatItCanSee) {
    const auto target = [&] {
        RunFrames(2);
        return Hero().attacker->currentTarget;
    };
    Dummy({0, 0, 9.2f});
    EXPECT_FALSE(target());
    const CharActor& far = Dummy({-7, 0, 0});
    const CharActor& near = Dummy({5, 0, 0});
    AddObstacle({2.5f, 0, 0}, {0.5f, 1.7f, 2});
    EXPECT_EQ(target(), near.enemy);
    // The line of sight passes over the box of 1.7 and is cut by this one of 1.9, so the nearer
    // enemy at 5 loses to the one at 7.
    AddObstacle({3.5f, 0, 0}, {0.5f, 1.9f, 2});
    EXPECT_EQ(target(), far.enemy);
}

// Headings are taken from the player's facing, clockwise. Each hand of a dual weapon reaches 65 degrees across its
// body and 170 outward, so neither reaches straight behind; a weapon held alone reaches all around.
TEST_F(Attacker, EachHandOfADualWeaponTakesTheNearestEnemyOnItsOwnSide) {
    Hold(WeaponType::DualSmg);
    HoldFire();
    const Vec3 me = Flat(Hero().node().Position());
    const auto at = [&](float heading, float distance) -> const Enemy* {
        return Dummy(me + HeadingDirection(heading) * distance).enemy.Get();
    };
    // The right hand's and the left hand's, the player facing forward.
    using Targets = std::pair<const Enemy*, const Enemy*>;
    const auto targets = [&] {
        // The facing is reset each time, since the headings count from it and the hero may have
        // turned to a target.
        Hero().node().SetRotation(LookRotation(axis::forward));
        RunFrames(1);
        return Targets(Hero().attacker->currentTarget.Get(), Hero().attacker->secondaryTarget.Get());
    };

    const Enemy* behind = at(180, 1.5f);
    EXPECT_EQ(targets(), Targets(nullptr, nullptr));
    const Enemy* leftSide = at(-100, 4);
    EXPECT_EQ(targets(), Targets(nullptr, leftSide)) << "the right hand cannot reach over to the left";
    // Within reach of both hands, 30 being less than 65, but the left one keeps its nearer enemy,
    // at 4 against 6.
    const Enemy* rightSide = at(30, 6);
    EXPECT_EQ(targets(), Targets(rightSide, leftSide));
    // The right hand takes the nearest it can reach, the left one the next; their aims would cross, so they swap.
    const Enemy* aheadLeft = at(-20, 2);
    const Enemy* aheadRight = at(20, 2.5f);
    EXPECT_EQ(targets(), Targets(aheadRight, aheadLeft));

    Hold(WeaponType::Scorpion);
    EXPECT_EQ(targets().first, behind);
}

TEST_F(Attacker, ThrowsItsUpgradesASecondApartAndAgainAfterEightSeconds) {
    Hold(WeaponType::Scorpion).SetEnabled(false);
    const CharActor& dummy = Dummy({0, 0, 5});
    Upgrade(UpgradeType::ThrowKnife, 2);
    Upgrade(UpgradeType::ThrowGrenade, 2);
    RunSeconds(1);
    // The first upgrade's throw alone: 400. The second adds 0.6 * 10000 about a second later,
    // which makes 6400, with no repeat in the first 8.9 s.
    EXPECT_NEAR(Loss(dummy), 2 * 2 * 100, 0.01f);
    RunSeconds(7.9);
    EXPECT_NEAR(Loss(dummy), 400 + 0.6f * dummyHp, 0.1f);
    EXPECT_TRUE(RunUntilHurt(dummy, 0.7));
}

TEST_F(Attacker, AHomingArrowTakesATenthEachStrikeAndLeavesWhenNobodyIsLeft) {
    HoldFire();
    Hero().attacker->CreateHomingArrow();
    RunFrames(1);
    EXPECT_THAT(InWorld<HomingArrowController>(), IsEmpty());

    CharActor& dummy = Dummy({0, 0, 12});
    Hero().attacker->CreateHomingArrow();
    // The shares are of the full hit points: 1000 and then 2000. A tenth of what is left would
    // make the second total 1900.
    for (const float share : {0.1f, 0.2f}) {
        ASSERT_TRUE(RunUntilHurt(dummy, 1));
        EXPECT_NEAR(Loss(dummy), share * dummyHp, 0.1f);
    }
    RunFrames(3);
    dummy.HandleDeath();
    RunSeconds(0.3);
    EXPECT_THAT(InWorld<HomingArrowController>(), IsEmpty());
}

TEST_F(Attacker, ASpearStrikesAgainEvenWhenItsFirstTargetVanished) {
    HoldFire();
    Hero().attacker->CreateHolySpear();
    CharActor& first = Dummy({0, 0, 7});
    RunFrames(2);
    first.HandleDeath({.isFromDeletion = true});
    Destroy(first.node());
    const CharActor& second = Dummy({5, 0, 0});
    ASSERT_TRUE(RunUntilHurt(second, 2));
    EXPECT_NEAR(Loss(second), 0.05f * dummyHp, 0.1f);
}

TEST_F(Attacker, StepsToTheNearestCornerThatIsFree) {
    for (const float z : {3.0f, 3.4f}) AddObstacle({-1.5f, 0, z}, {0.3f, 1, 0.3f});
    AddObstacle({1.5f, 0, 3}, {0.3f, 1, 0.3f});
    Hero().node().SetPosition({-1, 0, 3});
    // The corners lie 1.5 to each side of the centre. The nearest, at (-1.5, 3.5), is blocked by
    // the post at z 3.4; the next, at (1.5, 3.5), is free, as the post at z 3 stands 0.5 off.
    Hero().attacker->PushPlayerToSafeCornerOf({0, 2, 5});
    EXPECT_THAT(Hero().node().Position(), IsNear(Vec3(1.5f, 0, 3.5f)));
}

TEST_F(Attacker, PushesAllButBossesOutToEightFromItself) {
    HoldFire();
    const Vec3 me = Flat(Hero().node().Position());
    const CharActor& ahead = Dummy(me + Vec3(0, 0, 3));
    const CharActor& aside = Dummy(me + Vec3(-5, 0, 0));
    // Its body reaches into the push, its feet lie beyond it: it hops where it stands.
    const CharActor& beyond = Dummy(me + Vec3(8.3f, 0, 0));
    CharActor& boss = Dummy(me + Vec3(0, 0, -4));
    boss.enemy->isBoss = true;

    Hero().attacker->PushAllEnemies();
    RunSeconds(1);
    EXPECT_THAT(Flat(ahead.node().Position()), IsNear(me + Vec3(0, 0, 8), 0.01f));
    EXPECT_THAT(Flat(aside.node().Position()), IsNear(me + Vec3(-8, 0, 0), 0.01f));
    EXPECT_THAT(Flat(beyond.node().Position()), IsNear(me + Vec3(8.3f, 0, 0), 0.01f));
    EXPECT_THAT(Flat(boss.node().Position()), IsNear(me + Vec3(0, 0, -4), 0.01f));
}

using Hazards = RangeTest;

TEST_F(Hazards, AnAutomaticShieldIsOnForItsDurationAndOffForTenSeconds) {
    Hero().actor->GainImmunityShield(false);
    const auto isOnAfter = [&](double seconds) {
        RunSeconds(seconds);
        return Hero().actor->shield->isShieldActive;
    };
    EXPECT_TRUE(isOnAfter(2.9));
    EXPECT_FALSE(isOnAfter(0.2));
    // The shield was on from 0 to 3 s and is due back at 13. This gain, at 3.1 s, does not bring
    // it sooner, but makes it last 6 s instead of 3: on at 13.2 and 18.9 s, off at 19.2.
    Hero().actor->GainImmunityShield(false);
    EXPECT_FALSE(isOnAfter(9.8));
    EXPECT_TRUE(isOnAfter(0.3));
    EXPECT_TRUE(isOnAfter(5.7));
    EXPECT_FALSE(isOnAfter(0.3));
}

TEST_F(Hazards, ABombTakesItsShareOfThePlayerWhenItsTimeIsUp) {
    int explosions = 0;
    Gameplay().world->AddChild("Bomb", {1, 0, 0}).Add<BombController>().EnableBombWithExplosionTime(1, [&] {
        ++explosions;
    });
    RunSeconds(0.9);
    EXPECT_EQ(explosions, 0);
    RunSeconds(0.4);
    EXPECT_EQ(explosions, 1);
    EXPECT_NEAR(HeroBar().UniformHp(), 0.65f, 0.001f);
}

TEST_F(Hazards, ADetectorReportsEntriesRepeatsAndExitsButForgetsTheDead) {
    HoldFire();
    CharActor& leaver = Dummy({-1, 0, 7});
    CharActor& dying = Dummy({1, 0, 7});
    Dummy({0, 0, 8});
    auto& detector = Gameplay().SpawnVfx("VoidZone", {0, 0, 7}, 9).Get<ActorDetector>();
    RunFrames(3);

    int entries = 0, repeats = 0, exits = 0;
    detector.SetDoOnEnter([&](CharActor&) { ++entries; });
    detector.SetDoOnRepeat([&](CharActor&) { ++repeats; }, 0.4f);
    detector.SetDoOnExit([&](CharActor&) { ++exits; });
    RunSeconds(1);
    EXPECT_EQ(entries, 3);
    // Repeats at 0.4 and 0.8 s, for three enemies each.
    EXPECT_EQ(repeats, 6);

    leaver.node().SetPosition({-9, 0, 7});
    dying.HandleDeath();
    RunFrames(3);
    // Only the one who moved out counts; the dead one is dropped without a report. Destroying the
    // field then reports the last one inside.
    EXPECT_EQ(exits, 1);
    DestroyNow(detector.node());
    EXPECT_EQ(exits, 2);
}

// A field that empties in the very frame of a repeat spends that repeat, so the next to come in waits a whole period.
TEST_F(Hazards, ADetectorThatEmptiesAsARepeatFallsDueStartsItsNextPeriodAfresh) {
    HoldFire();
    CharActor& first = Dummy({0, 0, 7});
    CharActor& second = Dummy({0, 0, 14});
    auto& detector = Gameplay().SpawnVfx("VoidZone", {0, 0, 7}, 9).Get<ActorDetector>();
    RunFrames(3);
    std::vector<std::int64_t> repeats;
    detector.SetDoOnRepeat([&](CharActor&) { repeats.push_back(Time::FrameCount()); }, 0.4f);
    while (repeats.size() < 2) RunFrames(1);
    const std::int64_t period = repeats[1] - repeats[0];

    // The last repeat fell in the frame just run, so after period - 1 more the next is due in the
    // coming frame, and the field empties in that one.
    RunFrames(static_cast<int>(period) - 1);
    first.HandleDeath();
    RunFrames(2);
    second.node().SetPosition({0, 0, 7});
    const std::int64_t entry = Time::FrameCount();
    while (repeats.size() < 3) RunFrames(1);
    // Had the repeat stayed owed, it would have come right after the entry and far short of a
    // period.
    EXPECT_GE(repeats[2] - entry, period - 2);
}

}  // namespace
