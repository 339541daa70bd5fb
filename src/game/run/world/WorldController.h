#pragma once

#include <string_view>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "game/core/stats/Abilities.h"

class CharActor;
class Enemy;

using NearbyEnemies = QueryResults<Ref<Enemy>, Overlaps::capacity>;

/// Whom `EnemiesAround` leaves out, beside the dead.
struct EnemyFilter {
    /// Pets and hired soldiers.
    bool excludePlayerEnemies = true;
    bool excludeImmuneEnemies = false;
    /// Crates and barrels.
    bool excludeNonEnemyHittables = true;
};

struct Explosion {
    float radius = 0;
    float damage = 0;
    /// The player's whole side.
    bool canHitPlayer = false;
    bool canHitEnemy = false;
    Ref<CharActor> explosionOwner;
    Ref<Node> explodingObject;
    std::string_view explosionPrefabName = "Explosion17";
    /// `damage` is a share of each victim's maximum hit points.
    bool isDamagePercentage = true;
    bool sfxOn = true;
    bool shakeCamera = true;
};

/// The player's damage over an area, in `dmgCount` equal portions.
struct Strike {
    float radius = 0;
    float totalDamage = 0;
    float dmgDelay = 0;
    float dmgInterval = 0;
    int dmgCount = 1;
    /// Of the effect and the radius.
    float scale = 1;
    BulletEffect bulletEffect = BulletEffect::None;
};

/// Whatever acts on an area of the world rather than on one target. It lives on the `GameplayManager`'s node, and has
/// a source file for each heading below.
class WorldController : public Behaviour {
public:
    // Queries

    /// Nearest first, and once for each collider in the sphere.
    static NearbyEnemies EnemiesAround(Vec3 centerPos, float radius, int maxEnemyCount, EnemyFilter filter = {});
    /// Never empty. The first is that of the most important enemy.
    static std::vector<Vec3> NonOverlappingEnemyPositionsAroundPlayer(float maxDistance,
                                                                      float minDistanceBetweenPositions,
                                                                      int maxPositionCount);
    static std::vector<Vec3> GetCircularPositionsAroundPlayer(int positionCount, float radius);

    // Area effects

    /// Spares those immune to special attacks, and sets off explosive objects.
    static void ExplodeArea(Vec3 pos, const Explosion& explosion);
    static void IceBlastOn(CharActor& actor, Ref<CharActor> hitOwner, float damage);
    static void FireNovaFrom(CharActor& actor, float radiusPercentage, float damage);
    static void SwordRaiseAround(CharActor& actor, float damage);
    // These two do nothing unless the owner exists and holds a weapon with that ability.
    static void CreateVoidOn(CharActor& actor, Ref<CharActor> voidOwner);
    static void LightningStrikeOn(CharActor& actor, Ref<CharActor> lightningOwner, float damage);
    /// `effectName` is that of a general template.
    static void EffectStrikeOn(std::string_view effectName, Vec3 pos, const Strike& strike);

    // Drops

    /// For each death of a zombie; it seldom comes to anything.
    void TrySpawnResourceCrate();
    static void SpawnResourceCrate();
    static void SpawnSupplyDrop();
    void WorldReset() { spawnedResourceCrateCount = 0; }

private:
    bool isJustSpawnedResourceCrate = false;
    int spawnedResourceCrateCount = 0;
};
