/*
 * Chooses the player's targets each frame and hands them to his weapons. ChooseTargets searches
 * once for a single weapon and once per hand for dual ones, testing candidates for range,
 * targetability, angle and line of sight. The results stay in currentTarget and secondaryTarget,
 * where CharMovement reads them for aiming. AttackIfNecessary passes them on when
 * CharInputController calls it, after the touch state is updated.
 */
#include "engine/anim/Animator.h"
#include "engine/physics/Physics.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAnimator.h"
#include "game/combat/CharAttacker.h"
#include "game/combat/CharEquipment.h"
#include "game/combat/CharInputController.h"
#include "game/combat/CharInteractor.h"
#include "game/combat/CharMovement.h"
#include "game/combat/weapons/Weapon.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/world/WorldController.h"

namespace {

constexpr int mostCandidates = 50;
constexpr float searchMargin = 1;
constexpr float highestTarget = 3;
/// Walls are lower than this.
constexpr float sightHeight = 1.8f;

// How far an arm can swing, in degrees from straight ahead.
constexpr float reachAcross = 65;
constexpr float reachOutward = 170;

}  // namespace

void CharAttacker::OnCreate() {
    actor = node().Get<CharActor>();
    inputController = node().Get<CharInputController>();
    equipment = node().Get<CharEquipment>();
    animator = node().Get<CharAnimator>();
    interactor = node().Get<CharInteractor>();
}

void CharAttacker::OnFirstFrame() {
    node().Get<CharMovement>().SetDefaultMoveSpeed(CharMovement::PLAYER_SPEED);
}

void CharAttacker::OnFrame() {
    if (!Gameplay().IsInGame()) return;
    ChooseTargets();
    // Frost slows the animations by the same factor as the walking speed.
    animator->animator->speed = actor->frostEffectSpeedMultiplier();
    interactor->PayToUnlockExpandZone();
    interactor->UpdateProgressController();
    HandleThrowableUpgrade();
    HandleHomingArrowUpgrade();
    HandleMagicalSwordUpgrade();
    HandleHolySpearSystem();
}

void CharAttacker::ChooseTargets() {
    // The hand matters just with dual weapons; a single weapon can take a target in any direction.
    currentTarget = FindNearestEnemyExcept(nullptr, Hand::Right);
    if (!equipment->isDualWeaponActive()) return;
    secondaryTarget = FindNearestEnemyExcept(currentTarget, Hand::Left);
    // With one enemy in reach, both hands share it.
    if (!secondaryTarget) secondaryTarget = currentTarget;
    if (AreHandsCrossing()) std::swap(currentTarget, secondaryTarget);
}

Enemy* CharAttacker::FindNearestEnemyExcept(Ref<Enemy> exceptThis, std::optional<Hand> hand) const {
    if (!equipment->rightHandWeapon) return nullptr;
    const float range = actor->GetAttackRange();
    const Vec3 position = node().Position();
    const bool isLimitedToHand = hand && equipment->isDualWeaponActive();

    Enemy* nearest = nullptr;
    float least = infinity;
    // The search reaches 1 unit beyond the attack range; the exact limit is applied to each
    // candidate below.
    for (const Ref<Enemy>& enemy : WorldController::EnemiesAround(position, range + searchMargin, mostCandidates,
                                                                  {.excludeNonEnemyHittables = false})) {
        const float distance = Distance(enemy->node().Position(), position);
        // A custom distance can shorten the reach but not extend it, as CanSeeTarget still holds
        // to the attack range. With range 8, a value of 3 requires less than 3 units, while 12
        // changes nothing.
        if (distance >= least || distance >= enemy->CustomTargetableDistance().value_or(range)) continue;
        if (enemy == exceptThis || !enemy->IsTargetable()) continue;
        // The raycast is the costliest test, so it comes last and runs just for candidates nearer
        // than the best so far.
        if ((isLimitedToHand && !IsInViewAngle(enemy->node(), *hand)) || !CanSeeTarget(*enemy)) continue;
        nearest = enemy.Get();
        least = distance;
    }
    return nearest;
}

bool CharAttacker::CanSeeTarget(const Enemy& target) const {
    const Vec3 way = target.node().Position() - node().Position();
    if (target.node().Position().y > highestTarget || Length(way) > actor->GetAttackRange()) return false;
    // Starting at sightHeight lets the ray pass over walls, so taller obstacles are what blocks
    // the view.
    return !Physics::Raycast({WithY(actor->centerPosition->Position(), sightHeight), way}, Length(way),
                             Layer::Obstacle);
}

bool CharAttacker::IsInViewAngle(const Node& checkTarget, Hand hand) const {
    const float toRight = SignedAngle(node().Forward(), Flat(checkTarget.Position() - node().Position()));
    // Mirrors the angle for the left hand. An enemy 100 degrees to the right suits the right hand,
    // but for the left it is -100, beyond the 65 it can reach across.
    const float outward = hand == Hand::Right ? toRight : -toRight;
    return outward >= -reachAcross && outward <= reachOutward;
}

bool CharAttacker::AreHandsCrossing() const {
    if (!currentTarget || !secondaryTarget || currentTarget == secondaryTarget) return false;
    const Vec3 right = currentTarget->node().Position() - node().Position();
    const Vec3 left = secondaryTarget->node().Position() - node().Position();
    // The sign tells on which side the left target lies. With the right one at (1, 0, 1) and the
    // left one at (-1, 0, 1) the result is -2, so the hands do not cross; exchanged, it is 2 and
    // ChooseTargets swaps them.
    return Dot(Cross(right, left), node().Up()) >= 0;
}

void CharAttacker::AttackIfNecessary() {
    const auto handOver = [this](Ref<Weapon> weapon, Ref<Enemy> target) {
        if (!weapon) return;
        // Handing over an empty target clears the old one, so a weapon does not keep aiming at an
        // enemy that is no longer chosen.
        weapon->currentTarget = target ? target->actor : nullptr;
        // The player attacks while standing still, or on the move if he has that ability.
        weapon->isAttackingByInput =
            !inputController->isTouching || actor->stats.Can(ActorAbilityType::AttackWhileMove);
    };
    handOver(equipment->rightHandWeapon, currentTarget);
    handOver(equipment->leftHandWeapon, secondaryTarget);
}
