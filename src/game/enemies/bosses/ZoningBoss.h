#pragma once

#include "game/enemies/bosses/ShootingBoss.h"

/// What the Chimera and the Demon Lord share. They are slow, stand pinned while they spawn, and mark the ground with
/// warnings that stay until the blow lands.
class ZoningBoss : public ShootingBoss {
public:
    /// On the area and damage of its blows to the ground.
    float multiplier = 1;

    float BossSpeed() const override { return 3; }
    float AttackRange() const override { return 3; }
    void PlayBasicAttack() override { PlayAnim(BossAnim::BasicAttack); }

protected:
    void Awaked() override;
    void OnSpawnComplete() override;

    /// A special attack in which it keeps facing the player.
    void BeginAimedAttack();
    void EndAimedAttack();

    void AddDangerZone(Vec3 center);
    void ClearDangerZones();
    /// The multiplier applies to both the radius and the scale.
    void HitGround(Vec3 center, float radius, float effectScale);

    /// The warnings of the current attack.
    std::vector<Ref<Node>> dangerZones;
};
