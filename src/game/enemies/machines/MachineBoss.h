#pragma once

#include <functional>
#include <vector>

#include "game/enemies/Enemy.h"

class LoopingTween;

/// What the bosses of the boss levels share: they are moved by tweens alone, repeat one cycle of attacks, and fly apart
/// when they die. Their level owns them.
class MachineBoss : public Enemy {
public:
    /// Seconds from the first frame to the first attack, which leave room for the introduction.
    static constexpr float BOSS_START_DELAY = 5;

    /// The template's own motions.
    std::vector<Ref<LoopingTween>> prefabAnims;
    /// Keeps the player in front of the boss while it lives. It may be empty.
    Ref<Node> invisWall;
    bool delayBeforeStart = true;

    bool IsNonLiving() const override { return true; }
    void Die(bool isFromExplosion, bool isFromDeletion = false, bool isCheat = false) override;

protected:
    void Started() override;
    /// Goes round until death ends it.
    virtual Routine Fight() = 0;
    /// At death: takes away its beams and aiming lines.
    virtual void ShutDown() = 0;

    /// Loops the boss sound of that name while music is on, and again after a revive, since the player's death
    /// silences it. The music switch stops and restarts it.
    static Routine RunEngine(std::string sound);
    /// The action is dropped if the boss dies first.
    void Later(float seconds, std::function<void()> action);
    float HeadingToPlayer() const;
    /// Up to `spread` away on each level axis.
    static Vec3 SpotNearPlayer(float spread);
    static bool Happens(float chance);
    /// One frame's share of a level turn.
    static void TurnTowards(Node& part, float heading, float rate);

private:
    void OnLateFrame() override;

    Routine WaitThenFight();
    void BlowApart();
};
