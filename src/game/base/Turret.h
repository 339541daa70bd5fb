#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/base/turrets/TurretKind.h"
#include "game/run/world/WorldController.h"

class Bullet;
class Enemy;
class TurretGun;
class TurretSharedController;

/// An automatic gun of the base: its level, its choice of target and its damage. A subclass for each family does the
/// shooting, and the `TurretSharedController` on the same node is its body. Its spot owns it, and replaces it to change
/// the level.
class Turret : public Behaviour {
public:
    static constexpr int MAX_LEVEL = 3;
    static constexpr int BASE_PRICE = 500;
    static constexpr float MAX_DISTANCE = 7;
    static constexpr float EXTRA_DIST_PER_LEVEL = 2.5f;

    int turretLevel = 1;
    float range = MAX_DISTANCE;
    Ref<TurretSharedController> turretController;
    Ref<Enemy> target;
    /// A showcase: it sweeps and fires blanks in bursts.
    bool isSimulationModeActive = false;
    bool isSimulatingFireRightNow = false;

    explicit Turret(TurretType type) : type(type) {}

    TurretType turretType() const { return type; }
    const TurretKind& Kind() const { return TurretKind::Of(type); }
    float attackCd() const;
    float levelDamageMultiplier() const;
    /// The factor on every delay between shots.
    float levelSpeedMultiplier() const;
    static float RangeAt(int level);

    /// Before its first frame.
    void SetLevel(int level);
    /// Of one shot at its target.
    float GetDamage() const;

protected:
    /// In every frame in which it acts, after the choice of target.
    virtual void Updated() = 0;
    /// In every frame of the run's other states, in which it does not fight.
    virtual void HoldFire() {}
    virtual void FindTarget();

    const std::vector<Ref<TurretGun>>& Guns() const;
    bool WantsToFire() const { return target || isSimulatingFireRightNow; }
    bool IsWithin(const Enemy& enemy, float distance) const;
    /// False while the last search is too recent. True begins that wait.
    bool BeginSearch();
    /// Those in range or nearly so, nearest first.
    NearbyEnemies EnemiesNearby(int maxCount) const;
    /// False while the gun waits after its last turn. True begins that wait.
    bool TakeTurn(TurretGun& gun) const;
    /// One of its kind's, armed and at rest. It counts as the player's.
    Bullet& LoadBullet(Vec3 position);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Enemy* FarthestEnemyInRange() const;
    Routine SimulateBursts();

    TurretType type;
    bool isDistanceCheckOnCd = false;
};
