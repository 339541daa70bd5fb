#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Label.h"

/// Tweens of the interface's own values; `Fade`, `Tint`, `Fill`, `Type` and `Count` work on widgets as they are. A
/// rectangle's tweens have its node as their target, like those of the transform.
namespace tween {

Tween AnchoredMove(Ref<UiRect> rect, Vec2 to, float seconds);
Tween AnchoredMove(Ref<UiRect> rect, Axis axis, float to, float seconds);
/// Of the size delta.
Tween Resize(Ref<UiRect> rect, Vec2 to, float seconds);
Tween Slide(Ref<Slider> slider, float value, float seconds);
/// To a normalised position.
Tween Scroll(Ref<ScrollView> view, Axis axis, float to, float seconds);
Tween FontSize(Ref<Label> label, float size, float seconds);

}  // namespace tween
