/*
 * Fills the shop's three sections on the first frame and scrolls to two of them on request. Each
 * section is a row of tiles that receive a look, a reward and, for paid offers, a price; from then
 * on the tiles handle presses themselves. The daily row takes its goods and prices from DailySale,
 * and the chest row shows loot ranges from ChestLoot and a promise from the content manager.
 */
#include "game/shop/ShopTab.h"

#include <fmt/core.h>

#include "engine/math/Format.h"
#include "engine/ui/UiTweens.h"
#include "game/core/RootManager.h"
#include "game/core/economy/ContentManager.h"
#include "game/menus/PatternDrift.h"
#include "game/shop/DailySale.h"
#include "game/shop/chest/ChestLoot.h"
#include "game/shop/chest/UnopenedChests.h"

namespace {

using RewardType = ShopItemContainer::ContainerRewardType;

constexpr CurrencyAmount chestPrice{CurrencyType::Premium, 120};
// Nine times the price of a single chest: 9 x 120 = 1080.
constexpr CurrencyAmount chestPackPrice{CurrencyType::Premium, 1080};
constexpr int rewardedDiamonds = 20;
// The two percentages reach only the badges. The prices come from DailySale, so a change here does
// not alter what is paid.
constexpr float itemSalePercent = 30;
constexpr float currencySalePercent = 40;

constexpr float dailyDealsPosition = 0.75f;
constexpr float goldPosition = 0;
constexpr float scrollDelay = 0.1f;
constexpr float scrollSeconds = 0.5f;

ShopItemContainer::ContainerReward Chests(ChestRewardQuality quality, int count) {
    return {.containerRewardType = RewardType::Chest, .chestReward = quality, .rewardAmount = count};
}

/// From the least that the poorer chest holds to the most that the richer one does.
std::vector<ChestContents::Currency> CurrenciesOf(ChestRewardQuality poorer, ChestRewardQuality richer) {
    const std::vector<ChestLoot::Range> least = ChestLoot::RangesOf(poorer);
    const std::vector<ChestLoot::Range> most = ChestLoot::RangesOf(richer);
    std::vector<ChestContents::Currency> currencies;
    currencies.reserve(least.size());
    // The two lists are paired by index, so RangesOf must give the same currencies in the same
    // order for both qualities, and the richer list must be no shorter.
    for (std::size_t i = 0; i < least.size(); ++i) {
        // If the poorer chest held 10 to 20 and the richer one 30 to 50, the text would run from
        // 10 to 50. With the same quality passed twice it is simply that chest's own range.
        currencies.push_back({least[i].type, FormatNumber(least[i].bounds.x) + " - " + FormatNumber(most[i].bounds.y)});
    }
    return currencies;
}

}  // namespace

void ShopTab::OnFirstFrame() {
    DriftPattern(*bg);
    SetUpSupplyChestSection();
    SetUpDailyShopSection();
    diamondToGoldSection->OfferGold();
}

void ShopTab::SetUpSupplyChestSection() const {
    using enum ItemQuality;
    using Chest = ChestRewardQuality;
    const auto& [gift, single, pack] = supplyChestSection->containers;

    gift->SetRewarded({.title = "Common Chest", .autoIcon = false}, Chests(Chest::Rare, 1), true);
    gift->SetUpContainsButton({CurrenciesOf(Chest::Rare, Chest::Rare), {{Common, 33}, {Common, 33}, {Common, 33}}});

    // Which of these chests is the legendary one is decided as each is opened.
    single->SetCurrencySpender({.title = "Premium Chest", .quality = Epic, .effectsActive = true, .autoIcon = false},
                               Chests(Chest::Epic, 1), chestPrice);
    single->SetUpContainsButton(
        {CurrenciesOf(Chest::Epic, Chest::Epic), {{Rare, 40}, {Rare, 40}, {Epic, 10}, {Epic, 10}}});

    // The tile's reward names the epic quality for the whole pack, while its contents list spans
    // epic to legendary.
    pack->SetCurrencySpender(
        {.title = "Premium Chest x 10", .quality = Legendary, .effectsActive = true, .autoIcon = false},
        Chests(Chest::Epic, UnopenedChests::packSize), chestPackPrice);
    pack->SetUpContainsButton({CurrenciesOf(Chest::Epic, Chest::Legendary),
                               {{Legendary, 100}, {Epic, 15}, {Epic, 15}, {Rare, 35}, {Rare, 35}}});
    // Must follow the two paid offers, because filling a tile sets its subtitle from the look,
    // which is empty here, and would hide the promise.
    UpdateChestLegendaryIndexTexts();
}

void ShopTab::SetUpDailyShopSection() const {
    const auto& [gift, item, currency] = dailyShopSection->containers;
    // Loaded once for both paid tiles, so that each title, reward and price comes from the same
    // sale. This may also store newly rolled offers.
    const DailySale sale = DailySale::Load();

    gift->SetRewarded({.title = "Diamonds", .quality = ItemQuality::Common},
                      {.currencyType = CurrencyType::Premium, .currencyCount = rewardedDiamonds}, true);
    // The daily sale flag ties the tile to a saved counter. Without it DailyCounter would find
    // none for a paid offer, and the item could be bought without limit.
    item->SetCurrencySpender(
        {.title = "Equipment", .quality = sale.item->quality, .effectsActive = true, .salePercent = itemSalePercent},
        {.containerRewardType = RewardType::Item, .itemReward = sale.item, .isDailySale = true}, sale.ItemPrice());
    // The title tests for essence just as CurrencyPrice does, so the name and the price agree.
    currency->SetCurrencySpender(
        {.title = sale.currency.type == CurrencyType::WeaponEssence ? "Weapon Essences" : "Diamonds",
         .quality = ItemQuality::Common,
         .salePercent = currencySalePercent},
        {.currencyType = sale.currency.type, .currencyCount = sale.currency.amount, .isDailySale = true},
        sale.CurrencyPrice());
}

void ShopTab::UpdateChestLegendaryIndexTexts() const {
    const std::string promise =
        fmt::format("Guaranteed <color=#fc9d03>Legendary Chest</color>\nwithin next <color=green>{}</color>",
                    RootManager::contentManager->GetNextLegendaryChestIndex());
    // Tile 0 is the gift and carries no promise. The single chest and the pack show the same
    // number.
    supplyChestSection->containers[1]->SetSubTitle(promise);
    supplyChestSection->containers[2]->SetSubTitle(promise + " attempts.");
}

void ShopTab::BringDailyDealsSectionToFocus() const {
    ScrollTo(dailyDealsPosition);
}

void ShopTab::BringGoldSectionToFocus() const {
    ScrollTo(goldPosition);
}

void ShopTab::ScrollTo(float position) const {
    // The scroll arrives 0.6 seconds after the call: 0.1 of delay and 0.5 of movement.
    tween::Scroll(scrollRect, tween::Axis::Y, position, scrollSeconds).Delay(scrollDelay);
}
