/*
 * Fires a bullet from each gun whose turn has come and whose muzzle points within 15 degrees of
 * the target. Kinds that can hit several enemies also give the bullet a shuffled list of enemies
 * near the target to go on to.
 */
#include "game/base/turrets/SentryTypeTurret.h"

#include "game/base/turrets/TurretGun.h"
#include "game/combat/CharActor.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/core/TolmoExtensions.h"
#include "game/enemies/Enemy.h"

namespace {

constexpr float widestMiss = 15;
constexpr float spawnJitter = 0.03f;

}  // namespace

void SentryTypeTurret::Updated() {
    if (!WantsToFire()) return;
    for (const Ref<TurretGun>& gun : Guns()) {
        if (!TakeTurn(*gun)) continue;
        // The turn is already spent here, so a gun that is off target waits a whole delay before
        // it tries again. A showcase has no target to aim at.
        if (target && !IsOnTarget(gun->Muzzle())) continue;
        if (!isSimulationModeActive) FireFrom(gun->Muzzle());
        gun->ShowShot();
    }
}

bool SentryTypeTurret::IsOnTarget(const Node& muzzle) const {
    return Angle(target->actor->centerPosition->Position() - muzzle.Position(), muzzle.Forward()) <= widestMiss;
}

void SentryTypeTurret::FireFrom(const Node& muzzle) {
    Vec3 start = muzzle.Position();
    if (Kind().shouldRandomizeBulletSpawnPos) {
        start += muzzle.Forward() * Rng().Range(-spawnJitter, spawnJitter);
        start += muzzle.Up() * Rng().Range(-spawnJitter, spawnJitter);
    }
    Bullet& bullet = LoadBullet(start);
    bullet.node().SetRotation(muzzle.Rotation());
    if (Kind().canHitMultiple) {
        const CharActor::BounceChain chain =
            target->actor->GetNearbySortedEnemiesExceptSelf(false, CharActor::MAX_BOUNCE_DISTANCE);
        bullet.nextEnemies.assign(chain.begin(), chain.end());
        TolmoExtensions::Shuffle(bullet.nextEnemies);
    }
    bullet.Launch();
}
