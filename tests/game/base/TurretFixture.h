/*
 * Puts turret spots and motionless enemies around one site and measures what the enemies lose. The
 * nodes made through AddSpot and Dummy are kept in one list, which ClearField empties so that a
 * test can go on with another turret on the same ground. Both need the world of a launched run.
 */
#pragma once

#include "content/base/TurretSpot.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/core/RemoteConfigsLoader.h"
#include "support/RunTest.h"

/// Turrets and enemies that stand still, on open ground beyond the reach of the player's gun.
class TurretFixture : public RunTest {
protected:
    static constexpr Vec3 site{0, 0, 24};
    static constexpr float dummyHp = 10000;

    TurretSpawner& AddSpot(TurretType type, float yaw = 0, Vec3 at = site, int uid = 900) {
        const Template spot("Site", [=](Node& root) { AddTurretSpot(root, at, yaw, uid, type); });
        placed.emplace_back(Instantiate(spot, {.parent = Gameplay().world.Get()}));
        return *placed.back()->FindInChildren<TurretSpawner>();
    }

    /// Returns once it has risen.
    Turret& Build(TurretType type, int level) {
        TurretSpawner& spot = AddSpot(type);
        spot.Bought(level, true);
        RunSeconds(1.6);
        return *spot.turret;
    }

    /// At that offset from the site.
    Enemy& Dummy(Vec3 offset) {
        Enemy& enemy = SpawnEnemy("ZombieEnemy1", site + offset);
        enemy.canFollowPlayer = false;
        placed.emplace_back(enemy.node());
        // No turret may choose before the scene is set.
        GameplayManager::PauseGame(true);
        // The one frame run here is paused, so dummies placed one after another all stand before a
        // turret can pick among them.
        RunFrames(1);
        GameplayManager::PauseGame(false);
        enemy.SetEnabled(false);
        enemy.StopBotEntirely();
        enemy.rigidbody->SetKinematic(true);
        enemy.actor->hpBarController->maxHp = enemy.actor->hpBarController->currentHp = dummyHp;
        return enemy;
    }

    // Holds only for an enemy whose hit points were set to dummyHp: with 9990 left, it has lost
    // 10.
    static float Lost(const Enemy& enemy) { return dummyHp - enemy.actor->hpBarController->currentHp; }

    static void SetMultipliersToOne() {
        Waves().enemyChapterHpMultiplier = 1 / RemoteConfigsLoader::BalanceConfig().HealthMultiplier;
        Waves().enemyMaxProgressHpMultiplier = 1;
        Gameplay().chapterPriceMultiplier = 1;
    }

    void ClearField() {
        // An enemy spawned without Dummy is not in this list, so the test that spawned it has to
        // destroy it.
        for (const Ref<Node>& node : std::exchange(placed, {})) Destroy(node);
        for (const Ref<Bullet>& bullet : Gameplay().world->FindAllInChildren<Bullet>()) bullet->DestroyBullet();
        Gameplay().enemies.clear();
        RunFrames(1);
    }

private:
    std::vector<Ref<Node>> placed;
};
