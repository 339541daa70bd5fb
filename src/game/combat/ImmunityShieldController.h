#pragma once

#include "engine/scene/Node.h"

class ParticleEffect;

/// The shield that makes an actor immune while it is active; a child of that actor. Unless it is handled manually, it
/// switches itself on and off.
class ImmunityShieldController : public Behaviour {
public:
    static constexpr float SHIELD_DUR_PER_LEVEL = 3;
    static constexpr float SHIELD_RECOVER_DUR = 10;

    Ref<ParticleEffect> shieldVfx;
    float shieldDuration = SHIELD_DUR_PER_LEVEL;
    bool isManualHandled = false;
    bool isShieldActive = false;

    void StartShield();
    void StopShield();
    /// Hides it for half of that time, as a warning that it is about to end.
    void BlinkShield(float dur);
    void Upgrade() {
        shieldDuration += SHIELD_DUR_PER_LEVEL;
        ++upgradeCount;
    }

private:
    void OnFirstFrame() override;

    void StartBlinking();
    void ShowIfActive();

    int upgradeCount = 0;
};
