#pragma once

#include "game/enemies/bosses/ZoningBoss.h"

/// A winged caster. It blows up a long line of ground, summons zombies around it, and sends out a wide arc of
/// fireballs. Its minion only has the line.
class DemonLordBossController : public ZoningBoss {
public:
    /// The base of the arc's flight time.
    float attackDuration = 2;

    void Die(bool isFromExplosion, bool isFromDeletion = false, bool isCheat = false) override;

private:
    void Awaked() override;

    void Attack01_OnStart() override { BeginAimedAttack(); }
    void Attack01_OnExecute() override { Start(BlastLine()); }
    void Attack01_OnEnd() override { EndAimedAttack(); }
    void Attack02_OnStart() override;
    void Attack02_OnExecute() override { Start(SummonWaveEnemies()); }
    void Attack02_OnEnd() override { EndSpecialAttack(); }
    void Attack03_OnStart() override { BeginAimedAttack(); }
    void Attack03_OnExecute() override;
    void Attack03_OnEnd() override { EndAimedAttack(); }

    Routine BlastLine();
};
