#include "game/combat/weapons/WeaponDragonBreath.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/combat/ActorDetector.h"
#include "game/combat/CharActor.h"
#include "game/core/RootManager.h"
#include "game/core/TolmoExtensions.h"
#include "game/ui/GUIManager.h"

namespace {

/// The time that the flame takes to reach its victims.
constexpr float burnDelay = 0.2f;

}  // namespace

void WeaponDragonBreath::Started() {
    RangedWeapon::Started();
    actorDetector = flameThrower->Get<ActorDetector>();
    flameArea = flameThrower->Get<Collider>();
    unstretchedArea = flameArea->Shape();
}

void WeaponDragonBreath::OnLateFrame() {
    if (IsInPlay()) StretchFlameToReach();
    // A death or a pause leaves the state as it is, and the flame must not roar on behind their screens.
    const bool shouldBurn = state == RangedWeaponState::Shoot && IsInPlay() && Time::Scale() > 0;
    if (std::exchange(isBurning, shouldBurn) != shouldBurn) UpdateFlameThrowerActivity(shouldBurn);
}

// The wielder aims as far as its reach, which the upgrade lengthens and a boss level makes 1.8 times as long: a flame
// of the kind's own length would roar on at a target beyond it.
void WeaponDragonBreath::StretchFlameToReach() {
    const float stretch = owner->GetAttackRange() / range();
    if (stretch <= 0 || stretch == flameStretch) return;
    flameStretch = stretch;
    ColliderShape area = unstretchedArea;
    area.center.z *= stretch;
    area.size.z *= stretch;
    flameArea->SetShape(area);
    if (jet) jet->SetLocalScale({1, 1, stretch});
}

void WeaponDragonBreath::UpdateFlameThrowerActivity(bool isActive) {
    if (!isActive) {
        StopEffects(*flameThrower);
        audioSource->Stop();
        return;
    }
    PlayEffects(*flameThrower);
    if (!RootManager::uiManager->IsSoundMuted() && !audioSource->IsPlaying()) audioSource->Play();
}

void WeaponDragonBreath::FireTo(CharActor& /*target*/, bool /*isCrossfire*/) {
    const float damage = GetAdjustedDamage();
    const Hit hit{.hitOwner = owner, .hittingObject = node()};
    for (const Ref<CharActor>& actor : actorDetector->actors) {
        if (!actor || actor->isDead() || actor->IsBelongToPlayer() == owner->IsBelongToPlayer()) continue;
        const auto burn = [actor, damage, hit] {
            actor->AffectedByFire();
            actor->GetHit(damage, hit);
        };
        CallAfter(actor, burn, burnDelay);
    }
    owner->ShotsFired(*this);
}
