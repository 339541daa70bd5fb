#pragma once

#include <vector>

#include "game/core/items/ShopItem.h"

/// What the inventory's screens do with the player's armour. Every change is made in the save and on the character.
namespace gear {

/// A piece that the catalogue knows. The others stay in the save, unseen.
bool IsArmor(const ShopItem& item);
bool IsOwned(const ShopItem& item);
/// By hit points, or for a weapon by damage a second. False without a character.
bool IsBetterThanWorn(const ShopItem& item);

std::vector<ShopItemPtr> WornArmor();
/// The rarest first, and otherwise in the order in which they were gained.
std::vector<ShopItemPtr> LooseArmor();

/// Does nothing for a piece that is no longer owned.
void Equip(const ShopItemPtr& piece);
void UnEquip(const ShopItem& piece);

/// Two different pieces of one type and rank, of any models, below the top of the ladder.
bool CanMerge(const ShopItem& a, const ShopItem& b);
bool CanMergeAny();
/// A new piece like this one, a step higher; null at the top.
ShopItemPtr ResultOfMerging(const ShopItem& piece);
/// Trades the two for the result, which is worn if either was. False, and no change, unless both are owned.
bool Merge(const ShopItemPtr& first, const ShopItemPtr& second, const ShopItemPtr& result);
/// Merges until no pair is left. Of each pair the one that is met first rises in place.
void MergeAll();

}  // namespace gear
