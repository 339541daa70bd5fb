/*
 * Handles what units leave behind, from the count of the dead to the item in the player's bag.
 * Spawned loot jumps to its resting place, while currency comes from the pool and is thrown by
 * physics. Both then pass through MakeCollectable, which tags them after a short delay and, if the
 * magnet absorbs everywhere, sends them straight to it. LootItem records a picked up piece of
 * equipment and may put it on.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tween.h"
#include "game/combat/PlayerParts.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/core/services/AudioManager.h"
#include "game/core/services/HapticManager.h"
#include "game/core/services/PoolController.h"
#include "game/enemies/Enemy.h"
#include "game/run/GameplayManager.h"
#include "game/run/LevelManager.h"
#include "game/run/loot/CurrencyPickups.h"
#include "game/run/loot/LootController.h"
#include "game/run/waves/WaveController.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float DELAY_BEFORE_LOOT = 0.25f;
constexpr float DELAY_BEFORE_AUTO_LOOT = 1;

constexpr float lootScatter = 1.25f;
constexpr float lootRestHeight = 0.05f;
constexpr float lootJumpHeight = 3.5f;
constexpr float lootJumpSeconds = 0.75f;

constexpr Vec3 pickupOffset{0, 0, 2};
constexpr float pickupLift = 2.5f;

void AddOnce(std::vector<Ref<CharActor>>& list, CharActor& actor) {
    // Keeps the list free of duplicates, so a unit that reports twice still counts once.
    if (std::ranges::find(list, Ref(actor)) == list.end()) list.emplace_back(actor);
}

/// One from the pool is still as the magnet left it: a tagged trigger whose body is switched off.
void Throw(Node& pickup, float force) {
    pickup.name = "SomeResource";
    // The loot tag comes back in MakeCollectable, once the delay is over.
    pickup.SetTag(Node::untagged);
    pickup.Get<Collider>().SetTrigger(false);
    RigidBody& body = pickup.Find<RigidBody>() ? pickup.Get<RigidBody>() : pickup.Add<RigidBody>();
    body.SetEnabled(true);
    pickup.SetRotation(Rng().Rotation());
    // Clears the speed left from an earlier use, which would add to the new throw.
    body.Stop();
    // With a force of 2 the random part has length 2 and the lift is 2 * 2.5 = 5, so the upward
    // speed lies between 3 and 7. For a positive force the pickup therefore starts upward whatever
    // direction is drawn.
    body.AddVelocity(Normalized(Rng().InUnitSphere()) * force + axis::up * force * pickupLift);
}

}  // namespace

void GameplayManager::EnemySpawned(CharActor& actor) {
    AddOnce(enemies, actor);
}

void GameplayManager::PlayerPetSpawned(CharActor& actor) {
    AddOnce(playerPets, actor);
}

void GameplayManager::HandleEnemyDeath(CharActor& enemyActor) {
    const Enemy& enemy = *enemyActor.enemy;
    std::erase(enemy.isPet ? playerPets : enemies, Ref(enemyActor));
    // A pet counts neither as a kill nor toward the end of the wave.
    if (enemy.isPet) return;
    ++enemiesDiedInWave;
    // Such a target adds to the wave's dead but neither informs the wave controller nor charges
    // the ultimate.
    if (enemy.IsNonEnemyHittable()) return;
    if (waveController) waveController->EnemyDead();
    RootManager::uiManager->ChargeUltimate();
}

void GameplayManager::SpawnLoot(Vec3 pos, ItemType itemType, bool isExactPosition,
                                const std::vector<ItemQuality>& qualities) {
    const auto [uid, quality] =
        LootController::GetLoot(LootController::RowsOf(itemType), RootManager::levelManager->currentChapter, qualities);
    SpawnLoot(uid, itemType, quality, pos, isExactPosition);
}

void GameplayManager::SpawnLoot(int uid, ItemType itemType, ItemQuality lootQuality, Vec3 pos, bool isExactPosition) {
    Node& loot = Spawn("Loot", pos);
    loot.Get<LootController>().SetLoot(uid, itemType, lootQuality);
    // The drop already stands at the given spot; what is scattered is its landing point, by up to
    // 1.25 either way on x and z.
    if (!isExactPosition) {
        pos.x += Rng().Range(-lootScatter, lootScatter);
        pos.z += Rng().Range(-lootScatter, lootScatter);
    }
    RootManager::audioManager->PlaySfx("ItemDropped");
    tween::Jump(loot, WithY(pos, lootRestHeight), lootJumpHeight, 1, lootJumpSeconds).OnComplete([this, &loot] {
        // Called after landing, so loot cannot be tagged in mid-air. The null pickup marks it as
        // equipment rather than currency.
        MakeCollectable(loot, nullptr);
    });
    tween::Scale(loot, 1, lootJumpSeconds).From(0);
}

void GameplayManager::SpawnCurrency(CurrencyType currencyType, Vec3 position, int amount, float extraForce) {
    const CurrencyPickup& kind = PickupOf(currencyType);
    // One node is thrown for each unit of the amount; zero or less throws none.
    for (int i = 0; i < amount; ++i) {
        Node& pickup = poolController->Get(kind.prefabName, position + pickupOffset);
        Throw(pickup, extraForce);
        MakeCollectable(pickup, &kind);
    }
}

void GameplayManager::MakeCollectable(Node& drop, const CurrencyPickup* pickup) {
    if (!player) return;
    // Small enough for std::function to hold in place.
    const auto release = [&drop, pickup] {
        // Looked up again because the player may be gone by the time the delay ends. The drop then
        // stays untagged.
        const Ref<Player>& looter = Gameplay().player;
        if (!looter) return;
        drop.SetTag(LootTagOf(pickup));
        if (looter->coinMagnet->shouldAbsorbEverywhere) looter->coinMagnet->Loot(drop);
    };
    // The delay follows the magnet's mode at this moment, but release asks again. If the mode is
    // switched on in between, the drop is still absorbed, after the shorter delay of 0.25 seconds.
    CallAfter(drop, release, player->coinMagnet->shouldAbsorbEverywhere ? DELAY_BEFORE_AUTO_LOOT : DELAY_BEFORE_LOOT,
              {.tag = PoolController::JunkTag(drop)});
}

void GameplayManager::SpawnChestOn(Vec3 pos) {
    Spawn("ChestDrop", pos);
}

ItemType GameplayManager::GetRandomLootItemType() {
    static constexpr std::array pieces{ItemType::Vest, ItemType::Pants, ItemType::Helmet, ItemType::Boots};
    return Rng().Pick(pieces);
}

void GameplayManager::LootItem(Node& loot, bool isDirectly, bool shouldEquipDirectlyIfEquipmentEmpty) {
    const auto& found = loot.Get<LootController>();
    const ShopItemPtr item = ShopItem::Create(found.uid, found.itemType, found.quality, 0);
    PlayerPreferences& saves = PlayerPreferences::Instance();
    saves.AddNewItem(item);
    collectedItems->push_back(item);
    RootManager::hapticManager->Haptic(HapticPattern::SoftImpact);
    RootManager::audioManager->PlaySfx("ItemPickUp");
    // The item is already saved and listed by now, so it is kept even without a player; just the
    // text and the equipping are skipped.
    if (!player) return;

    LootText(found.name, found.icon, player->node().Position(), !isDirectly, found.quality);
    // Fills an empty slot but does not replace a piece that is already worn.
    if (shouldEquipDirectlyIfEquipmentEmpty && !player->equipment->GetEquippedItemFor(found.itemType)) {
        player->equipment->EquipItem(item);
        saves.UpdateEquippedItem(item);
    }
}
