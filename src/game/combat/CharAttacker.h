#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "game/combat/Hand.h"
#include "game/combat/weapons/WeaponType.h"

class CharActor;
class CharAnimator;
class CharEquipment;
class CharInputController;
class CharInteractor;
class Enemy;
class HolySpearController;
enum class PlayerUltiType;

/// Chooses whom the player attacks, and runs the weapons that upgrades add. The weapons in its hands decide for
/// themselves when to fire. On the player's root; its source files are in attacker/, one for each heading below.
class CharAttacker : public Behaviour {
public:
    /// The right hand's and the left hand's. Outside a run they keep their last values.
    Ref<Enemy> currentTarget, secondaryTarget;
    /// A factor on the cooldown of the player's ranged weapons.
    float berserkerSpeed = 1;

    // Set by the upgrades.
    std::vector<WeaponType> upgradeThrowableWeapons;
    bool isHomingArrowUnlocked = false;
    bool isMagicalSwordUnlocked = false;

    // The ring of spears: how far it has turned, in degrees, and how high it floats, from -1 to 1.
    float spearActiveDegree = 0;
    float spearActiveHoverY = 0;

    Ref<CharActor> actor;

    // Targets

    /// With a `hand`, and a dual weapon, only enemies that this hand can point at. Null when there is none.
    Enemy* FindNearestEnemyExcept(Ref<Enemy> exceptThis, std::optional<Hand> hand = std::nullopt) const;
    bool CanSeeTarget(const Enemy& target) const;
    bool IsInViewAngle(const Node& checkTarget, Hand hand) const;
    bool AreHandsCrossing() const;
    /// Hands the targets to the weapons.
    void AttackIfNecessary();

    // Upgrades

    /// Does nothing unless the upgrade that throws this weapon has been picked.
    void Throw(WeaponType throwableWeapon, CharActor& target);
    void CreateHomingArrow();
    void CreateHolySpear();

    // Ultimates

    /// Checks neither the charge nor the state of the run. What it leaves in the world goes on by itself.
    void ApplyPlayerUlti(PlayerUltiType ultiType);

    // Pushes

    /// Makes all nearby enemies but bosses jump away.
    void PushAllEnemies();
    /// Moves the player out of the way of what is about to be built there.
    void PushPlayerToSafeCornerOf(Vec3 interactableCenter);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ChooseTargets();

    void HandleThrowableUpgrade();
    void ThrowInVolley(std::size_t index, std::size_t count);
    void HandleHomingArrowUpgrade();
    void HandleMagicalSwordUpgrade();
    void HandleHolySpearSystem();
    Ref<CharActor> WeaponTarget() const;

    Ref<CharInputController> inputController;
    Ref<CharEquipment> equipment;
    Ref<CharAnimator> animator;
    Ref<CharInteractor> interactor;

    bool isThrowableUpgradeInProgress = false;
    int throwsInVolley = 0;
    bool isHomingArrowInDelay = false;
    bool isMagicalSwordInDelay = false;
    std::vector<Ref<HolySpearController>> holySpears;
    float spearHoverDegree = 0;
};
