#pragma once

#include "game/menus/weapons/WeaponPopup.h"

class WeaponSpecsController;

/// Returns a weapon to the rank and level at which it was obtained, and pays back what was spent on it. The specs popup
/// opens it.
class SalvageWeaponController : public WeaponPopup {
public:
    Ref<WeaponSpecsController> ViewingWeaponSpecsController;

    Ref<WeaponCard> weaponCardCurrent, weaponCardDefault;
    Ref<Label> currentLevel, nextLevel;
    /// Gets the tiles of the refund.
    Ref<Node> currencyContainer;
    Ref<Button> salvage;

    void SalvageButtonOnClick();

private:
    void OnFirstFrame() override;
};
