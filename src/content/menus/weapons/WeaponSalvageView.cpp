/*
 * Builds the popup for salvaging a weapon, with the weapon as it is beside what it goes back to, a
 * level under each card, a row for the refund and a button to confirm. Cards, levels and row are
 * left blank and handed to the controller, while closing is already connected by `AddWeaponPopup`.
 */
#include "content/menus/weapons/WeaponScreens.h"
#include "game/menus/weapons/SalvageWeaponController.h"

void BuildWeaponSalvage(Node& root) {
    auto& screen = root.Add<SalvageWeaponController>();
    const auto popup = AddWeaponPopup(screen, "Salvage", {.size = {540, 700}, .hue = kit::Hue::Red});

    const CardPair cards = AddCardPair(popup);
    screen.weaponCardCurrent = cards.before;
    screen.weaponCardDefault = cards.after;
    // Takes a card's offset as `x`, so that the level is centred under it. The cards end at 24 +
    // 206 = 230, which leaves 20 above the label.
    const auto addLevel = [&](float x) -> Label& {
        return kit::Label(popup, "", TextStyle::Body, {.at = at::Top({190, 40}, {x, -250}), .size = 28});
    };
    screen.currentLevel = addLevel(-cardPairOffset);
    screen.nextLevel = addLevel(cardPairOffset);

    kit::Label(popup, "You keep the weapon as you first got it, and all that you spent on it comes back.",
               TextStyle::Body, {.at = at::TopStrip(66, 296, 30), .wraps = true});
    Image& well = kit::Box(popup, palette::creamRow, {.at = at::TopStrip(136, 372, 20), .radius = 14});
    screen.currencyContainer = kit::Row(well, {.name = "Refund", .spacing = 20}).node();

    const Place bottom = at::Bottom({280, 84}, {0, 16});
    screen.salvage =
        kit::Button(popup, "Salvage", {.at = bottom, .name = "ConfirmSalvage", .hue = kit::Hue::Red}).button;
    screen.salvage->Bind(screen, &SalvageWeaponController::SalvageButtonOnClick);
}
