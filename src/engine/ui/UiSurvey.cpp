/*
 * Walks the canvases from back to front and records what can be read or pressed, each rectangle
 * turned into pixels counted from the top. The walk hands over each widget with its scope and
 * sheet, and one shared test drops what is clipped away, too faint or off the screen. Order
 * matters: texts in the world come first, a curtain wipes the labels noted before it, and a
 * label's text goes to a button already listed.
 */
#include "engine/ui/UiSurvey.h"

#include "engine/render/Screen.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace {

constexpr float faintestAlpha = 0.02f;
/// Above this, a curtain hides more of what lies behind it than it lets through.
constexpr float readableBehind = 0.5f;

/// What the screen leaves of a rectangle in its pixels, counted from the top.
std::optional<Rect> ForPointer(const Rect& pixels) {
    const Vec2 screen = Service<Screen>().size;
    const Rect part = pixels.Intersection({Vec2(0), screen});
    if (part.IsEmpty()) return std::nullopt;
    // Projected y counts from the bottom, so the edges swap as they flip: on a screen 1000 high,
    // 100 to 300 becomes 700 to 900.
    return Rect{{part.min.x, screen.y - part.max.y}, {part.max.x, screen.y - part.min.y}};
}

/// A widget as a walk meets it.
struct Sighting {
    Widget& widget;
    // Belongs to the walk and is gone after the visit, so a sighting must not be kept.
    const UiScope& scope;
    const Ui::Sheet& sheet;

    std::optional<Rect> VisiblePart(const Rect& local) const {
        Rect part = ScreenMapping(sheet.viewProjection, scope.matrix).ToScreen(local);
        if (scope.clip && !sheet.isInWorld) {
            // The clip is already in world x and y, hence the identity matrix. On a canvas in the
            // world, a partly clipped rectangle stays whole.
            part = part.Intersection(ScreenMapping(sheet.viewProjection, Mat4(1)).ToScreen(*scope.clip));
        }
        if (scope.IsClippedAway(local) || scope.alpha < faintestAlpha) return std::nullopt;
        return ForPointer(part);
    }
};

void ForEachWidget(const std::function<void(const Sighting&)>& visit) {
    for (const Ui::Sheet& sheet : Service<Ui>().Sheets()) {
        // The scope is not marked as a picture, so a canvas's opacity counts in its alpha. Where a
        // sheet takes no taps, its groups cannot switch them back on.
        WalkCanvas(sheet.root, {.matrix = sheet.pose, .catchesTaps = sheet.takesTaps},
                   [&](Widget& widget, const UiScope& scope) { visit({widget, scope, sheet}); });
    }
}

void NoteButton(UiSurvey& survey, const Button& button, const Sighting& seen) {
    if (const std::optional<Rect> rect = seen.VisiblePart(button.rect().LocalRect())) {
        const bool answers = button.IsInteractable() && seen.scope.isInteractable && seen.scope.catchesTaps;
        // A button that does not answer, or whose touch area has no part in view, gets its
        // picture's rectangle.
        const Rect touch = answers ? seen.VisiblePart(button.TouchRect()).value_or(*rect) : *rect;
        survey.buttons.push_back({.node = button.node(), .rect = *rect, .touchRect = touch, .isInteractable = answers});
    }
}

void NoteLabel(UiSurvey& survey, const Label& label, const Sighting& seen) {
    const std::string text = PlainText(label.Text());
    // The label's own alpha counts too: 0.1 in a scope of 0.1 makes 0.01, which is left out.
    if (text.empty() || label.Alpha() * seen.scope.alpha < faintestAlpha) return;
    const std::optional<Rect> rect = seen.VisiblePart(label.TextExtent());
    if (!rect) return;
    survey.labels.push_back({label.node(), text, *rect});

    const auto holdsLabel = [&](const UiSurvey::SeenButton& button) { return label.node().IsWithin(*button.node); };
    // The walk meets a node before its children, so the last listed button that holds the label is
    // the nearest one.
    const auto owner = std::find_if(survey.buttons.rbegin(), survey.buttons.rend(), holdsLabel);
    if (owner != survey.buttons.rend()) owner->text += (owner->text.empty() ? "" : " ") + text;
}

void NoteWorldTexts(UiSurvey& survey) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const View view = camera->GetView();
    for (const auto& label : Engine::Current().Top().FindAllInChildren<WorldText>()) {
        const std::string text = PlainText(label->Text());
        if (!label->IsLive() || text.empty() || label->Alpha() < faintestAlpha) continue;
        const Rect part = ScreenMapping(view.viewProjection, label->ShownPose(view)).ToScreen(label->Extent());
        if (const auto rect = ForPointer(part)) survey.labels.push_back({label->node(), text, *rect});
    }
}

bool HidesLabelsBehind(const Image& image, const Sighting& seen) {
    // An alpha of 0.8 in a scope of 0.5 makes 0.4 and hides nothing; in a scope of 0.7 it makes
    // 0.56 and does.
    return image.isCurtain && image.Alpha() * seen.scope.alpha >= readableBehind &&
           seen.VisiblePart(image.rect().LocalRect());
}

}  // namespace

UiSurvey UiSurvey::Take() {
    UiSurvey survey;
    NoteWorldTexts(survey);
    ForEachWidget([&](const Sighting& seen) {
        if (const auto* button = dynamic_cast<Button*>(&seen.widget)) NoteButton(survey, *button, seen);
        if (const auto* label = dynamic_cast<Label*>(&seen.widget)) NoteLabel(survey, *label, seen);
        // The buttons behind it stay listed, so that a tap on one is refused as covered.
        if (const auto* image = dynamic_cast<Image*>(&seen.widget); image && HidesLabelsBehind(*image, seen)) {
            // Texts already joined to buttons stay, and labels met later, such as those on the
            // curtain's children, are added as usual.
            survey.labels.clear();
        }
    });
    return survey;
}

UiSurvey UiSurvey::TakeButtonsOnly() {
    UiSurvey survey;
    ForEachWidget([&](const Sighting& seen) {
        if (const auto* button = dynamic_cast<Button*>(&seen.widget)) NoteButton(survey, *button, seen);
    });
    return survey;
}

std::optional<Rect> UiSurvey::Locate(std::string_view nodeName) {
    const std::vector<Rect> found = LocateAll(nodeName);
    return found.empty() ? std::nullopt : std::optional(found.back());
}

std::vector<Rect> UiSurvey::LocateAll(std::string_view nodeName) {
    std::vector<Rect> found;
    ForEachWidget([&](const Sighting& seen) {
        if (seen.widget.node().name != nodeName) return;
        if (const std::optional<Rect> rect = seen.VisiblePart(seen.widget.rect().LocalRect())) found.push_back(*rect);
    });
    return found;
}
