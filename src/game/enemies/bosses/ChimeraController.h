#pragma once

#include "game/enemies/bosses/ZoningBoss.h"

/// A beast with three heads. It breathes an arc of fireballs, spits three more onto the ground ahead, and pounds the
/// ground twice. Its minion only pounds.
class ChimeraController : public ZoningBoss {
public:
    /// Where the spits start.
    Ref<Node> goatHead;
    /// The base of the arc's flight time.
    float attackDuration = 2;

    /// An arc that has begun is still completed.
    void Die(bool isFromExplosion, bool isFromDeletion = false, bool isCheat = false) override;

private:
    void Awaked() override;

    void Attack01_OnStart() override { BeginAimedAttack(); }
    void Attack01_OnExecute() override;
    void Attack01_OnEnd() override { EndAimedAttack(); }
    void Attack02_OnStart() override;
    void Attack02_OnExecute() override;
    void Attack02_OnEnd() override { EndSpecialAttack(); }
    void Attack03_OnStart() override;
    void Attack03_OnExecute() override { Start(PoundTwice()); }
    void Attack03_OnEnd() override;

    void SpitAt(Node& zone);
    Routine PoundTwice();
};
