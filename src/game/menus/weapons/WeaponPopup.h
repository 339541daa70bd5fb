#pragma once

#include "game/menus/weapons/WeaponContainer.h"

class PopUpAnimator;

/// The base of the popups about one weapon of a row. The opener sets the item and the row before the first frame.
/// Its node has a `CanvasGroup`.
class WeaponPopup : public Behaviour {
public:
    /// Changed in place.
    ShopItemPtr viewingWeaponItem;
    Ref<WeaponContainer> viewingWeaponContainer;

    Ref<PopUpAnimator> animator;

    /// Ends by destroying the popup; nothing on it can be tapped meanwhile.
    virtual void Close();

protected:
    /// The time that the animator takes to show the panel.
    static constexpr float panelDelay = 0.15f;
};
