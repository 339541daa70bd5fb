/*
 * Collects the character's components once, at creation, and forwards a few requests to them, so
 * callers need not know the components. The methods rely on `OnCreate` having run, and
 * `RefillMagazines` also on `ammoDisplay`, which is set from outside.
 */
#include "game/combat/PlayerParts.h"
#include "game/combat/weapons/RangedWeapon.h"

void Player::OnCreate() {
    const Node& root = node();
    movement = root.Get<CharMovement>();
    animator = root.Get<CharAnimator>();
    interactor = root.Get<CharInteractor>();
    equipment = root.Get<CharEquipment>();
    actor = root.Get<CharActor>();
    attacker = root.Get<CharAttacker>();
    inputController = root.Get<CharInputController>();
    rigidbody = root.Get<RigidBody>();
    coinMagnet = root.FindInChildren<CoinMagnetController>();
    aimController = root.FindInChildren<AimController>();
}

ActorStats& Player::Stats() {
    return actor->stats;
}

float Player::WeaponDps() const {
    // An empty right hand counts as 0, and the left hand's weapon is not asked.
    return equipment->rightHandWeapon ? equipment->rightHandWeapon->GetAdjustedDps() : 0;
}

void Player::UnEquipItem(const ShopItem& item) {
    equipment->UnEquipItem(item);
}

void Player::RefillMagazines() {
    if (!equipment->rightHandWeapon) return;
    equipment->rightHandWeapon->UpdateAmmoCount();
    if (equipment->leftHandWeapon) equipment->leftHandWeapon->UpdateAmmoCount();
    // A weapon without a magazine has no count to show, as when it is put on.
    if (dynamic_cast<const RangedWeapon*>(equipment->rightHandWeapon.Get())) {
        ammoDisplay->SetMaxAmmo(equipment->rightHandWeapon->GetAmmoCount());
    }
}

void Player::RaiseMaxHpByShare(float share) {
    // The share is of the equipped maximum, so raises do not compound: at 200, two of 0.1 add 20
    // each.
    actor->hpBarController->AddToMaxHp(equipment->equippedMaxHp * share, true);
}
