#pragma once

#include <vector>

#include "content/kit/Controls.h"

namespace kit {

/// An outlined groove with a glossy fill, which it returns. Shorten that by `SetFillAmount` or through a slider. From
/// 0 to 1, `filledBefore` is the share of the groove that stays full, and the fill takes the rest.
Image& Track(Parent parent, Color color, const Place& place, float filledBefore = 0);

struct BarOptions {
    Place at = at::Center({240, 28});
    std::string name = "Bar";
    Color color = palette::yellow;
    /// From 0 to 1.
    float value = 1;
    /// Adds a label on the bar.
    std::optional<std::string> text;
};
struct BarParts {
    ::Slider& slider;
    Image& fill;
    Ref<::Label> label;

    Node& node() const { return slider.node(); }
};
/// A progress bar. It lets taps through.
BarParts Bar(Parent parent, const BarOptions& options = {});

struct RingOptions {
    Place at = at::Center({120, 120});
    std::string name = "Ring";
    Color color = palette::yellow;
    float thickness = 12;
};
/// A dark ring, and on it the one that is returned, which fills clockwise from the top.
Image& Ring(Parent parent, const RingOptions& options = {});

/// The five qualities, and colours for what has none.
enum class TileColor { Common, Rare, Epic, Legendary, Unique, Blue, Green, Violet };
Sprite TileSprite(TileColor color);

struct TileOptions {
    Place at = at::Center({100, 100});
    std::string name = "Tile";
    TileColor color = TileColor::Common;
    /// Adds a label in the lower right corner.
    std::optional<std::string> count;
};
struct TileParts {
    /// It catches taps, so a `Button` may be added beside it.
    Image& background;
    Image& icon;
    Ref<::Label> count;

    Node& node() const { return background.node(); }
};
TileParts Tile(Parent parent, std::string_view icon, const TileOptions& options = {});
/// Where the picture of a tile lies, above the room for its count or stars.
inline const Place tilePicture{.anchorMin{0.1f, 0.12f}, .anchorMax{0.9f, 0.92f}};
/// The share of a weapon's card that its gun spans. A gun is long and low, so the square of its picture may stand
/// out of the card above and below, by up to this share of the card's height.
constexpr float gunPictureShare = 0.92f;
constexpr float gunPictureOverhang = 1.2f;

struct StarOptions {
    /// Its height is that of a star.
    Place at = at::Bottom({120, 28}, {0, -10});
    int count = 4;
    int full = 0;
};
/// From left to right, in a row that closes up when some are hidden. The sprites are "star-full" and "star-empty".
std::vector<Ref<Image>> Stars(Parent parent, const StarOptions& options = {});

/// The red "!" that calls for attention, by default on its parent's corner.
Image& Badge(Parent parent, const Place& place = at::TopRight({28, 28}, {8, 8}).Pivoted());

struct TagOptions {
    Place at = at::Bottom({116, 32}, {0, -14});
    std::string name = "Tag";
    Hue hue = Hue::Green;
    /// In degrees, counterclockwise.
    float tilt = 0;
};
/// A sticker such as "NEW".
Titled Tag(Parent parent, std::string_view text, const TagOptions& options = {});

struct PillOptions {
    Place at = at::Center({170, 42});
    std::string name = "Pill";
    /// Adds a green plus at the right end.
    bool hasPlus = false;
};
struct PillParts {
    Image& background;
    Image& icon;
    ::Label& amount;
    Ref<Image> plus;

    Node& node() const { return background.node(); }
};
/// An amount beside its currency's icon. Add a `Button` to its node to make all of it tappable.
PillParts Pill(Parent parent, std::string_view icon, std::string_view amount, const PillOptions& options = {});

}  // namespace kit
