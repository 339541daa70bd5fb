/*
 * Keeps the list of ground warnings for its subclasses, and scales their blows by `multiplier`.
 * Pinning and aiming come in pairs of calls, where the second must undo the first.
 */
#include "game/enemies/bosses/ZoningBoss.h"

#include "game/combat/DangerZoneController.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float warningSeconds = 10;
constexpr float warningRadius = 5;

}  // namespace

void ZoningBoss::Awaked() {
    canLookAtPlayer = true;
    CanBeMoved(false);
    // Shrinks a minion's blows.
    if (isMinion) multiplier *= minionMultiplier;
    Boss::Awaked();
}

void ZoningBoss::OnSpawnComplete() {
    canLookAtPlayer = false;
    CanBeMoved(true);
    Boss::OnSpawnComplete();
}

void ZoningBoss::BeginAimedAttack() {
    BeginSpecialAttack();
    isCustomAttackWithRotation = true;
}

void ZoningBoss::EndAimedAttack() {
    EndSpecialAttack();
    isCustomAttackWithRotation = false;
}

void ZoningBoss::AddDangerZone(Vec3 center) {
    dangerZones.emplace_back(Gameplay().SpawnDangerZone(center, warningSeconds, warningRadius).node());
}

void ZoningBoss::ClearDangerZones() {
    for (const Ref<Node>& zone : dangerZones) Destroy(zone);
    // Emptied as well, so that a second call finds nothing to destroy.
    dangerZones.clear();
}

void ZoningBoss::HitGround(Vec3 center, float radius, float effectScale) {
    RaiseDust(center, effectScale * multiplier);
    // With a multiplier of 0.5, a radius of 3 becomes 1.5 and the damage is halved.
    DamageNearby(center, radius * multiplier, Damage() * multiplier);
}
