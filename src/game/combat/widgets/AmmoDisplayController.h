#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/TweenHandle.h"

class RingRenderer;
class WorldText;

/// Floats beside the player during waves: the rounds left, and a ring that runs down during a reload. It lives under
/// the world.
class AmmoDisplayController : public Behaviour {
public:
    Ref<RingRenderer> reloadVisual;
    Ref<WorldText> ammo;
    /// The size of the magazine.
    int ammoCount = 0;

    /// Showing is refused outside a wave and while the option is off.
    void Active(bool active);
    void UpdateAmmo(int currentAmmo);
    void SetMaxAmmo(int count);
    void ReloadStart(float reloadDuration);
    void ReloadCancel();
    void ReloadFinish() { ResetAmmoCounter(); }
    void ResetAmmoCounter();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    Tween reloadAnimation;
};
