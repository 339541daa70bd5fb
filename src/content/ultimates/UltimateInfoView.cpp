/*
 * Builds the popup about one ultimate ability: a preview window above a card with its level, rank
 * and stats, and the buttons with offers below. BuildUltimateInfoPopUp adds the controller first,
 * and the helpers fill in its references. Window and card hang in a magnified node, while the
 * offers sit on the root in plain screen units.
 */
#include "content/ui/Widgets.h"
#include "content/ultimates/UltimateScreens.h"
#include "engine/ui/graphics/UiParticles.h"
#include "game/menus/ultimates/UltimateAbilityInfoPopUpController.h"

namespace {

using kit::Hue;
using InfoPopUp = UltimateAbilityInfoPopUpController;

/// The card is laid out small and shown this much larger.
constexpr float magnification = 1.36f;
/// Above the screen's middle, before the magnification.
constexpr float cardTop = 116;
// Measured before the magnification: the width of 350 shows as 476.
constexpr Vec2 windowSize{350, 216};
// Not magnified, unlike the measures above.
constexpr float buttonsY = -428;

void AddPreviewWindow(InfoPopUp& popup, Node& content) {
    // The window's lower edge comes to 110, while the card's top is at 124, so they overlap by 14
    // and no gap shows between them.
    const Place place = at::Center(windowSize, {0, cardTop + windowSize.y / 2 - 6});
    auto& frame = kit::Box(content, palette::dusk, {.at = place, .name = "Window", .radius = 10, .outline = 3});
    // Keeps a tap on the window from going through to the backdrop's button.
    frame.catchesTaps = true;
    popup.ultiEffectSpot = AddRect(frame.node(), "EffectSpot", at::Fill(Insets::All(4))).node();
    popup.closeButton = kit::CloseButton(frame, at::TopRight({38, 40}, {-8, -8}));
}

void AddCard(InfoPopUp& popup, Node& content) {
    Place place = at::Center(InfoPopUp::bgDeltaSizeUnlocked, {0, cardTop + 8});
    // With the pivot at the top edge, a change of the card's height moves only its lower edge and
    // the window above still fits.
    place.pivot.y = 1;
    const auto card = kit::Panel(content, {.at = place, .name = "Card"});
    popup.containerBg = card.frame;

    UltimateSheet& sheet = popup.sheet;
    sheet.icon = kit::Tile(card, "", {.at = at::TopLeft({64, 64}, {10, -9}), .color = kit::TileColor::Blue}).icon;
    sheet.name = kit::Label(card, "", TextStyle::Button,
                            {.at = at::TopLeft({246, 62}, {84, -8}), .name = "Name", .align = TextAlign::Left});
    // Both descriptions start 78 below the top, in the same place, so only one should show at a
    // time. The longer one ends at 170, clear of the rank line at 182.
    const auto addDescription = [&card](float height) -> Label& {
        return kit::Label(card, "", TextStyle::Body, {.at = at::TopStrip(height, 78, 12), .size = 20, .wraps = true});
    };
    sheet.description = addDescription(92);
    popup.ultimateDescLocked = addDescription(66);
    AddUltimateRank(sheet, card, at::TopStrip(34, 182, 16));
    sheet.level = AddUltimateLevelBar(card, at::Top({270, 28}, {22, -228}), sheet.xpBar);
    // The stats are built for a width of 530; at 0.61 they take about 323 here, before the
    // magnification.
    AddUltimateStats(sheet, card, {0, -284}).SetLocalScale(0.61f);
}

// An offer starts hidden, with an empty text that gets nearly the whole button. It returns the
// button, which is all the controller needs, and the plate follows its state by itself.
Button& AddOffer(kit::Parent parent, std::string name, Hue hue, const Place& place) {
    const auto parts = kit::Button(parent, "", {.at = place, .name = std::move(name), .hue = hue, .textSize = 36});
    parts.label.rect().SetPlace(at::Fill({4, 10, 4, 6}));
    parts.node().SetActive(false);
    return GrayOutWhileUnusable(parts);
}

}  // namespace

void BuildUltimateInfoPopUp(Node& root) {
    UiRect::Of(root).SetPlace(at::Fill());
    auto& popup = root.Add<InfoPopUp>();
    const auto backdrop = kit::Backdrop(root, 0.92f);
    popup.bg = backdrop.image;
    popup.bgButton = backdrop.button;
    popup.flyingStar = FlyingIcon("star-full");

    // The magnification has a node of its own, so that the popup can animate the scale of the
    // content around 1 without losing it.
    Node& lens = AddRect(root, "Lens", at::Center({})).node();
    lens.SetLocalScale(magnification);
    Node& content = AddRect(lens, "Content", at::Center({})).node();
    popup.content = content;
    popup.glow = kit::Icon(content, "fx-glow", {.at = at::Center({}, {0, 60}), .name = "Glow"});
    popup.glow->keepsAspect = false;
    AddPreviewWindow(popup, content);
    AddCard(popup, content);
    popup.levelUpVfx =
        UiParticles::AddTo(AddRect(content, "LevelUp", at::Center({}, {0, -120})).node(), "WeaponLevelUp", false);
    popup.rankUpVfx = UiParticles::AddTo(AddRect(content, "RankUp", at::Center({})).node(), "UltimateRankUp", false);

    // The two buttons take 524 of the row's 580 units. The unlock button stays outside the row and
    // has its own place higher up.
    auto& row = kit::Row(root, {.at = at::Center({580, 140}, {0, buttonsY}), .name = "Offers"});
    popup.upgradeButton = AddOffer(row, "UpgradeButton", Hue::Green, at::Size(262, 140));
    popup.rankUpButton = AddOffer(row, "RankUpButton", Hue::Yellow, at::Size(262, 140));
    popup.unlockButton = AddOffer(root, "UnlockButton", Hue::Blue, at::Center({360, 160}, {0, -190}));
}
