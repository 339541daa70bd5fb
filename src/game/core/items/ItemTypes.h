/*
 * Names the kinds and grades of items; the declared order fixes the numbers that are saved.
 */
#pragma once

// Saved by value: never reorder.

enum class ItemQuality { Common, Rare, Epic, Legendary, Unique };

enum class ItemType { Weapon, Vest, Pants, Boots, Helmet };

// Starts at `Rare`, so its numbers are one below those of `ItemQuality`.
enum class ChestRewardQuality { Rare, Epic, Legendary };

enum class ArmorFamilyType { Vest, Pants, Boots, Helmet };

// clang-format off
enum class ArmorType {
    // Five to a row, rows ordered as in `ArmorFamilyType`: `MediumPants` is 6, and 6 / 5 gives 1,
    // `Pants`.
    LightVest,   MediumVest,   HeavyVest,   MilitaryVest,   GoldenVest,
    LightPants,  MediumPants,  HeavyPants,  MilitaryPants,  GoldenPants,
    LightBoots,  MediumBoots,  HeavyBoots,  MilitaryBoots,  GoldenBoots,
    LightHelmet, MediumHelmet, HeavyHelmet, MilitaryHelmet, GoldenHelmet,
};
// clang-format on
