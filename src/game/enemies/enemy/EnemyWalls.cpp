/*
 * Lets an enemy choose a wall, claim it, strike it at intervals and give it up. A claim has two
 * ends, activeDestructible on the enemy and takenEnemy on the wall, and ReleaseWall clears both.
 * The choice sorts the standing walls and tests the first few for a path, using the same reach
 * that later decides whether the enemy is close enough to strike. A delayed check drops the wall
 * if the enemy has hardly moved toward it.
 */
#include <ranges>

#include "engine/nav/NavGrid.h"
#include "engine/scene/Engine.h"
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
constexpr float zombieWallDamage = WallController::DAMAGE;
constexpr float humanWallDamage = 20;
constexpr float bossWallDamage = 40;
constexpr float progressSeconds = 2.5f;
constexpr float leastProgress = 0.2f;
/// Each costs a search for a path.
constexpr int wallsTried = 8;

/// What the search for a wall works in. Enemies search all the time, so it is kept from one search to the next.
struct WallSearch {
    // Refilled by each search, so a reference to it holds good until the next one.
    std::vector<WallController*> walls;
    Path path;
};

/// False for a wall that stands behind a turret, or behind other walls.
bool CanGetAt(const WallController& wall, Vec3 position, float reach) {
    Path& path = Service<WallSearch>().path;
    Gameplay().grid->FindPath(position, wall.node().Position(), path);
    // The path may end short of the wall, so its last point decides. Height is ignored, and no
    // path at all counts as out of reach.
    return !path.points.empty() && Distance(ToGround(path.points.back()), ToGround(wall.node().Position())) < reach;
}

/// Those that nobody has claimed come first, and the nearest of either kind.
const std::vector<WallController*>& StandingWallsFrom(Vec3 position) {
    std::vector<WallController*>& walls = Service<WallSearch>().walls;
    walls.clear();
    for (const Ref<ExpandController>& zone : Gameplay().expandZones) {
        if (!zone || !zone->wallsGenerated) continue;
        for (const Ref<WallController>& wall : zone->walls) {
            if (wall && !wall->broken) walls.push_back(wall.Get());
        }
    }
    // Tuples compare left to right, and false sorts before true: an unclaimed wall 6 away, (false,
    // 36), comes before a claimed one 2 away, (true, 4). The x and z settle equal distances, so
    // the order doesn't hang on the order of the zones.
    std::ranges::sort(walls, {}, [position](const WallController* wall) {
        const Vec3 place = wall->node().Position();
        return std::tuple(static_cast<bool>(wall->takenEnemy), SquaredLength(place - position), place.x, place.z);
    });
    return walls;
}

WallController* BestWallFrom(Vec3 position, float reach) {
    const std::vector<WallController*>& walls = StandingWallsFrom(position);
    for (WallController* wall : walls | std::views::take(wallsTried)) {
        if (CanGetAt(*wall, position, reach)) return wall;
    }
    // If none of the walls tried can be reached, the first in the order is taken anyway. Null
    // means that no wall stands.
    return walls.empty() ? nullptr : walls.front();
}

float WallReachOf(const Enemy& enemy) {
    return enemy.isInGameBoss ? bossWallReach : wallReach;
}

}  // namespace

bool Enemy::HasStandingWall() const {
    return activeDestructible && !activeDestructible->broken;
}

bool Enemy::IsWallInReach() const {
    if (!HasStandingWall()) return false;
    const float distance = Distance(ToGround(node().Position()), ToGround(activeDestructible->node().Position()));
    return distance < WallReachOf(*this);
}

void Enemy::FindNearestDestructibleIfNecessary() {
    // A standing wall is kept, so repeated calls don't make the enemy switch or search again.
    if (HasStandingWall()) return;
    if (activeDestructible) activeDestructible->takenEnemy = {};
    if (WallController* wall = BestWallFrom(node().Position(), WallReachOf(*this))) {
        wall->takenEnemy = this;
        activeDestructible = wall;
        targetMovePos = wall->node().Position();
    }
}

// Needs a wall in activeDestructible and a movement. Stance and facing are renewed on each call,
// while the strike waits for its delay.
void Enemy::AttackDestructible() {
    isAttackingToDestructible = true;
    movement->SwitchCharState(CharState::Attack);
    if (Boss* boss = AsInGameBoss()) boss->SwingAtWall();
    StopBot();
    Face(activeDestructible->node().Position());

    if (isInDestructibleHitDelay) return;
    HoldFlag(isInDestructibleHitDelay, secondsBetweenHits);
    PlayWeaponAttack();
    // The boss test comes first, so an in-game boss that is also a zombie deals the boss's damage.
    const float damage = isInGameBoss ? bossWallDamage : isZombie() ? zombieWallDamage : humanWallDamage;
    if (activeDestructible->GetHit(damage)) {
        isPathCalculationInDelay = false;
        // After this activeDestructible is empty, so a caller must not use it without a new check.
        ReleaseWall();
    }
}

// Tells the actor which kind of attack to show, and does nothing without a weapon. The damage to
// the wall is dealt separately, by GetHit in AttackDestructible.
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
    // The wall's end goes first, because it is reached through the pointer that the next line
    // clears.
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
    rePathFrom = node().Position();
    const auto check = [this] {
        isInRePathDelay = false;
        // The state is tested again because the enemy may have begun its attack or lost the wall
        // during the wait. It compares two positions, not the way walked: 0.1 from the start drops
        // the wall, 0.5 keeps it.
        if (IsHeadingForWall() && Distance(node().Position(), rePathFrom) < leastProgress) ResetDestructibleSelection();
    };
    CallAfter(*this, check, progressSeconds);
}
