#pragma once

#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/economy/ContentManager.h"
#include "game/menus/weapons/WeaponPopup.h"

/// One weapon in detail, on two pages, with the buttons to equip and to salvage it. `GUIManager` opens it.
class WeaponSpecsController : public WeaponPopup {
public:
    struct StatBar {
        ContentCompareType compareType = ContentCompareType::FireRate;
        Ref<Slider> slider;
        Ref<Label> value;
    };

    Ref<ScrollView> scrollRect;
    Ref<Button> leftArrow, rightArrow;
    Ref<Image> leftDot, rightDot;
    Color selectedViewDotColor{0.5f, 0.72f, 0.9f, 1};

    Ref<WeaponCard> weaponCard;
    Ref<Label> weaponName, level, atk, unlockRequirement;
    std::vector<StatBar> statBars;
    WeaponDisplay::PerBonus<Image> qualityIcons;
    WeaponDisplay::PerBonus<Label> qualityBonuses;
    Ref<Button> salvage, equip;
    /// Holds the weapon's preview.
    Ref<Node> weaponPreview;
    Ref<Node> weaponPreviewLocked;

    Color OtherDotColor() const;

    /// May be called again after the weapon has changed.
    void SetUp(ShopItemPtr weaponItem);

    void EquipButtonOnClick();
    void SalvageButtonOnClick();
    /// Either arrow: halfway is far enough for the snap to take over.
    void ArrowOnClick() const;

private:
    void OnFirstFrame() override;
    void OnFrame() override { ScrollAreaSnap(); }

    void ShowStats(WeaponType kind) const;
    void ShowBonuses(WeaponType kind) const;
    void CheckButtons() const;
    void ScrollAreaSnap();
    void UpdateArrowsAndDots() const;

    bool scrollSnappedCd = false;
    bool snappedToRight = false;
};
