#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/controls/ScrollView.h"
#include "game/core/save/UltimateSkillsData.h"
#include "game/menus/battle/SubScreen.h"
#include "game/menus/ultimates/UltimateSheet.h"

class UltimateAbilityDisplay;

/// The screen of the ultimate abilities: the equipped one on top, and all of them in a grid. A tap on a tile opens a
/// small window below it. The battle tab opens it.
class UltimateAbilityShopController : public SubScreen {
public:
    Sprite ultimateAbilitNoneIcon, unequipSprite, equipSprite;
    Template ultimateAbilityDisplayPrefab;
    Ref<Button> helpButton, upgradeButton, interactWindowInfoButton, interactWindowMainButton;
    /// They take the taps beside the tiles.
    Ref<Button> touchListener, touchListenerScroll;
    UltimateSheet activeAbility;
    Ref<Label> leftTitle;
    Ref<Image> topBg;
    Ref<Node> abilityGrid, interactWindow;
    Ref<ScrollView> scrollView;

    void UpdateActiveUltimateAbility() const;
    void UpdateWindowButtons();
    /// The owned come first.
    void OrderUltimatesByStatus() const;

    void UltimateAbilityOnClick(UltimateAbilityDisplay& tile);
    void UnSelectAbilityOnGrid();
    void InteractWindowEquipButtonOnClick();
    void InteractWindowUnEquipButtonOnClick();
    void InteractWindowInfoButtonOnClick();
    void UpgradeButtonOnClick();
    void Help() const;

private:
    void OnCreate() override { topBgColorCache = topBg->GetColor(); }
    void OnFirstFrame() override;
    void OnLateFrame() override { BindInteractWindowToSelectedAbility(); }

    void SetUpUltimateAbilityGrid();
    void ShowInteractWindow();
    void HideInteractWindow() const { interactWindow->SetActive(false); }
    void BindInteractWindowToSelectedAbility() const;
    void BringToFocus() const;

    bool IsEquipped(const UltimateAbilityDisplay& tile) const;
    void MarkEquippedTile() const;
    void Equip(PlayerUltiType type, Color flash);
    void OpenInfo(UltimateAbilityDisplay& tile);

    std::optional<UltimateSkill> activeUltimateAbility;
    Ref<UltimateAbilityDisplay> selectedAbilityOnGrid;
    /// In the catalogue's order.
    std::vector<Ref<UltimateAbilityDisplay>> abilitiesOnGrid;
    Color topBgColorCache;
};
