/*
 * Equips, compares and merges the player's gear in two places: the save, which decides what is
 * owned, and the character, which is null when the run has no player. Merge trades a chosen pair
 * for a ready result, while MergeAll raises pieces in place through AbsorbMatches. Both ways start
 * with BeginMerge, which takes the pair off the character, and end with Equip if either piece was
 * worn.
 */
#include "game/menus/inventory/Gear.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "game/combat/CharEquipment.h"
#include "game/combat/Player.h"
#include "game/combat/weapons/Weapon.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/progress/QuestManager.h"
#include "game/core/save/PlayerPreferences.h"
#include "game/run/GameplayManager.h"
#include "game/run/loot/LootController.h"
#include "game/ui/GUIManager.h"

namespace gear {

namespace {

PlayerPreferences& Save() {
    return PlayerPreferences::Instance();
}

CharEquipment* Character() {
    return Gameplay().player ? Gameplay().player->equipment.Get() : nullptr;
}

std::optional<ItemRank> NextRankOf(const ShopItem& piece) {
    return ContentManager::GetNextQualityFor(piece.quality, piece.qualityLevel);
}

void SetRank(ShopItem& piece, ItemRank rank) {
    piece.quality = rank.quality;
    piece.qualityLevel = rank.qualityLevel;
}

bool IsBetterWeapon(const ShopItem& item, const CharEquipment& character) {
    const WeaponPresentable* row = Gui().GetWeaponPresentableFrom(item.uid);
    if (!row || !character.rightHandWeapon) return false;
    const float multiplier = QualityAndLevelDmgMultiplier(item.quality, item.qualityLevel, item.level);
    // A worn weapon with 100 against a kind with 80 and a multiplier of 1.5 gives 100 < 120, so
    // the item is better; a tie is not.
    return character.rightHandWeapon->finalDps() < WeaponKind::Of(row->weaponType).dps * multiplier;
}

/// Counts the merge and takes both pieces off. Tells whether either was worn.
bool BeginMerge(const ShopItem& a, const ShopItem& b) {
    RootManager::questManager->ActionPerformed(QuestType::Craft);
    if (CharEquipment* character = Character()) {
        character->UnEquipItem(a);
        character->UnEquipItem(b);
    }
    // Asked of the save, so that it also works without a character. The caller needs the answer
    // before it removes a piece.
    return Save().IsEquipped(a) || Save().IsEquipped(b);
}

/// Lets the piece take in whichever others match it as it rises. Tells whether there was one.
bool AbsorbMatches(const ShopItemPtr& piece) {
    bool hasRisen = false;
    // A copy, since RemoveItem shortens the list. CanMerge is asked again with the raised rank: a
    // piece on step 1 that meets a 1 and then a 2 ends on step 3.
    for (const ShopItemPtr& other : std::vector(Save().playerData.items)) {
        if (!CanMerge(*piece, *other)) continue;
        const bool wasWorn = BeginMerge(*piece, *other);
        SetRank(*piece, *NextRankOf(*piece));
        Save().UpdateItem(piece);
        Save().RemoveItem(*other);
        if (wasWorn) Equip(piece);
        hasRisen = true;
    }
    return hasRisen;
}

}  // namespace

bool IsArmor(const ShopItem& item) {
    return item.itemType != ItemType::Weapon && Gui().GetArmorPresentableFrom(item.uid);
}

bool IsOwned(const ShopItem& item) {
    return std::ranges::count(Save().playerData.items, item.uuid, &ShopItem::uuid) > 0;
}

bool IsBetterThanWorn(const ShopItem& item) {
    const CharEquipment* character = Character();
    if (!character) return false;
    if (item.itemType == ItemType::Weapon) return IsBetterWeapon(item, *character);
    if (!IsArmor(item)) return false;
    const ShopItemPtr worn = character->GetEquippedItemFor(item.itemType);
    const ContentManager& content = *RootManager::contentManager;
    return !worn || content.GetHpAmountOf(*worn) < content.GetHpAmountOf(item);
}

std::vector<ShopItemPtr> WornArmor() {
    std::vector<ShopItemPtr> pieces = Save().playerData.equippedItems;
    std::erase_if(pieces, [](const ShopItemPtr& item) { return !IsArmor(*item); });
    return pieces;
}

std::vector<ShopItemPtr> LooseArmor() {
    // Equal keys keep the order in which they were added.
    std::multimap<float, ShopItemPtr> byRarity;
    for (const ShopItemPtr& item : Save().playerData.items) {
        if (IsArmor(*item) && !Save().IsEquipped(*item))
            byRarity.emplace(LootController::GetDistributionOf(item->quality), item);
    }
    // The map runs from the lowest share to the highest, which puts the rarest first.
    std::vector<ShopItemPtr> pieces;
    for (const auto& [rarity, piece] : byRarity) pieces.push_back(piece);
    return pieces;
}

void Equip(const ShopItemPtr& piece) {
    if (!IsOwned(*piece)) return;
    Save().UpdateEquippedItem(piece);
    if (CharEquipment* character = Character()) character->EquipItem(piece);
}

void UnEquip(const ShopItem& piece) {
    Save().UnEquipItem(piece);
    if (CharEquipment* character = Character()) character->UnEquipItem(piece);
}

bool CanMerge(const ShopItem& a, const ShopItem& b) {
    // The uuid test keeps a piece from merging with itself, which AbsorbMatches relies on, as the
    // list it walks holds the piece too.
    return a.itemType == b.itemType && a.Rank() == b.Rank() && a.uuid != b.uuid && NextRankOf(a) && IsArmor(a) &&
           IsArmor(b);
}

bool CanMergeAny() {
    // The footer asks at every payment, so this does not try all pairs.
    std::set<std::tuple<ItemType, ItemQuality, int>> seen;
    return std::ranges::any_of(Save().playerData.items, [&](const ShopItemPtr& item) {
        // A key that is already in the set makes a pair, so two vests of one quality and level are
        // enough. Pieces at the top are left out before they reach the set.
        return IsArmor(*item) && NextRankOf(*item) &&
               !seen.emplace(item->itemType, item->quality, item->qualityLevel).second;
    });
}

ShopItemPtr ResultOfMerging(const ShopItem& piece) {
    const std::optional<ItemRank> rank = NextRankOf(piece);
    if (!rank) return nullptr;
    const ShopItemPtr result = ShopItem::Create(piece);
    SetRank(*result, *rank);
    return result;
}

bool Merge(const ShopItemPtr& first, const ShopItemPtr& second, const ShopItemPtr& result) {
    if (!IsOwned(*first) || !IsOwned(*second) || !CanMerge(*first, *second)) return false;
    const bool wasWorn = BeginMerge(*first, *second);
    // Has to come before Equip, which does nothing for a piece that is not owned.
    Save().AddNewItem(result);
    Save().RemoveItem(*first);
    Save().RemoveItem(*second);
    if (wasWorn) Equip(result);
    return true;
}

void MergeAll() {
    const std::vector<ShopItemPtr>& items = Save().playerData.items;
    // Removing an entry before i moves the rest down, so one can slip past the index; another
    // round catches it. A merge takes one piece out of the list, so the rounds come to an end.
    for (bool hasMerged = true; hasMerged;) {
        hasMerged = false;
        // By index and by copy: the list shrinks on the way.
        for (std::size_t i = 0; i < items.size(); ++i) hasMerged |= AbsorbMatches(ShopItemPtr(items[i]));
    }
}

}  // namespace gear
