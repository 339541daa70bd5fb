#include "content/base/OfferPanel.h"

#include "content/ui/Widgets.h"
#include "engine/ui/canvas/WorldCanvas.h"
#include "game/base/OfferPopUp.h"

namespace {

constexpr float panelWidth = 334;
/// Keeps it clear of the top panel.
constexpr float drop = 12;
/// The player stands on the square that the popup offers: lifted this much, its foot stays above his hit points
/// wherever he stands on the square, and its top below the top panel's first row of icons. It has no pointer down to
/// the square, which would reach over them.
constexpr float lift = 15;
constexpr int aboveFloatingTexts = 100;
/// The popup stands a little beyond the player's feet, where it looks this much smaller than at them.
constexpr float depthScale = 1.015f;
/// No text of the popup shrinks below it to fit its place.
constexpr float leastLegibleSize = 18;

void AddButtons(OfferPopUp& popup, kit::Parent body) {
    const Place place = at::BottomStrip(offerButtonHeight, 0, 2);
    const auto buy = kit::Button(body, "UPGRADE", {.at = place, .name = "BuyButton"});
    popup.button = GrayOutWhileUnusable(buy);
    popup.buttonTitle = buy.label;
    buy.label.rect().SetPlace(at::Left({150, 40}, {14, 5}));

    Image& top = kit::Plate(body, kit::Hue::Gray, {.at = place, .name = "Max"});
    kit::Label(top, "MAX", TextStyle::Button, {.at = at::Center({200, 40}, {0, 5})});
    popup.buttonMax = top.node();
    popup.buttonMax->SetActive(false);
}

}  // namespace

OfferPanelParts AddOfferPanel(OfferPopUp& popup, float height, float descriptionHeight) {
    Node& root = popup.node();
    WorldCanvas& canvas = WorldCanvas::AddTo(root, {panelWidth, height}, WorldCanvas::screenLikeScale * depthScale);
    canvas.takesTaps = true;
    canvas.order = aboveFloatingTexts;
    UiRect::Of(root).SetPivot({0.5f, -lift / height});

    // The title of an item has the color of its quality, which needs a dark strip.
    const auto panel = kit::Panel(root, {.at = at::Fill({0, drop, 0, -drop}), .title = "", .hue = kit::Hue::Navy});
    popup.title = panel.title;
    // The longest names of items take two lines.
    TextFormat titleFormat = popup.title->Format();
    titleFormat.wraps = true;
    popup.title->SetFormat(titleFormat);
    popup.closeButton = kit::CloseButton(panel.frame);
    popup.closeButton->node().SetActive(false);
    popup.description =
        kit::Label(panel, "", TextStyle::Body, {.at = at::TopStrip(descriptionHeight, 2, 6), .wraps = true});
    AddButtons(popup, panel);

    // Pure red and pure green need a dark ground.
    Image& well = kit::Box(*popup.button, palette::well, {.at = at::Right({120, 38}, {-11, 5}), .name = "Price"});
    popup.price = kit::Label(well, "", TextStyle::Button, {.at = at::Fill({42, 0, 6, 0})});
    return {panel, well, kit::Icon(well, "wood", {.at = at::Left({36, 36}, {5, 0})})};
}

void KeepLegible(Node& root) {
    for (const Ref<Label>& label : root.FindAllInChildren<Label>(Search::IncludeInactive)) {
        TextFormat format = label->Format();
        if (format.leastSize <= 0) continue;
        format.leastSize = std::max(format.leastSize, leastLegibleSize);
        label->SetFormat(format);
    }
}
