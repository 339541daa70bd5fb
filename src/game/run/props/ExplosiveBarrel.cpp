/*
 * Marks a barrel's blast area at the first hit and sets off the blast when the barrel breaks. Both
 * steps use `blastRadius`, so the area shown matches the blast.
 */
#include "game/run/props/ExplosiveBarrel.h"

#include "game/combat/CharActor.h"
#include "game/combat/DangerZoneController.h"
#include "game/run/GameplayManager.h"
#include "game/run/world/WorldController.h"

namespace {

constexpr float blastRadius = 3;
constexpr float shareOfHpTaken = 0.35f;

}  // namespace

void ExplosiveBarrel::HitTaken(bool) {
    // Later hits find the zone in place and do not stack another.
    if (activeDangerZone) return;
    activeDangerZone =
        Gameplay().SpawnDangerZone(node().Position(), DangerZoneController::permanent, blastRadius, &node()).node();
}

void ExplosiveBarrel::Broken() {
    // The zone was spawned as permanent, so it has to be taken away here.
    Destroy(activeDangerZone);
    WorldController::ExplodeArea(actor->centerPosition->Position(), {.radius = blastRadius,
                                                                     .damage = shareOfHpTaken,
                                                                     .canHitPlayer = true,
                                                                     .canHitEnemy = true,
                                                                     .explodingObject = node()});
}
