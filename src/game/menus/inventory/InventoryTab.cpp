/*
 * Shows the saved armour on the player's figure, in the equipment slots and in the grid, and
 * routes taps on grid tiles. `Refresh` is the central path: it dresses figure and player from the
 * save, then reads the equipment slots back from the player, then refills the grid. The mode
 * decides whether a tap opens the item's details or picks it for crafting. The grid's tiles are
 * made on the first frame, and an empty tile list is how other methods recognise that this has not
 * happened yet.
 */
#include "game/menus/inventory/InventoryTab.h"

#include "engine/ui/UiTweens.h"
#include "game/combat/PlayerParts.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/FooterController.h"
#include "game/menus/PatternDrift.h"
#include "game/menus/inventory/Gear.h"
#include "game/run/GameplayManager.h"
#include "game/run/Level.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float idleDelay = 0.05f;

/// How much each stat counts in the attack figure.
constexpr std::pair<StatType, float> attackWeights[] = {{StatType::Damage, 20},
                                                        {StatType::Critical, 4},
                                                        {StatType::Headshot, 1},
                                                        {StatType::AttackSpeed, 4},
                                                        {StatType::ReloadReduction, 1}};

const PlayerData& Saved() {
    return PlayerPreferences::Instance().playerData;
}

}  // namespace

InventoryTab* InventoryTab::Find() {
    return Gui().footer ? Gui().footer->ViewOf<InventoryTab>(MenuTab::Inventory) : nullptr;
}

// The resting places of the craft slots have to be stored before a craft animation moves them,
// because `ResetCraftingUi` puts the slots back there.
void InventoryTab::OnFirstFrame() {
    DriftPattern(*bg);
    std::ranges::transform(CraftSlots(), craftSlotPosCache.begin(),
                           [](Ref<InventorySlot> slot) { return slot->node().LocalPosition(); });
    // The first level may have been built before this view.
    if (const Ref<Level> level = Gameplay().levelSettings) playerDisplay->SetSkin(level->playerSkinType);
    SetUpOrExpandInventoryIfNecessary();
    Refresh();
}

void InventoryTab::OnEnable() {
    // No tiles yet means that the first frame is still to come, and it does its own refresh.
    if (inventorySlots.empty()) return;
    SwitchToDefaultInventory();
    // Needed although the switch may refresh too: in default mode `SwitchToDefaultInventory`
    // returns without doing anything.
    Refresh();
}

void InventoryTab::Refresh() {
    // Comes first because it puts the saved pieces on the player, whose equipment the loop below
    // reads.
    UpdatePlayerDisplay();
    const Ref<Player> player = Gameplay().player;
    for (const Ref<EquipmentSlot>& slot : equipmentSlots) {
        slot->SetEquippedItem(player ? player->equipment->GetEquippedItemFor(slot->itemType) : nullptr);
    }
    UpdateInventory();
    craftAvailableRedBadge->SetActive(CanQuickCraft());
}

void InventoryTab::OnItemClick(ShopItemPtr item, InventorySlot& tile) {
    // While a craft is animating, its slots still hold the merged pieces, so a new pick has to
    // wait.
    if (craftBusy) return;
    if (state == InventoryTabState::Crafting) {
        Pick(item, tile);
    } else {
        Gui().OpenItemSpecs(std::move(item), node());
    }
}

bool InventoryTab::IsThereAnyBetterEquipmentToEquip() const {
    return std::ranges::any_of(Saved().items, [](const ShopItemPtr& item) {
        return item->itemType != ItemType::Weapon && gear::IsBetterThanWorn(*item);
    });
}

bool InventoryTab::CanQuickCraft() const {
    return gear::CanMergeAny();
}

void InventoryTab::SetUpOrExpandInventoryIfNecessary() {
    // One tile more than there are saved items, and never fewer than the default: 5 items give 20
    // tiles, 20 items give 21.
    const std::size_t wanted = std::max<std::size_t>(defaultInventorySize, Saved().items.size() + 1);
    while (inventorySlots.size() < wanted) {
        inventorySlots.emplace_back(Instantiate<InventorySlot>(inventorySlotPrefab, {.parent = &grid->node()}));
    }
}

void InventoryTab::UpdateInventory() {
    if (inventorySlots.empty()) return;
    SetUpOrExpandInventoryIfNecessary();

    const bool isCrafting = state == InventoryTabState::Crafting;
    // Worn pieces are listed in crafting mode alone, ahead of the loose ones, so an index below
    // `wornCount` means equipped. With 2 worn and 5 loose pieces, tiles 0 and 1 are equipped, 2 to
    // 6 are filled and the rest are empty.
    std::vector<ShopItemPtr> shown = isCrafting ? gear::WornArmor() : std::vector<ShopItemPtr>();
    const std::size_t wornCount = shown.size();
    std::ranges::copy(gear::LooseArmor(), std::back_inserter(shown));

    for (std::size_t i = 0; i < inventorySlots.size(); ++i) {
        InventorySlot& slot = *inventorySlots[i];
        // `PickFirst` hides empty tiles, so each one has to be brought back here.
        slot.node().SetActive(true);
        if (i < shown.size()) {
            slot.SetSlotItem(shown[i], i < wornCount);
            if (isCrafting) slot.HideUpgradeArrow();
        } else {
            slot.SetSlotEmpty();
        }
    }
}

void InventoryTab::UpdatePlayerDisplay() {
    for (const ShopItemPtr& item : Saved().equippedItems) {
        playerDisplay->EquipItem(ShopItem::Create(*item));
        // The player is given the saved item itself, while the figure above gets one created from
        // it.
        if (const Ref<Player> player = Gameplay().player) player->equipment->EquipItem(item);
    }
    playerDisplay->node().SetLayerOfTree(Layer::UI);

    const auto standStill = [figure = playerDisplay->animator] {
        figure->SetAnimation(AnimationType::Idle);
        // The player is looked up again when the delay is over, as it may have changed since the
        // call was set up.
        if (const Ref<Player> player = Gameplay().player) player->animator->SetAnimation(AnimationType::Idle);
    };
    TolmoExtensions::CallAfter(playerDisplay->animator, standStill, idleDelay, inRealTime);
    UpdatePlayerPower();
}

// Sums one term per weighted stat. With a dps of 10, all stats at 0 and all upgrade ratios at 1,
// the weights add up to 30 and the attack is 300; a damage stat of 0.5 raises its term from 200 to
// 300, for 400 in total. Without a player both texts stay as they were.
void InventoryTab::UpdatePlayerPower() const {
    const Ref<Player> player = Gameplay().player;
    if (!player) return;
    const float dps = player->equipment->rightHandWeapon->finalDps();
    float attack = 0;
    for (const auto& [stat, weight] : attackWeights) {
        attack += dps * (player->Stats().GetStat(stat) + 1) * GetUpgradeRatioFor(stat) * weight;
    }
    atkText->SetText(fmt::format("ATK: <color=green>{}</color>", ToInt(attack)));
    hpText->SetText(fmt::format("HP: <color=green>{}</color>", ToInt(player->actor->hpBarController->maxHp)));
}
