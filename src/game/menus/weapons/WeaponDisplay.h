#pragma once

#include <array>
#include <string>

#include "engine/ui/graphics/Image.h"
#include "game/core/economy/CurrencyType.h"
#include "game/core/items/ShopItem.h"

struct WeaponPresentable;

/// What the weapon rows and their popups show in the same way.
namespace WeaponDisplay {

inline constexpr std::array bonusQualities{ItemQuality::Rare, ItemQuality::Epic, ItemQuality::Legendary,
                                           ItemQuality::Unique};

/// One for each of `bonusQualities`.
template <class Part>
using PerBonus = std::array<Ref<Part>, bonusQualities.size()>;

const WeaponPresentable& RowOf(const ShopItem& weapon);
/// `None` for a weapon that is not for sale.
CurrencyType UnlockCurrencyOf(const WeaponPresentable& row);
/// "Lv: 3 / 20"; without the maximum for a weapon that is not owned.
std::string LevelText(const ShopItem& weapon);
/// "ATK 120".
std::string AttackText(const ShopItem& weapon);
/// Lights the bonuses up to that quality, and puts a lock on the rest.
void ShowQualityIcons(const PerBonus<Image>& icons, ItemQuality reached);

}  // namespace WeaponDisplay
