#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/ui/catalogue/ItemPresentable.h"

class WorldText;

/// Shows one weapon or piece of armour in the world until the player takes it, and rolls which one drops. On the root
/// of the template "Loot".
class LootController : public Behaviour {
public:
    struct Roll {
        int uid = -1;
        ItemQuality quality = ItemQuality::Common;
    };

    // Ground loot is placed in a level and sold rather than dropped.
    bool isGroundLoot = false;
    ItemType groundItemType = ItemType::Weapon;
    ItemQuality groundItemQuality = ItemQuality::Common;
    WeaponType groundWeaponType = WeaponType::M4;
    ArmorType groundArmorType = ArmorType::LightVest;
    bool isGroundLooted = false;

    Ref<WorldText> lootText;
    Ref<Node> itemCarrier;
    Ref<Node> vfxCarrier;
    /// What the item hovers over.
    Ref<Node> marble;

    // The item, from `SetLoot` on.
    int uid = 0;
    ItemType itemType = ItemType::Weapon;
    ItemQuality quality = ItemQuality::Common;
    std::string name;
    Sprite icon;

    /// The cheaper an item, the likelier. The quality is drawn apart from it, out of those of `qualities` that the
    /// chapter allows; none given means all.
    static Roll GetLoot(const std::vector<const ItemPresentable*>& availableItems, int currentChapter,
                        std::vector<ItemQuality> qualities = {});
    /// The weight of a quality in that draw.
    static float GetDistributionOf(ItemQuality quality);
    /// The catalogue's rows of that type.
    static std::vector<const ItemPresentable*> RowsOf(ItemType itemType);

    void SetLoot(int itemUid, ItemType type, ItemQuality lootQuality);
    /// Gives a ground item to the player, once.
    void PickedUpBy();
    void DisableLoot();

private:
    void OnFirstFrame() override;

    void Show(const ItemPresentable& row, std::string_view prefabName, bool isDual);
};
