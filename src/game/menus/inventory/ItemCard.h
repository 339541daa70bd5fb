#pragma once

#include <vector>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "game/core/items/ShopItem.h"

struct ItemPresentable;

/// The large card of one model of armour at one rank. A part of the screen that shows it.
class ItemCard : public Behaviour {
public:
    Ref<Image> bg, icon, equipGlow;
    Ref<Label> title;
    std::vector<Ref<Image>> stars;
    Ref<Node> uniqueVfx, equipped;

    void SetUp(ArmorType armorType, ItemQuality quality, int qualityLevel);
    /// Lets the picture float up and down from now on.
    void HoverIcon() const;
    void SetEquipped(bool active) const { equipped->SetActive(active); }
    /// Stamps the mark on.
    void EquippedAnimation() const;

protected:
    void Show(const ItemPresentable& row, ItemRank rank, Sprite ground) const;
};
