/*
 * Runs the part of a turret that its families share. Each frame OnFrame checks the state of the
 * run and the turret's body, settles the target and then hands over to the subclass's Updated. The
 * subclasses shoot with the helpers here: BeginSearch spaces out the searches, TakeTurn paces each
 * gun and LoadBullet arms a shot. SetLevel has to come first, since range, damage and delays all
 * follow from the level.
 */
#include "game/base/Turret.h"

#include "game/base/turrets/TurretSharedController.h"
#include "game/combat/CharActor.h"
#include "game/combat/Player.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/core/RemoteConfigsLoader.h"
#include "game/core/TolmoExtensions.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/waves/WaveController.h"
#include "game/run/world/WorldController.h"

namespace {

// The gap between the two keeps it from dropping what it has just chosen.
constexpr float dropDistance = 3.5f;
constexpr float nearestChoice = 3.7f;
constexpr float searchMargin = 1;
constexpr int mostCandidates = 30;

/// What one gun takes in a second from an enemy at the chapter's end.
constexpr float hpShareASecond = 0.35f;
constexpr float immuneDamageShare = 0.5f;

bool IsAnyBoss(const Enemy& enemy) {
    return enemy.isBoss || enemy.isInGameBoss;
}

}  // namespace

float Turret::attackCd() const {
    return (Kind().fireDelayRange.x + Kind().fireDelayRange.y) / 2;
}

// Levels 1, 2 and 3 give about 0.67, 0.83 and 1.
float Turret::levelDamageMultiplier() const {
    return static_cast<float>(turretLevel) / 6 + 0.5f;
}

// Falls as the level rises, which shortens the delays: 1.7, 1.4 and 1.1 for levels 1 to 3.
float Turret::levelSpeedMultiplier() const {
    return 2 - 0.3f * static_cast<float>(turretLevel);
}

// 7, 9.5 and 12 for levels 1 to 3.
float Turret::RangeAt(int level) {
    return MAX_DISTANCE + EXTRA_DIST_PER_LEVEL * static_cast<float>(level - 1);
}

void Turret::SetLevel(int level) {
    turretLevel = std::clamp(level, 1, MAX_LEVEL);
    range = RangeAt(turretLevel);
}

float Turret::GetDamage() const {
    const auto& balance = RemoteConfigsLoader::BalanceConfig();
    const WaveController& waves = *Gameplay().waveController;
    float health = balance.HealthMultiplier;
    if (RootManager::levelManager->currentChapter > 1) health *= balance.NonTutorialChapterHealthMultiplier;

    const float perSecond =
        waves.enemyChapterHpMultiplier * CharActor::BASE_ENEMY_HP * waves.enemyMaxProgressHpMultiplier * hpShareASecond;
    // The mean delay between shots is a factor here, so a slow gun hits harder and one gun's
    // damage over time does not depend on its kind's fire rate. Only the level multiplier makes it
    // grow from level to level.
    const float damage = health * (attackCd() * levelSpeedMultiplier()) * perSecond * levelDamageMultiplier() *
                         RemoteConfigsLoader::GamePaceConfig().turretStrengthMultiplier *
                         balance.turretStrengthMultiplier;
    return target && target->IsImmuneToSpecialAttacks() ? damage * immuneDamageShare : damage;
}

void Turret::OnFirstFrame() {
    if (isSimulationModeActive) Start(SimulateBursts());
}

Routine Turret::SimulateBursts() {
    while (true) {
        isSimulatingFireRightNow = false;
        co_await Seconds(CosmeticRng().Range(2.5f, 3.0f));
        isSimulatingFireRightNow = true;
        co_await Seconds(CosmeticRng().Range(1.2f, 1.5f));
    }
}

// A showcase skips both the check of the run and the search, and goes by its bursts alone.
void Turret::OnFrame() {
    if (!isSimulationModeActive && !Gameplay().IsInGame()) return HoldFire();
    if (!turretController->CanAct()) return;
    if (!isSimulationModeActive) FindTarget();
    Updated();
}

void Turret::FindTarget() {
    // This comes before the test that keeps a living target, so that an enemy who has come too
    // close is given up even while alive.
    if (target && IsWithin(*target, dropDistance)) target = nullptr;
    // A boss is kept only until the next search, which may find an ordinary enemy instead. A dead
    // target also stays in place until that search is allowed, so users of the target must expect
    // one.
    if (target && !target->actor->isDead() && !IsAnyBoss(*target)) return;
    if (!BeginSearch()) return;
    target = FarthestEnemyInRange();
    if (target) target->attackingTurret = *this;
}

/// One that no turret has chosen and that is no boss comes first, so that the turrets share a crowd.
Enemy* Turret::FarthestEnemyInRange() const {
    Enemy* free = nullptr;
    Enemy* farthest = nullptr;
    float best = 0;
    for (const Ref<Enemy>& enemy : EnemiesNearby(mostCandidates)) {
        if (!IsWithin(*enemy, range) || IsWithin(*enemy, nearestChoice)) continue;
        const float distance = TolmoExtensions::DistanceMagnitude(node().Position(), enemy->node().Position());
        // Both candidates share one best distance. With enemies at 4, 6 and 8 m in range and the
        // last one already marked by a turret, free ends at 6 m and farthest at 8 m, and the one
        // at 6 m is chosen.
        if (distance <= best) continue;
        if (!enemy->attackingTurret && !IsAnyBoss(*enemy)) free = enemy.Get();
        farthest = enemy.Get();
        best = distance;
    }
    return free ? free : farthest;
}

const std::vector<Ref<TurretGun>>& Turret::Guns() const {
    return turretController->turretParts;
}

bool Turret::IsWithin(const Enemy& enemy, float distance) const {
    return TolmoExtensions::IsCloseTo(node().Position(), enemy.node().Position(), distance);
}

bool Turret::BeginSearch() {
    // The exchange sets the flag and tests its old value in one step. The random wait keeps
    // turrets built together from searching in the same frames.
    if (std::exchange(isDistanceCheckOnCd, true)) return false;
    CallAfter(*this, [this] { isDistanceCheckOnCd = false; }, Rng().Range(0.15f, 0.2f));
    return true;
}

NearbyEnemies Turret::EnemiesNearby(int maxCount) const {
    // The margin lets in enemies just outside the range, so a caller that needs the exact range
    // must test it again.
    return WorldController::EnemiesAround(node().Position(), range + searchMargin, maxCount);
}

bool Turret::TakeTurn(TurretGun& gun) const {
    if (!std::exchange(gun.isReady, false)) return false;
    // Drawn anew for each shot: a range of 1 to 2 seconds becomes 1.7 to 3.4 at level 1.
    const float delay = Rng().Range(Kind().fireDelayRange.x, Kind().fireDelayRange.y) * levelSpeedMultiplier();
    CallAfter(gun, [&gun] { gun.isReady = true; }, delay, inRealTime);
    return true;
}

Bullet& Turret::LoadBullet(Vec3 position) {
    const TurretKind& kind = Kind();
    Bullet& bullet = Bullet::FromPool(std::string(kind.bulletPrefabName), position);
    bullet.owner = Gameplay().player->actor;
    bullet.ownerTurret = *this;
    // Worked out from the target of this moment, so the target must be settled before loading.
    bullet.damage = GetDamage();
    bullet.hp = kind.bulletHp;
    bullet.knockbackMultiplier = kind.knockbackMultiplier;
    if (kind.isAOEBullet) bullet.bulletEffects.push_back(BulletEffect::Explosive);
    bullet.bulletEffects.push_back(kind.bulletEffect);
    return bullet;
}
