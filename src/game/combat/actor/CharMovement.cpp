/*
 * Moves and turns characters, both player and enemies, and matches their animation to it.
 * MoveTowards chooses a travel heading and a facing, sets the velocity and picks the animation;
 * OnPhysicsStep then turns the body to that facing. SwitchCharState is where the state changes,
 * and it passes each change on to the animator and the weapon pose. Zombies and in-game bosses
 * bypass these states and have their animations played directly.
 */
#include "game/combat/CharMovement.h"

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAnimator.h"
#include "game/combat/CharAttacker.h"
#include "game/combat/CharEquipment.h"
#include "game/combat/CharInteractor.h"
#include "game/combat/weapons/MeleeWeapon.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/progress/TalentManager.h"
#include "game/enemies/bosses/Boss.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float firstStateDelay = 0.05f;
constexpr float fallenHeight = -5;
constexpr float turnRate = 10;
/// From the nearest node of the path grid; nobody within the shore's fence is this far from one and off the ground.
constexpr float castawayDistance = 1;

/// A leaping body gives way to nothing, and can press another through the fence along the shore.
void KeepAshore(Node& walker) {
    const NavGrid& grid = *Gameplay().grid;
    const Vec3 position = walker.Position();
    // Nothing to do without a path grid or with ground underneath.
    if (!grid.HasNodes() || grid.Map().HasGroundAt(ToGround(position))) return;
    const Vec2 land = ToGround(grid.NearestNode(position));
    // Someone 0.6 from the nearest node is left alone, someone 1.4 away is set on it. The height
    // is kept, so a leap or fall goes on.
    if (Distance(land, ToGround(position)) > castawayDistance) walker.SetPosition(FromGround(land, position.y));
}

}  // namespace

void CharMovement::OnCreate() {
    const Node& root = node();
    rigidbody = root.Get<RigidBody>();
    actor = root.Get<CharActor>();
    animator = root.Find<CharAnimator>();
    interactor = root.FindInChildren<CharInteractor>();
    attacker = root.Find<CharAttacker>();
    equipment = root.Find<CharEquipment>();
    // Empty for the player; the methods below tell the two apart by it.
    enemy = root.Find<Enemy>();
}

void CharMovement::OnFirstFrame() {
    // Forced, because currentState may already be Idle, and a plain switch would then return
    // without setting the animation.
    CallAfter(*this, [this] { SwitchCharState(CharState::Idle, true); }, firstStateDelay, inRealTime);
}

void CharMovement::OnPhysicsStep() {
    if (!Gameplay().IsInGame()) {
        rigidbody->Stop();
        return;
    }
    // A fallen enemy dies, while a fallen player loses the run.
    if (node().Position().y < fallenHeight) {
        if (enemy) {
            enemy->Die(false);
        } else {
            Gameplay().Lose(false, false);
        }
    }
    if (!rigidbody->IsKinematic()) KeepAshore(node());
    Turn();
}

void CharMovement::Turn() {
    Quat facing = Euler(0, attackRotation, 0);
    if (!CanAttackWhileMoving()) {
        // Covers a share of the remaining turn each step: with a delta of 0.02 that is a fifth.
        // Taking just the heading of the result keeps the body upright. Characters that attack
        // while moving skip this and face their aim at once.
        facing = Euler(0, HeadingOf(Lerp(node().Rotation(), facing, Time::Delta() * turnRate) * axis::forward), 0);
    }
    node().SetRotation(facing);
}

void CharMovement::MoveTowards(bool moving, float rotation, bool byNavMesh) {
    if (!canMove) {
        rigidbody->Stop();
        return;
    }

    const bool attacksOnTheMove = CanAttackWhileMoving();
    if (byNavMesh) {
        // On a nav mesh path, the body's own facing stands in for the heading unless the character
        // attacks on the move.
        moveRotation = moving && attacksOnTheMove ? rotation : HeadingOf(node().Forward());
    } else if (moving || actor->isZombie() || actor->isInGameBoss()) {
        // A player who stops keeps his last heading, while zombies and in-game bosses can turn on
        // the spot.
        moveRotation = rotation;
    }

    const std::optional<Vec3> aimPoint = AimPoint();
    // The aim wins when standing or able to attack on the move. Otherwise a moving character faces
    // where it goes.
    if (aimPoint && (attacksOnTheMove || !moving)) {
        attackRotation = TolmoExtensions::GetDirectionFrom(*aimPoint, node());
    } else if (moving || (enemy && !attacksOnTheMove)) {
        attackRotation = moveRotation;
    }

    if (moving) {
        targetVelocity = HeadingDirection(rotation) * CurrentSpeed();
        AnimateWalking(aimPoint && attacksOnTheMove);
    } else {
        targetVelocity = {};
        AnimateStanding();
    }

    isMoving = moving;
    // Nav mesh movement keeps the velocity the body already has. Otherwise just the horizontal
    // part is replaced, so gravity still acts.
    velocity = byNavMesh ? rigidbody->Velocity() : WithY(targetVelocity, rigidbody->Velocity().y);
    rigidbody->SetVelocity(velocity);
}

bool CharMovement::CanAttackWhileMoving() const {
    return actor->stats.Can(ActorAbilityType::AttackWhileMove);
}

std::optional<Vec3> CharMovement::AimPoint() const {
    if (enemy) return enemy->target ? std::optional(enemy->target->node().Position()) : std::nullopt;

    const auto& first = attacker->currentTarget;
    const auto& second = attacker->secondaryTarget;
    if (!first && !second) return std::nullopt;
    // A missing target counts as the character's own position. Dual weapons aim at the midpoint:
    // targets at x 4 and x -2 give x 1.
    const auto placeOf = [this](const auto& target) { return (target ? target->node() : node()).Position(); };
    if (equipment->isDualWeaponActive()) return (placeOf(first) + placeOf(second)) / 2.0f;
    return placeOf(first ? first : second);
}

float CharMovement::CurrentSpeed() const {
    const float speed = moveSpeed * actor->frostEffectSpeedMultiplier();
    // Frost slows everyone, the talent bonus is the player's: a bonus of 0.1 makes him 1.1 times
    // as fast.
    return enemy ? speed : speed * (1 + RootManager::talentManager->movementSpeedBonus);
}

void CharMovement::AnimateWalking(bool isStrafing) {
    if (Boss* boss = enemy ? enemy->AsInGameBoss() : nullptr) {
        if (!boss->isInAttackDelay) boss->PlayAnim(BossAnim::Walk);
    } else if (actor->isZombie()) {
        enemy->meshAnimator->Play("Run");
    } else if (animator && animator->animator) {
        // The stride is relative to the facing. Aiming 90 degrees away from the path puts it
        // wholly in X, a sidestep; without strafing it points straight ahead.
        const Vec3 stride = HeadingDirection(isStrafing ? attackRotation - moveRotation : 0);
        animator->animator->SetFloat("X", stride.x);
        animator->animator->SetFloat("Z", stride.z);
        SwitchCharState(CharState::Run);
    }
}

void CharMovement::AnimateStanding() {
    if (Boss* boss = enemy ? enemy->AsInGameBoss() : nullptr) boss->PlayAnim(BossAnim::Idle);
    SwitchCharState(CharState::Idle);
}

bool CharMovement::UsesCharStates() const {
    return animator && !actor->isZombie() && !actor->isInGameBoss();
}

bool CharMovement::IsWeaponBusy() const {
    // Dual weapons never count as busy, so standing with them stays Idle.
    if (!equipment || !equipment->rightHandWeapon || equipment->isDualWeaponActive()) return false;
    Weapon* weapon = equipment->rightHandWeapon.Get();
    if (const auto* gun = dynamic_cast<RangedWeapon*>(weapon); gun && gun->state == RangedWeaponState::Shoot)
        return true;
    if (const auto* club = dynamic_cast<MeleeWeapon*>(weapon); club && club->state == MeleeWeaponState::Hit)
        return true;
    // A weapon ready to attack also counts as busy, which keeps the attack stance between shots.
    return weapon->CanAttack();
}

void CharMovement::SwitchCharState(CharState state, bool forced) {
    if (!UsesCharStates()) return;
    // An enemy striking a destructible is put into Attack even when Run was asked for.
    if ((state == CharState::Idle && IsWeaponBusy()) || (enemy && enemy->isAttackingToDestructible))
        state = CharState::Attack;
    // Compared after the substitution above, so asking for Idle during an attack does not restart
    // the Attack animation.
    if (state == currentState && !forced) return;

    // Has to be stored first, since UpdateAnimationRegardingCharState reads it.
    currentState = state;
    UpdateAnimationRegardingCharState();
    if (equipment) equipment->FixWeaponTransform(state);
}

void CharMovement::UpdateAnimationRegardingCharState() {
    if (!UsesCharStates()) return;
    animator->SetAnimation(AnimationType::AttackWhileMove, currentState == CharState::Run && CanAttackWhileMoving());
    switch (currentState) {
        case CharState::Idle: animator->SetAnimation(AnimationType::Idle); break;
        case CharState::Run: animator->SetAnimation(AnimationType::Run); break;
        case CharState::Attack: animator->SetAnimation(AnimationType::Attack); break;
    }
}
