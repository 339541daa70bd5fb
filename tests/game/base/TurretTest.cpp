/*
 * Checks how turrets choose, keep and drop targets, when they may fire, and what their shots do.
 * Each test launches a run, puts turrets and enemies around the fixture's site, lets game time
 * pass and then reads targets, hit points lost, bullets in the world or the state of the beam.
 * Waiting times and distances depend on one another: a turret needs about 1.6 seconds to rise,
 * keeps the target it has claimed, and needs time to swing round to an enemy behind it.
 */
#include "TurretFixture.h"
#include "engine/render/sprites/LineRenderer.h"
#include "game/base/turrets/TurretSharedController.h"
#include "game/combat/projectiles/Bullet.h"

namespace {

class Turrets : public TurretFixture {};

// A turret without a line counts as dark, so this can be asked of types that fire bullets too.
bool ShowsBeam(const Turret& turret) {
    const auto* line = turret.node().FindInChildren<LineRenderer>();
    return line && line->IsEnabled();
}

TEST_F(Turrets, EveryTypeAtEveryLevelTurnsToEnemiesAndKillsThemWithItsOwnEffect) {
    struct Case {
        TurretType type;
        std::string_view bullet;
        BulletEffect status = BulletEffect::None;
        /// Also hurts one that is beside its target, or one that is behind it.
        bool spreads = false;
        bool pierces = false;
    };
    const Case cases[] = {
        {TurretType::Bullet, "Bullet"},
        {TurretType::Minigun, "Bullet"},
        {TurretType::Laser, ""},
        {.type = TurretType::Rocket, .bullet = "Rocket", .spreads = true},
        {.type = TurretType::Electric, .bullet = "", .spreads = true, .pierces = true},
        {.type = TurretType::Grenade, .bullet = "BulletBig", .spreads = true},
        {TurretType::Frost, "", BulletEffect::Frost},
        {.type = TurretType::Piercing, .bullet = "BulletPiercing", .pierces = true},
        {TurretType::Lucky, "BulletLucky"},
        {TurretType::Blackrock, "BulletBlackrock"},
        {TurretType::Fire, "BulletFire", BulletEffect::Fire},
        {TurretType::Poison, "BulletPoison", BulletEffect::Poison},
        {.type = TurretType::Sniper, .bullet = "BulletSniper", .pierces = true},
        {.type = TurretType::Ricochet, .bullet = "BulletBlackrock", .spreads = true, .pierces = true},
        {TurretType::Bloodthirst, "BulletBloodthirst"},
    };
    LaunchIntoRun();
    for (const Case& each : cases) {
        for (int level = 1; level <= Turret::MAX_LEVEL; ++level) {
            SCOPED_TRACE(TurretTitle(each.type) + " " + std::to_string(level));
            Turret& turret = Build(each.type, level);
            EXPECT_EQ(std::ssize(turret.turretController->turretParts), level);
            const Ref<Enemy> victim = Dummy({4.2f, 0, 0});
            // The others come once the guns have swung round, so that none is hit in passing.
            RunSeconds(1.2);
            const Enemy& beside = Dummy({4.2f, 0, 1.4f});
            // This one stands farther out than the victim, but the turret has already claimed the
            // victim and stays with it. Losses here therefore come from a shot that went on, not
            // from a change of target.
            const Enemy& behind = Dummy({7.9f, 0, 0});

            // Keeps the name of the last bullet seen and stays empty if none appears in the 120
            // frames. An empty name in the table thus stands for a type that fires no bullets, and
            // exactly those types must show a beam.
            std::string bullet;
            bool showedBeam = false;
            for (int frame = 0; frame < 120; ++frame) {
                RunFrames(1);
                if (const auto* shot = Gameplay().world->FindInChildren<Bullet>()) bullet = shot->bulletPrefabName;
                showedBeam |= ShowsBeam(turret);
            }
            EXPECT_EQ(bullet, each.bullet);
            EXPECT_EQ(showedBeam, each.bullet.empty());
            // Compares the whole list, so an effect must be there once, however many hits have
            // landed by now.
            EXPECT_EQ(victim->actor->activeEffects,
                      each.status == BulletEffect::None ? std::vector<BulletEffect>() : std::vector{each.status});
            EXPECT_EQ(Lost(beside) > 0, each.spreads);
            if (each.type != TurretType::Rocket) EXPECT_EQ(Lost(behind) > 0, each.pierces);

            // Leaves the player's bar room to rise, and the victim one hit from death. Only the
            // Bloodthirst turret may have raised the bar above 50 by the time the victim is dead.
            HeroBar().currentHp = 50;
            victim->actor->hpBarController->currentHp = 1;
            EXPECT_TRUE(game.RunUntil(3, [&] { return victim->actor->isDead(); }));
            EXPECT_EQ(HeroBar().currentHp > 50, each.type == TurretType::Bloodthirst);
            ClearField();
        }
    }
}

TEST_F(Turrets, ChooseTheFarthestUnclaimedEnemyAndLetGoOfOneThatComesClose) {
    LaunchIntoRun();
    Turret& first = Build(TurretType::Bullet, 1);
    // One stands too close at 3.6 units and the other too far away at 7.2, so the turret finds
    // nothing to choose. Both stay for the rest of the test and must remain ignored.
    Dummy({0, 0, 3.6f});
    Dummy({0, 0, -7.2f});
    RunSeconds(0.5);
    EXPECT_FALSE(first.target);

    Enemy& near = Dummy({5, 0, 0});
    Enemy& far = Dummy({-6, 0, 0});
    RunSeconds(0.5);
    EXPECT_EQ(first.target.Get(), &far);
    // The enemy at 6 units is claimed by the first turret, which leaves the one at 5 to this
    // turret.
    Turret& second = Build(TurretType::Laser, 1);
    RunSeconds(0.5);
    EXPECT_EQ(second.target.Get(), &near);

    // A claimed enemy is kept when it moves out to 12 units but dropped when it comes in to 3.4.
    // The first turret then stays without a target, as the only other enemy it could turn to is
    // claimed.
    near.node().SetPosition(site + Vec3(12, 0, 0));
    far.node().SetPosition(site + Vec3(-3.4f, 0, 0));
    RunSeconds(0.5);
    EXPECT_EQ(second.target.Get(), &near);
    EXPECT_FALSE(first.target);
}

TEST_F(Turrets, LeaveABossForALesserEnemyAndHitItHalfAsHard) {
    LaunchIntoRun();
    SetMultipliersToOne();
    Turret& turret = Build(TurretType::Bullet, 1);
    EXPECT_NEAR(turret.GetDamage(), 4.046f, 0.001f);
    Enemy& boss = Dummy({6, 0, 0});
    boss.isBoss = true;
    RunSeconds(0.3);
    ASSERT_EQ(turret.target.Get(), &boss);
    // The damage depends on the current target: 4.046 without one, and half of that, 2.023, while
    // the boss is held.
    EXPECT_NEAR(turret.GetDamage(), 2.023f, 0.001f);

    Enemy& lesser = Dummy({-4, 0, 0});
    EXPECT_TRUE(game.RunUntil(0.3, [&] { return turret.target.Get() == &lesser; }));
}

TEST_F(Turrets, HoldFireWhileRisingPausedOrTurnedAway) {
    LaunchIntoRun();
    const Enemy& ahead = Dummy({0, 0, 5});
    TurretSpawner& spot = AddSpot(TurretType::Bullet);
    spot.Bought(2, true);
    RunSeconds(1.4);
    GameplayManager::PauseGame(true);
    // Paused time does not count towards rising. Only 1.4 seconds have passed for the turret here,
    // and the 0.3 after the pause take it beyond the 1.6 it needs.
    RunSeconds(1);
    EXPECT_FALSE(spot.turret->target);
    GameplayManager::PauseGame(false);
    RunSeconds(0.3);
    EXPECT_GT(Lost(ahead), 0);

    ClearField();
    Build(TurretType::Bullet, 2);
    Dummy({0, 0, -5});
    // Looks for a bullet anywhere in the world, which is why the field is cleared first. The
    // turret faces away from the enemy and must turn half a circle, so its first shot is due
    // between 1.5 and 2.5 seconds from here.
    const auto hasFired = [] { return Gameplay().world->FindInChildren<Bullet>() != nullptr; };
    EXPECT_FALSE(game.RunUntil(1.5, hasFired));
    EXPECT_TRUE(game.RunUntil(1, hasFired));
}

// The replaced turret's claim goes with it, and the new one claims the enemy again once it has risen.
TEST_F(Turrets, TakeUpTheFightAfterAnUpgradeAndTurnToAnotherEnemyWhenTheirTargetDies) {
    LaunchIntoRun();
    for (const TurretType type : {TurretType::Bullet, TurretType::Laser}) {
        SCOPED_TRACE(TurretTitle(type));
        TurretSpawner& spot = AddSpot(type);
        spot.Bought(1, true);
        RunSeconds(1.6);
        Enemy& first = Dummy({0, 0, 5});
        ASSERT_TRUE(game.RunUntil(2, [&] { return Lost(first) > 0; }));

        spot.Bought(2, false);
        RunSeconds(0.2);
        EXPECT_FALSE(first.attackingTurret);
        // Read after the 0.2 seconds, so that a hit landing just after the upgrade is not held
        // against the new turret. That one is still rising for the next 1.2 seconds and must do no
        // harm.
        const float lost = Lost(first);
        RunSeconds(1.2);
        EXPECT_EQ(Lost(first), lost);
        EXPECT_TRUE(game.RunUntil(1, [&] { return Lost(first) > lost; }));
        EXPECT_EQ(first.attackingTurret.Get(), spot.turret.Get());

        // At 6 units it is farther away than the first enemy at 5, yet it stays unhurt as long as
        // the turret holds its claim on the first.
        const Enemy& second = Dummy({0, 0, -6});
        RunSeconds(0.5);
        EXPECT_EQ(Lost(second), 0);
        first.actor->HandleDeath();
        EXPECT_TRUE(game.RunUntil(2.5, [&] { return Lost(second) > 0; }));
        ClearField();
    }
}

TEST_F(Turrets, LightningWeakensAlongAChainOfThreeAtTheFirstLevel) {
    LaunchIntoRun();
    SetMultipliersToOne();
    Turret& turret = Build(TurretType::Electric, 1);
    const Enemy& struck = Dummy({6.5f, 0, 0});
    // The others may come only once the turret has its target; otherwise it could start the chain
    // at one of them.
    ASSERT_TRUE(game.RunUntil(1, [&] { return bool(turret.target); }));
    const std::array<const Enemy*, 4> others{&Dummy({-3, 0, 0}), &Dummy({-4, 0, 0}), &Dummy({-5, 0, 0}),
                                             &Dummy({-6, 0, 0})};
    RunSeconds(2);

    const auto losses = [&] {
        return std::array{Lost(struck), Lost(*others[0]), Lost(*others[1]), Lost(*others[2]), Lost(*others[3])};
    };
    const auto before = losses();
    // Stops at the frame in which the struck enemy is hurt again, so the differences below hold a
    // single strike, and the whole chain has to land in that same frame.
    ASSERT_TRUE(game.RunUntil(1, [&] { return Lost(struck) > before[0]; }));
    const std::array shares{1.0f, 0.7f, 0.4f, 0.3f, 0.0f};
    // Comes to 2.38, so the struck enemy loses 2.38 and the others 1.666, 0.952, 0.714 and
    // nothing, in the order of their distance from it.
    const float damage = 0.1f * 1.7f * 21 * 2 / 3;
    for (std::size_t i = 0; i < shares.size(); ++i)
        EXPECT_NEAR(losses()[i] - before[i], shares[i] * damage, 0.01f) << i;
}

// Strikes come faster than they land, so the next is on its way when the first lands.
TEST_F(Turrets, LightningLandsOnlyWhileItsTurretStands) {
    LaunchIntoRun();
    SetMultipliersToOne();
    Turret& turret = Build(TurretType::Electric, 1);
    const Enemy& struck = Dummy({6.5f, 0, 0});
    ASSERT_TRUE(game.RunUntil(2, [&] { return Lost(struck) > 0; }));
    const float landed = Lost(struck);
    Destroy(turret.node());
    RunSeconds(1);
    EXPECT_EQ(Lost(struck), landed);
}

// The player's fall and the win stop the turrets; a beam left lit would shine on at nothing through the revive offer
// and the win.
TEST_F(Turrets, ABeamGoesDarkWhenTheFightStopsAndLightsAgainAfterARevive) {
    LaunchIntoRun();
    const Turret& turret = Build(TurretType::Laser, 1);
    Dummy({0, 0, 5});
    ASSERT_TRUE(game.RunUntil(1, [&] { return ShowsBeam(turret); }));

    Hero().actor->GetHit(1000);
    ASSERT_EQ(Gameplay().gameState, GameState::DeadStage);
    RunFrames(2);
    EXPECT_FALSE(ShowsBeam(turret));
    RunSeconds(4);
    Gameplay().Revive();
    EXPECT_TRUE(game.RunUntil(1, [&] { return ShowsBeam(turret); }));

    Gameplay().Win();
    RunFrames(2);
    EXPECT_FALSE(ShowsBeam(turret));
}

TEST_F(Turrets, AboutEveryOtherLuckyHitIsCritical) {
    LaunchIntoRun();
    const Turret& turret = Build(TurretType::Lucky, 1);
    const Enemy& enemy = Dummy({0, 0, 5});
    constexpr int hits = 60;
    int criticals = 0;
    for (int hit = 0; hit < hits; ++hit) {
        const float before = Lost(enemy);
        ASSERT_TRUE(game.RunUntil(1, [&] { return Lost(enemy) > before; }));
        const float factor = (Lost(enemy) - before) / turret.GetDamage();
        // The limit lies midway between the two factors expected, 1 and 1.5.
        const bool isCritical = factor > 1.25f;
        EXPECT_NEAR(factor, isCritical ? 1.5f : 1, 0.01f);
        criticals += isCritical;
    }
    // Allows 18 to 42 criticals in 60 hits, wide enough for chance: at even odds the standard
    // deviation is about 4.
    EXPECT_NEAR(criticals, hits / 2, hits / 5);
}

TEST_F(Turrets, BlackrockHoldsBackAZombieThatAMinigunDoesNot) {
    LaunchIntoRun();
    const auto progressUnderFireOf = [&](TurretType type) {
        Build(type, 1);
        // Its way to the player leads straight at the turret.
        const Vec3 start = site + Vec3(0, 0, 6.9f);
        // Not a Dummy, since it has to walk. It gets a dummy's hit points by hand, so that it
        // outlives the fire and Lost can be used on it.
        Enemy& zombie = SpawnEnemy("ZombieEnemy1", start);
        RunFrames(1);
        zombie.actor->hpBarController->maxHp = zombie.actor->hpBarController->currentHp = dummyHp;
        RunSeconds(1.5);
        EXPECT_GT(Lost(zombie), 0);
        // The zombie walks towards smaller z: from 30.9 to 29 would be a progress of 1.9.
        const float progress = start.z - zombie.node().Position().z;
        Destroy(zombie.node());
        ClearField();
        return progress;
    };
    const float unhindered = progressUnderFireOf(TurretType::Minigun);
    EXPECT_LT(progressUnderFireOf(TurretType::Blackrock), unhindered - 0.5f);
}

TEST_F(Turrets, ARocketFindsAnotherTargetWhenItsOwnDies) {
    LaunchIntoRun();
    Turret& turret = Build(TurretType::Rocket, 1);
    Enemy& first = Dummy({0, 0, 7});
    ASSERT_TRUE(game.RunUntil(1, [] { return !Gameplay().guidedBullets.empty(); }));
    EXPECT_FLOAT_EQ(Gameplay().guidedBullets.front()->damage, 0.75f * turret.GetDamage());
    const Enemy& second = Dummy({-6, 0, 0});
    RunFrames(3);
    // The first target dies while the rocket is in flight, so the loss of the second enemy must
    // come from that rocket turning to it.
    first.actor->HandleDeath();

    // The next rocket is more than a second away.
    EXPECT_TRUE(game.RunUntil(1.2, [&] { return Lost(second) > 0; }));
    Destroy(turret.node());
    RunSeconds(2.1);
    EXPECT_TRUE(Gameplay().guidedBullets.empty());
}

// They leave steeply up the way the spot faces, wherever the racks point, and the steering brings them round.
TEST_F(Turrets, RocketsLeaveUpwardTheWayTheirSpotFaces) {
    LaunchIntoRun();
    TurretSpawner& spot = AddSpot(TurretType::Rocket, 90);
    spot.Bought(1, true);
    RunSeconds(1.6);
    const Turret& turret = *spot.turret;
    ASSERT_THAT(turret.node().Forward(), IsNear(Vec3(1, 0, 0)));
    Dummy({0, 0, -6});
    // The head has swung round to the enemy, at right angles to the spot.
    RunSeconds(1.5);
    ASSERT_LT(Angle(turret.turretController->swivel->Forward(), {0, 0, -1}), 5);

    // Sixty degrees up along x, the way a spot with a yaw of 90 faces: about (0.5, 0.87, 0).
    const Vec3 launch{std::cos(glm::radians(60.0f)), std::sin(glm::radians(60.0f)), 0};
    int launched = 0;
    std::vector<Ref<Bullet>> before(Gameplay().guidedBullets.begin(), Gameplay().guidedBullets.end());
    // Longer than a rack waits at the first level.
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames(1);
        for (const Ref<Bullet>& rocket : Gameplay().guidedBullets) {
            // Only rockets new in this frame are measured, because the steering soon bends the
            // others off the launch direction. For the same reason the list is renewed after each
            // frame.
            if (std::ranges::find(before, rocket) != before.end()) continue;
            EXPECT_LT(Angle(rocket->node().Forward(), launch), 15);
            ++launched;
        }
        before.assign(Gameplay().guidedBullets.begin(), Gameplay().guidedBullets.end());
    }
    // Without this, the test would pass even if no rocket had left.
    EXPECT_GT(launched, 0);
}

TEST_F(Turrets, AShowcaseFiresBlanksAndAWreckFallsApart) {
    LaunchIntoRun();
    const Enemy& enemy = Dummy({0, 0, 5});
    for (const TurretType type : {TurretType::Bullet, TurretType::Electric, TurretType::Rocket}) {
        TurretSpawner& spot = AddSpot(type);
        spot.Bought(1, true);
        // Set before any frame runs, so the turret never gets to fire in earnest at the enemy in
        // front of it.
        spot.turret->isSimulationModeActive = true;
        ASSERT_TRUE(game.RunUntil(3.1, [&] { return spot.turret->isSimulatingFireRightNow; }));
        EXPECT_FALSE(game.RunUntil(1, [] { return Gameplay().world->FindInChildren<Bullet>() != nullptr; }));
        EXPECT_EQ(ShowsBeam(*spot.turret), type == TurretType::Electric);

        // Held separately, because the spot has lost its turret after Destruct, while the head
        // must still exist and be more than 2 units up.
        const Ref<Node> head = spot.turret->turretController->head;
        spot.turret->turretController->Destruct();
        RunSeconds(0.3);
        EXPECT_FALSE(spot.turret);
        EXPECT_GT(head->Position().y, 2);
    }
    EXPECT_EQ(Lost(enemy), 0);
}

}  // namespace
