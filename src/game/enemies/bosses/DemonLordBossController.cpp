/*
 * Hands the summoning and the arc of shots to inherited routines, and runs the line of blasts in a
 * routine of its own. That routine first lays its warnings one after another in `dangerZones`,
 * then turns those that are left into blasts. Dying clears whatever the list still holds.
 */
#include "game/enemies/bosses/DemonLordBossController.h"

#include "game/run/GameplayManager.h"

namespace {

constexpr BossSpecialAttackSettings line{.specialAttackIndex = 0, .maxDistance = 20};
constexpr BossSpecialAttackSettings summon{.specialAttackIndex = 1, .maxDistance = 20, .maxOccurrances = 2};
constexpr BossSpecialAttackSettings arc{.specialAttackIndex = 2, .maxDistance = 20};
constexpr BossSpecialAttackSettings minionLine{.specialAttackIndex = 0, .maxDistance = 2};

constexpr int blasts = 10;
constexpr float blastSpacing = 5;
constexpr float blastRadius = 5;
constexpr float blastEffectScale = 3;
constexpr float flameSeconds = 1;
constexpr float secondsBetweenWarnings = 0.1f;
constexpr int summons = 6;
constexpr float arcLift = 1.35f;

}  // namespace

void DemonLordBossController::Awaked() {
    specialAttackSettings = isMinion ? std::vector{minionLine} : std::vector{line, summon, arc};
    ZoningBoss::Awaked();
}

void DemonLordBossController::Die(bool isFromExplosion, bool isFromDeletion, bool isCheat) {
    Boss::Die(isFromExplosion, isFromDeletion, isCheat);
    // Death stops the line's routine, so the warnings it has already laid would otherwise stay
    // behind.
    ClearDangerZones();
}

Routine DemonLordBossController::BlastLine() {
    // Taken once, so the line stays straight even if the boss turns while the warnings appear.
    const Vec3 step = node().Forward() * blastSpacing;
    for (int i = 1; i <= blasts; ++i) {
        // Starts at 1, which puts the warnings 5, 10 and so on up to 50 ahead of the boss.
        AddDangerZone(node().Position() + step * static_cast<float>(i));
        co_await Seconds(secondsBetweenWarnings);
    }
    co_await Seconds(secondsBetweenWarnings);
    // There is no wait in this loop, so all the blasts go off together, about 1.1 seconds after
    // the first warning.
    for (const Ref<Node>& zone : std::exchange(dangerZones, {})) {
        if (!zone) continue;
        HitGround(zone->Position(), blastRadius, blastEffectScale);
        Gameplay().SpawnVfx("Hellfire", zone->Position(), flameSeconds, {.scale = multiplier});
        Destroy(zone);
    }
}

void DemonLordBossController::Attack02_OnStart() {
    BeginSpecialAttack();
    MarkSummons(summons, "BehemothSummonEffect");
}

void DemonLordBossController::Attack03_OnExecute() {
    Start(LaunchArc({.projectile = "DemonLordProjectile",
                     .count = 20,
                     .startLift = arcLift,
                     .range = 50,
                     .targetLift = arcLift,
                     .flightSeconds = attackDuration * 3,
                     .lingerSeconds = 1}));
}
