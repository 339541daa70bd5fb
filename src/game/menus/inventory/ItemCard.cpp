/*
 * Paints an item card from a display row, a rank and a ground, and animates its picture and
 * equipped mark. `SetUp` looks up row and ground for armour, which must have a row, and `Show`
 * does the painting.
 */
#include "game/menus/inventory/ItemCard.h"

#include "engine/tween/Tween.h"
#include "game/menus/inventory/RankStars.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr float hoverHeight = 6;
constexpr float hoverSeconds = 1;
constexpr float stampStartScale = 2;
constexpr float stampRestScale = 0.25f;
constexpr float stampSeconds = 0.55f;
constexpr float glowInSeconds = 0.5f;
constexpr float glowOutSeconds = 0.25f;

}  // namespace

void ItemCard::SetUp(ArmorType armorType, ItemQuality quality, int qualityLevel) {
    Show(*Gui().GetArmorPresentableFrom(armorType), {quality, qualityLevel}, Gui().GetItemContainerBgFor(quality));
}

void ItemCard::Show(const ItemPresentable& row, ItemRank rank, Sprite ground) const {
    bg->SetSprite(ground);
    icon->SetSprite(row.icon);
    // Level 2 gives "Name +2", level 0 the bare name.
    title->SetText(rank.qualityLevel > 0 ? fmt::format("{} +{}", row.name, rank.qualityLevel) : row.name);
    title->SetColor(Gui().GetTextColorForWeaponRank(rank.quality));
    uniqueVfx->SetActive(rank.quality == ItemQuality::Unique);
    ShowRankStars(stars, rank);
}

void ItemCard::HoverIcon() const {
    // The movement is relative and endless, so a second one would add its own height to the first.
    if (tween::IsTweening(icon->node())) return;
    tween::LocalMove(icon->node(), tween::Axis::Y, hoverHeight, hoverSeconds)
        .Relative()
        .Eased(Ease::InOutSine)
        .Loops(tween::endless, Loop::Yoyo);
}

void ItemCard::EquippedAnimation() const {
    // Only scales the mark; it has to be made visible through `SetEquipped`.
    tween::Scale(equipped, stampRestScale, stampSeconds).From(stampStartScale).Eased(Ease::OutBack);
    equipGlow->node().SetActive(true);
    // Fades in for 0.5 s and out for 0.25 s, then hides the node.
    tween::Sequence(equipGlow)
        .Append(tween::Fade(equipGlow, 1, glowInSeconds).From(0))
        .Append(tween::Fade(equipGlow, 0, glowOutSeconds))
        .Call([glow = equipGlow] { glow->node().SetActive(false); });
}
