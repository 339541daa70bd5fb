#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/combat/weapons/WeaponKind.h"

class CharActor;
struct ShopItem;
struct WeaponPresentable;

/// What every weapon shares: its kind, its item's rank, its owner and its target. It is the root of the template named
/// after its kind, and belongs to the hand that holds it. It only acts for a living owner during a run.
class Weapon : public Behaviour {
public:
    Ref<CharActor> owner;
    /// Both are written every frame by whoever steers the owner.
    Ref<CharActor> currentTarget;
    bool isAttackingByInput = false;
    /// One of the two of a dual weapon.
    bool isDualHandled = false;
    /// Above 0 for a weapon that an upgrade has made in order to throw it.
    int upgradeSpawnedWeaponLevel = 0;
    /// Null before the first frame, and for a kind that the catalogue lacks.
    const WeaponPresentable* weaponPresentable = nullptr;

    ItemQuality quality = ItemQuality::Common;
    int qualityLevel = 0;
    int level = 1;
    float qualityAndLevelDmgMultiplier = 1;
    /// The bonuses in force, that of the highest quality first.
    std::vector<WeaponAbility> abilities;

    const WeaponKind& Kind() const { return *kind; }
    WeaponType weaponType() const { return kind->weaponType; }
    WeaponFamilyType weaponFamilyType() const { return kind->weaponFamilyType; }
    float dps() const { return kind->dps; }
    float attackCd() const { return kind->attackCd; }
    float range() const { return kind->range; }

    /// Called once by the equipment, when the owner is set.
    virtual void Equipped() {}
    virtual bool CanAttack() const { return currentTarget && isAttackingByInput; }
    virtual bool IsIdleAtTheMoment() const = 0;
    /// Of one shot or strike.
    virtual float GetAdjustedDamage() const = 0;
    /// Before multipliers.
    virtual float GetBaseDamage() const { return kind->GetBaseDamage(); }
    /// Fills the magazine, if there is one.
    virtual void UpdateAmmoCount() {}

    void SyncWith(const ShopItem& item);
    void ResetQualityStats();

    float finalDps() const { return dps() * qualityAndLevelDmgMultiplier; }
    /// With the owner's `Damage` stat.
    float GetAdjustedDps() const;
    /// The factor on the player's cooldowns.
    float GetFireRateMultiplier() const;
    // Both include the player's talents.
    int GetProjectileCount() const;
    int GetAmmoCount() const;

    // The matching ability of the highest level, or null.
    const WeaponAbility* Ability(SpecialBulletEffect effect) const;
    const WeaponAbility* Ability(WeaponAbilityType type) const;
    /// Whether an ability of that type acts now. Asking rolls its chance or starts its lock.
    bool Can(WeaponAbilityType type);

protected:
    explicit Weapon(WeaponType weaponType) : kind(&WeaponKind::Of(weaponType)) {}

    /// In the first frame, when there is an owner.
    virtual void Started() {}
    virtual void Updated() {}
    virtual void FixedUpdated() {}
    virtual bool PassesTrigger(const WeaponAbility&) { return true; }

    /// Its owner lives, in a run.
    bool IsInPlay() const;
    bool IsHeldByPlayer() const;
    /// The factor on the player's damage while it is badly hurt.
    float RageMultiplier() const;
    /// How much harder than at the start the owner, an enemy or a soldier, hits in this chapter.
    float ChapterStrength() const;
    /// The further actors that one of the owner's attacks may hit.
    int Penetration() const;

private:
    void OnFirstFrame() final;
    void OnFrame() final;
    void OnPhysicsStep() final;

    void UpdateAbilities() { abilities = kind->AbilitiesAt(quality); }

    const WeaponKind* kind;
};
