/*
 * Runs the screen of ultimate abilities: a panel for the equipped one, a grid of tiles and a small
 * window under the selected tile. A tap on a tile selects it and opens the window, whose buttons
 * equip, unequip or open the detailed pop-up. Two pieces of state drive it all: the equipped
 * skill, read back from the preferences after each change, and the selected tile, which may be
 * empty. The pop-up calls back into this screen after a purchase.
 */
#include "game/menus/ultimates/UltimateAbilityShopController.h"

#include "engine/math/Enum.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/menus/ultimates/UltimateAbilityDisplay.h"
#include "game/menus/ultimates/UltimateAbilityInfoPopUpController.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float firstTileSeconds = 0.25f;
constexpr float extraSecondsPerTile = 0.05f;
constexpr float windowSeconds = 0.4f;
/// In world units: 100 of the canvas.
constexpr float windowDrop = 1.15f;
constexpr float focusSeconds = 0.3f;
constexpr float flashSeconds = 0.5f;

/// It gains its height first and its width a moment later.
Tween Unfold(Node& node, float scale, float seconds) {
    // The width starts at 0.6 and waits 0.075 seconds. The height tween has no delay and is the
    // one returned, so a caller's OnStart fires at the beginning of the unfolding.
    constexpr float firstWidth = 0.6f, widthDelay = 0.075f;
    tween::Scale(node, tween::Axis::X, scale, seconds).From(firstWidth).Delay(widthDelay).Eased(Ease::OutBack);
    return tween::Scale(node, tween::Axis::Y, scale, seconds).From(0).Eased(Ease::OutBack);
}

void SetTitle(const Button& button, std::string_view text) {
    button.node().FindInChildren<Label>()->SetText(text);
}

}  // namespace

void UltimateAbilityShopController::OnFirstFrame() {
    using Self = UltimateAbilityShopController;
    // Loaded before the panel and the grid are set up, because both the panel and the equipped
    // marks read it.
    activeUltimateAbility = PlayerPreferences::Instance().GetEquippedUltimateSkill();
    UpdateActiveUltimateAbility();
    SetUpUltimateAbilityGrid();
    touchListener->Bind(*this, &Self::UnSelectAbilityOnGrid);
    touchListenerScroll->Bind(*this, &Self::UnSelectAbilityOnGrid);
    upgradeButton->Bind(*this, &Self::UpgradeButtonOnClick);
    helpButton->Bind(*this, &Self::Help);
    interactWindowInfoButton->Bind(*this, &Self::InteractWindowInfoButtonOnClick);
}

void UltimateAbilityShopController::SetUpUltimateAbilityGrid() {
    for (const UltimateAbility& ability : RootManager::contentManager->ultimatesData.availableUltimateAbilities) {
        auto& tile = Instantiate<UltimateAbilityDisplay>(ultimateAbilityDisplayPrefab, {.parent = abilityGrid.Get()});
        tile.node().name = EnumName(ability.abilityType) + "Tile";
        tile.SetAbility(ability, this);
        // This list keeps the order of the data. Sorting moves the nodes alone, so an index here
        // isn't a place in the grid.
        abilitiesOnGrid.emplace_back(tile);
    }
    MarkEquippedTile();
    // Has to come before the animation below, which takes its timing from the place in the grid.
    OrderUltimatesByStatus();

    for (const Ref<UltimateAbilityDisplay>& tile : abilitiesOnGrid) {
        Node& node = tile->node();
        node.SetActive(false);
        // All tiles start together but later ones take longer, so they settle one after another:
        // the first after 0.25 seconds, the fifth after 0.45.
        const float seconds = firstTileSeconds + extraSecondsPerTile * static_cast<float>(node.SiblingIndex());
        Unfold(node, tile->localScaleAdjuster, seconds).OnStart([&node] { node.SetActive(true); });
    }
}

// Owned tiles go to the front one by one and so end up in reverse list order, while the others
// keep theirs. With A, B, C, D and B and D owned, the grid reads D, B, A, C. Calling it again
// gives the same order.
void UltimateAbilityShopController::OrderUltimatesByStatus() const {
    for (const Ref<UltimateAbilityDisplay>& tile : abilitiesOnGrid) {
        tile->IsOwned() ? tile->node().SetAsFirstSibling() : tile->node().SetAsLastSibling();
    }
}

void UltimateAbilityShopController::UpdateActiveUltimateAbility() const {
    const bool hasOne = activeUltimateAbility.has_value();
    activeAbility.SetProgressShown(hasOne);
    leftTitle->node().SetActive(hasOne);
    upgradeButton->node().SetActive(hasOne);
    // Set both ways, since the same icon goes from gray to colored when an ability is equipped.
    activeAbility.icon->SetGrayscale(hasOne ? 0 : 1);
    if (hasOne) return activeAbility.Show(activeUltimateAbility->ultimateType);

    activeAbility.name->SetText("Ultimate Not Equipped");
    activeAbility.description->SetText("Equip an ultimate ability to see its details.");
    activeAbility.icon->SetSprite(ultimateAbilitNoneIcon);
}

bool UltimateAbilityShopController::IsEquipped(const UltimateAbilityDisplay& tile) const {
    return activeUltimateAbility && activeUltimateAbility->ultimateType == tile.bindedUltimateAbility;
}

void UltimateAbilityShopController::MarkEquippedTile() const {
    for (const Ref<UltimateAbilityDisplay>& tile : abilitiesOnGrid) tile->SetEquipped(IsEquipped(*tile));
}

void UltimateAbilityShopController::UltimateAbilityOnClick(UltimateAbilityDisplay& tile) {
    // Noted first, because the next call empties the selection. A second tap on the same tile thus
    // closes the window, and a tap on another tile moves it there.
    const bool wasSelected = selectedAbilityOnGrid.Get() == &tile;
    UnSelectAbilityOnGrid();
    if (wasSelected) return;
    selectedAbilityOnGrid = tile;
    tile.Select();
    ShowInteractWindow();
}

void UltimateAbilityShopController::UnSelectAbilityOnGrid() {
    if (!selectedAbilityOnGrid) return;
    HideInteractWindow();
    // The selection is emptied before the tile shrinks, so a further call returns at the guard
    // above.
    std::exchange(selectedAbilityOnGrid, {})->UnSelect();
}

// Needs a selected tile, whose place decides the scrolling and where the window goes.
void UltimateAbilityShopController::ShowInteractWindow() {
    BringToFocus();
    interactWindow->SetActive(true);
    // Stops an earlier tween of the window, which would otherwise pull against the new unfolding.
    tween::Kill(interactWindow);
    Unfold(*interactWindow, 1, windowSeconds);
    BindInteractWindowToSelectedAbility();
    UpdateWindowButtons();
}

void UltimateAbilityShopController::BindInteractWindowToSelectedAbility() const {
    if (selectedAbilityOnGrid)
        interactWindow->SetPosition(selectedAbilityOnGrid->node().Position() + axis::down * windowDrop);
}

// Scrolls so that the tile has room for the window below it. In a grid 1000 high, a tile at y -300
// has depth 0.3 and position 0.7, raised to 0.775; one at -800 has position 0.2, lowered to 0.
void UltimateAbilityShopController::BringToFocus() const {
    constexpr float lowerHalfShift = -0.2f, upperHalfShift = 0.075f;
    const float depth = std::abs(selectedAbilityOnGrid->node().LocalPosition().y) / UiRect::Of(*abilityGrid).Height();
    const float position = 1 - std::min(depth, 1.0f);
    tween::Scroll(scrollView, tween::Axis::Y, position + (position < 0.5f ? lowerHalfShift : upperHalfShift),
                  focusSeconds);
}

void UltimateAbilityShopController::UpdateWindowButtons() {
    using Self = UltimateAbilityShopController;
    if (!selectedAbilityOnGrid) return;
    Button& main = *interactWindowMainButton;
    const bool isOwned = selectedAbilityOnGrid->IsOwned();
    main.SetInteractable(isOwned);
    // The handler depends on the state, so the old one goes first; otherwise a tap could both
    // equip and unequip.
    main.onClick.Clear();
    SetTitle(*interactWindowInfoButton, isOwned ? "Info" : "Unlock");
    // A locked ability leaves the main button without a handler, and the other button leads to the
    // pop-up where it can be unlocked.
    if (!isOwned) return SetTitle(main, "Locked");

    const bool isEquipped = IsEquipped(*selectedAbilityOnGrid);
    SetTitle(main, isEquipped ? "UnEquip" : "Equip");
    main.node().Get<Image>().SetSprite(isEquipped ? unequipSprite : equipSprite);
    // Fixed for the state at this moment, so the method has to run again when ownership changes,
    // as the pop-up does after an unlock.
    main.onClick.Subscribe(
        *this, isEquipped ? &Self::InteractWindowUnEquipButtonOnClick : &Self::InteractWindowEquipButtonOnClick);
}

void UltimateAbilityShopController::InteractWindowEquipButtonOnClick() {
    // The pop-up calls this too, without the window's checks, so there may be no selection or
    // nothing to change.
    if (!selectedAbilityOnGrid || IsEquipped(*selectedAbilityOnGrid)) return HideInteractWindow();
    Equip(selectedAbilityOnGrid->bindedUltimateAbility, {0, 1, 0, 1});
}

void UltimateAbilityShopController::InteractWindowUnEquipButtonOnClick() {
    if (!activeUltimateAbility) return HideInteractWindow();
    Equip(PlayerUltiType::None, {1, 0, 0, 1});
}

void UltimateAbilityShopController::Equip(PlayerUltiType type, Color flash) {
    // Fades back to the stored color, not the current one, so a second flash during the first
    // still ends on the right color.
    tween::Tint(topBg, topBgColorCache, flashSeconds).From(flash);
    PlayerPreferences::Instance().EquipUltimateSkill(type);
    // Must follow the save. The marks and the panel below are drawn from this value.
    activeUltimateAbility = PlayerPreferences::Instance().GetEquippedUltimateSkill();
    MarkEquippedTile();
    UpdateActiveUltimateAbility();
    // Closes the window last; its buttons still show the state from before the change.
    UnSelectAbilityOnGrid();
}

void UltimateAbilityShopController::InteractWindowInfoButtonOnClick() {
    // The tile stays selected behind the pop-up, which lets an unlock there equip it directly.
    OpenInfo(*selectedAbilityOnGrid);
}

void UltimateAbilityShopController::UpgradeButtonOnClick() {
    if (!activeUltimateAbility) return;
    for (const Ref<UltimateAbilityDisplay>& tile : abilitiesOnGrid) {
        // The pop-up is opened with the equipped ability's tile, so that a purchase there
        // refreshes this tile as well.
        if (IsEquipped(*tile)) OpenInfo(*tile);
    }
    UnSelectAbilityOnGrid();
}

void UltimateAbilityShopController::OpenInfo(UltimateAbilityDisplay& tile) {
    auto& popup = Instantiate<UltimateAbilityInfoPopUpController>(Gui().ultimateInfoPopUpPrefab,
                                                                  {.parent = &Gui().mainCanvas->node()});
    // These are set after the pop-up is made. Its OnCreate doesn't use them; Appear reads them
    // from its first frame on.
    popup.bindedUltimateAbility = tile.bindedUltimateAbility;
    popup.bindedAbilityDisplay = tile;
    popup.shopUi = this;
}

void UltimateAbilityShopController::Help() const {
    Gui().Open(Gui().ultiHelpPrefab);
}
