/*
 * Fills the currency and subscription managers from JSON tables. Each builder adds its manager to
 * the root and assigns the whole list in one go, while a row reader turns one table member into
 * one config struct. Both readers begin by naming the keys a row may hold, so a new column must be
 * listed there as well as read.
 */
#include "content/core/EconomyManagers.h"

#include "content/core/Table.h"
#include "engine/scene/Node.h"
#include "game/core/economy/CurrencyManager.h"

namespace {

CurrencyManager::Currency ReadCurrency(CurrencyType type, const AssetValue& row) {
    row.AllowOnly({"name", "icon", "color", "quality", "showOnPickUp"});
    // One string serves twice, as the sprite's name and as the currency's tag, so changing an icon
    // in the table changes the tag too.
    const auto icon = row.Get<std::string>("icon");
    return {.currencyType = type,
            .currencyIcon = Sprite(icon),
            .currencyColor = row.Get<Color>("color"),
            .currencyTag = icon,
            .currencyName = row.Get<std::string>("name"),
            .showFloatTextOnPickUp = row.Get<bool>("showOnPickUp"),
            .quality = row.Get<ItemQuality>("quality")};
}

SubscriptionConfigSO ReadPackage(const std::string& productId, const AssetValue& row) {
    row.AllowOnly({"name", "currencyPercent", "xpPercent", "energyPercent", "freeChapterUpgrades", "dailyDiamonds",
                   "dailyEssence"});
    // A default-built config supplies the fallbacks for missing columns, so the default numbers
    // live in the struct alone. A missing name falls back to the product id.
    const SubscriptionConfigSO usual;
    return {.SubscriptionID = row.Get("name", productId),
            .ProductID = productId,
            .CurrencyMultiplier = row.Get("currencyPercent", usual.CurrencyMultiplier),
            .XPGainMultiplier = row.Get("xpPercent", usual.XPGainMultiplier),
            .EnergyGainMultiplier = row.Get("energyPercent", usual.EnergyGainMultiplier),
            .freeChapterUpgrade = row.Get("freeChapterUpgrades", usual.freeChapterUpgrade),
            .dailyBonusGems = row.Get("dailyDiamonds", usual.dailyBonusGems),
            .dailyBonusWeaponEssence = row.Get("dailyEssence", usual.dailyBonusWeaponEssence)};
}

}  // namespace

void BuildCurrencyManager(Node& root) {
    root.Add<CurrencyManager>().Currencies = ReadTable("currencies.json", ReadCurrency);
}

void BuildSubscriptionsManager(Node& root) {
    root.Add<SubscriptionsManager>().subscriptionConfigs = ReadBonusPackages(AssetPath("tables/bonus-packages.json"));
}

std::vector<SubscriptionConfigSO> ReadBonusPackages(const std::filesystem::path& file) {
    const AssetFile table(file);
    std::vector<SubscriptionConfigSO> packages;
    // The member's key becomes the package's ProductID.
    for (const auto& [productId, row] : table.Root().Members()) packages.push_back(ReadPackage(productId, row));
    return packages;
}
