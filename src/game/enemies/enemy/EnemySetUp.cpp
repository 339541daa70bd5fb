/*
 * Prepares an enemy in two stages. OnCreate gathers the components and puts on the skin;
 * OnFirstFrame announces the enemy to the run and gives it health, size, speed and the gear for
 * its attack. The order matters in places: the skin is written into components found just before,
 * and the collider is fitted to the scale already set. Pets get their own adjustments last.
 */
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/sprites/TrailRenderer.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharAnimator.h"
#include "game/combat/CharEquipment.h"
#include "game/combat/CharMovement.h"
#include "game/combat/HPBarController.h"
#include "game/combat/Player.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/TolmoExtensions.h"
#include "game/enemies/bosses/Boss.h"
#include "game/run/GameplayManager.h"

namespace {

/// The bar is placed again once the body has its final size.
constexpr float barPlacingDelay = 0.1f;
constexpr float fastZombieSpeed = CharMovement::FAST_ZOMBIE_SPEED;
constexpr float eliteZombieSpeed = CharMovement::ZOMBIE_SPEED * CharMovement::PARAGON_SPEED_MULTIPLIER;
constexpr float superEliteScale = 2;
constexpr float specialZombieScale = 1.25f;
constexpr float exploderScale = 1.5f;
constexpr float nearestPetDistance = 2.5f;
constexpr float petSpacing = 1.5f;

bool Charges(ZombieAttackType attackType) {
    return attackType == ZombieAttackType::Rush || attackType == ZombieAttackType::Jump;
}

}  // namespace

void Enemy::OnCreate() {
    rigidbody = node().Find<RigidBody>();
    movement = node().Find<CharMovement>();
    equipment = node().Find<CharEquipment>();
    pathfinder = node().Find<NavAgent>();
    actor = node().Get<CharActor>();
    animator = node().Find<CharAnimator>();
    SetSkinAndRelatedTransforms();
    Awaked();
}

void Enemy::OnFirstFrame() {
    // The run may have ended in the very frame after the spawn.
    if (isDead() || node().IsDestroyPending()) return;
    if (isPet && !isShowcase) Gameplay().PlayerPetSpawned(*actor);
    if (!isOnPlayerSide()) Gameplay().EnemySpawned(*actor);

    SetUpHp();
    DoZombieScaleAdjustments();
    SetUpEnemy();
    KeepBossInSight();
    Started();
    DoCustomAttackAdjustments();

    // The delayed call hangs on the bar and not on the enemy, so it has to check that the enemy is
    // still there.
    const auto placeBar = [self = Ref(*this)] {
        if (!self) return;
        if (const std::optional<float> offset = self->HpBarOffset()) self->actor->hpBarController->posOffset = *offset;
    };
    CallAfter(actor->hpBarController, placeBar, barPlacingDelay);
    if (isOnPlayerSide()) DoPetAdjustments();
}

void Enemy::DoZombieScaleAdjustments() {
    if (!isZombie() || isBoss || isInGameBoss) return;
    if (!isSuperParagon && attackType == ZombieAttackType::None) return;
    // The scales do not add up: a super elite that explodes grows by 2 alone, not by 2 times 1.5.
    const float specialScale = attackType == ZombieAttackType::Explode ? exploderScale : specialZombieScale;
    node().SetLocalScale(node().LocalScale() * (isSuperParagon ? superEliteScale : specialScale));

    auto& collider = node().Get<Collider>();
    ColliderShape shape = collider.Shape();
    // The shape is in local units, so the limit is divided by the scale. With a widest radius of
    // 0.5 and a scale of 2, the local width may be 0.5, which is 1 in the world. The height is
    // left to grow with the body.
    shape.size.x = shape.size.z = std::min(shape.size.x, 2 * widestRadius / node().LocalScale().x);
    collider.SetShape(shape);
}

float Enemy::StartingSpeed() {
    // An in-game boss and the player's side move at their own speeds, without the balance
    // multiplier used for the rest.
    if (const Boss* boss = AsInGameBoss()) return boss->BossSpeed();
    const float balance = RemoteConfigsLoader::BalanceConfig().SpeedMultiplier;
    if (isZombie()) {
        // Comes before the elite check, so an elite that charges is no faster than a plain one.
        if (Charges(attackType)) return fastZombieSpeed * balance;
        return (isParagon ? eliteZombieSpeed : CharMovement::ZOMBIE_SPEED) * balance;
    }
    if (isOnPlayerSide()) return CharMovement::PET_SPEED;
    return (isParagon ? CharMovement::PARAGON_SPEED : CharMovement::ENEMY_SPEED) * balance;
}

void Enemy::SetUpEnemy() {
    if (!IsNonEnemyHittable() && !isShowcase) Face(Gameplay().player->node().Position());
    if (movement) movement->moveSpeed = StartingSpeed();
}

void Enemy::KeepBossInSight() {
    if (!IsLeadingBoss()) return;
    for (const Ref<ModelRenderer>& part : node().FindAllInChildren<ModelRenderer>())
        part->material.showsThroughCover = true;
}

void Enemy::DoCustomAttackAdjustments() {
    if (!Charges(attackType)) return;
    const TemplateDictionary& prefabs = Gameplay().prefabs;
    // BeginCustomMove uses the trail without a check, and only the rush and the jump get there, so
    // just these two kinds are given one.
    trail = Instantiate<TrailRenderer>(prefabs["ZombieTrail"], {&node(), actor->centerPosition->Position()});
    if (attackType != ZombieAttackType::Rush) return;
    // Laid on the figure, the strip swings round with the body that the player sees turn to its mark.
    dangerIndicator = Instantiate(prefabs["DangerIndicatorRect"], {.parent = &actor->renderer.front()->node()});
    // One strip serves all its rushes: each wind-up shows it and hides it again at the end.
    dangerIndicator->SetActive(false);
}

void Enemy::DoPetAdjustments() {
    if (isStaticPet) {
        if (pathfinder) pathfinder->updatePosition = false;
        StopBot();
        rigidbody->SetKinematic(true);
        // A static pet never follows, so it needs neither a distance nor the ability to attack on
        // the move.
        return;
    }
    const std::vector<Ref<CharActor>>& pets = Gameplay().playerPets;
    const auto petsAhead = std::ranges::find(pets, actor) - pets.begin();
    // Each pet further back in the list keeps a wider distance: the first 2.5, the third 5.5. One
    // that is not in the list counts as behind them all.
    petOwnerFollowDist = nearestPetDistance + petSpacing * static_cast<float>(petsAhead);
    // Without this ability, DecideMoveState would return after the fight, and a pet with a target
    // would stop following its owner.
    actor->stats.AddActorAbility(ActorAbilityType::AttackWhileMove);
    node().SetLayer(Layer::NonCollidingEnemy);
}
