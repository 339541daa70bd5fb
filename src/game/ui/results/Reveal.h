#pragma once

#include <optional>
#include <span>

#include "engine/tween/Tween.h"

class Label;

/// The steps by which the revive, result and login screens bring in their parts. A part's alpha is that of its group,
/// else of its image, else of its label.
namespace reveal {

/// Switches them off and makes them transparent.
void Hide(std::span<const Ref<Node>> parts);
/// Switches it on and fades it in.
void FadeIn(const Behaviour& part, float seconds, float delay = 0);
/// The same, while its scale goes from `startScale` to 1 in `seconds`. It fades in as long unless `fadeSeconds` is
/// given.
void ScaleIn(const Behaviour& part, float startScale, float seconds, std::optional<float> fadeSeconds = {});
/// Types the label's own text, and fades it in during the first half.
void TypeIn(Label& label, float seconds);

}  // namespace reveal
