#pragma once

#include <array>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/layout/GridLayout.h"
#include "game/menus/TabView.h"
#include "game/menus/inventory/EquipmentSlot.h"
#include "game/menus/inventory/InventorySlot.h"

class CharEquipment;
class ParticleEffect;

/// The armour tab: the player's figure with what it wears, a grid of the other pieces, and a mode in which pairs are
/// merged. It shows the save and keeps nothing of its own. Made by the footer.
class InventoryTab : public TabView {
public:
    enum class InventoryTabState { Default, Crafting };

    static constexpr int defaultInventorySize = 20;

    Ref<Image> colorBg, bg, sweep;
    Ref<ParticleEffect> vfx;
    Ref<Node> defaultBar, craftBar, craftAvailableRedBadge;
    Ref<Label> atkText, hpText;
    Ref<Button> craftButton, backButton, quickCraftButton, craftSelectedButton;
    Ref<CharEquipment> playerDisplay;
    std::vector<Ref<EquipmentSlot>> equipmentSlots;
    Template inventorySlotPrefab;
    Ref<GridLayout> grid;

    Ref<Node> craftUi;
    /// Siblings.
    Ref<InventorySlot> craftResultingSlot, craftSelectedItemSlot, craftConsumingItemSlot;
    Ref<Image> plusIcon, craftResultQualityBonusIcon;
    Ref<Label> craftNothingSelectedText, craftResultHpText, craftResultQualityBonusText;

    InventoryTabState state = InventoryTabState::Default;
    /// In the grid's order, from the first visit on. They only get more.
    std::vector<Ref<InventorySlot>> inventorySlots;

    /// Null until the footer has made it.
    static InventoryTab* Find();

    void Refresh();
    void OnItemClick(ShopItemPtr item, InventorySlot& tile);

    bool IsThereAnyBetterEquipmentToEquip() const;
    bool CanQuickCraft() const;
    bool HasUpgradeArrow() const override { return IsThereAnyBetterEquipmentToEquip(); }
    bool HasRedBadge() const override { return CanQuickCraft(); }

    void SwitchToCraftUI();
    void SwitchToDefaultInventory();
    void CraftSelectedItemOnClick();
    void QuickCraftOnClick();

private:
    void OnFirstFrame() override;
    void OnEnable() override;

    void SetUpOrExpandInventoryIfNecessary();
    void UpdateInventory();
    void UpdatePlayerDisplay();
    void UpdatePlayerPower() const;

    void ShowMode() const;
    void GridCellEffect(Vec2 targetVal, float spacing) const;
    void SweepEffect() const;

    std::array<Ref<InventorySlot>, 3> CraftSlots() const {
        return {craftResultingSlot, craftSelectedItemSlot, craftConsumingItemSlot};
    }
    void ResetCraftingUi();
    void ResetConsumingItemSlot();
    void Pick(const ShopItemPtr& item, InventorySlot& tile);
    void PickFirst(const ShopItemPtr& item, const ShopItemPtr& result);
    void PickSecond(const ShopItemPtr& item, InventorySlot& tile);
    void ShowCraftResult(const ShopItemPtr& result) const;
    void AnimateCraft(const ShopItem& result);
    void PlayVfxAt(const InventorySlot& slot) const;

    /// Where `CraftSlots` rest.
    std::array<Vec3, 3> craftSlotPosCache;
    /// The grid's tile of the second pick.
    Ref<InventorySlot> consumingTile;
    bool craftBusy = false;
};
