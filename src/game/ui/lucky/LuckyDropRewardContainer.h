#pragma once

#include "engine/ui/graphics/Image.h"
#include "game/run/upgrades/SkillSetting.h"

/// One tile in the ring of `LuckyDropController`.
class LuckyDropRewardContainer : public Behaviour {
public:
    Sprite frameSelectedSprite, defaultSprite;
    Ref<Image> selector, icon, bg;
    UpgradeType upgradeType = UpgradeType::Dmg;
    bool winner = false;

    /// Shows that upgrade, not yet won.
    void Offer(const SkillSetting& skill);
    void SelectorFlash(float duration) const;
    void Winner();
};
