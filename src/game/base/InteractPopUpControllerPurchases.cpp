/*
 * Hands over what an interact zone sells and then settles what follows from the sale. Buy branches
 * on the zone's type: a base upgrade makes its offer again in the same popup, while the other
 * types have the popup's node destroyed. Progress is updated after a sale unless the zone is a
 * shop vendor.
 */
#include "engine/ui/controls/Button.h"
#include "game/base/ExpandController.h"
#include "game/base/InteractPopUpController.h"
#include "game/base/InteractZoneController.h"
#include "game/combat/PlayerParts.h"
#include "game/core/TolmoExtensions.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/loot/LootController.h"

namespace {

/// Against a double tap.
constexpr float lockSeconds = 0.8f;

void HireSoldier(InteractZoneController& zone) {
    zone.SoldierBought();
    // A static soldier stays at his square, where the player who paid may still be standing, so
    // the player is moved off it.
    if (zone.isPetStatic) Gameplay().player->attacker->PushPlayerToSafeCornerOf(zone.node().Position());
}

void BuyLoot(InteractZoneController& zone) {
    // The loot goes first, because ItemBought deactivates the node that holds it.
    zone.node().Get<LootController>().PickedUpBy();
    zone.ItemBought();
}

}  // namespace

void InteractPopUpController::Buy(InteractZoneController& zone) {
    switch (zone.zoneType) {
        case InteractZoneType::UpgradeBase: UpgradeBase(zone); break;
        case InteractZoneType::HireSoldier: HireSoldier(zone); break;
        case InteractZoneType::BuyPet: zone.HandOverPet(); break;
        case InteractZoneType::BuyLoot: BuyLoot(zone); break;
        case InteractZoneType::ShopVendor: break;
    }
    if (zone.zoneType != InteractZoneType::UpgradeBase) Destroy(node());
    if (zone.zoneType != InteractZoneType::ShopVendor) RootManager::levelManager->UpdateCurrentProgress();
    if (GameplayManager::isInfiniteWaveActive()) Gameplay().player->attacker->PushAllEnemies();

    button->SetInteractable(false);
    // The popup of the upgrade stays, and its button then looks as the next price allows.
    CallAfter(button, [this] { button->SetInteractable(CanPayOffer()); }, lockSeconds, inRealTime);
}

void InteractPopUpController::UpgradeBase(InteractZoneController& zone) {
    for (const Ref<ExpandController>& ground : Gameplay().expandZones) {
        if (ground->wallsGenerated) ground->LevelUp();
    }
    // Comes after the level-ups, so that the new offer is drawn from the state they leave.
    SetUp(zone);
    if (GameplayManager::isInfiniteWaveActive()) Gameplay().RepairWalls();
}
