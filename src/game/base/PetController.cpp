/*
 * Flies a bought drone beside its owner and fires at one enemy at a time. Each unpaused frame
 * moves it and sees to its target, and then attacks if the shot timer has run out. Without an
 * owner OnFrame does nothing, so Bought is what sets it going. GetTarget picks the target and
 * drops one that is out of range, while Attack drops a dead one.
 */
#include "game/base/PetController.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/Player.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/core/TolmoExtensions.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/world/WorldController.h"

namespace {

constexpr Vec3 shoulder{2, 5, -2};
constexpr float tiltDegrees = 30;
constexpr float tiltRate = 8;
constexpr float turnSpeed = 300;
/// It faces that far above its target, and so stays nearly level.
constexpr Vec3 gazeLift{0, 3, 0};

constexpr float targetDist = 11;
constexpr int mostCandidates = 30;
constexpr float startFiringAngle = 55;
constexpr float firstAttackDelay = 0.25f;
/// Seconds between shots.
constexpr float attackSpeed = 0.15f;
constexpr float kickBack = 0.15f;
constexpr float bulletSeconds = 3;

float RandomFollowSpeed() {
    return Rng().Range(0.25f, 0.7f);
}

}  // namespace

void PetController::Bought() {
    owner = Gameplay().player->actor;
}

void PetController::OnFirstFrame() {
    followSpeed = RandomFollowSpeed();
    secondsToAttack = firstAttackDelay;
    const float delay = Rng().Range(0.5f, 2.5f);
    CallAfter(*this, [this, delay] { RandFollowSpeed(delay); }, delay);
}

void PetController::OnFrame() {
    if (!owner || GameplayManager::isGamePaused()) return;
    FollowMaster();
    GetTarget();
    secondsToAttack -= Time::Delta();
    if (secondsToAttack > 0) return;
    // Adding instead of resetting carries the overshoot into the next wait: a timer at -0.02 goes
    // to 0.13, so the rate holds. It also runs down without a target.
    secondsToAttack += attackSpeed;
    Attack();
}

void PetController::FollowMaster() {
    // The offset is along world axes, so the drone does not swing round when the player turns.
    const Vec3 goal = owner->node().Position() + shoulder;
    node().SetPosition(SmoothDamp(node().Position(), goal, velocity, followSpeed, Time::Delta()));
    // Only the direction counts, not the speed: a velocity of (3, 0, 4) gives z 0.8 and a tilt of
    // 24 degrees.
    const Quat tilt = Euler(tiltDegrees * Normalized(velocity).z, 0, 0);
    tilter->SetLocalRotation(Slerp(tilter->LocalRotation(), tilt, tiltRate * Time::Delta()));
}

void PetController::RandFollowSpeed(float duration) {
    // Each tween starts the next when it ends, so the smoothing time keeps drifting.
    tween::Value(*this, followSpeed, RandomFollowSpeed(), duration, [this](float value) { followSpeed = value; })
        .Eased(Ease::InOutSine)
        .OnComplete([this] { RandFollowSpeed(Rng().Range(0.75f, 2.5f)); });
}

void PetController::GetTarget() {
    const Vec3 position = node().Position();
    if (target) {
        TurnTowards(LookRotation(target->centerPosition->Position() + gazeLift - position));
        if (Distance(position, target->node().Position()) > targetDist) target = nullptr;
        return;
    }
    if (std::exchange(isDistanceCheckOnCd, true)) return;
    CallAfter(*this, [this] { isDistanceCheckOnCd = false; }, Rng().Range(0.15f, 0.2f));
    TurnTowards(owner->node().Rotation());
    for (const Ref<Enemy>& enemy : WorldController::EnemiesAround(position, targetDist, mostCandidates)) {
        // The first candidate in range is taken, which need not be the nearest.
        if (!TolmoExtensions::IsCloseTo(position, enemy->node().Position(), targetDist)) continue;
        target = enemy->actor;
        return;
    }
}

void PetController::TurnTowards(Quat rotation) {
    node().SetRotation(RotateTowards(node().Rotation(), rotation, turnSpeed * Time::Delta()));
}

bool PetController::IsTargetInSight(const Node& checkTarget) const {
    const Vec3 way = checkTarget.Position() - node().Position();
    // A shot may leave up to 55 degrees off the drone's own heading, since FireBullet points the
    // bullet at the target.
    return Length(way) <= targetDist && Angle(node().Forward(), way) <= startFiringAngle;
}

void PetController::Attack() {
    if (target && target->isDead()) target = nullptr;
    if (!target || !IsTargetInSight(target->node())) return;
    tween::Sequence(kickBackChild)
        .Append(tween::LocalMove(kickBackChild, tween::Axis::Z, -kickBack, 0.25f * attackSpeed))
        .Append(tween::LocalMove(kickBackChild, tween::Axis::Z, 0, 0.75f * attackSpeed));
    muzzleVfx->Play();
    FireBullet();
}

void PetController::FireBullet() const {
    Bullet& bullet = Bullet::FromPool("Bullet", muzzleTransform->Position());
    bullet.node().LookAt(target->centerPosition->Position());
    bullet.owner = owner;
    const float share = BASE_DAMAGE + DAMAGE_PER_LEVEL * static_cast<float>(level - 1);
    // At level 3 the share is 0.12 + 2 * 0.04 = 0.2, so a weapon of 100 damage a second gives 100
    // * 0.15 * 0.2 = 3 a bullet.
    bullet.damage = Gameplay().player->WeaponDps() * attackSpeed * share;
    bullet.attackCd = attackSpeed;
    bullet.bulletEffects = bulletEffects;
    if (!bulletEffects.empty()) bullet.AddEnhance(bulletEffects.back());
    bullet.Launch(Bullet::SPEED, bulletSeconds);
}
