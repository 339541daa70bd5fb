#pragma once

#include "content/kit/Controls.h"
#include "engine/ui/graphics/Outline.h"

namespace kit {

struct PanelOptions {
    Place at = at::Center({520, 400});
    std::string name = "Panel";
    /// Adds a title strip.
    std::optional<std::string> title;
    /// Of the title strip.
    Hue hue = Hue::Blue;
    /// Navy in place of cream.
    bool isDark = false;
    /// Adds a tip at the bottom, for panels that speak of what is below them.
    bool hasPointer = false;
};
struct PanelParts {
    /// It blocks taps.
    Image& frame;
    /// The room inside the outline, below the strip and above the lip.
    UiRect& body;
    Ref<Image> strip;
    Ref<::Label> title;

    /// The body's, to which the contents are added.
    Node& node() const { return body.node(); }
};
PanelParts Panel(Parent parent, const PanelOptions& options = {});
/// Set it on a panel's strip to change its colour.
Sprite StripSprite(Hue hue);

/// The frame that marks a panel as the chosen one.
Outline& Highlight(Image& frame, Color color = palette::chosen);

struct BackdropParts {
    Image& image;
    ::Button& button;

    Node& node() const { return image.node(); }
};
/// Dims and blocks all that is behind it. Its button may be left without listeners.
BackdropParts Backdrop(Parent parent, float alpha = 0.82f);

struct PopupOptions {
    Vec2 size{520, 440};
    Hue hue = Hue::Blue;
    bool hasClose = true;
};
struct PopupParts {
    BackdropParts backdrop;
    /// Its frame is what to scale in and out.
    PanelParts panel;
    Ref<::Button> close;

    /// The panel's body.
    Node& node() const { return panel.node(); }
};
/// Makes `root` fill its parent and puts a backdrop and a titled panel in it.
PopupParts Popup(Node& root, std::string_view title, const PopupOptions& options = {});

struct RibbonOptions {
    /// With its tails.
    Place at = at::Center({552, 104});
    std::string name = "Ribbon";
    Hue hue = Hue::Red;
};
struct RibbonParts {
    UiRect& rect;
    Image& plate;
    ::Label& label;

    Node& node() const { return rect.node(); }
};
/// The headline of a screen that has no panel.
RibbonParts Ribbon(Parent parent, std::string_view text, const RibbonOptions& options = {});

/// A dark strip with its text at the left, above a section of a page.
Titled SectionTitle(Parent parent, std::string_view text, const Place& place = at::TopStrip(46));

}  // namespace kit
