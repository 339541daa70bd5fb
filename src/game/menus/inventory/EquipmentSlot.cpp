/*
 * Shows the piece worn in one slot and opens its details on a tap. SetEquippedItem stores the
 * piece that OnTap later reads, so the tile and the tap agree.
 */
#include "game/menus/inventory/EquipmentSlot.h"

#include "engine/math/Enum.h"
#include "game/core/services/AudioManager.h"
#include "game/menus/inventory/RankStars.h"
#include "game/ui/GUIManager.h"
#include "game/ui/widgets/ClickPitch.h"

namespace {

constexpr float emptyAlpha = 0.75f;

}  // namespace

void EquipmentSlot::OnCreate() {
    node().Get<Button>().Bind(*this, &EquipmentSlot::OnTap);
}

void EquipmentSlot::SetEquippedItem(ShopItemPtr item) {
    worn = std::move(item);
    // An empty slot takes the default rank, which also picks its background and stars.
    const ItemRank rank = worn ? worn->Rank() : ItemRank();
    slot->SetSprite(Gui().GetItemContainerBgFor(rank.quality));
    slot->SetAlpha(worn ? 1 : emptyAlpha);
    ShowRankStars(stars, rank);
    itemIcon->node().SetActive(worn != nullptr);
    if (!worn) {
        weaponNameAndType->SetText(EnumName(itemType));
        return;
    }
    // The piece has to be one that the armour catalogue knows, as those from gear::WornArmor are.
    const ArmorPresentable& row = *Gui().GetArmorPresentableFrom(worn->uid);
    itemIcon->SetSprite(row.icon);
    weaponNameAndType->SetText(fmt::format("{}\n<size=18>{}</size>", row.name, EnumName(row.armorFamilyType)));
}

void EquipmentSlot::OnTap() const {
    if (!worn) return;
    RootManager::audioManager->PlaySfx("Button", click_pitch::itemTile);
    Gui().OpenItemSpecs(worn, node());
}
