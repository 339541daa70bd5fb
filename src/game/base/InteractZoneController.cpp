/*
 * Runs one selling square of the base from its first frame to the sale. OnFirstFrame withdraws the
 * square, restores an earlier purchase or puts the goods on show. Price works out the cost from
 * the zone's type and the current run, and the handover methods then make the goods the player's:
 * a soldier or pet moves to the world node before the square's children are hidden. Restoring goes
 * through the same methods without a payment, so they must also work with nobody on the square.
 */
#include "game/base/InteractZoneController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "game/base/BaseRules.h"
#include "game/base/PetController.h"
#include "game/base/WallController.h"
#include "game/combat/PlayerParts.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/enemies/RangedEnemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/loot/LootController.h"
#include "game/ui/GUIManager.h"

namespace {

using enum InteractZoneType;

constexpr int upgradePriceStep = 500;
constexpr int soldierPriceStep = 1000;
constexpr int petPriceStep = 500;
constexpr int vendorPrice = 500;
constexpr int unknownLootPricePerChapter = 1000;
constexpr int lootPriceStep = 50;
constexpr float beginnersLootDivisor = 3;
constexpr int lowestUpgradeCap = 2;

constexpr std::array soldierWeapons{WeaponType::M4,    WeaponType::AK,       WeaponType::MP5,
                                    WeaponType::Famas, WeaponType::Crossbow, WeaponType::M1};
constexpr float showcaseDelay = 1;
constexpr float showcaseDistance = 2.3f;
constexpr float hiredScale = 0.975f;
constexpr float petDistance = 1.5f;
constexpr float petHeight = 0.5f;

// Without an item the price depends on the chapter alone, 3000 in chapter 3. A listed price of
// 1000 becomes 333.3 while chapter 1 is the highest playable one, and is then rounded up to 350.
int BasePriceOf(const ItemPresentable* item) {
    if (!item) return RootManager::levelManager->currentChapter * unknownLootPricePerChapter;
    const float divisor = LevelManager::GetMaxPlayableChapter() == 1 ? beginnersLootDivisor : 1;
    const float price = static_cast<float>(item->price) / divisor;
    return ToInt(TolmoExtensions::ToNearestMultiple(price, lootPriceStep, TolmoExtensions::ROUNDING::UP));
}

/// Below the zone, facing the other way.
Placement OnShowAt(Node& zone) {
    return {.parent = &zone, .rotation = zone.Rotation() * Euler(0, 180, 0)};
}

void RefreshStanceAfter(RangedEnemy& soldier, float seconds) {
    CallAfter(soldier, [&soldier] { soldier.equipment->UpdateWeaponAnimationState(); }, seconds, inRealTime);
}

/// The zone's level, with the effects of the saved pet of its kind and the zone's own.
Pet ImprovedPet(const InteractZoneController& zone, const std::vector<Pet>& pets) {
    // The level is the zone's alone and is not added to the saved pet's.
    Pet pet{.petType = zone.petType, .level = zone.upgradeLevel};
    const auto old = std::ranges::find(pets, zone.petType, &Pet::petType);
    if (old != pets.end()) pet.bulletEffects = old->bulletEffects;
    // An effect the pet already has keeps its place; a new one goes last, where
    // PetController::FireBullet takes the one it passes to AddEnhance.
    if (zone.upgradeEffect != BulletEffect::None && std::ranges::count(pet.bulletEffects, zone.upgradeEffect) == 0) {
        pet.bulletEffects.push_back(zone.upgradeEffect);
    }
    return pet;
}

void ReplacePetInPlay(PetController& successor) {
    std::vector<Ref<PetController>>& inPlay = Gameplay().petControllers;
    // Empty references are skipped, and only the first drone of the type gives way.
    const auto old =
        std::ranges::find_if(inPlay, [&](const auto& pet) { return pet && pet->petType == successor.petType; });
    if (old != inPlay.end()) {
        Destroy((*old)->node());
        inPlay.erase(old);
    }
    inPlay.emplace_back(successor);
}

}  // namespace

void InteractZoneController::OnFirstFrame() {
    // Tested before the restore, so above difficulty 1 even a pet or loot square that was already
    // bought from just disappears.
    if ((zoneType == BuyPet || zoneType == BuyLoot) && RootManager::levelManager->currentDifficulty > 1) {
        return Withdraw();
    }
    if (startCompleted) return RestorePurchase();

    Gameplay().disableWhenWaveStarts.emplace_back(node());
    if (zoneType == BuyPet) SpawnPet();
    if (zoneType == HireSoldier && !isPetStatic) ShowSoldierSoon();
}

void InteractZoneController::ShowSoldierSoon() {
    const auto show = [this] {
        // A purchase during the delay has SoldierBought create the soldier, and a second one made
        // here would take his place in `enemy`.
        if (isBought) return;
        // A wave may have hidden the square meanwhile, and a soldier cannot be set up while he is inactive.
        node().IsActive() ? SpawnSoldier() : ShowSoldierSoon();
    };
    CallAfter(*this, show, showcaseDelay, inRealTime);
}

void InteractZoneController::RestorePurchase() {
    if (zoneType == HireSoldier) {
        SpawnSoldier();
        SoldierBought();
    } else if (zoneType == BuyLoot) {
        // Unlike BuyLoot this does not call PickedUpBy, which belongs to the purchase itself.
        if (auto* loot = node().Find<LootController>()) loot->DisableLoot();
        ItemBought();
    } else if (zoneType == BuyPet) {
        // Elsewhere the drone comes back with the player's saved ones. The infinite wave saves none, so its square
        // brings back what it sold.
        if (GameplayManager::isInfiniteWaveActive()) {
            SpawnPet();
            HandOverPet();
        }
        Withdraw();
    }
}

const ItemPresentable* InteractZoneController::GroundItem() const {
    const auto* loot = node().Find<LootController>();
    if (!loot) return nullptr;
    if (loot->groundItemType == ItemType::Weapon) return Gui().GetWeaponPresentableFrom(loot->groundWeaponType);
    return Gui().GetArmorPresentableFrom(loot->groundArmorType);
}

int InteractZoneController::Price() const {
    return RoundedPrice(UnroundedPrice());
}

float InteractZoneController::UnroundedPrice() const {
    const GameplayManager& run = Gameplay();
    const auto scaled = [&](auto price) { return run.chapterPriceMultiplier * static_cast<float>(price); };
    const std::vector<Pet>& savedPets = PlayerPreferences::Instance().playerData.pets;
    switch (zoneType) {
        // PriceForUpgradeBase has already applied the chapter's multiplier.
        case UpgradeBase: return static_cast<float>(PriceForUpgradeBase(run.wallLevel));
        // With two entries in playerPets the next soldier costs 1000 * 3 = 3000 before the
        // multiplier.
        case HireSoldier: return scaled(soldierPriceStep * (std::ssize(run.playerPets) + 1));
        case BuyLoot: return scaled(BasePriceOf(GroundItem()));
        // One saved pet and a level 2 upgrade make 500 * (1 + 4) = 2500 before the multiplier.
        // Saved pets of every type count.
        case BuyPet: return scaled(petPriceStep * (std::ssize(savedPets) + 2 * upgradeLevel));
        case ShopVendor: break;
    }
    return scaled(vendorPrice);
}

int InteractZoneController::PriceForUpgradeBase(int level) {
    // Level 0 costs 500 and level 2 costs 1500, times the multiplier.
    return ToInt(Gameplay().chapterPriceMultiplier * static_cast<float>(upgradePriceStep * (level + 1)));
}

int InteractZoneController::MaxBaseUpgradeLevel() {
    const int chaptersToGo = LevelManager::maxWallUpgradeChapter - RootManager::levelManager->currentChapter;
    // Two chapters before maxWallUpgradeChapter the cap is MAX_LEVEL - 2. The clamp keeps it at 2
    // or more in early chapters, and at MAX_LEVEL once that chapter is passed.
    return std::clamp(WallController::MAX_LEVEL - chaptersToGo, lowestUpgradeCap, WallController::MAX_LEVEL);
}

void InteractZoneController::SpawnSoldier() {
    if (zoneType != HireSoldier) return;
    // The former `enemy` is not destroyed here, so callers must make sure that no living soldier
    // stands yet.
    auto& soldier = Instantiate<RangedEnemy>(Gameplay().prefabs["RangedEnemy"], OnShowAt(node()));
    enemy = soldier;
    soldier.enemySkin = skin;
    soldier.isStaticPet = isPetStatic;
    soldier.isPet = soldier.canFollowPlayer = !isPetStatic;
    soldier.isShowcase = true;
    soldier.rigidbody->SetKinematic(true);
    soldier.startingWeapon = Rng().Pick(soldierWeapons);
    soldier.SetSkinAndRelatedTransforms();

    Node& body = soldier.node();
    body.SetPosition(petSpawnPoint ? petSpawnPoint->Position() : body.Position() - body.Forward() * showcaseDistance);
    soldier.movement->attackRotation = HeadingOf(body.Forward());
    RefreshStanceAfter(soldier, 0.1f);
}

void InteractZoneController::SoldierBought() {
    // He is missing when he is static, as those are not put on show, or when he was bought within
    // the showcase delay.
    if (!enemy) SpawnSoldier();
    GameplayManager& run = Gameplay();
    isBought = true;
    enemy->isShowcase = false;
    enemy->rigidbody->SetKinematic(false);
    // Must come before HideChildren, which would otherwise deactivate him with the rest of the
    // square.
    enemy->node().SetParent(run.world.Get());
    enemy->node().SetLocalScale(hiredScale);
    if (!isPetStatic) run.PlayerPetSpawned(*enemy->actor);
    enemy->DoPetAdjustments();
    enemy->movement->attackRotation = TolmoExtensions::GetDirectionFrom(run.player->node(), enemy->node());
    RefreshStanceAfter(*enemy, 0.05f);

    HideChildren();
    // Runs after HideChildren, so that an object that is a child of the square still ends up
    // active.
    for (const Ref<Node>& object : enableWhenBought) {
        object->SetActive(true);
        object->SetParent(run.world.Get());
    }
    RequestGridScan();
    DismissPlayer();
}

void InteractZoneController::RestoreFollower() {
    if (zoneType != HireSoldier || isPetStatic || !isBought) return;
    if (!enemy || enemy->isDead()) {
        // Puts the new soldier in `enemy`, so that SoldierBought works on him and not on the dead
        // one.
        SpawnSoldier();
        SoldierBought();
        return;
    }
    enemy->equipment->UpdateWeaponAnimationState();
    HPBarController& bar = *enemy->actor->hpBarController;
    bar.SetMaxHp(Gameplay().player->actor->hpBarController->maxHp);
    bar.HealBy(1);
}

void InteractZoneController::SpawnPet() {
    // The prefab is looked up by the enum's name, so a pet type on sale needs a prefab of that
    // name.
    pet = Instantiate<PetController>(Gameplay().prefabs[EnumName(petType)], OnShowAt(node()));
    pet->petType = petType;
    pet->node().SetLocalPosition(WithY(node().Forward() * petDistance, petHeight));
}

void InteractZoneController::PetBought() {
    isBought = true;
    pet->node().SetParent(Gameplay().world.Get());
    // `pet` is empty from here on, and Bought gives the drone the owner without which it stays
    // idle.
    std::exchange(pet, nullptr)->Bought();
    DismissPlayer();
    HideChildren();
}

void InteractZoneController::HandOverPet() {
    PlayerPreferences& save = PlayerPreferences::Instance();
    std::vector<Pet> pets = save.playerData.pets;
    // Built before the erasure below, because it takes the effects from the saved record.
    const Pet record = ImprovedPet(*this, pets);
    if (!GameplayManager::isInfiniteWaveActive()) {
        std::erase_if(pets, [&](const Pet& saved) { return saved.petType == record.petType; });
        pets.push_back(record);
        save.SavePets(pets);
    }

    // Taken now, because PetBought empties `pet`.
    PetController& drone = *pet;
    drone.level = record.level;
    drone.bulletEffects = record.bulletEffects;
    PetBought();
    ReplacePetInPlay(drone);
}

void InteractZoneController::ItemBought() {
    isBought = true;
    // The player is dismissed while the square is still active, as Withdraw deactivates its node.
    DismissPlayer();
    Withdraw();
}

void InteractZoneController::DismissPlayer() const {
    if (interactedBy) interactedBy->OnTriggerExit(node().Get<Collider>());
}

void InteractZoneController::HideChildren() const {
    for (Node* child : node().Children()) child->SetActive(false);
}

void InteractZoneController::Withdraw() const {
    // Does nothing for a square that was never listed, as when OnFirstFrame withdraws it.
    std::erase(Gameplay().disableWhenWaveStarts, Ref(node()));
    node().SetActive(false);
}

void InteractZoneController::IsPlayerOnIt(bool playerOnIt) const {
    if (bg) ShowPlayerOn(bg, playerOnIt);
}

void InteractZoneController::InteractSquareVisuals(bool active) const {
    if (zoneType == BuyLoot || zoneType == BuyPet) return;
    ShowAffordable(bg, active);
    // The search includes inactive nodes, so a hidden sign is updated too.
    if (WorldText* sign = node().FindInChildren<WorldText>(Search::IncludeInactive)) ShowSignAffordable(*sign, active);
}
