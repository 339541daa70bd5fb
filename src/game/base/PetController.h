#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/core/save/PlayerData.h"

class CharActor;
class ParticleEffect;

/// The drone that flies at the player's shoulder and shoots for a share of his weapon's damage. Until it is bought it
/// is a showcase and does nothing. The world owns it.
class PetController : public Behaviour {
public:
    static constexpr float BASE_DAMAGE = 0.12f;
    static constexpr float DAMAGE_PER_LEVEL = 0.04f;

    // Set by the template.
    Ref<Node> muzzleTransform;
    /// The gun, which rests at local z 0.
    Ref<Node> kickBackChild;
    Ref<Node> tilter;
    Ref<ParticleEffect> muzzleVfx;

    PetType petType = PetType::Drone;
    int level = 1;
    std::vector<BulletEffect> bulletEffects;
    Ref<CharActor> owner;
    Ref<CharActor> target;

    /// Makes the player its owner.
    void Bought();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void FollowMaster();
    void RandFollowSpeed(float duration);
    void GetTarget();
    void TurnTowards(Quat rotation);
    bool IsTargetInSight(const Node& checkTarget) const;
    void Attack();
    void FireBullet() const;

    Vec3 velocity;
    /// The smoothing time of its flight.
    float followSpeed = 0;
    float secondsToAttack = 0;
    bool isDistanceCheckOnCd = false;
};
