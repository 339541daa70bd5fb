#pragma once

#include "engine/math/Color.h"
#include "game/enemies/bosses/Boss.h"

class ActorDetector;
class SpriteRenderer;

/// A bloated plague doctor. It leaps onto the player three times, breathes fire, and summons three small copies of
/// itself, which only breathe.
class PlaguebringerBossController : public Boss {
public:
    /// Has an `ActorDetector` whose trigger covers what burns.
    Ref<Node> FlameEffect;
    Ref<Node> FlameChargeEffect;
    /// Marks the flame's reach on the ground.
    Ref<SpriteRenderer> flameEffectDamageIndictor;
    /// Of one leap.
    float attackDuration = 0.85f;
    /// The radius of a landing's warning.
    float attackRange = 4;

    float BossSpeed() const override { return isMinion ? 4.5f : 3.6f; }
    void PlayBasicAttack() override { PlayAnim(BossAnim::BasicAttack); }
    void Die(bool isFromExplosion, bool isFromDeletion = false, bool isCheat = false) override;

private:
    void Awaked() override;
    void Updated() override;

    void Attack01_OnStart() override;
    void Attack01_OnExecute() override;
    /// The last landing ends the series.
    void Attack01_OnEnd() override {}
    void Attack02_OnStart() override;
    void Attack02_OnExecute() override;
    void Attack02_OnEnd() override;
    void Attack03_OnStart() override;
    void Attack03_OnExecute() override;
    void Attack03_OnEnd() override { EndSpecialAttack(); }

    void Land();
    void BurnWhoeverIsInTheFlame();
    Routine Burn(Ref<CharActor> victim);
    void StopCharging();

    Ref<ActorDetector> actorDetector;
    Color defaultAreaColor;
    /// Those who were burnt a moment ago, and are spared until their next turn.
    std::vector<Ref<CharActor>> effectedActors;
    /// The leaps left in the current series.
    int jumpCount = 0;
    Vec3 jumpPosition;
};
