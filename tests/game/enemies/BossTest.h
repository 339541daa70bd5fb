/*
 * Cuts a spawned boss down to chosen special attacks, so that a test knows what it can show. The
 * test then follows the boss's animation flag up and down, and can gather the projectiles in the
 * world meanwhile.
 */
#pragma once

#include "ArenaTest.h"
#include "engine/anim/Animator.h"
#include "game/combat/projectiles/EnemyProjectile.h"
#include "game/enemies/bosses/Boss.h"

/// The arena, with short ways to make an animated boss show one attack.
class BossTest : public ArenaTest {
protected:
    static constexpr float bossDamage = 0.25f * heroHp;

    /// It stays where it is and knows only these special attacks.
    static Boss& SpawnBoss(std::string_view name, std::vector<int> attacks, Vec3 position) {
        Boss& boss = *SpawnEnemy(name, position).AsInGameBoss();
        boss.canFollowPlayer = false;
        // With attacks {2}, settings of index 0 or 1 go and those of index 2 stay; an empty list
        // removes them all.
        std::erase_if(boss.specialAttackSettings, [&](const BossSpecialAttackSettings& attack) {
            return std::ranges::count(attacks, attack.specialAttackIndex) == 0;
        });
        return boss;
    }

    static std::vector<Ref<EnemyProjectile>> Shots() { return Gameplay().world->FindAllInChildren<EnemyProjectile>(); }

    // Walks a copy of the list, so a death that changes the enemies cannot upset the loop. Null
    // spares none.
    static void KillAllBut(const Boss* boss) {
        for (const Ref<CharActor>& actor : std::vector(Gameplay().enemies)) {
            if (actor->enemy.Get() != boss) actor->HandleDeath({.isFromDeletion = true});
        }
    }

    void AwaitStart(const Boss& boss) {
        SecondsUntil([&] { return boss.isSpecialAttackAnimActive; });
    }
    // The flag is also down before an attack begins, so call AwaitStart first.
    void AwaitEnd(const Boss& boss) {
        SecondsUntil([&] { return !boss.isSpecialAttackAnimActive; });
    }
};
