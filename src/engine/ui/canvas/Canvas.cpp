/*
 * Converts between canvas space and the screen, and fits canvases that fill the screen into that
 * space. Such a canvas fits itself when it is enabled and whenever the screen changes; a raised
 * one skips both and keeps its size and place. Either kind is registered with the interface only
 * while enabled.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Ui.h"

namespace canvasSpace {

namespace {

/// How far models may reach before and behind the canvas, in world units.
constexpr float depth = 20;

float PixelsPerWorldUnit() {
    // The canvas is 600 * 0.01 = 6 world units across, so a screen 1200 pixels wide has 200 pixels
    // to the unit.
    return Service<Screen>().size.x / (width * worldPerUnit);
}

}  // namespace

Vec2 Size() {
    // A window of no size must not put NaN into every anchored position.
    const Vec2 pixels = glm::max(Service<Screen>().size, 1.0f);
    return {width, width * pixels.y / pixels.x};
}

Vec2 ToScreen(Vec3 position) {
    // The world's origin lies at the middle of the screen: at 1200 by 2400 pixels, (1, 0) lands on
    // (800, 1200).
    return Service<Screen>().size * 0.5f + Vec2(position) * PixelsPerWorldUnit();
}

Vec3 FromScreen(Vec2 pixel) {
    return {(pixel - Service<Screen>().size * 0.5f) / PixelsPerWorldUnit(), 0};
}

Vec3 Covering(Vec3 worldPoint) {
    const Camera* camera = Camera::Main();
    return camera ? FromScreen(camera->WorldToScreen(worldPoint)) : Vec3(0);
}

View GetView() {
    const Vec2 half = Size() * worldPerUnit * 0.5f;
    return {.viewProjection = glm::ortho(-half.x, half.x, -half.y, half.y, -depth, depth),
            .position = axis::back * depth,
            .isOrthographic = true};
}

}  // namespace canvasSpace

Canvas::Canvas(int order, bool fillsScreen) : order(order), fillsScreen(fillsScreen) {
    ForgoFrameHooks();
}

Canvas& Canvas::AddTo(Node& node, int order) {
    node.SetLayerOfTree(Layer::UI);
    Canvas& canvas = node.Add<Canvas>(order, true);
    canvas.FitScreen();
    return canvas;
}

Canvas& Canvas::Raise(Node& node, int order) {
    return node.Add<Canvas>(order, false);
}

void Canvas::OnCreate() {
    if (fillsScreen) Service<Ui>().onScreenChange.Subscribe(*this, &Canvas::FitScreen);
}

void Canvas::OnEnable() {
    if (fillsScreen) FitScreen();
    Service<Ui>().Add(*this);
}

void Canvas::OnDisable() {
    Service<Ui>().Remove(*this);
}

void Canvas::Enter(UiScope& scope) const {
    // The picture applies it to the whole layer at once.
    if (!scope.isPicture) scope.alpha *= opacity;
}

void Canvas::FitScreen() {
    const float inherited = node().Parent() ? node().Parent()->WorldScale().x : 1;
    // Cancels the parent's scale: under a parent scaled by 2 the local scale becomes 0.005, and
    // 0.01 in the world. A parent scaled to 0 would divide by zero, so the scale is then left
    // alone.
    if (inherited != 0) node().SetLocalScale(canvasSpace::worldPerUnit / inherited);
    rect().SetSize(canvasSpace::Size());
    node().SetPosition(Vec3(0));
}
