/*
 * Turns a text, a node's name or a holder node into the point on screen to tap, using a survey of
 * what the UI shows and a hit test at the middle of what was found. Points are in pixels from the
 * top left. Lookups by text and by node name throw a `CommandError` that gives the reason, while
 * the button and joystick lookups return nothing, so that a caller can try again or do something
 * else.
 */
#include "drive/Aiming.h"

#include "drive/Arguments.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Joystick.h"

namespace {

std::optional<UiSurvey::SeenLabel> TopmostLabel(std::string_view text) {
    const UiSurvey survey = UiSurvey::Take();
    // Searched from the back, so that of several labels that contain the text, the last in the
    // survey is taken.
    const auto found = std::find_if(survey.labels.rbegin(), survey.labels.rend(),
                                    [text](const auto& label) { return label.text.find(text) != std::string::npos; });
    return found == survey.labels.rend() ? std::nullopt : std::optional(*found);
}

UiHit HitAt(Vec2 point) {
    // The hit test counts height from the bottom: on a screen 1200 high, a point 300 from the top
    // is tested at 900.
    return Service<Ui>().HitTest({point.x, Service<Screen>().size.y - point.y});
}

// A hit on something inside the button, such as its label, counts as the button itself.
bool ReachesAt(const Node& button, const UiHit& hit) {
    return hit.widget && hit.widget->node().IsWithin(button);
}

/// Why a tap there would not press the button; empty when it would.
std::string_view HindranceAt(const Node& button, Vec2 point) {
    const UiHit hit = HitAt(point);
    // Must come first: it also rules out a hit without a widget, which the next check would
    // dereference.
    if (!ReachesAt(button, hit)) return "covered or takes no taps";
    if (!hit.isInteractable || !hit.widget->node().FindInParents<Control>()->IsInteractable()) return "disabled";
    return {};
}

/// What belongs to no button is tapped where it stands, like the "tap to continue" over a backdrop.
Vec2 CheckedTapPoint(const Node& target, const Rect& rect, std::string_view description) {
    const Button* button = target.FindInParents<Button>();
    const std::string_view hindrance = button ? HindranceAt(button->node(), rect.Center()) : "";
    if (!hindrance.empty()) throw CommandError(fmt::format("\"{}\" is {}", description, hindrance));
    return rect.Center();
}

// Passes over buttons that are covered or disabled instead of reporting them, so a later match
// that can be pressed is still found.
std::optional<Vec2> TapPointOfFirst(const auto& isWanted) {
    for (const UiSurvey::SeenButton& button : UiSurvey::TakeButtonsOnly().buttons) {
        Vec2 point = button.rect.Center();
        if (isWanted(*button.node) && HindranceAt(*button.node, point).empty()) return point;
    }
    return std::nullopt;
}

}  // namespace

bool IsTextVisible(std::string_view text) {
    return TopmostLabel(text).has_value();
}

Vec2 TapPointOfText(std::string_view text) {
    const auto label = TopmostLabel(text);
    if (!label) throw CommandError(fmt::format("\"{}\" is not on screen", text));
    return CheckedTapPoint(*label->node, label->rect, text);
}

// Buttons go first, and the last one of that name decides: if it can't be pressed, this throws and
// tries no other. A name that no button bears is looked up among the other nodes, whose centre is
// returned without a hit test.
Vec2 TapPointOfNode(std::string_view name) {
    const UiSurvey survey = UiSurvey::Take();
    for (auto button = survey.buttons.rbegin(); button != survey.buttons.rend(); ++button) {
        if (button->node->name == name) return CheckedTapPoint(*button->node, button->rect, name);
    }
    if (const std::optional<Rect> rect = UiSurvey::Locate(name)) return rect->Center();
    throw CommandError(fmt::format("no node named \"{}\" is on screen", name));
}

std::optional<Vec2> TapPointOfButton(std::string_view name) {
    return TapPointOfFirst([name](const Node& button) { return button.name == name; });
}

std::optional<Vec2> TapPointOfButton(const Node& holder) {
    return TapPointOfFirst([&holder](const Node& button) { return button.IsWithin(holder); });
}

// Unlike `TapPointOfButton`, this also accepts a disabled button, as long as nothing covers its
// centre.
bool IsButtonInSight(const Node& holder) {
    return std::ranges::any_of(UiSurvey::TakeButtonsOnly().buttons, [&holder](const UiSurvey::SeenButton& button) {
        return button.node->IsWithin(holder) && ReachesAt(*button.node, HitAt(button.rect.Center()));
    });
}

// Tries twelve spots, the middle before the sides at each height, and takes the first where the
// hit test lands on the joystick and not on something above it. On a screen of 600 by 1200 the
// first spot is (300, 900).
std::optional<Vec2> GripPointOf(const Joystick& joystick) {
    for (const float y : {0.75f, 0.6f, 0.85f, 0.45f}) {
        for (const float x : {0.5f, 0.25f, 0.75f}) {
            Vec2 point = Vec2(x, y) * Service<Screen>().size;
            const UiHit hit = HitAt(point);
            if (hit.widget && hit.widget->node().IsWithin(joystick.node())) return point;
        }
    }
    return std::nullopt;
}
