/*
 * Moves one spear between circling its owner and diving at enemies. While canAttack holds, each
 * frame looks for a target and hovers if there is none. A dive first flies to a point beside the
 * target, then hands over to StrikeThrough, and StrikeEnded gives the spear back to the ring after
 * a rest. The ring's turn and hover come from the owner, so all its spears stay in step.
 */
#include "game/combat/projectiles/HolySpearController.h"

#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAttacker.h"
#include "game/core/MathUtil.h"
#include "game/core/TolmoExtensions.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float ringRadius = 1.5f;
constexpr float ringStartDegrees = 30;
constexpr float hoverHeight = 0.5f;
constexpr float hoverSwing = 0.6f;
constexpr float followRate = 10;

// Where its dive begins, from the target's center.
constexpr float diveDistance = 2;
constexpr float lowestDive = 2;
constexpr float highestDive = 3;

constexpr float leastOvershoot = 1.1f;
constexpr float mostOvershoot = 1.25f;
constexpr float restSeconds = 1;

}  // namespace

void HolySpearController::UpdateSpearIndex(CharAttacker& ringOwner, int index, int totalSpearCount) {
    owner = ringOwner;
    // The second of three spears has index 1 and gets 1 * 360 / 3 = 120 degrees.
    posInCircle = static_cast<float>(index) * 360 / static_cast<float>(totalSpearCount);
}

void HolySpearController::OnFrame() {
    if (!Gameplay().IsInGame() || !owner) return;
    if (canAttack) target = ChooseTarget();
    if (canAttack && target) Dive();
    // Asked again because Dive clears the flag, so a spear that has just set off does not hover in
    // the same frame.
    if (canAttack) {
        Hover();
    } else {
        FaceMotion();
    }
}

// An enemy counts only if it is nearer than those before it in the list, and the last such enemy
// without an attackingSpear wins over the nearest. A free one at 6 followed by an attacked one at
// 4 gives the one at 6.
CharActor* HolySpearController::ChooseTarget() const {
    CharActor* nearest = nullptr;
    CharActor* unattacked = nullptr;
    float least = infinity;
    for (const Ref<CharActor>& actor : Gameplay().enemies) {
        const auto distance = actor ? DistanceInReach(*actor, maxAttackDistance) : std::nullopt;
        if (!distance || *distance >= least) continue;
        least = *distance;
        nearest = actor.Get();
        if (!actor->attackingSpear) unattacked = nearest;
    }
    return unattacked ? unattacked : nearest;
}

void HolySpearController::Dive() {
    canAttack = false;
    // The mark makes other spears prefer enemies that have none.
    target->attackingSpear = this;
    const Vec3 attackPoint = PointBesideTarget(diveDistance, lowestDive, highestDive);
    flight = tween::Move(node(), attackPoint, speed).BySpeed().OnComplete([this] {
        StrikeThrough(Rng().Range(leastOvershoot, mostOvershoot));
    });
}

void HolySpearController::StrikeEnded() {
    // Until the rest is over the spear neither hovers nor picks a target.
    CallAfter(*this, [this] { canAttack = true; }, restSeconds);
}

void HolySpearController::Hover() {
    const Vec2 onRing = ringRadius * MathUtil::AngularPos(owner->spearActiveDegree + ringStartDegrees + posInCircle);
    const float height = owner->node().Position().y + hoverHeight + hoverSwing * owner->spearActiveHoverY;
    const Vec3 place = owner->actor->centerPosition->Position() + FromGround(onRing, height);
    // At 60 frames per second the step is about 0.17 of the remaining way, which eases a spear
    // back to the ring instead of snapping it there.
    const float step = followRate * Time::Delta();
    node().SetPosition(Lerp(node().Position(), place, step));
    node().SetRotation(Slerp(node().Rotation(), Euler(90, 0, owner->spearActiveDegree), step));
}
