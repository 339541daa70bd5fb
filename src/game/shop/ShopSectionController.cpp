/*
 * Builds the gold offers from a small table and puts them into the row's tiles. One amount feeds
 * both the title and the reward, so a tile credits what it shows.
 */
#include "game/shop/ShopSectionController.h"

#include <fmt/core.h>

namespace {

struct GoldPack {
    int gold;
    int diamonds;
};

constexpr int rewardedGoldCoinAmount = 1000;
constexpr std::array goldPacks{GoldPack{5000, 100}, GoldPack{40000, 800}};

ShopItemContainer::Look LookOf(int gold) {
    return {.title = fmt::format("<sprite=\"coinimg\" index=0> {}", gold),
            .quality = ItemQuality::Common,
            .autoIcon = false};
}

ShopItemContainer::ContainerReward RewardOf(int gold) {
    return {.currencyType = CurrencyType::Gold, .currencyCount = gold};
}

}  // namespace

void ShopSectionController::OfferGold() const {
    containers[0]->SetRewarded(LookOf(rewardedGoldCoinAmount), RewardOf(rewardedGoldCoinAmount), true);
    for (std::size_t i = 0; i < goldPacks.size(); ++i) {
        const auto [gold, diamonds] = goldPacks[i];
        // Tile 0 holds the gift, so the pack at index 1, 40000 gold for 800 diamonds, goes to tile
        // 2. With three tiles there is room for exactly two packs.
        containers[i + 1]->SetCurrencySpender(LookOf(gold), RewardOf(gold), {CurrencyType::Premium, diamonds});
    }
}
