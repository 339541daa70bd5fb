/*
 * Looks up the colours and the effect that stand for an item's quality, so that loot and crates
 * glow alike.
 */
#include "game/run/loot/QualityGlow.h"

#include "engine/math/Enum.h"
#include "game/run/GameplayManager.h"
#include "game/shop/ShopManager.h"

QualityGlow QualityGlow::Of(ItemQuality quality) {
    const ShopManager& shop = *RootManager::shopManager;
    switch (quality) {
        case ItemQuality::Common: return {quality, shop.commonColor, shop.commonRimColor};
        case ItemQuality::Rare: return {quality, shop.rareColor, shop.rareRimColor};
        case ItemQuality::Epic: return {quality, shop.epicColor, shop.epicRimColor};
        case ItemQuality::Legendary: return {quality, shop.legendaryColor, shop.legendaryRimColor};
        case ItemQuality::Unique: return {quality, shop.uniqueColor, shop.uniqueRimColor};
    }
    // Reached by a value that none of the cases lists, such as one cast from a bad number.
    throw std::out_of_range("No such item quality");
}

Node& QualityGlow::CreateEffect(Node& parent) const {
    // The key is built from the quality's name: `Rare` asks for "RareItemVfx".
    return Instantiate(Gameplay().prefabs[EnumName(quality) + "ItemVfx"], {.parent = &parent});
}
