#include "game/menus/weapons/WeaponPopup.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "game/ui/popups/PopUpAnimator.h"

void WeaponPopup::Close() {
    StopAllRoutines();
    node().Get<CanvasGroup>().isInteractable = false;
    animator->AnimateOut();
}
