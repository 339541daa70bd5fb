/*
 * Builds the shop tab: a scrolled list of three headed sections, for chests, daily offers and
 * gold. The sections come from OfferTiles, and their controllers are stored in the ShopTab on the
 * root. The order of the calls is the order down the list.
 */
#include "content/shop/OfferTiles.h"
#include "content/shop/ShopScreens.h"
#include "content/ui/Widgets.h"
#include "game/menus/FooterController.h"
#include "game/menus/HeaderController.h"
#include "game/shop/ShopTab.h"

namespace {

/// Leaves room for the footer's raised tab.
constexpr Insets listPadding{kit::margin, kit::margin, kit::margin, 38};

void AddHeading(kit::Parent list, std::string_view text) {
    kit::SectionTitle(list, text, at::Size(0, 46));
}

}  // namespace

void BuildShopTab(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    auto& shop = root.Add<ShopTab>();
    shop.bg = kit::Page(root).pattern;

    // The page behind fills the whole root, while the list is kept inside the safe area and off
    // the two bars.
    const Place betweenBars = at::Fill({0, HeaderController::menuHeight, 0, FooterController::height});
    const auto list =
        kit::ScrollList(AddSafeRect(root, "Safe"), {.at = betweenBars, .spacing = 12, .padding = listPadding});
    shop.scrollRect = list.view;

    AddHeading(list, "Supply Chests");
    // The last value of each entry makes it a chest, which is why this row has the greater height.
    shop.supplyChestSection =
        AddOfferSection(list, at::Size(0, chestTileHeight),
                        {{{"FreeChest", "model:ChestRare", kit::TileColor::Rare, true},
                          {"PremiumChest", "model:ChestEpic", kit::TileColor::Epic, true},
                          {"ChestPack", "model:ChestLegendary", kit::TileColor::Legendary, true}}});
    AddHeading(list, "Daily Shop");
    shop.dailyShopSection =
        AddOfferSection(list, at::Size(0, offerTileHeight), {{{"FreeDiamonds"}, {"SaleItem"}, {"SaleCurrency"}}});
    AddHeading(list, "Gold");
    shop.diamondToGoldSection = AddGoldSection(list, at::Size(0, offerTileHeight));
}
