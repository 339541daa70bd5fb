/*
 * Flies a projectile by tween and turns the end of the flight into a hit. StrikeThrough sends the
 * node past its target, the tween's completion runs HitTarget, and that empties `target` before
 * StrikeEnded lets the derived class go on.
 */
#include "game/combat/projectiles/SeekingProjectile.h"

#include "engine/scene/Engine.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAttacker.h"
#include "game/combat/HPBarController.h"
#include "game/combat/Player.h"
#include "game/run/GameplayManager.h"

bool SeekingProjectile::HasLivingTarget() const {
    return target && !target->isDead();
}

// Reach is judged from center to center, but the distance returned starts at the enemy's node, so
// it may exceed `reach`. An enemy exactly at `reach` is out.
std::optional<float> SeekingProjectile::DistanceInReach(const CharActor& enemy, float reach) {
    const Vec3 player = Gameplay().player->actor->centerPosition->Position();
    if (enemy.isDead() || Distance(enemy.centerPosition->Position(), player) >= reach) return std::nullopt;
    return Distance(enemy.node().Position(), player);
}

Vec3 SeekingProjectile::PointBesideTarget(float least, float lowest, float highest) const {
    const auto sideways = [&] {
        const float size = Rng().Range(least, least + 1);
        return Rng().Range(0, 1) == 0 ? size : -size;
    };
    return target->centerPosition->Position() + Vec3{sideways(), Rng().Range(lowest, highest), sideways()};
}

void SeekingProjectile::StrikeThrough(float overshoot) {
    if (!target) {
        HitTarget();
        return;
    }
    // An overshoot of 1.5 over a gap of 10 ends 5 beyond the target's center. The end is fixed
    // here, so a target that moves later is not followed, yet still takes the hit.
    const Vec3 end = LerpUnclamped(node().Position(), target->centerPosition->Position(), overshoot);
    flight = tween::Move(node(), end, speed).BySpeed().OnComplete([this] { HitTarget(); });
}

void SeekingProjectile::HitTarget() {
    // Emptied before the hit, so that code run by GetHit or StrikeEnded finds no target.
    const Ref<CharActor> victim = std::exchange(target, nullptr);
    if (victim && victim->hpBarController) {
        victim->GetHit(damagePercentage * victim->hpBarController->maxHp,
                       {.hitOwner = owner ? owner->actor : nullptr, .hittingObject = node()});
    }
    StrikeEnded();
}

void SeekingProjectile::FaceMotion() {
    const Vec3 motion = Normalized(node().Position() - prevPos);
    // Without motion there is no direction to look in, and the last rotation stays.
    if (motion != Vec3(0)) node().SetRotation(LookRotation(motion));
    prevPos = node().Position();
}
