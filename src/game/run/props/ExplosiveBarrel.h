#pragma once

#include "game/run/props/Breakable.h"
#include "game/run/world/ExplosiveEntity.h"

/// A barrel in a level that blows up when destroyed, hurting both sides and setting off other barrels. From its first
/// hit on it shows how far that will reach.
class ExplosiveBarrel : public Breakable, public ExplosiveEntity {
public:
    Ref<Node> activeDangerZone;

    float DestroyDurationOnDead() const override { return 0; }
    std::optional<float> HpBarOffset() const override { return hpBarHeight; }
    void HitTaken(bool isDirectlyByPlayer) override;

private:
    void Broken() override;
};
