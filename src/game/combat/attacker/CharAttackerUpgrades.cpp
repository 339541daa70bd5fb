/*
 * Runs the attacker's timed upgrades: volleys of thrown weapons, homing arrows, magical swords and
 * a ring of holy spears. The Handle methods are made to be called again and again, and each
 * returns at once while its upgrade is locked, empty or waiting. Arrows and swords wait on a flag
 * that a delayed call clears, volleys on a flag and then on a tagged timer. The spears move
 * themselves, but read the ring's angle and hover from fields advanced here.
 */
#include "engine/scene/Time.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAttacker.h"
#include "game/combat/CharEquipment.h"
#include "game/combat/projectiles/HolySpearController.h"
#include "game/combat/projectiles/HomingArrowController.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/TolmoExtensions.h"
#include "game/run/GameplayManager.h"
#include "game/run/upgrades/UpgradeConstants.h"
#include "game/run/upgrades/UpgradeUIController.h"
#include "game/run/world/WorldController.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr CallTag UPGRADE_THROWABLE_WEAPON_TIMER = "Upgrade_Throwable_Weapon_Timer";
/// Seconds' worth of the weapon's damage.
constexpr float swordDamageSeconds = 4;

constexpr float spearDegreesPerSecond = 50;
constexpr float spearHoverRate = 2;

int LevelOf(UpgradeType upgrade) {
    return Gameplay().upgradeUi->upgradeLevels[upgrade];
}

// Weapons without a throw upgrade count as level 0, for which Throw makes nothing.
int ThrowLevelOf(WeaponType weapon) {
    switch (weapon) {
        case WeaponType::Knife: return LevelOf(UpgradeType::ThrowKnife);
        case WeaponType::Molotov: return LevelOf(UpgradeType::ThrowMolotov);
        case WeaponType::Grenade: return LevelOf(UpgradeType::ThrowGrenade);
        default: return 0;
    }
}

}  // namespace

Ref<CharActor> CharAttacker::WeaponTarget() const {
    return equipment->rightHandWeapon ? equipment->rightHandWeapon->currentTarget : nullptr;
}

void CharAttacker::HandleThrowableUpgrade() {
    // The flag covers the volley itself and the tagged timer covers the wait after it, so both
    // must be clear before a new volley starts.
    if (upgradeThrowableWeapons.empty() || isThrowableUpgradeInProgress) return;
    if (IsCallActive(UPGRADE_THROWABLE_WEAPON_TIMER) || !WeaponTarget()) return;
    isThrowableUpgradeInProgress = true;
    throwsInVolley = 0;
    // Of the list as it is now: it may grow before the last throw.
    const std::size_t count = upgradeThrowableWeapons.size();
    for (std::size_t index = 0; index < count; ++index) {
        // The index serves as the delay in seconds, so three weapons are thrown at 0, 1 and 2
        // seconds.
        CallAfter(*this, [this, index, count] { ThrowInVolley(index, count); }, static_cast<float>(index));
    }
}

void CharAttacker::ThrowInVolley(std::size_t index, std::size_t count) {
    // The target is read afresh for each throw, since the weapon may have changed or lost it in
    // the meantime. A throw without a target is skipped, not postponed.
    if (const Ref<CharActor> target = WeaponTarget()) {
        Throw(upgradeThrowableWeapons.at(index), *target);
        ++throwsInVolley;
    }
    // Only the last call of the volley goes on to close it, whether or not it threw anything.
    if (index + 1 < count) return;
    isThrowableUpgradeInProgress = false;
    // With no throw made there is no wait, so a new volley can start as soon as there is a target.
    if (throwsInVolley == 0) return;
    // A whole wait after a volley in which every throw had a target.
    const float seconds = UpgradeConstants::UPGRADE_THROWABLE_WEAPON_TIME * static_cast<float>(throwsInVolley) /
                          static_cast<float>(count);
    // The callback is empty because only the tag matters: IsCallActive finds it until the wait is
    // over. Two throws out of three wait two thirds of the full time.
    CallAfter(*this, {}, seconds, {.tag = UPGRADE_THROWABLE_WEAPON_TIMER});
}

void CharAttacker::Throw(WeaponType throwableWeapon, CharActor& target) {
    const int level = ThrowLevelOf(throwableWeapon);
    if (level <= 0) return;
    const WeaponPresentable& row = *RootManager::uiManager->GetWeaponPresentableFrom(throwableWeapon);
    const ShopItemPtr item = ShopItem::Create(row.uid, ItemType::Weapon, ItemQuality::Rare, 1);
    auto& weapon = equipment->CreateWeapon(item, row, Hand::Right).node().Get<RangedWeapon>();
    // The level has to be on the new weapon before it is thrown.
    weapon.upgradeSpawnedWeaponLevel = level;
    weapon.ThrowTo(target);
}

void CharAttacker::HandleHomingArrowUpgrade() {
    // The exchange raises the flag and tells whether it was already up. It comes last, so a locked
    // upgrade never starts a delay.
    if (!isHomingArrowUnlocked || std::exchange(isHomingArrowInDelay, true)) return;
    CreateHomingArrow();
    const float cooldown = UpgradeConstants::HomingArrowInterval(LevelOf(UpgradeType::HomingArrow));
    CallAfter(*this, [this] { isHomingArrowInDelay = false; }, cooldown);
}

void CharAttacker::CreateHomingArrow() {
    Gameplay().Spawn("HomingArrow", actor->centerPosition->Position()).Get<HomingArrowController>().owner = this;
}

void CharAttacker::HandleMagicalSwordUpgrade() {
    if (!isMagicalSwordUnlocked || !equipment->rightHandWeapon || std::exchange(isMagicalSwordInDelay, true)) return;
    // At 50 damage per second the swords get 4 * 50 = 200.
    WorldController::SwordRaiseAround(*actor, swordDamageSeconds * equipment->rightHandWeapon->GetAdjustedDps());
    const float cooldown = UpgradeConstants::MagicalSwordInterval(LevelOf(UpgradeType::MagicalSword));
    CallAfter(*this, [this] { isMagicalSwordInDelay = false; }, cooldown);
}

void CharAttacker::HandleHolySpearSystem() {
    if (holySpears.empty()) return;
    // At 50 degrees per second the ring turns once in 7.2 seconds. Repeat wraps the angle so that
    // it does not grow without end.
    spearActiveDegree = Repeat(spearActiveDegree + spearDegreesPerSecond * Time::Delta(), 360);
    spearHoverDegree = Repeat(spearHoverDegree + spearHoverRate * Time::Delta(), 360);
    spearActiveHoverY = std::sin(spearHoverDegree);
}

void CharAttacker::CreateHolySpear() {
    Node& spear = Gameplay().Spawn("HolySpear", actor->centerPosition->Position());
    spear.SetEulerAngles({90, 0, 0});
    holySpears.emplace_back(spear.Get<HolySpearController>());
    const int count = static_cast<int>(holySpears.size());
    // Every spear gets a new place, as the gaps shrink with each addition: two spears stand 180
    // degrees apart, three 120.
    for (int index = 0; index < count; ++index) holySpears[index]->UpdateSpearIndex(*this, index, count);
}
