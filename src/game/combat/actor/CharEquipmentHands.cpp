/*
 * Puts weapons into a character's hands and keeps the hand poses and animator flags in step with
 * them. TakeInHand replaces both weapons, then UpdateWeaponAnimationState sets the flags and ends
 * in FixWeaponTransform, which poses the holder nodes rather than the weapons. Since a pose
 * depends on both weapon and movement state, CharMovement calls FixWeaponTransform again when its
 * state changes.
 */
#include "engine/math/Enum.h"
#include "engine/render/ModelRenderer.h"
#include "game/combat/PlayerParts.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/run/GameplayManager.h"
#include "game/ui/catalogue/ItemPresentable.h"

namespace {

void Take(Node& holder, const HandPose& pose) {
    holder.SetLocalEuler(pose.localRotation);
    holder.SetLocalPosition(pose.localPosition);
}

// Destroys the whole node, so the model goes with the weapon. An empty hand is accepted.
void Drop(Ref<Weapon>& weapon) {
    if (weapon) Destroy(weapon->node());
    weapon = nullptr;
}

}  // namespace

void CharEquipment::TakeInHand(const ShopItemPtr& item, const WeaponPresentable& row) {
    // Both hands are emptied first, so going from a dual weapon to a single one leaves nothing in
    // the left hand.
    Drop(rightHandWeapon);
    Drop(leftHandWeapon);
    rightHandWeapon = CreateWeapon(item, row, Hand::Right);
    if (row.isDualWeapon) {
        leftHandWeapon = CreateWeapon(item, row, Hand::Left);
        // Set after CreateWeapon has already called Equipped on both weapons, so Equipped cannot
        // rely on it.
        rightHandWeapon->isDualHandled = leftHandWeapon->isDualHandled = true;
    }
    UpdateWeaponAnimationState();
}

Weapon& CharEquipment::CreateWeapon(const ShopItemPtr& item, const WeaponPresentable& row, Hand hand) {
    const Ref<Node> holder = hand == Hand::Right ? weaponParent : leftHandWeaponParent;
    auto& weapon = Instantiate<Weapon>(Gameplay().prefabs[EnumName(row.weaponType)], {.parent = holder.Get()});
    // The owner must be in place before SyncWith and Equipped run.
    weapon.owner = actor;
    KeepColorsOfHolder(weapon.node());
    weapon.SyncWith(*item);
    weapon.Equipped();
    return weapon;
}

void CharEquipment::KeepColorsOfHolder(const Node& weapon) const {
    if (!actor || actor->renderer.empty()) return;
    // The first model of the actor speaks for all of them. Without an actor or models, the weapon
    // keeps its prefab's value.
    const float kept = actor->renderer.front()->material.keepsOwnColors;
    for (const Ref<ModelRenderer>& model : weapon.FindAllInChildren<ModelRenderer>())
        model->material.keepsOwnColors = kept;
}

void CharEquipment::UpdatePlayerWidgets() const {
    const Player& player = node().Get<Player>();
    if (player.rangeArea) player.rangeArea->UpdateRange();
    if (player.ammoDisplay && dynamic_cast<RangedWeapon*>(rightHandWeapon.Get())) {
        player.ammoDisplay->SetMaxAmmo(rightHandWeapon->GetAmmoCount());
    }
}

void CharEquipment::UpdateWeaponAnimationState() {
    if (!animator) return;
    using enum WeaponFamilyType;
    const bool isDual = isDualWeaponActive();
    const auto holds = [&](WeaponFamilyType family) {
        return !isDual && rightHandWeapon && rightHandWeapon->weaponFamilyType() == family;
    };
    animator->SetAnimation(AnimationType::DualWeapon, isDual);
    // A melee weapon raises PistolState as well as MeleeState. With dual weapons the four family
    // flags are all false.
    animator->SetAnimation(AnimationType::PistolState, holds(Pistol) || holds(Melee));
    animator->SetAnimation(AnimationType::MeleeState, holds(Melee));
    animator->SetAnimation(AnimationType::RifleState, holds(Rifle));
    animator->SetAnimation(AnimationType::ThrowableState, holds(Throwable));
    if (auto* aim = node().Find<AimController>(); aim && !isDual) aim->ResetHands();

    const Ref<CharMovement> movement = actor ? actor->movement : nullptr;
    if (movement) movement->UpdateAnimationRegardingCharState();
    // A character without movement is posed as if idle.
    FixWeaponTransform(movement ? movement->currentState : CharState::Idle);
}

void CharEquipment::FixWeaponTransform(CharState state) {
    if (isDualWeaponActive()) {
        Take(*weaponParent, dualWeap_Right);
        Take(*leftHandWeaponParent, dualWeap_Left);
    } else if (rightHandWeapon) {
        Take(*weaponParent, PoseFor(state, rightHandWeapon->weaponFamilyType()));
    }
}

// Melee and throwable weapons have no attack pose and fall back to idle: Attack gives shoot_rifle
// for a rifle but idle_melee for a melee weapon.
const HandPose& CharEquipment::PoseFor(CharState state, WeaponFamilyType family) const {
    const bool runs = state == CharState::Run;
    const bool attacks = state == CharState::Attack;
    switch (family) {
        case WeaponFamilyType::Melee: return runs ? run_melee : idle_melee;
        case WeaponFamilyType::Pistol: return runs ? run_pistol : attacks ? shoot_pistol : idle_pistol;
        case WeaponFamilyType::Rifle: return runs ? run_rifle : attacks ? shoot_rifle : idle_rifle;
        case WeaponFamilyType::Throwable: return runs ? run_throw : idle_throw;
    }
    // A new weapon family needs its own case above, or posing it ends here.
    throw std::out_of_range("no such weapon family");
}
