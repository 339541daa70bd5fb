/*
 * Makes the basic pieces of the interface: labels, nameplates, icons, boxes, pages and fading
 * groups. Each builder adds a rectangle under the given parent, puts its graphic on that node and
 * returns a reference for further changes. Images go through AddDecoration, which lets taps pass,
 * except for a page's background; text goes through AddLabel, which turns a style and its options
 * into size, color and outline.
 */
#include "content/kit/Basics.h"

namespace kit {

namespace {

// A shrinking title of 60 goes no lower than 33.
constexpr float leastSizeShare = 0.55f;
constexpr float patternAlpha = 0.04f;
/// Between a nameplate's text and its ends, as a share of its height.
constexpr float nameplateEndShare = 0.35f;
constexpr float nameplateOutline = 2;

// There is no default case, so a compiler that checks switches can point out a style that was
// added without a size. The 0 at the end is reached only by a value outside the enumeration.
float SizeOf(TextStyle style) {
    switch (style) {
        case TextStyle::Title: return 60;
        case TextStyle::Headline: return 46;
        case TextStyle::Heading: return 36;
        case TextStyle::Button: return 28;
        case TextStyle::Caption:
        case TextStyle::Body: return 23;
        case TextStyle::Small:
        case TextStyle::Note: return 18;
    }
    return 0;
}

Image& AddDecoration(Node& parent, const std::string& name, const Place& place, Sprite sprite, Color color) {
    Image& image = AddRect(parent, name, place).node().Add<Image>(sprite, color);
    // Otherwise a picture could take the taps meant for a control behind it. Callers that want
    // taps, such as Button and Tile, turn this on again afterwards.
    image.catchesTaps = false;
    return image;
}

::Label& AddLabel(Node& node, std::string_view text, TextStyle style, const LabelOptions& options) {
    const bool isOnCream = style == TextStyle::Body || style == TextStyle::Note;
    const float size = options.size.value_or(SizeOf(style));
    // Shrinking applies only where the place is fixed. A label that fits its place to the text
    // keeps its full size, even though `shrinks` is on by default.
    const bool shrinks = options.shrinks && options.fit == ::Label::Fit::None;
    const TextFormat format{.size = size,
                            .align = options.align,
                            .verticalAlign = options.verticalAlign,
                            .wraps = options.wraps,
                            .leastSize = shrinks ? size * leastSizeShare : 0};
    // A color in the options replaces only the color. The outline still follows the style, so a
    // Body label made white has none.
    const TextPaint paint{.color = options.color.value_or(isOnCream ? palette::body : colors::white),
                          .outline = isOnCream ? 0.0f : 1.0f};
    return node.Add<::Label>(text, format, paint);
}

}  // namespace

::Label& Label(Parent parent, std::string_view text, TextStyle style, const LabelOptions& options) {
    ::Label& label = AddLabel(AddRect(parent, options.name, options.at).node(), text, style, options);
    label.SetFit(options.fit);
    return label;
}

::Label& Nameplate(Parent parent, std::string_view text, const NameplateOptions& options) {
    // Taken from the place itself, so the place must state its height there. The default of 26
    // gives round ends of radius 13 and 9.1 of room beside the text.
    const float height = options.at.sizeDelta.y;
    Image& plate = AddDecoration(parent, options.name, options.at, {}, palette::well);
    plate.shape = {.radius = height / 2};
    plate.edge = {.width = nameplateOutline, .color = palette::ink};
    ::Label& label = AddLabel(plate.node(), text, TextStyle::Small, {.size = options.textSize, .shrinks = false});
    // The label shares the plate's node, so fitting the width to the text resizes the plate too.
    label.SetFit(::Label::Fit::Width, height * nameplateEndShare);
    return label;
}

Image& Icon(Parent parent, std::string_view sprite, const IconOptions& options) {
    Image& icon = AddDecoration(parent, options.name, options.at, Sprite(sprite), options.color);
    icon.keepsAspect = true;
    return icon;
}

Image& Box(Parent parent, Color color, const BoxOptions& options) {
    Image& box = AddDecoration(parent, options.name, options.at, {}, color);
    box.shape = {.radius = options.radius};
    box.bottomColor = options.bottomColor;
    box.edge = {.width = options.outline, .color = palette::ink};
    return box;
}

PageParts Page(Parent parent, const PageOptions& options) {
    // Made without AddDecoration, which would let taps through to whatever lies behind the page.
    Image& background = AddRect(parent, options.name).node().Add<Image>(Sprite(), options.top);
    background.bottomColor = options.bottom;
    Image& pattern = AddDecoration(background.node(), "Pattern", at::Fill(), Sprite("page-pattern"),
                                   colors::white.WithAlpha(patternAlpha));
    pattern.tileScale = 1;
    return {background, pattern};
}

CanvasGroup& Group(Parent parent, std::string name, const Place& place) {
    return AddRect(parent, std::move(name), place).node().Add<CanvasGroup>();
}

}  // namespace kit
