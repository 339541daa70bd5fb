/*
 * Shared entrance effects, built on one helper that finds which widget carries a part's alpha. The
 * calls only start tweens, so the caller does the waiting.
 */
#include "game/ui/results/Reveal.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"

namespace reveal {

namespace {

void WithAlphaOf(Node& part, auto&& use) {
    if (auto* group = part.Find<CanvasGroup>()) {
        use(*group);
    } else if (auto* image = part.Find<Image>()) {
        use(*image);
    } else {
        use(part.Get<Label>());
    }
}

}  // namespace

void Hide(std::span<const Ref<Node>> parts) {
    for (const Ref<Node>& part : parts) {
        part->SetActive(false);
        WithAlphaOf(*part, [](auto& widget) { widget.SetAlpha(0); });
    }
}

void FadeIn(const Behaviour& part, float seconds, float delay) {
    // Switched on at once even with a delay; a part that went through `Hide` stays transparent
    // until the fade begins.
    part.node().SetActive(true);
    WithAlphaOf(part.node(), [&](auto& widget) { tween::Fade(widget, 1, seconds).From(0).Delay(delay); });
}

void ScaleIn(const Behaviour& part, float startScale, float seconds, std::optional<float> fadeSeconds) {
    FadeIn(part, fadeSeconds.value_or(seconds));
    tween::Scale(part.node(), 1, seconds).From(startScale).Eased(Ease::OutBack);
}

void TypeIn(Label& label, float seconds) {
    FadeIn(label, seconds / 2);
    // The text is read here, so it has to be set before the call.
    tween::Type(label, label.Text(), seconds).From(0).Eased(Ease::Linear);
}

}  // namespace reveal
