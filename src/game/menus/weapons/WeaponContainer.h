#pragma once

#include "engine/particles/ParticleEffect.h"
#include "game/menus/weapons/WeaponCard.h"
#include "game/menus/weapons/WeaponDisplay.h"
#include "game/ui/widgets/CurrencySpenderButton.h"

/// One row of the weapons tab: a weapon that is equipped, owned or locked, with the buttons that fit.
class WeaponContainer : public Behaviour {
public:
    Ref<Image> bg;
    WeaponDisplay::PerBonus<Image> qualityIcons;
    Ref<WeaponCard> weaponCard;
    /// Darkens the row.
    Ref<Image> cover;
    Ref<Image> equippedFrame;
    Ref<CurrencySpenderButton> levelButton, buyButton;
    Ref<Button> rankUpButton;
    /// Greyed while the essence does not pay for the next rank. The button still opens the popup, which says why.
    Ref<Image> rankUpPlate;
    Ref<ParticleEffect> levelUpVfx;
    Ref<Label> levelText, attackText, unlockRequirementText;

    /// The player's own, or one made only to be shown.
    ShopItemPtr weaponItem;

    void SetUp(ShopItemPtr item);

    void BuyButtonOnClick();
    void LevelUpButtonOnClick();
    void RankUpButtonOnClick();
    void WeaponSpecOnClick();

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateLockAndEquipStatus() const;
    void ShowEquippedFrame(bool isShown) const;
    void ShowRankUpLook() const;
    void ShowLevelPrice() const;
    void ShowWayToUnlock() const;
    void UnlockItem();
};
