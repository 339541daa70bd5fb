#pragma once

#include "engine/nav/NavAgent.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "support/RunTest.h"

/// A shooting range: the player in a run, and enemies that stand still and take it.
class RangeTest : public RunTest {
protected:
    static constexpr float dummyHp = 10000;

    void SetUp() override { LaunchIntoRun(); }

    /// Its damage is that of its kind: of the quality it only has the abilities.
    template <class T = RangedWeapon>
    static T& Hold(WeaponType type, ItemQuality quality = ItemQuality::Common) {
        CharEquipment& equipment = *Hero().equipment;
        equipment.EquipItem(type, quality, 0);
        for (const Ref<Weapon>& weapon : {equipment.rightHandWeapon, equipment.leftHandWeapon}) {
            if (weapon) weapon->qualityAndLevelDmgMultiplier = 1;
        }
        return equipment.rightHandWeapon->node().Get<T>();
    }

    /// The player still chooses targets, but its weapons do not hear of them.
    static void HoldFire(bool hold = true) { Hero().inputController->SetEnabled(!hold); }

    CharActor& Dummy(Vec3 position, std::string_view name = "ZombieEnemy7") {
        Enemy& enemy = SpawnEnemy(name, position);
        RunFrames(1);
        enemy.SetEnabled(false);
        enemy.pathfinder->SetEnabled(false);
        enemy.Weapon()->SetEnabled(false);
        enemy.rigidbody->SetKinematic(true);
        enemy.node().SetPosition(position);
        enemy.actor->hpBarController->SetMaxHp(dummyHp);
        return *enemy.actor;
    }

    static float Loss(const CharActor& actor) {
        return actor.hpBarController->maxHp - actor.hpBarController->currentHp;
    }

    bool RunUntilHurt(const CharActor& actor, double seconds = 4) {
        const float before = Loss(actor);
        return game.RunUntil(seconds, [&] { return Loss(actor) > before; });
    }

    static void Upgrade(UpgradeType type, int levels = 1) {
        for (int i = 0; i < levels; ++i) Gameplay().upgradeUi->UpgradeLevelUp(type);
    }

    /// Oldest first.
    template <class T = Bullet>
    static std::vector<Ref<T>> InWorld() {
        return Gameplay().world->FindAllInChildren<T>();
    }
};
