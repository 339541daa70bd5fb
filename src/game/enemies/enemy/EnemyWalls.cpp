#include "game/base/ExpandController.h"
#include "game/base/WallController.h"
#include "game/combat/CharActor.h"
#include "game/combat/CharMovement.h"
#include "game/combat/weapons/RangedWeapon.h"
#include "game/core/TolmoExtensions.h"
#include "game/enemies/bosses/Boss.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float wallReach = 1.75f;
constexpr float bossWallReach = 3.5f;
constexpr float secondsBetweenHits = 0.5f;
constexpr float zombieWallDamage = 10;
constexpr float humanWallDamage = 20;
constexpr float bossWallDamage = 40;
constexpr float progressSeconds = 2.5f;
constexpr float leastProgress = 0.2f;

/// The nearest standing wall that nobody has claimed, or else the nearest of all.
WallController* BestWallFrom(Vec3 position) {
    WallController* best = nullptr;
    std::pair<bool, float> bestRank{true, infinity};
    for (const Ref<ExpandController>& zone : Gameplay().expandZones) {
        if (!zone || !zone->wallsGenerated) continue;
        for (const Ref<WallController>& wall : zone->walls) {
            if (!wall || wall->broken) continue;
            const std::pair rank{static_cast<bool>(wall->takenEnemy),
                                 SquaredLength(wall->node().Position() - position)};
            if (rank >= bestRank) continue;
            best = wall.Get();
            bestRank = rank;
        }
    }
    return best;
}

}  // namespace

bool Enemy::HasStandingWall() const {
    return activeDestructible && !activeDestructible->broken;
}

bool Enemy::IsWallInReach() const {
    if (!HasStandingWall()) return false;
    const float distance = Distance(ToGround(node().Position()), ToGround(activeDestructible->node().Position()));
    return distance < (isInGameBoss ? bossWallReach : wallReach);
}

void Enemy::FindNearestDestructibleIfNecessary() {
    if (HasStandingWall()) return;
    if (activeDestructible) activeDestructible->takenEnemy = {};
    if (WallController* wall = BestWallFrom(node().Position())) {
        wall->takenEnemy = this;
        activeDestructible = wall;
        targetMovePos = wall->node().Position();
    }
}

void Enemy::AttackDestructible() {
    isAttackingToDestructible = true;
    movement->SwitchCharState(CharState::Attack);
    if (Boss* boss = AsInGameBoss()) boss->SwingAtWall();
    StopBot();
    Face(activeDestructible->node().Position());

    if (isInDestructibleHitDelay) return;
    HoldFlag(isInDestructibleHitDelay, secondsBetweenHits);
    PlayWeaponAttack();
    const float damage = isInGameBoss ? bossWallDamage : isZombie() ? zombieWallDamage : humanWallDamage;
    if (activeDestructible->GetHit(damage)) {
        isPathCalculationInDelay = false;
        ReleaseWall();
    }
}

void Enemy::PlayWeaponAttack() {
    ::Weapon* weapon = Weapon();
    if (!weapon) return;
    auto* ranged = dynamic_cast<RangedWeapon*>(weapon);
    if (!ranged) {
        actor->HitStarted();
    } else if (ranged->weaponFamilyType() == WeaponFamilyType::Throwable) {
        actor->ProjectilesThrowed();
    } else {
        actor->ShotsFired(*ranged);
    }
}

void Enemy::ReleaseWall() {
    if (activeDestructible) activeDestructible->takenEnemy = {};
    activeDestructible = {};
}

void Enemy::ResetDestructibleSelection() {
    isAttackingToDestructible = false;
    ReleaseWall();
}

bool Enemy::IsHeadingForWall() const {
    return activeDestructible && !isAttackingToDestructible && !canReachPlayerDirectly;
}

/// The crowd may be in the way of the wall that it chose.
void Enemy::RePathIfNecessary() {
    if (isInRePathDelay || !IsHeadingForWall()) return;
    isInRePathDelay = true;
    const auto check = [this, before = node().Position()] {
        isInRePathDelay = false;
        if (IsHeadingForWall() && Distance(node().Position(), before) < leastProgress) ResetDestructibleSelection();
    };
    CallAfter(*this, check, progressSeconds);
}
