#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "game/combat/CharState.h"

class Boss;
class CharActor;
class CharAnimator;
class CharAttacker;
class CharEquipment;
class CharInteractor;
class Enemy;
class RigidBody;

/// Walks and turns a character through its body, and picks the state that drives its animation. On the character's
/// root. Headings are degrees from +z toward +x.
class CharMovement : public Behaviour {
public:
    static constexpr float PLAYER_SPEED = 6;
    static constexpr float PARAGON_SPEED = 5.5f;
    static constexpr float PET_SPEED = 5.5f;
    static constexpr float ENEMY_SPEED = 5.4f;
    static constexpr float ZOMBIE_SPEED = 3.6f;
    static constexpr float FAST_ZOMBIE_SPEED = 5.5f;
    static constexpr float PARAGON_SPEED_MULTIPLIER = 1.5f;

    Ref<Node> underCircle;
    /// Before frost and talents.
    float moveSpeed = 0;
    /// Where it walks.
    float moveRotation = 0;
    /// Where its body turns to.
    float attackRotation = 0;
    bool isMoving = false;
    bool canMove = true;
    CharState currentState = CharState::Idle;
    /// What was last written to the body.
    Vec3 velocity;
    Vec3 targetVelocity;

    // Found at creation; only the first two are never empty.
    Ref<RigidBody> rigidbody;
    Ref<CharActor> actor;
    Ref<CharAnimator> animator;
    Ref<CharInteractor> interactor;
    Ref<CharAttacker> attacker;
    Ref<CharEquipment> equipment;
    Ref<Enemy> enemy;

    /// One step. With `byNavMesh` the path agent decides the velocity.
    void MoveTowards(bool moving, float rotation, bool byNavMesh = false);
    void SwitchCharState(CharState state, bool forced = false);
    void UpdateAnimationRegardingCharState();
    void SetDefaultMoveSpeed(float speed) { moveSpeed = speed; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    bool CanAttackWhileMoving() const;
    bool UsesCharStates() const;
    bool IsWeaponBusy() const;
    /// The point to face; none without a target.
    std::optional<Vec3> AimPoint() const;
    float CurrentSpeed() const;
    void AnimateWalking(bool isStrafing);
    void AnimateStanding();
    void Turn();
};
