#pragma once

#include "game/combat/weapons/Weapon.h"

class TrailRenderer;

enum class MeleeWeaponState { Idle, Hit };

/// A weapon that is swung at whoever stands in front of its owner. It swings by itself at a target within reach;
/// enemies also force a swing when they have wound up.
class MeleeWeapon : public Weapon {
public:
    /// The latest impact after a swing has begun, and the shortest time between two swings.
    static constexpr float HIT_TIME = 0.5f;
    // How far ahead of the owner the spheres lie in which it hits and in which it notices its target.
    static constexpr float HIT_DMG_DISTANCE_FROM_CHAR = 2;
    static constexpr float HIT_PLAYER_DETECT_DISTANCE_FROM_CHAR = 1.35f;
    static constexpr float HIT_ENEMY_DETECT_DISTANCE_FROM_CHAR = 1;

    /// May be empty.
    Ref<TrailRenderer> trail;
    MeleeWeaponState state = MeleeWeaponState::Idle;

    explicit MeleeWeapon(WeaponType weaponType) : Weapon(weaponType) {}

    bool CanAttack() const override { return Weapon::CanAttack() && CanHitEnemy(); }
    bool IsIdleAtTheMoment() const override { return state == MeleeWeaponState::Idle && !isInHitDelay; }
    float GetAdjustedDamage() const override;

    /// Starts a swing if it can attack, or is forced to, and has been re-armed.
    void UpdateWeaponState(bool forced);
    /// Whether there is a current target within reach.
    bool CanHitEnemy() const;

private:
    void Updated() override { UpdateWeaponState(false); }

    float SwingSeconds() const;
    Routine HitTo(Ref<CharActor> target);
    void ShowTrail(float impactDelay);
    void Strike(Ref<CharActor> target);
    /// Fills `victims` with the actors of the other side in front of the owner.
    void FindVictims();
    Vec3 AheadOfOwner(float distance) const;

    bool isInHitDelay = false;
    /// Kept, so that a blow allocates nothing.
    std::vector<Ref<CharActor>> victims;
};
