#include "engine/ui/Ui.h"

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasWalk.h"
#include "engine/ui/canvas/WorldCanvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/Joystick.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/layout/Layout.h"

namespace {

/// After whatever else the screen pass holds.
constexpr int drawOrder = 100;
/// Layouts that keep resizing each other are cut off after this many passes in all.
constexpr std::size_t mostLayoutPasses = 100'000;
/// In pixels: a finger on a margin is at least this far from the picture, which tells it from one on a picture.
constexpr float tinyGap = 1e-3f;

/// Whether a finger on the widget is on another control than the one centred there: on its neighbour, not on what it
/// lies on, such as its card or a popup's backdrop.
bool IsBeside(const Widget& widget, Vec2 centre) {
    const Control* control = Control::Holding(&widget.node());
    if (!control) return false;
    const std::optional<Vec2> local = ScreenMapping::Of(control->node()).ToLocal(centre);
    return !local || !control->rect().LocalRect().Contains(*local);
}

/// In pixels, how far the point lies outside the rectangle.
float Gap(const Rect& rect, Vec2 point) {
    return Distance(point, glm::clamp(point, rect.min, rect.max));
}

/// The frontmost widget there, but a button's margin beyond its picture yields to a neighbour's picture behind it,
/// and to a nearer neighbour's margin. A button that cannot answer has no margin.
UiHit HitTestSheet(const Ui::Sheet& sheet, Vec2 pixel) {
    UiHit hit;
    // How far the hit's picture is from the finger, 0 when the finger is on it.
    float hitGap = 0;
    WalkCanvas(sheet.root, {.matrix = sheet.pose}, [&](Widget& widget, const UiScope& scope) {
        if (!scope.catchesTaps || !widget.catchesTaps) return;
        const ScreenMapping mapping(sheet.viewProjection, scope.matrix);
        const std::optional<Vec2> local = mapping.ToLocal(pixel);
        if (!local || !widget.CatchesTapAt(*local)) return;
        if (scope.clip && !scope.clip->Contains(scope.matrix * Vec4(*local, 0, 1))) return;
        const Rect& picture = widget.rect().LocalRect();
        const bool onMargin = !picture.Contains(*local);
        const Rect onScreen = mapping.ToScreen(picture);
        const float gap = onMargin ? std::max(Gap(onScreen, pixel), tinyGap) : 0;
        if (onMargin && !scope.isInteractable) return;
        if (onMargin && hit.widget) {
            if (hitGap > 0 ? gap > hitGap : IsBeside(*hit.widget, onScreen.Center())) return;
        }
        hit = {.widget = widget, .isInteractable = scope.isInteractable};
        hitGap = gap;
    });
    return hit;
}

}  // namespace

Ui::Ui() : screen(Service<Screen>()), knownSize(screen.size), knownSafeArea(screen.SafeArea()) {
    Engine& engine = Engine::Current();
    engine.On(Phase::Input, [this] { HandleInput(); });
    engine.On(Phase::Layout, [this] { UpdateLayout(); });
    // Once more, to close the gaps that this frame's destruction has left.
    engine.On(Phase::Commit, [this] { UpdateLayout(); });
    Service<Renderer>().On(Pass::Screen, [this](const View&) { Draw(); }, drawOrder);
}

bool Ui::IsTyping() const {
    return focus && focus->IsLive();
}

UiHit Ui::HitTest(Vec2 pixel) {
    const std::vector<Sheet> sheets = Sheets();
    UiHit joystick;
    for (auto sheet = sheets.rbegin(); sheet != sheets.rend(); ++sheet) {
        if (!sheet->takesTaps || (joystick.widget && !sheet->isInWorld)) continue;
        UiHit hit = HitTestSheet(*sheet, pixel);
        if (!hit.widget) continue;
        if (!hit.widget->node().FindInParents<Joystick>()) return hit;
        joystick = hit;
    }
    joystick.reachesWorld = true;
    return joystick;
}

void Ui::ShieldUncovered(const Rect& onScreen) {
    const float now = Time::UnscaledNow();
    std::erase_if(shields, [now](const Shield& shield) { return shield.until <= now; });
    shields.push_back({onScreen, now + uncoveredShieldSeconds});
}

bool Ui::IsShielded(Vec2 pixel) const {
    const float now = Time::UnscaledNow();
    return std::ranges::any_of(
        shields, [&](const Shield& shield) { return now < shield.until && shield.onScreen.Contains(pixel); });
}

void Ui::UpdateLayout() {
    FollowScreen();
    // By index: a layout that changes size disturbs others.
    for (std::size_t i = 0; i < staleLayouts.size(); ++i) {
        if (i == mostLayoutPasses) {
            Log::Error("layouts do not settle");
            break;
        }
        if (Layout* layout = staleLayouts[i].Get()) layout->Arrange();
    }
    staleLayouts.clear();
}

std::vector<Ui::Sheet> Ui::Sheets() {
    UpdateLayout();
    std::vector<Sheet> sheets;
    if (const Camera* camera = Camera::Main()) {
        const View view = camera->GetView();
        std::vector<WorldCanvas*> sorted = worldCanvases;
        std::ranges::sort(sorted, {}, [&](const WorldCanvas* canvas) {
            return std::tuple(canvas->order, -Dot(canvas->node().Position(), view.forward), canvas->Id());
        });
        for (const WorldCanvas* canvas : sorted) {
            sheets.push_back({canvas->node(), canvas->Pose(), view.viewProjection, true, canvas->takesTaps});
        }
    }
    const Mat4 viewProjection = canvasSpace::GetView().viewProjection;
    for (const Canvas* canvas : canvases) {
        sheets.push_back({canvas->node(), canvas->node().WorldMatrix(), viewProjection, false, true});
    }
    return sheets;
}

void Ui::Add(Canvas& canvas) {
    canvases.insert(std::ranges::upper_bound(canvases, canvas.Order(), {}, &Canvas::Order), &canvas);
}

void Ui::QueueLayout(Layout& layout) {
    staleLayouts.emplace_back(layout);
}

void Ui::HandleInput() {
    FollowScreen();
    hasTapActed = false;
    // By index and by copy: a handler may send more.
    for (std::size_t i = 0; i < inbox.size(); ++i) {
        const InputEvent event = inbox[i];
        Guarded("input", [&] { std::visit([this](const auto& each) { Handle(each); }, event); });
    }
    inbox.clear();
}

void Ui::Handle(const PointerEvent& event) {
    const Vec2 pixel(event.x, screen.size.y - event.y);
    switch (event.kind) {
        case PointerEvent::Kind::Down: focus = nullptr; return router.Press(event.id, pixel);
        case PointerEvent::Kind::Move: return router.Move(event.id, pixel);
        case PointerEvent::Kind::Up: return router.Lift(event.id, pixel);
        case PointerEvent::Kind::Cancel: return router.Cancel(event.id);
    }
}

void Ui::Handle(const StickEvent& event) {
    stickKeys = IsTyping() ? Vec2(0) : Vec2(event.horizontal, event.vertical);
    onStickKeys.Raise();
}

void Ui::Handle(const TextEvent& event) {
    if (IsTyping()) focus->Take(event);
}

// The list under the pointer, or the nearest around it that scrolls that way, unless something covers it.
void Ui::Handle(const WheelEvent& event) {
    const UiHit hit = HitTest(Vec2(event.x, screen.size.y - event.y));
    if (!hit.widget || !hit.isInteractable) return;
    const Vec2 steps(event.horizontalSteps, event.verticalSteps);
    for (const Node* node = &hit.widget->node(); node; node = node->Parent()) {
        ScrollView* view = node->Find<ScrollView>();
        if (view && view->IsLive() && view->TakeWheel(steps)) return;
    }
}

// The frontmost button that answers the way back, where a finger on its middle would press it: on the screen, and
// not on a popup that an earlier press in this frame has already closed; it counts as the frame's tap. One that answers
// last waits for all the others. While a field takes the typing, the way back ends that first.
void Ui::Handle(const BackEvent&) {
    // As a phone's back puts its keyboard away first, the typing ends, and the text stays as it is.
    if (IsTyping()) {
        focus = nullptr;
        return;
    }
    const Rect wholeScreen{Vec2(0), screen.size};
    std::vector<std::pair<Ref<Button>, Vec2>> backs;
    for (const Sheet& sheet : Sheets()) {
        if (!sheet.takesTaps) continue;
        WalkCanvas(sheet.root, {.matrix = sheet.pose}, [&](Widget& widget, const UiScope& scope) {
            auto* button = dynamic_cast<Button*>(&widget);
            if (!button || !button->answersBack || !scope.catchesTaps || button->node().IsDestroyPending()) return;
            const Rect onScreen =
                ScreenMapping(sheet.viewProjection, scope.matrix).ToScreen(button->rect().LocalRect());
            if (wholeScreen.Contains(onScreen.Center())) backs.emplace_back(*button, onScreen.Center());
        });
    }
    Ref<Button> last;
    for (auto back = backs.rbegin(); back != backs.rend(); ++back) {
        const UiHit hit = HitTest(back->second);
        if (!hit.widget || !hit.isInteractable || !hit.widget->node().IsWithin(back->first->node())) continue;
        if (!back->first->answersBackLast) return Press(*back->first);
        if (!last) last = back->first;
    }
    if (last) Press(*last);
}

void Ui::Press(Button& button) {
    if (button.IsLive() && button.IsInteractable() && TakeFramesTap()) button.Click();
}

void Ui::FollowScreen() {
    if (screen.size == knownSize && screen.SafeArea() == knownSafeArea) return;
    knownSize = screen.size;
    knownSafeArea = screen.SafeArea();
    onScreenChange.Raise();
}

void Ui::Draw() {
    UpdateLayout();
    QuadBatch& batch = Service<QuadBatch>();
    batch.Begin(canvasSpace::GetView().viewProjection);
    for (const Canvas* canvas : canvases) {
        if (canvas->Opacity() >= 1) {
            DrawCanvas(canvas->node(), canvas->node().WorldMatrix(), batch);
        } else if (canvas->Opacity() > 0) {
            batch.Flush();
            Service<Renderer>().DrawLayer(
                [&] {
                    DrawCanvas(canvas->node(), canvas->node().WorldMatrix(), batch);
                    batch.Flush();
                },
                canvas->Opacity());
        }
    }
    batch.Flush();
}
