#pragma once

#include <string_view>
#include <vector>

#include "game/enemies/Enemy.h"

class Animator;

/// Each is the name of a clip.
enum class BossAnim { Spawn, Idle, Walk, Attack01, Attack02, Attack03, Death, BasicAttack };

/// When a boss may choose one of its special attacks.
struct BossSpecialAttackSettings {
    /// 0 to 2, for the clips `Attack01` to `Attack03`.
    int specialAttackIndex = 0;
    int maxDistance = 0;
    bool canDoSpecialAttackBehindWalls = true;
    /// In the boss's life; 0 or less for no limit.
    int maxOccurrances = -1;
    int ocurrances = 0;
};

/// An animated boss. It has a basic blow and up to three special attacks, each a clip whose start, execute and end
/// events call the subclass. An event named "Sfx:NAME" plays that sound, and one named "Dust" raises dust at its feet.
class Boss : public Enemy {
public:
    /// A clip event named this and a sound effect's name plays that sound.
    static constexpr std::string_view soundEventPrefix = "Sfx:";
    /// A clip event that raises dust and a thud where the boss stands, as it lands.
    static constexpr std::string_view dustEvent = "Dust";

    /// The height of its bar, unless it is a minion.
    float hpBarOffset = 0;
    /// From the start of one basic attack to the start of the next.
    float attackCd = 1.25f;
    std::vector<BossSpecialAttackSettings> specialAttackSettings;

    /// The one requested last.
    BossAnim currentAnim = BossAnim::Spawn;
    /// -1 before the first.
    int latestSpecialAttackIndex = -1;
    bool isSpecialAttackAnimActive = false;
    bool isSpecialAttackCdActive = false;
    bool isInAttackDelay = false;

    virtual float BossSpeed() const;
    virtual float SpecialAttackCd() const;
    virtual float AttackRange() const;
    /// Just within the reach of its blow, so that it meets the player rather than stands over him.
    float StandOff() const override;
    virtual void PlayBasicAttack() { PlayAnim(BossAnim::Attack01); }
    /// Keeps the basic attack's clip going; call it in every frame at a wall.
    void SwingAtWall();
    std::optional<float> HpBarOffset() const override;
    /// Draws it at that share of its size, and its hit area, its middle and its bar with it. Call it before its first
    /// frame.
    void Resize(float size);

    /// Fades to the clip. Nothing interrupts the spawn, and only an attack clip interrupts a special attack.
    void PlayAnim(BossAnim anim);
    /// Cuts to the start of the clip. A dead boss plays nothing but `Death`.
    void ForcePlayAnim(BossAnim anim);
    static bool IsAnimAttackAnim(BossAnim anim);

    /// Also ends the boss's routines.
    void Die(bool isFromExplosion, bool isFromDeletion = false, bool isCheat = false) override;

protected:
    void Awaked() override;
    void Updated() override;
    virtual void DoSpecialAttackIfCan();

    /// Pins the boss in place, or releases it.
    void CanBeMoved(bool canMove);
    /// Pins it and keeps it from chasing and from other attacks, until `EndSpecialAttack`.
    void BeginSpecialAttack();
    void EndSpecialAttack();

    void RaiseDust(Vec3 center, float scale) const;
    /// Picks the `spawnPositions` around the boss, and plays the effect on each.
    void MarkSummons(int count, std::string_view effect);
    /// One at each of the `spawnPositions` in turn.
    Routine SummonWaveEnemies();

    // The events of the clips. None reaches a dead boss.
    virtual void OnSpawnComplete();
    virtual void Attack01_OnStart() { isSpecialAttackAnimActive = true; }
    virtual void Attack01_OnExecute() {}
    virtual void Attack01_OnEnd() { isSpecialAttackAnimActive = false; }
    virtual void Attack02_OnStart() { isSpecialAttackAnimActive = true; }
    virtual void Attack02_OnExecute() {}
    virtual void Attack02_OnEnd() { isSpecialAttackAnimActive = false; }
    virtual void Attack03_OnStart() { isSpecialAttackAnimActive = true; }
    virtual void Attack03_OnExecute() {}
    virtual void Attack03_OnEnd() { isSpecialAttackAnimActive = false; }

    /// On a minion's `multiplier`.
    static constexpr float minionMultiplier = 0.25f;

    Ref<Animator> bossAnimator;
    std::vector<Vec3> spawnPositions;

private:
    void OnLateFrame() override { KeepHitFlashFaint(); }
    void OnClipEvent(std::string_view name);
    bool IsSuitable(const BossSpecialAttackSettings& attack) const;
    void AttackIfCan();

    bool isSwingingAtWall = false;
    std::vector<int> suitableSpecialAttackIndices;
};
