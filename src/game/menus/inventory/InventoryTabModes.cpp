/*
 * Switches the tab between its default and crafting modes and animates the change. Each switch
 * sets `state` first, because `ShowMode` and the grid refresh both read it, and does nothing if
 * the mode is already active. Leaving the crafting mode does not clear the picks; the reset on the
 * next entry does.
 */
#include "engine/ui/UiTweens.h"
#include "game/combat/CharEquipment.h"
#include "game/menus/inventory/InventoryTab.h"
#include "game/ui/GUIManager.h"

namespace {

struct ModeLook {
    Color tint;
    /// In canvas units.
    float figureX;
    // At 0 the equipment slots shrink to nothing.
    float equipmentScale;
    float cellSize;
    float cellSpacing;
};

constexpr ModeLook defaultLook{colors::white, 0, 1, 100, 10};
// Cell size and spacing add up to 110 in both looks (100 + 10 and 90 + 20), so tiles shrink
// without changing their pitch.
constexpr ModeLook craftingLook{{0.55f, 0.95f, 1, 1}, -125, 0, 90, 20};

constexpr float changeSeconds = 0.4f;
constexpr float scaleSeconds = 0.25f;
constexpr float sweepSeconds = 0.35f;
constexpr float panelEntryScale = 0.5f;

}  // namespace

void InventoryTab::SwitchToCraftUI() {
    if (state == InventoryTabState::Crafting) return;
    state = InventoryTabState::Crafting;
    ShowMode();
    tween::Scale(craftUi, 1, scaleSeconds).From(panelEntryScale);
    ResetCraftingUi();
    Refresh();
}

void InventoryTab::SwitchToDefaultInventory() {
    if (state == InventoryTabState::Default) return;
    state = InventoryTabState::Default;
    ShowMode();
    Refresh();
}

void InventoryTab::ShowMode() const {
    const bool isCrafting = state == InventoryTabState::Crafting;
    defaultBar->SetActive(!isCrafting);
    craftBar->SetActive(isCrafting);
    craftUi->SetActive(isCrafting);

    const ModeLook& look = isCrafting ? craftingLook : defaultLook;
    tween::Tint(colorBg, look.tint, changeSeconds);
    tween::LocalMove(playerDisplay->node(), tween::Axis::X, look.figureX, changeSeconds);
    for (const Ref<EquipmentSlot>& slot : equipmentSlots) tween::Scale(slot->node(), look.equipmentScale, scaleSeconds);
    GridCellEffect(Vec2(look.cellSize), look.cellSpacing);
    SweepEffect();
}

void InventoryTab::GridCellEffect(Vec2 targetVal, float spacing) const {
    // Both tweens share duration and easing, which keeps that sum steady on the way: halfway it is
    // 95 + 15.
    tween::Property(grid, &GridLayout::CellSize, &GridLayout::SetCellSize, targetVal, changeSeconds)
        .Eased(Ease::InOutSine);
    tween::Property(grid, &GridLayout::Spacing, &GridLayout::SetSpacing, Vec2(spacing), changeSeconds)
        .Eased(Ease::InOutSine);
}

void InventoryTab::SweepEffect() const {
    const float width = Gui().GetSize().x;
    // On a canvas 1000 wide the sweep runs from -1000 to 1000.
    tween::AnchoredMove(sweep->rect(), tween::Axis::X, width, sweepSeconds).From(-width);
}
