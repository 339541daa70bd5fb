#pragma once

#include "content/kit/Basics.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"

namespace kit {

/// The colours of buttons, title strips, ribbons and tags.
enum class Hue { Green, Red, Yellow, Blue, Gray, Navy };

/// Set it on a button's image to change its colour.
Sprite ButtonSprite(Hue hue);
/// A button's look without the button, with corners and lip to suit its height. It lets taps through.
Image& Plate(Parent parent, Hue hue, const IconOptions& options = {});

struct ButtonOptions {
    /// Its height, which includes the shadow, decides the size of the text and the corners.
    Place at = at::Center({240, 80});
    std::string name = "Button";
    Hue hue = Hue::Green;
    /// A sprite before the text, or in the middle when there is no text. Beside an icon a text does not shrink to
    /// fit; with an inline sprite it does.
    std::string icon;
    /// A smaller line above the text.
    std::optional<std::string> caption;
    std::optional<float> textSize;
};
struct ButtonParts {
    ::Button& button;
    /// On the button's own node.
    Image& image;
    /// The first label below the button.
    ::Label& label;
    Ref<::Label> caption;
    Ref<Image> icon;

    Node& node() const { return button.node(); }
};
ButtonParts Button(Parent parent, std::string_view text, const ButtonOptions& options = {});

/// The red cross, by default in a panel's title strip. It only dismisses, so it answers the way back; a cross that does
/// more than that must say so by turning `answersBack` off.
::Button& CloseButton(Parent parent, const Place& place = at::TopRight({46, 48}, {-10, -7}));
/// An invisible button.
::Button& TapCatcher(Parent parent, std::string name, const Place& place = at::Fill());

struct SliderOptions {
    Place at = at::Center({240, 44});
    std::string name = "Slider";
    Color color = palette::green;
    float max = 1;
    float value = 0;
    bool hasWholeNumbers = false;
};
/// Up to 1 it can serve as a switch.
::Slider& Slider(Parent parent, const SliderOptions& options = {});

::TextField& TextField(Parent parent, std::string_view placeholder, const Place& place = at::Center({240, 56}));

/// Its area is the whole parent, so add it before whatever must take taps ahead of it.
::Joystick& Joystick(Parent parent);

}  // namespace kit
