/*
 * Fills a card from the catalogue row of a weapon kind, with the background and effect that suit
 * its rank and kind.
 */
#include "game/menus/weapons/WeaponCard.h"

#include "game/ui/GUIManager.h"

void WeaponCard::SetUp(WeaponType weaponType, ItemRank rank) {
    const WeaponPresentable& row = *Gui().GetWeaponPresentableFrom(weaponType);
    Show(row, rank, Gui().GetBgSpriteForWeaponRank(rank.quality));
    sLetter->SetActive(row.isSpecial);

    // A card can be set up repeatedly, so effects would pile up. Any other child of the icon goes
    // too.
    for (Node* earlierEffect : icon->node().Children()) Destroy(earlierEffect);
    if (const Template effect = Gui().GetSpriteEffectForWeapon(weaponType))
        Instantiate(effect, {.parent = &icon->node()});
}
