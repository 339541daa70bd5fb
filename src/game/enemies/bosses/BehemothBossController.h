#pragma once

#include "game/enemies/bosses/Boss.h"

/// A heavy brawler. It smashes the ground ahead, summons zombies around it, and stomps three times, each time wider.
/// Its minion only smashes.
class BehemothBossController : public Boss {
public:
    /// Switched on at creation.
    Ref<Node> spawnEffect;
    /// On the area and damage of every special attack.
    float multiplier = 0.9f;

    void PlayBasicAttack() override { PlayAnim(BossAnim::BasicAttack); }

private:
    static constexpr int notStomping = -1;

    void Awaked() override;

    void Attack01_OnStart() override;
    void Attack01_OnExecute() override;
    void Attack01_OnEnd() override { EndSpecialAttack(); }
    void Attack02_OnStart() override;
    void Attack02_OnExecute() override { Start(SummonWaveEnemies()); }
    void Attack02_OnEnd() override { EndSpecialAttack(); }
    void Attack03_OnStart() override;
    void Attack03_OnExecute() override;
    void Attack03_OnEnd() override;

    void HitGround(float radius, float effectScale);
    Routine StompAgain();
    /// Grows with each of the three.
    float StompSize() const;

    Vec3 smashPosition;
    /// Those still to follow.
    int stompCount = notStomping;
};
