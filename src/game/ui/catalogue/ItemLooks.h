#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Template.h"
#include "game/combat/weapons/WeaponType.h"
#include "game/core/items/ItemTypes.h"

enum class ButtonAppearances { Green, Red, Yellow, Blue, Gray };

/// The sprites, colours and effects with which screens show items, qualities and amounts. A part of `GUIManager`,
/// filled by its template. A look-up throws `std::out_of_range` for a value that it does not know.
class ItemLooks {
public:
    struct ButtonAppearance {
        ButtonAppearances appearance = ButtonAppearances::Green;
        Sprite sprite;
    };

    struct RankStarSprite {
        Sprite full;
        Sprite empty;
    };

    struct QualityLook {
        Sprite cardBackground;
        Sprite tileBackground;
        Color textColor;
        Color backgroundColor;
        /// None below `Epic`.
        RankStarSprite stars;
        /// None for `Common`.
        Sprite bonusIcon;
    };

    std::vector<ButtonAppearance> buttonAppearances;
    /// By quality.
    std::array<QualityLook, static_cast<std::size_t>(ItemQuality::Unique) + 1> qualityLooks;

    // What an upgrade improves.
    Sprite spriteDamageUp, spriteProjectileUp, spriteRadiusUp, spriteEffectDurationUp, spriteCooldownDown;
    Sprite spriteEffectUp, spriteRecharge, spriteSlow, spriteStatBuff, spriteEmpty;

    Sprite levelSprite, lockedSprite, randomEquipmentIcon;
    Sprite rareChestIcon, epicChestIcon, uniqueChestIcon;
    Template spriteEffect_dualVolt, spriteEffect_dragonsBreath, spriteEffect_oblivion, spriteEffect_xBow;

    Sprite GetBgSpriteForWeaponRank(ItemQuality rank) const { return LookOf(rank).cardBackground; }
    Sprite GetItemContainerBgFor(ItemQuality rank) const { return LookOf(rank).tileBackground; }
    RankStarSprite GetStarSpritesForWeaponRank(ItemQuality rank) const { return LookOf(rank).stars; }
    Color GetTextColorForWeaponRank(ItemQuality rank) const { return LookOf(rank).textColor; }
    Color GetBgColorForWeaponRank(ItemQuality rank) const { return LookOf(rank).backgroundColor; }
    Sprite GetQualityBonusIconFor(ItemQuality quality) const { return LookOf(quality, "quality").bonusIcon; }
    /// The text colour of the quality with that number.
    Color GetColorForRank(int rank, float alpha = 1) const;

    Sprite GetChestIcon(ChestRewardQuality chestRewardQuality) const;
    /// What plays over the weapon's picture on its card; empty for most.
    Template GetSpriteEffectForWeapon(WeaponType weapon) const;
    Sprite GetButtonSpriteFor(ButtonAppearances appearance) const;

    /// "9999", "10k", "12.3k", "0.9M": cut, never rounded up.
    static std::string NumberToShortText(int number);

private:
    /// Throws in the name of the parameter that carried `rank`.
    const QualityLook& LookOf(ItemQuality rank, const char* parameter = "rank") const;
};
