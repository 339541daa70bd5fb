/*
 * Builds tweens from pairs of getters and setters on rectangles and controls. Those of a rectangle
 * pass through one helper that puts its node forward as the target, while the others hand their
 * control over directly.
 */
#include "engine/ui/UiTweens.h"

namespace tween {

namespace {

template <class Getter, class Setter>
Tween RectProperty(Ref<UiRect> rect, Getter get, Setter set, Amount to, float seconds) {
    // The node serves only as the target; the functions ignore it and work on the captured
    // rectangle. A null rectangle gives a null target.
    return Property(
        rect ? &rect->node() : nullptr, [=](Node&) { return std::invoke(get, *rect); },
        [=](Node&, auto value) { std::invoke(set, *rect, value); }, to, seconds);
}

}  // namespace

Tween AnchoredMove(Ref<UiRect> rect, Vec2 to, float seconds) {
    return RectProperty(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, to, seconds);
}

Tween AnchoredMove(Ref<UiRect> rect, Axis axis, float to, float seconds) {
    const int index = axis == Axis::X ? 0 : 1;
    const auto get = [index](UiRect& it) { return it.AnchoredPosition()[index]; };
    const auto set = [index](UiRect& it, float value) {
        // Reads the position afresh on every write, so tweens of x and y can run side by side:
        // from (10, 20), writing 50 on y gives (10, 50).
        Vec2 position = it.AnchoredPosition();
        position[index] = value;
        it.SetAnchoredPosition(position);
    };
    return RectProperty(rect, get, set, to, seconds);
}

Tween Resize(Ref<UiRect> rect, Vec2 to, float seconds) {
    return RectProperty(rect, &UiRect::SizeDelta, &UiRect::SetSizeDelta, to, seconds);
}

Tween Slide(Ref<Slider> slider, float value, float seconds) {
    return Property(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

Tween Scroll(Ref<ScrollView> view, Axis axis, float to, float seconds) {
    if (axis == Axis::X) {
        return Property(view, &ScrollView::HorizontalPosition, &ScrollView::SetHorizontalPosition, to, seconds);
    }
    return Property(view, &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition, to, seconds);
}

Tween FontSize(Ref<Label> label, float size, float seconds) {
    return Property(label, &Label::FontSize, &Label::SetFontSize, size, seconds);
}

}  // namespace tween
