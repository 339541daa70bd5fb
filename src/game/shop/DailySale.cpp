/*
 * Turns the two saved strings of the daily sale into checked offers and prices them. Load reads
 * both strings and, if either fails its check, has the ad manager roll new ones before it reads
 * the store again. The armour's price is worked out from its row in the interface's list and from
 * its quality, while the currency has one of two fixed prices.
 */
#include "game/shop/DailySale.h"

#include "engine/math/Format.h"
#include "engine/prefs/Record.h"
#include "game/core/TolmoExtensions.h"
#include "game/core/economy/ContentManager.h"
#include "game/core/publishing/BestAdManager.h"
#include "game/ui/GUIManager.h"

namespace {

constexpr int priceStep = 10;
constexpr CurrencyAmount essencePrice{CurrencyType::Premium, 250};
constexpr CurrencyAmount diamondsPrice{CurrencyType::Gold, 10000};

ShopItemPtr ReadItem(std::string_view json) {
    // The uid must lead to a row whose type agrees with the saved one. ItemPrice dereferences the
    // same lookup without a check, so it relies on this test.
    const std::optional<ShopItem> item = FromJson<ShopItem>(json);
    const ArmorPresentable* row = item ? Gui().GetArmorPresentableFrom(item->uid) : nullptr;
    return row && row->ItemType() == item->itemType ? std::make_shared<ShopItem>(*item) : nullptr;
}

std::optional<CurrencyAmount> ReadCurrency(std::string_view text) {
    // The type's number stands before the comma and the amount after it. A part that is no number
    // counts as 0, so an amount such as "abc" fails the check for being above 0.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const CurrencyAmount offer{static_cast<CurrencyType>(ParseInt(text.substr(0, comma)).value_or(0)),
                               ParseInt(text.substr(comma + 1)).value_or(0)};
    const bool isSold = offer.type == CurrencyType::Premium || offer.type == CurrencyType::WeaponEssence;
    return isSold && offer.amount > 0 ? std::optional(offer) : std::nullopt;
}

}  // namespace

DailySale DailySale::Load() {
    auto& prefs = Service<Prefs>();
    constexpr auto itemKey = BestAdManager::saleItemKey, currencyKey = BestAdManager::saleCurrencyKey;
    const std::string item = prefs.GetString(itemKey), currency = prefs.GetString(currencyKey);
    if (!ReadItem(item) || !ReadCurrency(currency)) {
        RootManager::adManager->SetDailySaleItems();
        // That rolls both offers, but one that was sound stands.
        if (ReadItem(item)) prefs.SetString(itemKey, item);
        if (ReadCurrency(currency)) prefs.SetString(currencyKey, currency);
    }
    // The strings are fetched again because those read at the top may have been replaced in the
    // store.
    return {ReadItem(prefs.GetString(itemKey)), ReadCurrency(prefs.GetString(currencyKey)).value()};
}

CurrencyAmount DailySale::ItemPrice() const {
    const float price =
        Gui().GetArmorPresentableFrom(item->uid)->price * ContentManager::GetPriceMultiplierFor(item->quality);
    return {CurrencyType::Gold, ToInt(TolmoExtensions::ToNearestMultiple(price, priceStep))};
}

CurrencyAmount DailySale::CurrencyPrice() const {
    // ReadCurrency lets only diamonds and weapon essence through, so whatever is not essence here
    // is diamonds.
    return currency.type == CurrencyType::WeaponEssence ? essencePrice : diamondsPrice;
}
