/*
 * Keeps how many of each gift are left for the day and rolls the day's two sale offers. On a new
 * UTC day `ResetDailyRvGiftsIfCan` refills all counts in the preferences and then replaces both
 * offers. Each use lowers one count. Nothing is held in memory: every read goes to the
 * preferences.
 */
#include "engine/prefs/Record.h"
#include "game/core/RootManager.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/items/ShopItem.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr std::string_view resetDayKey = "dailyRvGiftResetDay";

constexpr float legendaryBelow = 0.04f;
constexpr float epicBelow = 0.4f;
constexpr float diamondsChance = 0.4f;
constexpr int saleDiamonds = 100;
constexpr int saleEssence = 20;

// The enumerator's name becomes part of the key, so renaming one would lose its saved count.
std::string KeyOf(DailyRvType type) {
    return "dailyRvGift_" + EnumName(type);
}

ShopItemPtr RollSaleItem() {
    // Needs the GUI manager, which the first-frame reset relies on being set by then.
    const GUIManager& catalogue = *RootManager::uiManager;
    const ArmorType kind = catalogue.GetRandomArmorType(TolmoExtensions::GetRandomEnum<ArmorFamilyType>());
    const ArmorPresentable& row = *catalogue.GetArmorPresentableFrom(kind);
    const float roll = Rng().Value();
    // One roll is tested against rising limits, so their order matters: 0.02 is Legendary, 0.3 is
    // Epic and 0.7 is Rare.
    const ItemQuality quality = roll < legendaryBelow ? ItemQuality::Legendary
                                : roll < epicBelow    ? ItemQuality::Epic
                                                      : ItemQuality::Rare;
    return ShopItem::Create(row.uid, row.ItemType(), quality, 0);
}

std::string RollSaleCurrency() {
    const auto offer = [](CurrencyType type, int amount) {
        return fmt::format("{},{}", static_cast<int>(type), amount);
    };
    return Rng().Chance(diamondsChance) ? offer(CurrencyType::Premium, saleDiamonds)
                                        : offer(CurrencyType::WeaponEssence, saleEssence);
}

}  // namespace

int BestAdManager::GetDailyRvLeftAmount(DailyRvType dailyRvType) const {
    // A gift without a saved count has all 5 left.
    return std::clamp(Service<Prefs>().GetInt(KeyOf(dailyRvType), MAX_DAILY_RV_COUNT), 0, MAX_DAILY_RV_COUNT);
}

void BestAdManager::DailyRvUsed(DailyRvType dailyRvType) {
    Service<Prefs>().SetInt(KeyOf(dailyRvType), std::max(0, GetDailyRvLeftAmount(dailyRvType) - 1));
}

void BestAdManager::ResetDailyRvGiftsIfCan() {
    auto& prefs = Service<Prefs>();
    const int today = DateTime::UtcNow().DayOfYear();
    // No day has the number -1, so the first launch always resets.
    if (prefs.GetInt(resetDayKey, -1) == today) return;

    prefs.SetInt(resetDayKey, today);
    for (const DailyRvType type : EnumValues<DailyRvType>()) {
        const bool isSale = type == DailyRvType::SaleItem || type == DailyRvType::SaleCurrency;
        // Each sale offer can be taken once a day, the other gifts 5 times.
        prefs.SetInt(KeyOf(type), isSale ? 1 : MAX_DAILY_RV_COUNT);
    }
    SetDailySaleItems();
}

void BestAdManager::SetDailySaleItems() {
    SaveRecord(saleItemKey, *RollSaleItem());
    Service<Prefs>().SetString(saleCurrencyKey, RollSaleCurrency());
}
