/*
 * Applies a ground object's effect to the actor that touches it, chosen by `type`.
 */
#include "game/run/loot/GroundInteractableController.h"

#include "game/combat/CharActor.h"
#include "game/core/services/AudioManager.h"
#include "game/run/GameplayManager.h"
#include "game/ui/GUIManager.h"

void GroundInteractableController::InteractedBy(CharActor& actor) {
    // A field with `isOwnedByPlayerSide` false harms the player's side and spares its own. Chests
    // ignore this.
    const bool isOfOtherSide = actor.IsBelongToPlayer() != isOwnedByPlayerSide;
    if (type == GroundInteractableType::FireField && isOfOtherSide) actor.AffectedByFire();
    if (type == GroundInteractableType::PoisonField && isOfOtherSide) actor.AffectedByPoison();
    if (type == GroundInteractableType::Chest && actor.isPlayer()) OpenChest();
}

void GroundInteractableController::OpenChest() {
    // Destruction is deferred, so a second contact before it takes effect would otherwise open the
    // chest twice.
    if (node().IsDestroyPending()) return;
    RootManager::audioManager->PlayGunShotSound("ChestInteract");
    // The panel ends the pause when it closes.
    if (Gui().OpenChest(ChestRewardQuality::Rare, false)) GameplayManager::PauseGame(true);
    Destroy(node());
}
