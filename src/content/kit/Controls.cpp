#include "content/kit/Controls.h"

#include "content/kit/Containers.h"
#include "content/kit/Displays.h"

namespace kit {

namespace {

/// The height at which a button's sprite has its authored corners.
constexpr float usualHeight = 72;
/// The part of a button inside its outline and above its lip and shadow, at that height.
constexpr Insets usualFace{8, 4, 8, 13};

constexpr float joystickSide = 168;
constexpr float knobSide = 80;
constexpr Vec2 joystickRest{56, 44};
/// The plate shades the ground under it, so that the white knob and rim stand out on sand and snow alike.
constexpr float joystickShade = 0.25f;

/// A plate that stretches in height has no height of its own to go by.
float HeightOf(const Place& place) {
    return place.anchorMin.y == place.anchorMax.y ? place.sizeDelta.y : usualHeight;
}

/// Corners grow more slowly than the plate, and shrink early enough to leave room for the gradient between them.
float BorderScaleFor(float height) {
    constexpr float leastUnscaledHeight = 58;
    constexpr float mostScale = 1.35f;
    return std::min({std::sqrt(height / usualHeight), height / leastUnscaledHeight, mostScale});
}

Place FaceOf(const Image& plate) {
    const float scale = plate.borderScale;
    return at::Fill({usualFace.left * scale, usualFace.top * scale, usualFace.right * scale, usualFace.bottom * scale});
}

}  // namespace

Sprite ButtonSprite(Hue hue) {
    return Sprite(SpriteName("button", hue));
}

Image& Plate(Parent parent, Hue hue, const IconOptions& options) {
    Image& plate = Icon(parent, ButtonSprite(hue).Name(), options);
    plate.borderScale = BorderScaleFor(HeightOf(options.at));
    return plate;
}

ButtonParts Button(Parent parent, std::string_view text, const ButtonOptions& options) {
    Image& plate = Plate(parent, options.hue, {.at = options.at, .name = options.name});
    plate.catchesTaps = true;
    auto& button = plate.node().Add<::Button>();
    const float height = HeightOf(options.at);
    const float size = options.textSize.value_or(std::clamp(height * (options.caption ? 0.36f : 0.42f), 18.0f, 54.0f));

    UiRect& face = AddRect(plate.node(), "Face", FaceOf(plate));
    // The caption takes the upper part of the face.
    const float split = options.caption ? 0.6f : 1;
    const Place line{.anchorMin{0, 0}, .anchorMax{1, split}};
    const bool hasBoth = !options.icon.empty() && !text.empty();
    Node& holder = hasBoth ? Row(face, {.at = line, .spacing = size / 4}).node() : face.node();

    Ref<Image> icon;
    if (!options.icon.empty()) {
        icon =
            Icon(holder, options.icon, {.at = hasBoth ? at::Size(size * 1.3f, size * 1.3f) : at::Fill({2, 4, 2, 3})});
    }
    // Taller than its line, so that only its width makes a text shrink.
    Place textPlace = line;
    textPlace.sizeDelta.y = size;
    auto& label = Label(holder, text, TextStyle::Button,
                        {.at = textPlace, .size = size, .fit = hasBoth ? ::Label::Fit::Width : ::Label::Fit::None});
    Ref<::Label> caption;
    if (options.caption) {
        const Place above{.anchorMin{0, split}, .anchorMax{1, 1}, .sizeDelta{0, size}};
        caption =
            Label(face, *options.caption, TextStyle::Small, {.at = above, .name = "Caption", .size = size * 0.7f});
    }
    return {button, plate, label, caption, icon};
}

::Button& CloseButton(Parent parent, const Place& place) {
    ::Button& button =
        Button(parent, "", {.at = place, .name = "CloseButton", .hue = Hue::Red, .icon = "cross"}).button;
    button.answersBack = true;
    return button;
}

::Button& TapCatcher(Parent parent, std::string name, const Place& place) {
    auto& button = AddRect(parent, std::move(name), place).node().Add<::Button>();
    button.squashes = false;
    return button;
}

::Slider& Slider(Parent parent, const SliderOptions& options) {
    const float height = HeightOf(options.at);
    Node& node = AddRect(parent, options.name, options.at).node();
    auto& slider = node.Add<::Slider>();
    Image& fill = Track(node, options.color, at::MiddleStrip(height * 0.7f));
    UiRect& rail = AddRect(node, "Rail", at::Fill(Insets::Sides(height / 2)));
    Image& handle = Icon(rail, "knob", {.at = at::Center({height, height * 1.05f}, {0, -1}), .name = "Handle"});
    slider.SetParts(fill.rect(), handle.rect());
    slider.SetMax(options.max);
    slider.SetWholeNumbers(options.hasWholeNumbers);
    slider.SetValue(options.value);
    return slider;
}

::TextField& TextField(Parent parent, std::string_view placeholder, const Place& place) {
    Node& node = Box(parent, colors::white, {.at = place, .name = "TextField", .outline = 3}).node();
    auto& field = node.Add<::TextField>();
    const Place inside = at::Fill(Insets::Sides(margin));
    field.placeholder = Label(node, placeholder, TextStyle::Body,
                              {.at = inside, .color = palette::faint.WithAlpha(0.7f), .align = TextAlign::Left});
    field.label = Label(node, "", TextStyle::Body, {.at = inside, .align = TextAlign::Left});
    return field;
}

::Joystick& Joystick(Parent parent) {
    auto& joystick = AddRect(parent, "Joystick").node().Add<::Joystick>();
    const Place rest = at::BottomLeft(Vec2(joystickSide), joystickRest);
    Image& base = Box(joystick, palette::well.WithAlpha(joystickShade),
                      {.at = rest, .name = "JoystickBase", .radius = joystickSide / 2});
    Box(base, colors::white.WithAlpha(0.85f), {.name = "Rim"}).shape = {.radius = joystickSide / 2, .stroke = 4};
    joystick.base = base.rect();
    joystick.knob = Icon(base, "knob", {.at = at::Center({knobSide, knobSide * 1.05f}), .name = "Knob"}).rect();
    return joystick;
}

}  // namespace kit
