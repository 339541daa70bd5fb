/*
 * Fills ItemLooks with the sprites, colours and effects by which the interface draws items. LookOf
 * works out the look of one quality from its colour; the rest are sprites picked by name and
 * effects wrapped as templates.
 */
#include "game/ui/catalogue/ItemLooks.h"

#include "content/kit/Displays.h"
#include "content/ui/Catalogue.h"
#include "engine/ui/graphics/UiParticles.h"

namespace {

ItemLooks::QualityLook LookOf(ItemQuality quality, Color color) {
    // A weapon's row stays cream, with a hint of its quality.
    constexpr float rowTint = 0.14f;
    // The pure colours are too dark against a label's outline.
    constexpr float textWhitening = 0.35f;
    const Sprite tile(kit::SpriteName("tile", quality));
    // A colour channel of 0.2, for example, becomes 0.2 + 0.8 * 0.35 = 0.48 in the text and 1 -
    // 0.8 * 0.14 = 0.888 in the row.
    ItemLooks::QualityLook look{.cardBackground = tile,
                                .tileBackground = tile,
                                .textColor = Lerp(color, colors::white, textWhitening),
                                .backgroundColor = Lerp(colors::white, color, rowTint)};
    // Common gets neither extra, Rare gets the bonus icon, and Epic and above get the stars as
    // well. Both tests rely on ItemQuality rising in that order.
    if (quality >= ItemQuality::Rare) look.bonusIcon = Sprite(kit::SpriteName("bonus", quality));
    if (quality >= ItemQuality::Epic) look.stars = {Sprite("star-full"), Sprite("star-empty")};
    return look;
}

Template CardEffect(const std::string& effectName) {
    // The name is captured by value, since the template may be built after the string passed in is
    // gone.
    const auto build = [effectName](Node& root) { UiParticles::AddTo(root, effectName); };
    return {effectName, build};
}

void FillStatIcons(ItemLooks& looks) {
    looks.spriteDamageUp = Sprite("stat-damage");
    looks.spriteProjectileUp = Sprite("stat-projectiles");
    looks.spriteRadiusUp = Sprite("stat-radius");
    looks.spriteEffectDurationUp = Sprite("stat-duration");
    looks.spriteCooldownDown = Sprite("stat-cooldown");
    looks.spriteEffectUp = Sprite("stat-effect");
    looks.spriteRecharge = Sprite("stat-recharge");
    looks.spriteSlow = Sprite("stat-slow");
    looks.spriteStatBuff = Sprite("stat-buff");
    looks.spriteEmpty = Sprite("stat-none");
}

}  // namespace

void FillItemLooks(ItemLooks& looks) {
    using enum ItemQuality;
    // LookOf does not store the quality in the look, so the position in this list is what tells
    // the looks apart.
    looks.qualityLooks = {LookOf(Common, palette::common), LookOf(Rare, palette::rare), LookOf(Epic, palette::epic),
                          LookOf(Legendary, palette::legendary), LookOf(Unique, palette::unique)};
    for (ButtonAppearances appearance : EnumValues<ButtonAppearances>()) {
        // This appends, so the looks should come in without entries; a second call on the same
        // object would list each appearance twice.
        looks.buttonAppearances.push_back({appearance, Sprite(kit::SpriteName("button", appearance))});
    }
    FillStatIcons(looks);

    looks.levelSprite = Sprite("level-badge");
    looks.lockedSprite = Sprite("bonus-locked");
    looks.randomEquipmentIcon = Sprite("random-equipment");
    looks.rareChestIcon = Sprite("chest-rare");
    looks.epicChestIcon = Sprite("chest-epic");
    looks.uniqueChestIcon = Sprite("chest-unique");

    looks.spriteEffect_dualVolt = CardEffect("CardSparks");
    looks.spriteEffect_xBow = CardEffect("CardSunrays");
    looks.spriteEffect_dragonsBreath = CardEffect("CardFlames");
    looks.spriteEffect_oblivion = CardEffect("CardVoid");
}
