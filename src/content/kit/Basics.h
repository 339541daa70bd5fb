#pragma once

#include <optional>
#include <string>

#include "content/kit/Palette.h"
#include "engine/math/Enum.h"
#include "engine/math/Letters.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

/// White with an ink outline, except the two for cream.
enum class TextStyle {
    /// 60.
    Title,
    /// 46.
    Headline,
    /// 36.
    Heading,
    /// 28.
    Button,
    /// 23.
    Caption,
    /// 18, the least that stays legible.
    Small,
    /// 23, dark and plain, for cream.
    Body,
    /// 18, dark and plain, for cream.
    Note,
};

namespace kit {

/// Between the screen's edge and what stands on it.
inline constexpr float margin = 14;

/// Where a builder adds its last child: a node, a behaviour, or what another builder returned.
class Parent {
public:
    Parent(Node& node) : target(node) {}
    template <class Part>
        requires requires(const Part& part) { part.node(); }
    Parent(const Part& part) : target(part.node()) {}

    operator Node&() const { return target; }

private:
    Node& target;
};

/// A background and the text on it.
struct Titled {
    Image& background;
    ::Label& label;

    Node& node() const { return background.node(); }
};

/// "button-green" for ("button", `Hue::Green`).
template <Enumeration Variant>
std::string SpriteName(std::string_view family, Variant variant) {
    std::string name = EnumName(variant);
    name.front() = LowerCase(name.front());
    return std::string(family) + "-" + name;
}

struct LabelOptions {
    Place at = at::Fill();
    std::string name = "Label";
    // In place of the style's.
    std::optional<float> size;
    std::optional<Color> color;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wraps = false;
    /// Text that is too large for its place gets smaller.
    bool shrinks = true;
    ::Label::Fit fit = ::Label::Fit::None;
};
::Label& Label(Parent parent, std::string_view text, TextStyle style, const LabelOptions& options = {});

struct NameplateOptions {
    /// A place of fixed height, whose width follows the text.
    Place at = at::Bottom({0, 26});
    std::string name = "Nameplate";
    float textSize = 20;
};
/// A short name on a dark plate that grows with it, for words that stand over the world: they read apart from any
/// text that lies behind them there. Hiding the label's node hides the plate, which is drawn by the same node.
::Label& Nameplate(Parent parent, std::string_view text, const NameplateOptions& options = {});

struct IconOptions {
    Place at = at::Fill();
    std::string name = "Icon";
    Color color;
};
/// A sprite in its own proportions, or nine-sliced if it has borders. It lets taps through.
Image& Icon(Parent parent, std::string_view sprite, const IconOptions& options = {});

struct BoxOptions {
    Place at = at::Fill();
    std::string name = "Box";
    float radius = 12;
    std::optional<Color> bottomColor;
    /// An ink line inside the edge, this wide.
    float outline = 0;
};
/// A flat rounded rectangle: a row on cream, a well on navy. It lets taps through.
Image& Box(Parent parent, Color color, const BoxOptions& options = {});

struct PageOptions {
    Color top = palette::pageTop;
    Color bottom = palette::pageBottom;
    std::string name = "Page";
};
struct PageParts {
    Image& background;
    /// Faint and tiled; tween its offset to let it drift.
    Image& pattern;

    Node& node() const { return background.node(); }
};
/// The opaque ground of a whole screen. It blocks taps.
PageParts Page(Parent parent, const PageOptions& options = {});

/// An empty rectangle whose contents fade together.
CanvasGroup& Group(Parent parent, std::string name, const Place& place = at::Fill());

}  // namespace kit
