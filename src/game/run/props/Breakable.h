#pragma once

#include "game/enemies/Enemy.h"

/// What crates and barrels share: they are shot like enemies, but do not fight and do not count toward a wave.
class Breakable : public Enemy {
public:
    bool IsNonEnemyHittable() const override { return true; }
    bool IsNonLiving() const override { return true; }
    /// Never a cheat, so that the run always hears of it.
    void Die(bool isFromExplosion, bool isFromDeletion = false, bool isCheat = false) final;

protected:
    static constexpr float hpBarHeight = 3;

    /// Once, right after its death.
    virtual void Broken() = 0;

    /// The sound and shake of wood under fire.
    void Rattle();
    static void PlayCrash();
};
