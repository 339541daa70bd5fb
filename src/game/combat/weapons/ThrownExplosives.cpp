/*
 * Ends the flight of a thrown weapon in a blast. Both weapons let RangedWeapon finish the
 * projectile first and then call the shared Explode, which reads side and plain damage from the
 * payload. The Molotov also spawns a fire field, which takes its side from the same payload and
 * removes itself.
 */
#include "game/combat/weapons/ThrownExplosives.h"

#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/core/services/AudioManager.h"
#include "game/run/GameplayManager.h"
#include "game/run/loot/GroundInteractableController.h"
#include "game/run/world/WorldController.h"

namespace {

constexpr float blastRadius = 3;
/// Of the victim's hit points.
constexpr float sharePerUpgradeLevel = 0.3f;

constexpr float fieldSeconds = 1.35f;
constexpr float fieldShrinkSeconds = 1;
constexpr float fieldEndScale = 0.01f;

}  // namespace

void ThrownExplosive::Explode(Vec3 position, bool isHeard) {
    // A weapon made by an upgrade ignores the payload's damage and takes a share of the victim's
    // hit points: level 2 gives 2 * 0.3 = 0.6.
    const bool isFromUpgrade = upgradeSpawnedWeaponLevel > 0;
    const float share = static_cast<float>(upgradeSpawnedWeaponLevel) * sharePerUpgradeLevel;
    WorldController::ExplodeArea(position, {.radius = blastRadius,
                                            .damage = isFromUpgrade ? share : payload.damage,
                                            .canHitPlayer = !payload.isOnPlayerSide,
                                            .canHitEnemy = payload.isOnPlayerSide,
                                            .explosionOwner = owner,
                                            .explodingObject = node(),
                                            .isDamagePercentage = isFromUpgrade,
                                            .sfxOn = isHeard});
}

void WeaponGrenade::DoOnProjectileEnd(Vec3 contactPoint) {
    RangedWeapon::DoOnProjectileEnd(contactPoint);
    Explode(contactPoint, true);
}

void WeaponMolotov::DoOnProjectileEnd(Vec3 contactPoint) {
    RangedWeapon::DoOnProjectileEnd(contactPoint);
    RootManager::audioManager->PlaySfx("MolotovCrash");
    // The blast is silent because the crash has just been played in its place.
    Explode(contactPoint, false);

    Node& field = Gameplay().Spawn("FireField", node().Position());
    field.Get<GroundInteractableController>().isOwnedByPlayerSide = payload.isOnPlayerSide;
    // The field burns at full size for 1.35 seconds, shrinks for 1 and is destroyed after 2.35.
    tween::Scale(field, fieldEndScale, fieldShrinkSeconds).Delay(fieldSeconds).OnComplete([&field] { Destroy(field); });
}
