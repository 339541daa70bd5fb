/*
 * Fires guided rockets at an enemy picked at random from the nearest few. The target is kept until
 * it dies or comes too close, and each rack fires in its own turn. A rocket starts upward and is
 * then listed with the manager's guided bullets.
 */
#include "game/base/turrets/LauncherTypeTurret.h"

#include "engine/scene/Engine.h"
#include "game/base/turrets/TurretGun.h"
#include "game/combat/CharActor.h"
#include "game/combat/projectiles/Bullet.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"

namespace {

constexpr float dropDistance = 2;
// Above the drop distance, so that a new choice is not dropped at once.
constexpr float nearestChoice = 2.2f;
constexpr int mostCandidates = 10;
constexpr int frontCount = 3;
constexpr float launchElevation = 60;
constexpr float rocketDamageShare = 0.75f;

}  // namespace

void LauncherTypeTurret::FindTarget() {
    if (target && IsWithin(*target, dropDistance)) target = nullptr;
    if (!target || target->actor->isDead()) target = GetRandomTargetFromFronts();
}

Ref<Enemy> LauncherTypeTurret::GetRandomTargetFromFronts() {
    if (!BeginSearch()) return target;
    NearbyEnemies candidates;
    for (const Ref<Enemy>& enemy : EnemiesNearby(mostCandidates)) {
        if (!IsWithin(*enemy, nearestChoice)) candidates.Add(enemy);
    }
    if (candidates.empty()) return nullptr;
    // The candidates come nearest first, so this draws from the closest three, or from both if
    // there are two. The empty case has returned above.
    return candidates[static_cast<int>(Rng().Index(static_cast<std::size_t>(std::min(candidates.size(), frontCount))))];
}

void LauncherTypeTurret::Updated() {
    if (!WantsToFire()) return;
    for (const Ref<TurretGun>& rack : Guns()) {
        if (!TakeTurn(*rack)) continue;
        if (!isSimulationModeActive) FireFrom(rack->Muzzle());
        rack->ShowShot();
    }
}

void LauncherTypeTurret::FireFrom(const Node& tube) {
    Bullet& rocket = LoadBullet(tube.Position());
    // Up the way the turret faces at rest, wherever the rack points: the steering turns it to its target.
    rocket.node().SetRotation(node().Rotation() * Euler(-launchElevation, 0, 0));
    // Scales what LoadBullet has set, so it must follow that call.
    rocket.damage *= rocketDamageShare;
    rocket.type = BulletType::GuidedBullet;
    // The steering gives it its speed.
    rocket.Launch(0);
    Gameplay().guidedBullets.emplace_back(rocket);
}
