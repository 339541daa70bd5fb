/*
 * Builds the pieces that the weapon popups share: a weapon card, a popup with its closing and its
 * animator connected, and two cards with an arrow between them. Each function hands back the parts
 * that the calling view goes on to use.
 */
#include "content/menus/ItemTiles.h"
#include "content/menus/weapons/WeaponScreens.h"
#include "game/menus/PopUpAnimator.h"
#include "game/menus/weapons/WeaponPopup.h"

WeaponCard& AddWeaponCard(kit::Parent parent, const Place& place, Ref<Label> title) {
    auto& card = AddRect(parent, "WeaponCard", place).node().Add<WeaponCard>();
    card.title = title;
    AddCardParts(card);
    // The picture is square, so the tighter side decides: the card's width, or its height times
    // the overhang.
    const float side = std::min(place.sizeDelta.x, place.sizeDelta.y * kit::gunPictureOverhang) * kit::gunPictureShare;
    card.icon->rect().SetPlace(at::Center(Vec2(side), {0, title ? 2 : 18}));

    const Place corner = at::TopLeft({36, 38}, {-5, 6}).Pivoted();
    card.sLetter = kit::Tag(card, "S", {.at = corner, .name = "Special", .hue = kit::Hue::Red, .tilt = 10}).node();
    card.sLetter->SetActive(false);
    return card;
}

kit::PopupParts AddWeaponPopup(WeaponPopup& screen, std::string_view title, const kit::PopupOptions& options) {
    const auto popup = kit::Popup(screen.node(), title, options);
    popup.close->Bind(screen, &WeaponPopup::Close);
    // A tap on the backdrop closes the popup just as the close button does.
    popup.backdrop.button.Bind(screen, &WeaponPopup::Close);
    screen.node().Add<CanvasGroup>();
    screen.animator = screen.node().Add<PopUpAnimator>();
    screen.animator->bg = popup.backdrop.image;
    screen.animator->container = popup.panel.frame.node();
    return popup;
}

CardPair AddCardPair(kit::Parent popup) {
    constexpr Vec2 size{196, 206};
    constexpr float top = 24;
    // The 26 is half the arrow's height: a top at 26 - 24 - 103 = -101 puts its middle at -127,
    // level with the middle of the cards.
    Image& arrow = kit::Icon(popup, "chevron",
                             {.at = at::Top({52, 52}, {0, 26 - top - size.y / 2}).Pivoted(), .color = palette::star});
    WeaponCard& before = AddWeaponCard(popup, at::Top(size, {-cardPairOffset, -top}).Pivoted());
    return {before, AddWeaponCard(popup, at::Top(size, {cardPairOffset, -top}).Pivoted()), arrow};
}
