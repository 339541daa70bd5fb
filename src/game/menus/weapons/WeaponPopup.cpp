/*
 * Stops the popup's routines, blocks further taps, then lets the panel animate out.
 */
#include "game/menus/weapons/WeaponPopup.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "game/menus/PopUpAnimator.h"

void WeaponPopup::Close() {
    StopAllRoutines();
    node().Get<CanvasGroup>().isInteractable = false;
    animator->AnimateOut();
}
