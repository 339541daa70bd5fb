/*
 * Builds the framed parts of a screen, from panels and popups to ribbons and section titles. They
 * build on one another: a popup is a backdrop with a titled panel after it, and a panel is a frame
 * with an optional strip and a body for the caller's contents. What a builder returns refers to
 * the nodes it has just added. Ribbons and titled panels measure a rect as soon as they have added
 * it, so its size must be settled by then.
 */
#include "content/kit/Panels.h"

namespace kit {

namespace {

constexpr float stripHeight = 60;
/// The outline, and at the bottom the lip and the shadow too.
constexpr Insets frameInsets{3, 3, 3, 14};
/// Keeps a title clear of the close button.
constexpr float mostTitleMargin = 60;
constexpr float frameRadius = 20;
constexpr float shadowDrop = 4;
constexpr float highlightWidth = 4;
constexpr float tailTilt = 7;

Color TailColor(Hue hue) {
    switch (hue) {
        case Hue::Green: return Color::Hex(0x45B830);
        case Hue::Red: return Color::Hex(0xE8464C);
        case Hue::Yellow: return Color::Hex(0xFFA01F);
        case Hue::Blue: return Color::Hex(0x2F86F6);
        case Hue::Gray: return Color::Hex(0x8D96B5);
        case Hue::Navy: return Color::Hex(0x34479C);
    }
    return {};
}

/// `side` is -1 for the left tail and 1 for the right.
void AddTail(const UiRect& ribbon, Hue hue, float side) {
    // For the default ribbon, 104 high, a tail is 101.92 by 81.12 and sits 13.52 below the middle.
    // The left one has scale 1 and tilt 7, the right one -1 and -7, so one sprite gives two
    // mirrored tails.
    const Vec2 size = Vec2(0.98f, 0.78f) * ribbon.Height();
    const Place place = at::Point({0.5f + side / 2, 0.5f}, size, {0, -ribbon.Height() * 0.13f}).Pivoted();
    Node& tail = Icon(ribbon, "ribbon-tail", {.at = place, .name = "Tail", .color = TailColor(hue)}).node();
    tail.SetLocalScale({-side, 1, 1});
    tail.SetLocalEuler({0, 0, -side * tailTilt});
}

}  // namespace

Sprite StripSprite(Hue hue) {
    return Sprite(SpriteName("strip", hue));
}

PanelParts Panel(Parent parent, const PanelOptions& options) {
    Image& frame =
        Icon(parent, options.isDark ? "panel-navy" : "panel-cream", {.at = options.at, .name = options.name});
    frame.catchesTaps = true;
    if (options.hasPointer) Icon(frame, "panel-pointer", {.at = at::Bottom({44, 28}, {0, -15.5f}), .name = "Pointer"});

    Insets insets = frameInsets;
    Ref<Image> strip;
    Ref<::Label> title;
    if (options.title) {
        insets.top = stripHeight;
        strip = Icon(frame, StripSprite(options.hue).Name(), {.at = at::TopStrip(stripHeight), .name = "Strip"});
        // Side margins of 60 would take more than half of a frame narrower than 240, so such a
        // frame gets the common margin and smaller text.
        const bool isCard = frame.rect().Width() < 4 * mostTitleMargin;
        const float side = isCard ? margin : mostTitleMargin;
        title = Label(*strip, *options.title, TextStyle::Button,
                      {.at = at::Fill({side, 3, side, 8}), .name = "Title", .size = isCard ? 26 : 31});
    }
    // A frame 400 high leaves a body of 383 without a title (400 - 3 - 14) and of 326 with one
    // (400 - 60 - 14).
    return {frame, AddRect(frame.node(), "Body", at::Fill(insets)), strip, title};
}

Outline& Highlight(Image& frame, Color color) {
    auto& outline = frame.node().Add<Outline>(color, highlightWidth, frameRadius);
    // Keeps the lower edge of the outline above the frame's shadow.
    outline.insets.bottom = shadowDrop;
    return outline;
}

BackdropParts Backdrop(Parent parent, float alpha) {
    ::Button& button = TapCatcher(parent, "Backdrop");
    return {button.node().Add<Image>(Sprite(), palette::well.WithAlpha(alpha)), button};
}

PopupParts Popup(Node& root, std::string_view title, const PopupOptions& options) {
    UiRect::Of(root).SetPlace(at::Fill());
    // Added before the panel, so that it lies behind it and leaves it its taps.
    const BackdropParts backdrop = Backdrop(root);
    const PanelParts panel =
        Panel(root, {.at = at::Center(options.size), .title = std::string(title), .hue = options.hue});
    return {backdrop, panel, options.hasClose ? &CloseButton(panel.frame) : nullptr};
}

RibbonParts Ribbon(Parent parent, std::string_view text, const RibbonOptions& options) {
    UiRect& rect = AddRect(parent, options.name, options.at);
    AddTail(rect, options.hue, -1);
    AddTail(rect, options.hue, 1);
    const float height = rect.Height();
    Image& plate = Plate(rect, options.hue, {.at = at::Fill(Insets::Sides(height * 0.6f)), .name = "Plate"});
    auto& label = Label(plate, text, TextStyle::Title, {.at = at::Fill({20, 0, 20, 10}), .size = height * 0.56f});
    return {rect, plate, label};
}

Titled SectionTitle(Parent parent, std::string_view text, const Place& place) {
    Image& strip = Box(parent, palette::navy, {.at = place, .name = "SectionTitle", .radius = 14, .outline = 3});
    return {strip, Label(strip, text, TextStyle::Button, {.at = at::Fill({18, 0, 18, 0}), .align = TextAlign::Left})};
}

}  // namespace kit
