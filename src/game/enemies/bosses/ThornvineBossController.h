#pragma once

#include "game/enemies/bosses/ShootingBoss.h"

/// A walking plant that fights with thorns: three aimed ones, a wide arc, and three rings. It goes on chasing during
/// the last two. Its basic attack plays the aimed series too.
class ThornvineBossController : public ShootingBoss {
public:
    /// Where the aimed shots start.
    Ref<Node> bulletSpawnPoint;
    /// The base of every thorn's flight time.
    float attackDuration = 4;

private:
    void Awaked() override;

    void Attack01_OnStart() override;
    void Attack01_OnExecute() override;
    void Attack01_OnEnd() override;
    void Attack02_OnExecute() override;
    void Attack02_OnEnd() override { EndVolley(); }
    void Attack03_OnExecute() override { Start(LaunchRings()); }
    void Attack03_OnEnd() override { EndVolley(); }

    Routine AimAgain();
    Routine LaunchRings();
    void EndVolley();

    /// The aimed shots still to fire in the current series.
    int attackCounter = 0;
};
