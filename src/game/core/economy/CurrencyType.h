#pragma once

/// Saved by value and, in keys, by name.
enum class CurrencyType { None, Gold, Premium, Energy, WeaponEssence, ChapterResource };

struct CurrencyAmount {
    CurrencyType type = CurrencyType::None;
    int amount = 0;
};
