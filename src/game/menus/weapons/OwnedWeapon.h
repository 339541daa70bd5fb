#pragma once

#include "game/core/economy/ContentManager.h"

/// What the weapon screens ask of and do to a weapon of the player's. A change reaches the save and the character at
/// once; paying for it is up to the caller.
namespace OwnedWeapon {

bool IsMaxLevel(const ShopItem& weapon);
/// Nothing at the top of the ladder.
std::optional<ItemRank> NextRank(const ShopItem& weapon);
int RankUpPrice(const ShopItem& weapon);
/// False at the top of the ladder.
bool CanAffordRankUp(const ShopItem& weapon);
/// Nothing for a weapon that is as it was obtained.
std::optional<ContentManager::SalvageCost> Refund(const ShopItem& weapon);

void Equip(const ShopItemPtr& weapon);
/// In place, so that every screen that holds the item sees it.
void Change(const ShopItemPtr& weapon, ItemRank rank, int level);

}  // namespace OwnedWeapon
