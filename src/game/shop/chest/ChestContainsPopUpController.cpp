/*
 * Builds the list from the contents it is given: first a row for each currency, then one for each
 * quality of equipment, with `AddRow` making the row and the caller adding its icon and colour.
 */
#include "game/shop/chest/ChestContainsPopUpController.h"

#include <fmt/core.h>

#include "engine/math/Enum.h"
#include "engine/math/Format.h"
#include "game/core/economy/CurrencyManager.h"
#include "game/menus/inventory/ItemContainer.h"
#include "game/ui/GUIManager.h"

// Appends without clearing, so a second call on the same popup would list everything twice.
void ChestContainsPopUpController::FillItems(const ChestContents& contents) const {
    for (const auto& [type, count] : contents.currencies) {
        const auto& currency = *RootManager::currencyManager->GetCurrencyData(type);
        // The listed currencies are shown as certain, at 100 percent.
        const auto& row = AddRow(fmt::format("{} {} {}", currency.InlineIcon(), count, currency.currencyName), 100);
        row.itemContainer->SetItem(type, 0);
    }
    for (const auto& [quality, chance] : contents.items) {
        const auto& row = AddRow("Random " + EnumName(quality) + " Equipment", chance);
        row.itemContainer->SetRandomEquipment(quality);
        row.text->SetColor(Gui().GetTextColorForWeaponRank(quality));
    }
}

ChestContainsItemRowDisplay& ChestContainsPopUpController::AddRow(std::string_view text, float chance) const {
    auto& row = Instantiate<ChestContainsItemRowDisplay>(itemRowPrefab, {.parent = rowContainer.Get()});
    UiRect& panel = content->rect();
    // Two rows of height 80, for example, make the panel 160 taller.
    panel.SetHeight(panel.Height() + UiRect::Of(row.node()).Height());
    row.text->SetText(text);
    row.percent->SetText(FormatNumber(chance) + "%");
    return row;
}
