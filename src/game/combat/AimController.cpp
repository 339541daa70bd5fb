/*
 * Blends the player's arms and waist between the animation clips and two targets in the world. In
 * each frame of a fight Point() chooses a goal weight and point for each arm, MoveArm() eases the
 * joints and the targeter toward them, and TurnWaist() comes last, as it uses the targeters just
 * moved. Outside a fight the targets are dropped at once. CanShoot() reads the eased weight, so a
 * gun waits until its arm is up.
 */
#include "game/combat/AimController.h"

#include "engine/anim/AimConstraint.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAttacker.h"
#include "game/combat/CharEquipment.h"
#include "game/combat/CharMovement.h"
#include "game/combat/Player.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr Hand hands[] = {Hand::Right, Hand::Left};

constexpr float mostShoulderWeight = 0.35f;
// Easing closes in on 1 without reaching it; from 0, at 60 frames a second, this is passed after
// 26 frames.
constexpr float readyWeight = 0.99f;
// Two aiming arms give the waist a weight of 0.4, one gives it 0.2.
constexpr float waistWeightPerArm = 0.2f;

// Shares of the remaining way, a second.
constexpr float armRate = 10;
constexpr float waistRate = 4;
constexpr float singleTargetRate = 6;

/// Euler degrees: the shoulder is thrown upward.
constexpr Vec3 recoil{-45, 0, 0};
constexpr float recoilRiseShare = 0.25f;

Ref<CharActor> ActorOf(Ref<Enemy> enemy) {
    return enemy ? enemy->actor : nullptr;
}

void Approach(Node& targeter, Vec3 point, float rate) {
    targeter.SetPosition(Lerp(targeter.Position(), point, rate * Time::Delta()));
}

void Approach(AimConstraint& constraint, float weight, float rate) {
    constraint.weight = Lerp(constraint.weight, weight, rate * Time::Delta());
}

}  // namespace

void AimController::OnFirstFrame() {
    player = node().Get<Player>();
    for (const Ref<Node>& targeter : {leftTargeter, rightTargeter, centerTargeter, headTargeter}) {
        // In the world they stay put when the body turns, instead of being dragged along with it.
        if (targeter) targeter->SetParent(Gameplay().world.Get());
    }
}

void AimController::OnFrame() {
    if (Gameplay().IsInGame() && player->equipment->isDualWeaponActive()) {
        AimAndPoint();
    } else {
        left.target = right.target = nullptr;
        // Or the arms would go on aiming through a fall or a cheer. A popup in the midst of a run leaves them up, so
        // that both guns fire again as soon as it closes.
        if (player->equipment->isDualWeaponActive() && Gameplay().gameState != GameState::LevelMenu) ResetHands();
    }
}

void AimController::AimAndPoint() {
    right.target = ActorOf(player->attacker->currentTarget);
    left.target = ActorOf(player->attacker->secondaryTarget);
    for (const Hand hand : hands) {
        Point(hand);
        MoveArm(hand);
    }
    TurnWaist();
}

void AimController::Point(Hand hand) {
    Aim& aim = AimOf(hand);
    // An arm at rest may still have a target: GetTargetFor() goes on returning it while the arm's
    // weight falls.
    const bool isAiming =
        aim.target && (!player->movement->isMoving || player->actor->stats.Can(ActorAbilityType::AttackWhileMove));
    aim.weight = isAiming ? 1 : 0;
    aim.point = isAiming ? aim.target->centerPosition->Position() : RestPoint(hand);
}

void AimController::MoveArm(Hand hand) {
    const Aim& aim = AimOf(hand);
    const auto& chain = ChainOf(hand);
    for (const Ref<AimConstraint>& joint : chain) {
        // The shoulder stops at 0.35, while the joints after it follow the full weight.
        Approach(*joint, joint == chain.front() ? std::min(aim.weight, mostShoulderWeight) : aim.weight, armRate);
    }
    Approach(hand == Hand::Right ? *rightTargeter : *leftTargeter, aim.point, armRate);
}

void AimController::TurnWaist() {
    Approach(*waistIK, (left.weight + right.weight) * waistWeightPerArm, waistRate);
    // Without any target the point stays where it is while the waist's weight fades.
    if (left.target && right.target) {
        Approach(*centerTargeter, Lerp(leftTargeter->Position(), rightTargeter->Position(), 0.5f), waistRate);
    } else if (const Ref<CharActor> only = left.target ? left.target : right.target) {
        Approach(*centerTargeter, only->centerPosition->Position(), singleTargetRate);
    }
}

Vec3 AimController::RestPoint(Hand hand) const {
    return node().Position() + node().Forward() + (hand == Hand::Right ? node().Right() : -node().Right());
}

bool AimController::CanShoot(Hand hand) const {
    // The second joint is read because the shoulder's weight is capped far below the threshold.
    return ChainOf(hand).at(1)->weight > readyWeight;
}

void AimController::ShootHandKnockBack(Hand hand, float duration) {
    AimConstraint& shoulder = *ChainOf(hand).front();
    const auto turnTo = [&](Vec3 offset, float seconds) {
        const auto set = [](AimConstraint& joint, Vec3 value) { joint.offset = value; };
        return tween::Property(shoulder, &AimConstraint::offset, set, offset, seconds).Eased(Ease::InOutQuad);
    };
    // A duration of 0.2 seconds gives 0.05 up and 0.15 back. Only the offset moves, so MoveArm()
    // can go on easing the weight meanwhile.
    tween::Sequence(shoulder)
        .Append(turnTo(recoil, duration * recoilRiseShare))
        .Append(turnTo(Vec3(0), duration * (1 - recoilRiseShare)));
}

void AimController::ResetHands() {
    for (const Ref<AimConstraint>& joint : {waistIK, headIK}) {
        if (joint) joint->weight = 0;
    }
    // The goals are cleared along with the joints, and CanShoot() stays false until the arm has
    // come up again.
    for (const Hand hand : hands) {
        for (const Ref<AimConstraint>& joint : ChainOf(hand)) joint->weight = 0;
        AimOf(hand).weight = 0;
        AimOf(hand).point = RestPoint(hand);
    }
}
