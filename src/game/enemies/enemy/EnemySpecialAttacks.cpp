#include "engine/anim/ClipPlayer.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavGrid.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/TrailRenderer.h"
#include "engine/tween/Tween.h"
#include "game/combat/CharActor.h"
#include "game/combat/DangerZoneController.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/services/AudioManager.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/world/WorldController.h"

namespace {

constexpr float cooldownSeconds = 4;
constexpr float windUpSeconds = 0.75f;

namespace rush {
constexpr float range = 6;
constexpr float overshoot = 2;
constexpr float stripLength = 1.3f;
constexpr float seconds = 0.4f;
constexpr float hitRadius = 1;
/// How much shorter a rush gets at a time when something stands in its way.
constexpr float step = 0.25f;
}  // namespace rush

namespace jump {
constexpr float range = 8;
constexpr float landingLift = 0.1f;
constexpr float height = 2;
constexpr float seconds = 0.7f;
constexpr float hitRadius = 1.75f;
constexpr float dustSeconds = 2;
}  // namespace jump

namespace spit {
constexpr float minRange = 3;
constexpr float range = 8;
constexpr float windUpSeconds = 0.3f;
constexpr float height = 3;
constexpr float seconds = 1.5f;
constexpr float warningRadius = 1;
constexpr float fieldSeconds = 1.35f;
constexpr float dryingSeconds = 1;
constexpr float driedScale = 0.01f;
}  // namespace spit

namespace blast {
constexpr float range = 2;
constexpr float fuseSeconds = 1.5f;
constexpr float swelling = 1.25f;
constexpr float blinkSeconds = 0.075f;
constexpr Color blinkColor{1, 0, 0, 1};
constexpr float radius = 3;
constexpr float damageShare = 0.4f;
/// The pitch its fuse's beep asks for; the beep is heard at its own.
constexpr float fusePitch = 2;
}  // namespace blast

/// The spitter may be gone by now.
void SplashPoison(Vec3 point, float damage, const Hit& hit) {
    Node& field = Gameplay().Spawn("PoisonField", point);
    field.SetLocalScale(field.LocalScale() / 2.0f);
    tween::Scale(field, spit::driedScale, spit::dryingSeconds).Delay(spit::fieldSeconds).OnComplete([&field] {
        Destroy(field);
    });
    Enemy::DamageNearby(point, field.LocalScale().x, damage, BulletEffect::None, hit);
}

}  // namespace

void Enemy::WarnOf(Vec3 center, float seconds, float radius, Node* parent) {
    dangerIndicator = Gameplay().SpawnDangerZone(center, seconds, radius, parent).node();
}

bool Enemy::IsInCustomAttackRange() const {
    const float distance = Distance(node().Position(), target->node().Position());
    switch (attackType) {
        case ZombieAttackType::Rush: return distance < rush::range && canReachPlayerDirectly;
        case ZombieAttackType::Jump: return distance < jump::range;
        case ZombieAttackType::Ranged: return distance < spit::range && distance >= spit::minRange;
        case ZombieAttackType::Explode: return distance < blast::range;
        case ZombieAttackType::None: break;
    }
    return false;
}

void Enemy::TryCustomAttacks() {
    if (attackType == ZombieAttackType::None || isCustomAttackOnCd || !IsInCustomAttackRange()) return;
    StopBot();
    pathfinder->updatePosition = false;
    isCustomAttackInProgress = true;
    switch (attackType) {
        case ZombieAttackType::Rush: return AttackRusher();
        case ZombieAttackType::Jump: return AttackJumper();
        case ZombieAttackType::Ranged: return AttackRanged();
        case ZombieAttackType::Explode: return AttackExploding();
        case ZombieAttackType::None: break;
    }
}

void Enemy::BeginCustomMove() {
    trail->isEmitting = true;
    isCustomAttackOnCd = true;
    RootManager::audioManager->PlayGunShotSound("Melee");
}

void Enemy::EndCustomMove(float hitRadius) {
    trail->isEmitting = false;
    if (isDead()) return;
    RecoverFromCustomAttack();
    DamageNearby(actor->centerPosition->Position(), hitRadius, Damage());
}

void Enemy::RecoverFromCustomAttack() {
    isCustomAttackInProgress = false;
    HoldFlag(isCustomAttackOnCd, cooldownSeconds);
    meshAnimator->Play("Run");
}

void Enemy::AttackRusher() {
    RotateTowardsTarget();
    const Vec3 mark = target->node().Position();
    const Vec3 beyond = mark + node().Forward() * rush::overshoot;
    // A tween would carry it through a wall or off the shore.
    const Vec3 rushPoint = Gameplay().grid->Map().IsWayClear(ToGround(mark), ToGround(beyond)) ? beyond : mark;

    Node& strip = *dangerIndicator;
    // A larger body rushes no farther.
    const float meter = 1 / node().LocalScale().z;
    strip.SetLocalScale(meter);
    strip.SetActive(true);
    tween::Scale(strip, tween::Axis::Z, rush::stripLength * meter, windUpSeconds)
        .From(0)
        .Eased(Ease::Linear)
        .OnComplete([&strip] { strip.SetActive(false); });
    CallAfter(*this, [=, this] { Dash(rushPoint); }, windUpSeconds);
}

void Enemy::Dash(Vec3 rushPoint) {
    if (isDead()) return;
    // Else the throw would carry it off again once the rush is over.
    CutThrowShort();
    BeginCustomMove();
    // A detour that is short enough to rush may still leave a wall in the straight way, and a push may have thrown it
    // elsewhere meanwhile.
    const Vec3 from = node().Position();
    const Vec2 direction = Normalized(ToGround(rushPoint - from));
    const float reach = Gameplay().grid->Map().ClearReach(ToGround(from), direction,
                                                          Distance(ToGround(from), ToGround(rushPoint)), rush::step);
    // On the ground, also when it sets out in the air.
    const Vec3 end = WithY(from + FromGround(direction * reach), rushPoint.y);
    customMove = tween::Move(node(), end, rush::seconds).Eased(Ease::OutSine).OnComplete([this] {
        EndCustomMove(rush::hitRadius);
    });
}

void Enemy::AttackJumper() {
    const Vec3 jumpPoint = target->node().Position() + axis::up * jump::landingLift;
    Face(jumpPoint);
    meshAnimator->Play("Attack");
    rigidbody->SetKinematic(true);
    WarnOf(jumpPoint, windUpSeconds + jump::seconds, jump::hitRadius);
    CallAfter(*this, [=, this] { Leap(jumpPoint); }, windUpSeconds);
}

void Enemy::Leap(Vec3 jumpPoint) {
    if (isDead()) return;
    // Still in the air from a push, it cannot set out.
    if (thrown.IsActive()) {
        Destroy(dangerIndicator);
        RecoverFromCustomAttack();
        return;
    }
    BeginCustomMove();
    meshAnimator->PlayFrom("Attack", 0);
    customMove =
        tween::Jump(node(), jumpPoint, jump::height, 1, jump::seconds).Eased(Ease::InOutSine).OnComplete([this] {
            rigidbody->SetKinematic(false);
            // Its height is frozen, so nothing else would bring it down the last bit.
            pathfinder->Teleport(node().Position() - axis::up * jump::landingLift);
            if (!isDead()) Gameplay().SpawnVfx("GroundHitVfx", node().Position(), jump::dustSeconds);
            EndCustomMove(jump::hitRadius);
        });
}

/// One that is thrown in the air goes where it is thrown, and its blow is lost, so nothing is to be warned of.
void Enemy::CutCustomMoveShort() {
    if (!customMove.IsActive()) return;
    customMove.Kill();
    trail->isEmitting = false;
    // The rusher's strip is its own, and hidden by now.
    if (attackType == ZombieAttackType::Jump) Destroy(dangerIndicator);
    RecoverFromCustomAttack();
}

void Enemy::AttackRanged() {
    const Vec3 spitPoint = target->node().Position();
    WarnOf(spitPoint, spit::windUpSeconds + spit::seconds, spit::warningRadius);
    CallAfter(*this, [=, this] { Spit(spitPoint); }, spit::windUpSeconds);
}

void Enemy::Spit(Vec3 spitPoint) {
    if (isDead()) return;
    RecoverFromCustomAttack();
    // The glob lands even if the spitter dies, so its warning has to stay.
    dangerIndicator = {};

    Node& glob = Instantiate(Gameplay().vfxs["PoisonSpit"],
                             {Gameplay().world.Get(), actor->centerPosition->Position(), node().Rotation()});
    const Hit hit{.hitOwner = actor, .hittingObject = node()};
    tween::Jump(glob, spitPoint, spit::height, 1, spit::seconds)
        .Eased(Ease::InOutSine)
        .OnComplete([&glob, spitPoint, hit, damage = Damage()] {
            Destroy(glob);
            SplashPoison(spitPoint, damage, hit);
        });
}

void Enemy::AttackExploding() {
    meshAnimator->isPaused = true;
    rigidbody->SetKinematic(true);
    WarnOf(node().Position(), blast::fuseSeconds, blast::radius);

    tween::Scale(node(), node().LocalScale() * blast::swelling, blast::fuseSeconds);
    ModelRenderer& skin = *actor->renderer.front();
    // Between its own colour and red; its death ends it.
    tween::Value(skin, skin.material.tint, blast::blinkColor, blast::blinkSeconds, [&skin](Color color) {
        skin.material.tint = color;
    }).Loops(tween::endless, Loop::Yoyo);
    RootManager::audioManager->PlaySfx("Bip", blast::fusePitch);
    CallAfter(*this, [this] { BlowUp(); }, blast::fuseSeconds);
}

void Enemy::BlowUp() {
    if (isDead()) return;
    shouldDestroyInstantly = true;
    actor->HandleDeath();
    WorldController::ExplodeArea(node().Position(), {.radius = blast::radius,
                                                     .damage = blast::damageShare,
                                                     .canHitPlayer = true,
                                                     .explosionOwner = actor,
                                                     .explodingObject = node(),
                                                     .explosionPrefabName = "ExplosionPoison"});
}
