#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Widget.h"

/// All screen canvases, the overlay too, share one space: 600 units across, as high as the screen makes it, centred on
/// the world's origin, with 100 units to a world unit. So a world position can be copied between any two widgets.
namespace canvasSpace {

inline constexpr float width = 600;
inline constexpr float worldPerUnit = 0.01f;

/// In canvas units.
Vec2 Size();
/// Between this space's world positions and screen pixels.
Vec2 ToScreen(Vec3 position);
Vec3 FromScreen(Vec2 pixel);
/// The position in this space that covers a point of the game's world, as the main camera sees it.
Vec3 Covering(Vec3 worldPoint);
View GetView();

}  // namespace canvasSpace

/// The root of a layer of the interface on the screen. Disabled, it is neither drawn nor tapped, while its nodes live
/// on. A canvas inside another is a layer of its own: it inherits no clip, group or disabling.
class Canvas final : public Widget {
public:
    static constexpr int mainOrder = 0;
    static constexpr int overlayOrder = 10;
    static constexpr int topOrder = 20;

    /// Use `AddTo` or `Raise`.
    Canvas(int order, bool fillsScreen);

    /// Makes the node a canvas that fills the screen, from now on.
    static Canvas& AddTo(Node& node, int order = mainOrder);
    /// Lifts a node of a canvas into a layer of its own, where it stands: for bubbles above every popup.
    static Canvas& Raise(Node& node, int order = topOrder);

    /// Higher is in front; among equals, the one enabled last.
    int Order() const { return order; }

    /// Below 1 the layer is painted whole first and then laid on at this opacity, so that its overlapping parts fade
    /// as one, where a group would let each of them fade over the others.
    float Opacity() const { return opacity; }
    void SetOpacity(float newOpacity) { opacity = Clamp01(newOpacity); }

private:
    void Enter(UiScope& scope) const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void FitScreen();

    int order;
    bool fillsScreen;
    float opacity = 1;
};
