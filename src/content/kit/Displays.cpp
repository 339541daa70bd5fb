/*
 * Builds the parts that show a state: tracks, bars, rings, tiles, stars, badges, tags and pills.
 * They are put together from Box, Icon, Plate and Label, and many sizes are worked out from the
 * height of the placed rectangle, so one builder suits small and large places. Parts that a caller
 * may want to change later are returned as references, and optional ones as a Ref that stays unset
 * when they are not asked for.
 */
#include "content/kit/Displays.h"

#include <algorithm>

#include "content/kit/Containers.h"

namespace kit {

namespace {

constexpr float mostTrackOutline = 3;
constexpr float fillGloss = 0.26f;

}  // namespace

Image& Track(Parent parent, Color color, const Place& place, float filledBefore) {
    Image& groove = Box(parent, palette::well, {.at = place, .name = "Track"});
    const float height = groove.rect().Height();
    // A sixth of the height, up to 3: a track 12 high gets 2, and from 18 upwards it stays at 3.
    const float outline = std::min(height / 6, mostTrackOutline);
    groove.shape->radius = height / 2;
    groove.edge.width = outline;

    UiRect& inside = AddRect(groove.node(), "Inside", at::Fill(Insets::All(outline)));
    // The height left inside the outline, which is also the width of two round ends. A track 30
    // high leaves 24, so the fill gets a radius of 12.
    const float ends = height - 2 * outline;
    const auto addFill = [&](const Place& at, std::string name) -> Image& {
        Image& fill = Box(inside, color, {.at = at, .name = std::move(name), .radius = ends / 2});
        fill.gloss = fillGloss;
        return fill;
    };
    if (filledBefore <= 0) return addFill(at::Fill(), "Fill");
    // The fill's left end hides under the full part's right end, in front of it, so the two read as one.
    const Place rest{.anchorMin{filledBefore, 0}, .anchorMax{1, 1}, .pivot{1, 0.5f}, .sizeDelta{ends, 0}};
    // The pivot on the right makes the extra width reach out to the left only. With 0.4 filled
    // before, 200 of inner width and ends of 24, this spans 56 to 200, while the full part covers
    // 0 to 80.
    Image& fill = addFill(rest, "Fill");
    // Added after the fill so that it lies in front and covers the fill's left end. The caller
    // gets only the fill, as this part keeps its length.
    addFill({.anchorMin{0, 0}, .anchorMax{filledBefore, 1}}, "Filled");
    return fill;
}

BarParts Bar(Parent parent, const BarOptions& options) {
    UiRect& rect = AddRect(parent, options.name, options.at);
    auto& slider = rect.node().Add<::Slider>();
    // The slider serves only to turn a value into a length of fill. Taps pass through it and the
    // player cannot move it.
    slider.catchesTaps = false;
    slider.SetInteractable(false);
    Image& fill = Track(rect, options.color, at::Fill());
    slider.SetParts(fill.rect());
    slider.SetValue(options.value);

    Ref<::Label> label;
    if (options.text) {
        // A bar 40 high gets text of 28.8; one 20 high would get 14.4 and is raised to 18.
        const float size = std::max(rect.Height() * 0.72f, 18.0f);
        // The negative insets extend the label above and below the bar by one text size each. A
        // low bar therefore does not squeeze its text; only the width can make it shrink.
        label = Label(rect, *options.text, TextStyle::Small, {.at = at::Fill({0, -size, 0, -size}), .size = size});
    }
    return {slider, fill, label};
}

Image& Ring(Parent parent, const RingOptions& options) {
    const auto addRing = [](Parent holder, Color color, const BoxOptions& box, float thickness) -> Image& {
        Image& ring = Box(holder, color, box);
        ring.shape->stroke = thickness;
        ring.fillFrom = Image::FillFrom::Clockwise;
        return ring;
    };
    // The groove is wider than the fill by one outline on either side, and the fill is inset by
    // the same amount, so ink shows along both its edges. A thickness of 10 gives a groove of 16.
    Image& groove = addRing(parent, palette::ink, {.at = options.at, .name = options.name},
                            options.thickness + 2 * mostTrackOutline);
    // The fill is what the caller gets, to set how much of the ring shows; the groove is its
    // parent, so moving or hiding the whole ring goes through that.
    return addRing(groove, options.color, {.at = at::Fill(Insets::All(mostTrackOutline)), .name = "Fill"},
                   options.thickness);
}

Sprite TileSprite(TileColor color) {
    return Sprite(SpriteName("tile", color));
}

TileParts Tile(Parent parent, std::string_view icon, const TileOptions& options) {
    Image& background = Icon(parent, TileSprite(options.color).Name(), {.at = options.at, .name = options.name});
    // Icon has just turned this off, so it must come after that call.
    background.catchesTaps = true;
    // Corners have their full size from a height of 60, are at 0.75 for 45, and shrink no further
    // below 39.
    background.borderScale = std::clamp(background.rect().Height() / 60, 0.65f, 1.0f);
    Image& picture = Icon(background, icon, {.at = tilePicture});

    Ref<::Label> count;
    if (options.count) {
        count = Label(background, *options.count, TextStyle::Caption,
                      {.at = at::BottomStrip(30, 3, 8), .name = "Count", .align = TextAlign::Right});
    }
    return {background, picture, count};
}

std::vector<Ref<Image>> Stars(Parent parent, const StarOptions& options) {
    StackLayout& row = Row(parent, {.at = options.at, .name = "Stars", .spacing = 0});
    // Stars are square and as high as the row, so the row's place decides their size.
    const float side = row.rect().Height();
    std::vector<Ref<Image>> stars;
    stars.reserve(options.count);
    for (int i = 0; i < options.count; ++i) {
        // The full ones come first: 2 of 3 gives full, full, empty. A `full` above the count fills
        // them all, and 0 or less leaves them all empty.
        stars.emplace_back(
            Icon(row, i < options.full ? "star-full" : "star-empty", {.at = at::Size(side, side), .name = "Star"}));
    }
    return stars;
}

Image& Badge(Parent parent, const Place& place) {
    return Icon(parent, "badge", {.at = place, .name = "Badge"});
}

Titled Tag(Parent parent, std::string_view text, const TagOptions& options) {
    Image& plate = Plate(parent, options.hue, {.at = options.at, .name = options.name});
    // The label is a child of the plate and tilts with it.
    plate.node().SetLocalEuler({0, 0, options.tilt});
    // A low sticker still reads at the least size of text, which fits its height.
    constexpr float leastTextSize = 18;
    const float size = std::max(plate.rect().Height() * 0.56f, leastTextSize);
    return {plate, Label(plate, text, TextStyle::Small, {.at = at::Fill({6, -4, 6, 1}), .size = size})};
}

PillParts Pill(Parent parent, std::string_view icon, std::string_view amount, const PillOptions& options) {
    Image& background = Box(parent, palette::well, {.at = options.at, .name = options.name, .radius = 15});
    const float height = background.rect().Height();
    // The icon stands out over the left end; the amount keeps some room from it, however long it grows.
    const float iconSide = height * 1.08f;
    const float iconOverhang = height / 4;
    // For a pill 40 high the icon is 43.2 wide and hangs 10 over the end, so it reaches 33.2 into
    // the pill. The amount starts 8 after that, at 41.2.
    const float amountStart = iconSide - iconOverhang + height * 0.2f;
    const Place iconPlace = at::Left(Vec2(iconSide), {-iconOverhang, 0}).Pivoted();
    Image& picture = Icon(background, icon, {.at = iconPlace});
    auto& label = Label(background, amount, TextStyle::Caption,
                        {.at = at::Fill({amountStart, 0, options.hasPlus ? height : 10, 0}), .size = 25});

    Ref<Image> plus;
    // The plus is only a look, as Plate adds no button. It is 0.74 of the height wide, which fits
    // in the whole height that the amount leaves free on the right.
    if (options.hasPlus) {
        const Place place = at::Right(Vec2(0.74f, 0.8f) * height, {-5, -1}).Pivoted();
        plus = Plate(background, Hue::Green, {.at = place, .name = "Plus"});
        // The larger inset at the bottom keeps the sign on the plate's face, above its lip and
        // shadow.
        Icon(*plus, "plus", {.at = at::Fill({5, 3, 5, 8})});
    }
    return {background, picture, label, plus};
}

}  // namespace kit
