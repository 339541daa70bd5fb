#include "engine/ui/Widget.h"

Rect UiScope::ToWorld(const Rect& local) const {
    const Vec2 center(matrix * Vec4(local.Center(), 0, 1));
    const Vec2 half = glm::abs(local.Size()) * 0.5f;
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {center - reach, center + reach};
}

Widget* Widget::From(Behaviour& behaviour) {
    // Half of all that a walk meets are rectangles, and the test for a final class is far cheaper.
    return dynamic_cast<UiRect*>(&behaviour) ? nullptr : dynamic_cast<Widget*>(&behaviour);
}

UiRect& Widget::rect() const {
    if (!*knownRect) *knownRect = UiRect::Of(node());
    return **knownRect;
}
