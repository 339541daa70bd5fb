#include "engine/ui/controls/Button.h"
#include "game/base/ExpandController.h"
#include "game/base/InteractPopUpController.h"
#include "game/base/InteractZoneController.h"
#include "game/base/PetController.h"
#include "game/combat/PlayerParts.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/loot/LootController.h"

namespace {

/// Against a double tap.
constexpr float lockSeconds = 0.8f;

void HireSoldier(InteractZoneController& zone) {
    zone.SoldierBought();
    if (zone.isPetStatic) Gameplay().player->attacker->PushPlayerToSafeCornerOf(zone.node().Position());
}

/// The zone's level, with the effects of the saved pet of its kind and the zone's own.
Pet ImprovedPet(const InteractZoneController& zone, const std::vector<Pet>& pets) {
    Pet pet{.petType = zone.petType, .level = zone.upgradeLevel};
    const auto old = std::ranges::find(pets, zone.petType, &Pet::petType);
    if (old != pets.end()) pet.bulletEffects = old->bulletEffects;
    if (zone.upgradeEffect != BulletEffect::None && std::ranges::count(pet.bulletEffects, zone.upgradeEffect) == 0) {
        pet.bulletEffects.push_back(zone.upgradeEffect);
    }
    return pet;
}

void ReplacePetInPlay(PetController& successor) {
    std::vector<Ref<PetController>>& inPlay = Gameplay().petControllers;
    const auto old =
        std::ranges::find_if(inPlay, [&](const auto& pet) { return pet && pet->petType == successor.petType; });
    if (old != inPlay.end()) {
        Destroy((*old)->node());
        inPlay.erase(old);
    }
    inPlay.emplace_back(successor);
}

void BuyPet(InteractZoneController& zone) {
    PlayerPreferences& save = PlayerPreferences::Instance();
    std::vector<Pet> pets = save.playerData.pets;
    const Pet record = ImprovedPet(zone, pets);
    if (!GameplayManager::isInfiniteWaveActive()) {
        std::erase_if(pets, [&](const Pet& pet) { return pet.petType == record.petType; });
        pets.push_back(record);
        save.SavePets(pets);
    }

    PetController& drone = *zone.pet;
    drone.level = record.level;
    drone.bulletEffects = record.bulletEffects;
    zone.PetBought();
    ReplacePetInPlay(drone);
}

void BuyLoot(InteractZoneController& zone) {
    zone.node().Get<LootController>().PickedUpBy();
    zone.ItemBought();
}

}  // namespace

void InteractPopUpController::Buy(InteractZoneController& zone) {
    switch (zone.zoneType) {
        case InteractZoneType::UpgradeBase: UpgradeBase(zone); break;
        case InteractZoneType::HireSoldier: HireSoldier(zone); break;
        case InteractZoneType::BuyPet: BuyPet(zone); break;
        case InteractZoneType::BuyLoot: BuyLoot(zone); break;
        case InteractZoneType::ShopVendor: break;
    }
    if (zone.zoneType != InteractZoneType::UpgradeBase) Destroy(node());
    if (zone.zoneType != InteractZoneType::ShopVendor) RootManager::levelManager->UpdateCurrentProgress();
    if (GameplayManager::isInfiniteWaveActive()) Gameplay().player->attacker->PushAllEnemies();

    button->SetInteractable(false);
    CallAfter(button, [locked = button] { locked->SetInteractable(true); }, lockSeconds, inRealTime);
}

void InteractPopUpController::UpgradeBase(InteractZoneController& zone) {
    for (const Ref<ExpandController>& ground : Gameplay().expandZones) {
        if (ground->wallsGenerated) ground->LevelUp();
    }
    SetUp(zone);
    if (GameplayManager::isInfiniteWaveActive()) Gameplay().RepairWalls();
}
