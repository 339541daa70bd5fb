/*
 * Makes a hit visible and audible: a skin flash, a body sound, the bullet's own impact and blood.
 * GetHit calls DoDamageTakenEffect for each hit that got past evasion, and calls SpawnBlood itself
 * for some of those that do not kill. Impact effects are held back by canSpawnHitVfx, and splashes
 * are borrowed from a pool and given back by a timer.
 */
#include "game/base/Turret.h"
#include "game/combat/CharActor.h"
#include "game/combat/Player.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/AudioManager.h"
#include "game/core/services/PoolController.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float flashSeconds = 0.1f;
/// For what does not concern the player.
constexpr float backgroundVolume = 0.4f;
constexpr float impactSeconds = 1;
constexpr float impactPauseSeconds = 0.25f;
constexpr float bloodSeconds = 2;
constexpr float bloodVolume = 1.65f;

// The most direct source wins: the turret, then the bullet's owner. The player stands in when
// neither is known, and null is left when there is no player.
const Node* SourceOf(const Ref<Bullet>& bullet, const Ref<Turret>& turret) {
    if (turret) return &turret->node();
    if (bullet && bullet->owner) return &bullet->owner->node();
    return Gameplay().player ? &Gameplay().player->node() : nullptr;
}

}  // namespace

std::optional<Color> CharActor::GetDamageColorFor(BulletEffect effect) {
    switch (effect) {
        case BulletEffect::Fire: return Color{0.9f, 0.5f, 0.3f};
        case BulletEffect::Frost: return colors::cyan;
        case BulletEffect::Poison: return colors::green;
        case BulletEffect::Electric: return Color::Hex(0xFFEB04);
        // No colour of its own, so the damage number is shown without one.
        default: return std::nullopt;
    }
}

void CharActor::DoDamageTakenEffect(const Hit& hit, bool killed) {
    if (isPlayer()) RootManager::uiManager->Pulse(colors::red);
    TolmoExtensions::AnimateSkinColorFrom(renderer, skinColor, colors::white, flashSeconds);
    if (hit.hittingObject) {
        RootManager::audioManager->PlayGunShotSound("BodyHit", isPlayer() ? 1 : backgroundVolume);
        // The target point is taken at the player's own height; otherwise the body would tilt up
        // or down.
        if (killed && isPlayer()) node().LookAt(WithY(hit.hittingObject->Position(), node().Position().y));
    }
    if (hit.bullet) ShowImpactOf(*hit.bullet);
}

void CharActor::ShowImpactOf(const Bullet& bullet) {
    if (!bullet.hitSfxName.empty()) {
        const bool isPlayers = bullet.owner && bullet.owner->isPlayer();
        RootManager::audioManager->PlayGunShotSound(bullet.hitSfxName, isPlayers ? 1 : backgroundVolume);
    }
    // The flag allows one impact effect per actor each 0.25 seconds, so rapid fire does not pile
    // them up. The sound above is not limited by it.
    if (bullet.hitVfxName.empty() || !canSpawnHitVfx) return;
    Gameplay().SpawnVfx(bullet.hitVfxName, centerPosition->Position(), impactSeconds, {.usePooling = true});
    canSpawnHitVfx = false;
    CallAfter(*this, [this] { canSpawnHitVfx = true; }, impactPauseSeconds);
}

void CharActor::SpawnBlood(Ref<Bullet> bullet, Ref<Turret> turret, bool isKill) {
    const char* name = isKill ? "Blood" : "BloodOnHit";
    // A reused splash stays among the pool's objects while it shows.
    Node& splash = Gameplay().poolController->Get(name, centerPosition->Position(), false, false);
    if (const Node* source = SourceOf(bullet, turret))
        splash.SetEulerAngles({0, TolmoExtensions::GetDirectionFrom(*source, node()), 0});
    if (isKill) splash.SetLocalScale(splash.LocalScale() * node().LocalScale().x);

    RootManager::audioManager->PlayGunShotSound("Blood", bloodVolume);
    // The timer belongs to the splash and captures nothing of this actor, so the splash is
    // returned even when the actor is gone within the two seconds.
    CallAfter(splash, [name, &splash] { Gameplay().poolController->JunkObject(name, splash); }, bloodSeconds,
              {.tag = PoolController::JunkTag(splash)});
}
